#include "recovery_keeper.h"

#include "editor_view.h"
#include "file_actions.h"
#include "recovery_slot.h"

#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

RecoveryKeeper::RecoveryKeeper(std::unique_ptr<RecoverySlot> slot, EditorView &editor,
                               FileActions &files, QObject *parent)
    : QObject(parent), m_slot(std::move(slot)), m_editor(editor), m_files(files) {
    m_quiet.setSingleShot(true);
    m_quiet.setInterval(kQuietMs);
    connect(&m_quiet, &QTimer::timeout, this, &RecoveryKeeper::update);
    connect(&m_editor, &EditorView::textChanged, this, &RecoveryKeeper::textChanged);
    connect(&m_files, &FileActions::saved, this, &RecoveryKeeper::update);
    connect(&m_files, &FileActions::bindingChanged, this, &RecoveryKeeper::textChanged);
    connect(&m_writing, &QFutureWatcherBase::finished, this, &RecoveryKeeper::writeFinished);
}

RecoveryKeeper::~RecoveryKeeper() {
    m_writing.waitForFinished();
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

// A text that is saved, empty or the help needs no copy; any other is written once the
// write before it is done.
void RecoveryKeeper::update() {
    if (!m_slot)
        return;
    if (isWriting()) {
        m_changedWhileWriting = true;
        return;
    }
    if (!m_files.hasUnsavedEdits()) {
        if (m_hasCopy)
            m_slot->removeCopy();
        m_hasCopy = false;
        return;
    }
    startWrite();
}

void RecoveryKeeper::startWrite() {
    const RecoveryOwner owner{m_files.filePath(), m_files.encoding(), m_files.fileStamp()};
    std::string_view text = m_editor.bytesView();
    std::function<void()> textWritten;
    if (static_cast<qsizetype>(text.size()) <= kMostCopiedBytes) {
        m_copied = QByteArray(text.data(), static_cast<qsizetype>(text.size()));
        text = std::string_view(m_copied.constData(), static_cast<std::size_t>(m_copied.size()));
    } else {
        // Read-only only while the worker reads it: typing waits for the bytes, not the disk.
        m_held = m_editor.holdDocument();
        m_editor.installEventFilter(this);
        text = m_editor.bytesView();
        textWritten = [this] {
            QMetaObject::invokeMethod(this, &RecoveryKeeper::releaseHeld, Qt::QueuedConnection);
        };
    }
    m_writing.setFuture(QtConcurrent::run([path = m_slot->copyPath(), owner, text, textWritten] {
        return writeRecoveryCopy(path, owner,
                                 QByteArrayView(text.data(), static_cast<qsizetype>(text.size())),
                                 textWritten);
    }));
}

void RecoveryKeeper::releaseHeld() {
    if (!m_held)
        return;
    m_editor.removeEventFilter(this);
    m_editor.releaseDocument(std::exchange(m_held, nullptr));
    for (std::unique_ptr<QEvent> &key : std::exchange(m_waitingKeys, {}))
        QCoreApplication::sendEvent(&m_editor, key.get());
}

// What is typed while the document is held would be refused by the read-only editor: it
// waits instead.
bool RecoveryKeeper::eventFilter(QObject *watched, QEvent *event) {
    const bool typed = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease ||
                       event->type() == QEvent::InputMethod;
    if (watched != &m_editor || !m_held || !typed)
        return QObject::eventFilter(watched, event);
    m_waitingKeys.emplace_back(event->clone());
    return true;
}

void RecoveryKeeper::writeFinished() {
    releaseHeld();
    m_copied.clear();
    const std::optional<QString> reason = m_writing.result();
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
    m_writing.waitForFinished();
    releaseHeld();
    for (const std::unique_ptr<RecoverySlot> &left : m_adopted)
        left->remove();
    m_adopted.clear();
    if (m_slot)
        m_slot->remove();
    m_slot.reset();
    m_hasCopy = false;
}
