/*
 * Keeps the editor's history as a list of steps, one shown at a time through EditorView.
 * startHistory resets the list, and addStep drops the redo steps, appends a step and trims the
 * oldest to the byte budget; undo and redo move the shown step. Before a step stops being shown,
 * leaveCurrent records its pristine state and size, because only the shown step's text can change
 * and only the editor knows it live. The saved step id and path together mark which text the file
 * holds. The modified state is recomputed after each change and signalled only when it flips.
 */
#include "text_document.h"

#include "editor_view.h"

#include <QTimer>

#include <algorithm>
#include <numeric>

namespace tally::app {

TextDocument::TextDocument(EditorView &editor, QObject *parent)
    : QObject(parent), m_editor(editor) {
    // The first step is a Cleared step with no file, so m_steps[m_current] can be read from the
    // start.
    m_steps.push_back({m_editor.shownDocument(), {}, TextOrigin::Cleared, ++m_lastId});
    connect(&m_editor, &EditorView::textChanged, this, [this] {
        // Keystrokes come faster than the mark needs to follow: it is looked at once they pause.
        if (!std::exchange(m_refreshPending, true))
            QTimer::singleShot(0, this, &TextDocument::refreshModified);
    });
    connect(&m_editor, &EditorView::modificationChanged, this, &TextDocument::refreshModified);
}

TextDocument::~TextDocument() = default;

void TextDocument::startHistory(const DocumentRef &text, const FileBinding &file,
                                TextOrigin origin) {
    m_editor.showDocument(text);
    m_steps.clear();
    m_steps.push_back({text, file, origin, ++m_lastId});
    m_current = 0;
    // Only a text read from disk counts as saved; ids start at 1, so 0 matches no step.
    m_savedStep = origin == TextOrigin::Disk ? m_steps.back().id : 0;
    m_savedPath = origin == TextOrigin::Disk ? file.path : QString();
    announceShownStep();
    emit stepsChanged();
}

void TextDocument::addStep(const DocumentRef &text, TextOrigin origin) {
    // The file is read before leaveCurrent and erase, while it still belongs to the step the run
    // was made from.
    const FileBinding file = origin == TextOrigin::Run ? m_steps[m_current].file : FileBinding{};
    leaveCurrent();
    // With 5 steps and m_current 2, steps 3 and 4 go, and the new step becomes step 3.
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_current) + 1, m_steps.end());
    m_steps.push_back({text, file, origin, ++m_lastId});
    m_current = m_steps.size() - 1;
    m_editor.showDocument(text);
    keepWithinBudget();
    announceShownStep();
    emit stepsChanged();
}

bool TextDocument::undo() {
    if (!canUndo())
        return false;
    show(m_current - 1);
    return true;
}

bool TextDocument::redo() {
    if (!canRedo())
        return false;
    show(m_current + 1);
    return true;
}

void TextDocument::show(std::size_t step) {
    leaveCurrent();
    m_current = step;
    m_editor.showDocument(m_steps[m_current].text);
    announceShownStep();
}

// What a step is when it is not shown cannot change until it is shown again.
void TextDocument::leaveCurrent() {
    Step &shown = m_steps[m_current];
    // The shown step's state is taken from the editor now, while isPristine still asks the editor
    // for it.
    shown.pristine = isPristine(shown);
    shown.bytes = m_editor.byteLength();
}

// The oldest steps go first; the one Undo would show next stays whatever its size.
void TextDocument::keepWithinBudget() {
    auto keptBytes = [this] {
        // The sum leaves out the last step, which after addStep is the shown one, whose bytes have
        // not been recorded yet.
        return std::accumulate(m_steps.begin(), m_steps.end() - 1, qint64{0},
                               [](qint64 sum, const Step &step) { return sum + step.bytes; });
    };
    // With a 256 MiB budget and kept steps of 200, 100 and 50 MiB, 350 exceeds it, so the 200 MiB
    // step goes and 150 remains; m_current drops from 3 to 2.
    while (m_steps.size() > 2 && keptBytes() > m_budget) {
        m_steps.erase(m_steps.begin());
        --m_current;
    }
}

