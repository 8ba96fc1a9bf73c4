/*
 * Keeps the preview in step with edits. A change starts a single-shot timer; its timeout captures
 * the page and hands the request to a PreviewRunner, whose finished signal brings the result back
 * for rendering and field marks. The operation and template are held twice: as pending when a
 * request goes out, and as shown when its result arrives, so that render and the marks use the
 * values of the last request sent. Closing the panel stops the timer, cancels the runner, drops
 * the result and clears the marks.
 */
#include "live_preview.h"

#include "field_marker.h"
#include "interface_translation.h"
#include "preview_panel.h"
#include "preview_rendering.h"

#include <QLineEdit>

namespace tally::app {

LivePreview::LivePreview(PreviewPanel &panel, Source source, QObject *parent)
    : QObject(parent), m_panel(panel), m_source(std::move(source)) {
    // Each start() restarts the wait, so a burst of edits gives one update, kDebounceMs after the
    // last.
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(kDebounceMs);
    connect(&m_debounce, &QTimer::timeout, this, &LivePreview::updatePreview);
    connect(&m_runner, &PreviewRunner::finished, this, &LivePreview::showResult);
    connect(&m_panel, &PreviewPanel::openChanged, this, &LivePreview::onOpenChanged);
    connect(&m_panel, &PreviewPanel::languageChanged, this, &LivePreview::render);
}

void LivePreview::scheduleUpdate() {
    if (m_panel.isOpen())
        m_debounce.start();
}

void LivePreview::updatePreview() {
    // A direct call, such as opening the panel, also ends a pending wait, so the same capture is
    // not requested twice.
    m_debounce.stop();
    if (!m_panel.isOpen())
        return;
    m_pendingOperation = m_source.activeOperation();
    m_pendingTemplate = m_source.templateField->text();
    m_runner.request(m_source.capture(m_pendingOperation));
}

void LivePreview::showResult(const std::shared_ptr<const PreviewResult> &result) {
    m_shown = result;
    m_shownOperation = m_pendingOperation;
    m_shownTemplate = m_pendingTemplate;
    render();
    markTemplate();
    markPatternField();
}

void LivePreview::render() {
    if (!m_shown)
        return;
    const InterfaceLanguage language = installedLanguage();
    m_panel.setSummary(previewSummary(m_shownOperation, *m_shown, language),
                       m_shown->kind == PreviewResult::Kind::Failed);
    m_panel.setBody(previewBody(m_shownOperation, *m_shown, m_shownTemplate, language));
}

// Only a tag of the template the result was worked out from is marked; any other result
// takes the mark away.
void LivePreview::markTemplate() {
    QLineEdit &field = *m_source.templateField;
    const bool tagFailed = m_shown && m_shown->kind == PreviewResult::Kind::Failed &&
                           m_shownOperation == Operation::Generate && m_shown->failure.tag &&
                           field.text() == m_shownTemplate;
    if (tagFailed)
        markFieldCharacters(field, m_shown->failure.tag->begin, m_shown->failure.tag->end);
    else
        clearFieldMarks(field);
}

// The refused part of a pattern is marked while its field still holds that pattern.
void LivePreview::markPatternField() {
    QLineEdit *field = nullptr;
    if (m_shown && m_shown->kind == PreviewResult::Kind::Failed && m_shown->failure.place &&
        m_source.patternField) {
        field = m_source.patternField(m_shownOperation, m_shown->failure.field);
        // A field whose text no longer equals the refused pattern is left unmarked, since the
        // offsets belong to the old text.
        if (field && field->text() != QString::fromStdString(m_shown->failure.text))
            field = nullptr;
    }
    // The previous field is cleared only when the mark moves or goes away; the same field is
    // simply marked again, and the new mark replaces the old. The QPointer is null once that field
    // is destroyed.
    if (m_markedPatternField && m_markedPatternField != field)
        clearFieldMarks(*m_markedPatternField);
    m_markedPatternField = field;
    if (field)
        markFieldCharacters(*field, m_shown->failure.place->begin, m_shown->failure.place->end);
}

void LivePreview::onOpenChanged(bool open) {
    if (open) {
        updatePreview();
        return;
    }
    m_debounce.stop();
    m_runner.cancel();
    // With no shown result, markPatternField finds no failure and so clears the pattern field's
    // mark as well.
    m_shown.reset();
    clearFieldMarks(*m_source.templateField);
    markPatternField();
}

} // namespace tally::app
