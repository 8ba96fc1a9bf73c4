#include "recovery_keeper.h"

#include "editor_view.h"
#include "recovery_slot.h"
#include "text_document.h"

#include <QCoreApplication>

#include <utility>

RecoveryKeeper::RecoveryKeeper(std::unique_ptr<RecoverySlot> slot, EditorView &editor,
                               TextDocument &document, QObject *parent)
    : QObject(parent), m_slot(std::move(slot)), m_editor(editor), m_document(document) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &RecoveryKeeper::update);
    connect(&m_editor, &EditorView::textChanged, this, &RecoveryKeeper::textChanged);
    connect(&m_document, &TextDocument::saved, this, &RecoveryKeeper::update);
    connect(&m_document, &TextDocument::stepsChanged, this, &RecoveryKeeper::textChanged);
    connect(&m_document, &TextDocument::fileChanged, this, &RecoveryKeeper::textChanged);
}

RecoveryKeeper::~RecoveryKeeper() {
    m_writing.waitForTasks();
    releaseHeld();
}

QString RecoveryKeeper::copyPath() const {
    return m_slot ? m_slot->copyPath() : QString();
}

void RecoveryKeeper::adopt(std::unique_ptr<RecoverySlot> left) {
    m_adopted.push_back(std::move(left));
}

void RecoveryKeeper::textChanged() {
    m_quiet.start();
}

void RecoveryKeeper::writeNow() {
    m_quiet.stop();
    update();
}

// A history whose steps are all saved, empty or the help needs no copy; any other is written
// once the write before it is done.
void RecoveryKeeper::update() {
    if (!m_slot)
        return;
    if (isWriting()) {
        m_changedWhileWriting = true;
        return;
    }
    if (!m_document.hasUnsavedEdits()) {
        if (m_hasCopy)
            m_slot->removeCopy();
        m_hasCopy = false;
        return;
    }
    startWrite();
}

void RecoveryKeeper::startWrite() {
    const std::optional<TextDocument::Unsaved> unsaved = m_document.newestUnsaved();
    const RecoveryOwner owner{unsaved->file.path, unsaved->file.format, unsaved->file.stamp};
    std::string_view text = m_document.bytesOf(unsaved->text);
    bool heldForTheWorker = false;
    if (static_cast<qsizetype>(text.size()) <= kMostCopiedBytes) {
        m_copied = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        text = std::string_view(m_copied.constData(), static_cast<std::size_t>(m_copied.size()));
    } else {
        // Read-only only while the worker reads it: typing waits for the bytes, not the disk.
        m_held = m_editor.holdDocument(unsaved->text);
        m_editor.installEventFilter(this);
        text = m_document.bytesOf(unsaved->text);
        heldForTheWorker = true;
    }
    m_writing.start(
        [this, path = m_slot->copyPath(), owner, text,
         heldForTheWorker](const AnswerTicket &ticket) {
            std::function<void()> textWritten;
            if (heldForTheWorker)
                textWritten = [this, ticket] { ticket.answer([this] { releaseHeld(); }); };
            return writeRecoveryCopy(
                path, owner, QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                textWritten);
        },
        [this](const std::optional<QString> &reason) { writeFinished(reason); });
}

void RecoveryKeeper::releaseHeld() {
    if (!m_held)
        return;
    m_editor.removeEventFilter(this);
    m_held.reset();
    for (std::unique_ptr<QEvent> &key : std::exchange(m_waitingKeys, {}))
        QCoreApplication::sendEvent(&m_editor, key.get());
}

// What is typed while the document is held would be refused by the read-only editor: it
// waits instead.
bool RecoveryKeeper::eventFilter(QObject *watched, QEvent *event) {
    const bool typed = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                       event->type() == QEvent::InputMethod;
    if (watched != &m_editor || !m_held || !typed || !m_editor.isShown(m_held.document()))
        return QObject::eventFilter(watched, event);
    m_waitingKeys.emplace_back(event->clone());
    return true;
}

void RecoveryKeeper::writeFinished(const std::optional<QString> &reason) {
    releaseHeld();
    m_copied.clear();
    if (!reason) {
        m_hasCopy = true;
        // The text of an adopted copy now lives in this window's own.
        for (const std::unique_ptr<RecoverySlot> &left : m_adopted)
            left->remove();
        m_adopted.clear();
    } else {
        qWarning("Recovery copy %s not written: %s", qPrintable(copyPath()), qPrintable(*reason));
    }
    emit copyWritten(reason.value_or(QString()));
    if (reason.has_value() != m_copyFailing) {
        m_copyFailing = reason.has_value();
        if (reason)
            emit copyFailed(*reason);
        else
            emit copyRestored();
    }
    if (m_changedWhileWriting) {
        m_changedWhileWriting = false;
        update();
    }
}

void RecoveryKeeper::closeCleanly() {
    m_quiet.stop();
    m_writing.waitForTasks();
    releaseHeld();
    for (const std::unique_ptr<RecoverySlot> &left : m_adopted)
        left->remove();
    m_adopted.clear();
    if (m_slot)
        m_slot->remove();
    m_slot.reset();
    m_hasCopy = false;
}

void RecoveryKeeper::closeKeepingCopy() {
    m_quiet.stop();
    m_writing.waitForTasks();
    releaseHeld();
    if (!m_slot)
        return;
    const std::optional<TextDocument::Unsaved> unsaved = m_document.newestUnsaved();
    if (!unsaved) {
        closeCleanly();
        return;
    }
    const std::string_view text = m_document.bytesOf(unsaved->text);
    const std::optional<QString> reason = writeRecoveryCopy(
        m_slot->copyPath(), {unsaved->file.path, unsaved->file.format, unsaved->file.stamp},
        QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (reason) {
        // The copy written before, if any, is still the best there is: it stays.
        qWarning("Recovery copy %s not written: %s", qPrintable(copyPath()), qPrintable(*reason));
    } else {
        for (const std::unique_ptr<RecoverySlot> &left : m_adopted)
            left->remove();
        m_adopted.clear();
    }
    m_slot->releaseKeepingCopy();
    m_slot.reset();
}