void TextDocument::announceShownStep() {
    emit historyChanged();
    emit fileChanged();
    refreshModified();
}

void TextDocument::setFormat(const tally::files::TextFormat &format) {
    if (m_steps[m_current].file.format == format)
        return;
    m_steps[m_current].file.format = format;
    emit fileChanged();
}

void TextDocument::markSaved(const DocumentRef &text, const FileBinding &binding) {
    // The saved id is reset, so if no step holds this text, none counts as saved; if several share
    // it, the last one's id is kept.
    m_savedStep = 0;
    m_savedPath = binding.path;
    for (Step &step : m_steps) {
        if (step.text != text)
            continue;
        step.file = binding;
        step.origin = TextOrigin::Disk;
        step.pristine = true;
        m_editor.setSavePoint(text);
        m_savedStep = step.id;
    }
    emit fileChanged();
    refreshModified();
    emit saved();
}

bool TextDocument::isPristine(const Step &step) const {
    // Steps that are not shown keep the state frozen by leaveCurrent.
    if (&step != &m_steps[m_current])
        return step.pristine;
    return !m_editor.isModifiedSinceSavePoint(step.text);
}

bool TextDocument::isSavedText(const Step &step) const {
    // A save under another path changes m_savedPath, so a step bound to its old path no longer
    // counts as saved.
    return step.id == m_savedStep && step.file.path == m_savedPath && isPristine(step);
}

// An untouched help or empty text is nobody's work, nor an untouched text read from a file
// that another step has since been saved over; an empty text for no file loses nothing.
bool TextDocument::holdsUnsavedEdits(const Step &step) const {
    const bool shown = &step == &m_steps[m_current];
    const bool pristine = isPristine(step);
    if (isSavedText(step))
        return false;
    if (pristine && (step.origin == TextOrigin::Help || step.origin == TextOrigin::Cleared))
        return false;
    if (pristine && step.origin == TextOrigin::Disk && !shown)
        return false;
    const qint64 bytes = shown ? m_editor.byteLength() : step.bytes;
    // A pristine Run step with no file and 0 bytes returns false, while the same step bound to a
    // file returns true.
    return !(bytes == 0 && step.file.path.isEmpty());
}

bool TextDocument::isModified() const {
    return holdsUnsavedEdits(m_steps[m_current]);
}

bool TextDocument::hasUnsavedEdits() const {
    return newestUnsavedStep().has_value();
}

// The shown step first: it is the one being worked on.
std::optional<std::size_t> TextDocument::newestUnsavedStep() const {
    // The later loop checks the shown step again, but it already returned false here.
    if (holdsUnsavedEdits(m_steps[m_current]))
        return m_current;
    for (std::size_t i = m_steps.size(); i-- > 0;) {
        if (holdsUnsavedEdits(m_steps[i]))
            return i;
    }
    return std::nullopt;
}

bool TextDocument::showNewestUnsaved() {
    const std::optional<std::size_t> step = newestUnsavedStep();
    // A step already shown is not shown again, so leaveCurrent is not run for it.
    if (step && *step != m_current)
        show(*step);
    return step.has_value();
}

std::optional<TextDocument::Unsaved> TextDocument::newestUnsaved() const {
    const std::optional<std::size_t> step = newestUnsavedStep();
    if (!step)
        return std::nullopt;
    return Unsaved{m_steps[*step].text, m_steps[*step].file, m_steps[*step].id};
}

bool TextDocument::hasStep(quint64 id) const {
    return std::any_of(m_steps.begin(), m_steps.end(),
                       [id](const Step &step) { return step.id == id; });
}

std::string_view TextDocument::bytesOf(const DocumentRef &text) const {
    return m_editor.bytesOf(text);
}

void TextDocument::refreshModified() {
    // The flag is cleared before the check, so the next textChanged queues another refresh.
    m_refreshPending = false;
    const bool modified = isModified();
    if (std::exchange(m_modified, modified) != modified)
        emit modifiedChanged(modified);
}

} // namespace tally::app
