#include "file_actions.h"

#include "app_setup.h"
#include "confirmation_box.h"
#include "document_destination.h"
#include "document_loader.h"
#include "editor_view.h"
#include "error_box.h"
#include "help_texts.h"
#include "text_document.h"
#include "text_file_reader.h"
#include "text_file_writer.h"
#include "window_fonts.h"
#include "window_shortcuts.h"

#include <QAction>
#include <QActionGroup>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <new>

namespace tally::app {

using tally::files::TextEncoding;

namespace {

constexpr int kButtonHeight = 21;
constexpr int kOpenWidth = 70;
constexpr int kSaveWidth = 84;

// The one local file of a drag, or nothing.
QString droppedFile(const QMimeData *data) {
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

FileActions::ReadText readFailure(const QString &path, const QString &reason) {
    return {nullptr,
            {},
            false,
            tally::files::FileError{tally::files::FileError::Action::Read, path, reason},
            std::nullopt};
}

// On the worker: the file read straight into an editor document. A text the memory cannot
// hold, or a thread the system will not start to fill it, is an error like any other: the
// window waits for a result, so nothing may leave here as an exception.
FileActions::ReadText readText(const QString &path, const DocumentLoader::Factory &factory,
                               std::optional<TextEncoding> chosen) {
    try {
        const std::optional<tally::files::FileStamp> stamp = tally::files::fileStamp(path);
        DocumentDestination into(factory);
        const tally::files::ReadOutcome read =
            tally::files::readTextFile(path, into, tally::files::kMaxTextBytes, chosen);
        if (!read.ok())
            return {nullptr, {}, false, read.error, std::nullopt};
        return {into.take(), read.format, read.binary, std::nullopt, stamp};
    } catch (const std::bad_alloc &) {
        return readFailure(path, FileActions::tr("there is not enough memory for it"));
    } catch (const std::exception &error) {
        return readFailure(path, QString::fromLocal8Bit(error.what()));
    }
}

} // namespace

FileActions::FileActions(QWidget &window, EditorView &editor, TextDocument &document,
                         QWidget &buttonPanel, QWidget &statusPanel, std::function<bool()> runBusy)
    : QObject(&window), m_window(window), m_editor(editor), m_document(document),
      m_runBusy(std::move(runBusy)), m_writer(tally::files::writeTextFile) {
    buildButtons(buttonPanel);
    m_fileLabel = new QLabel(&statusPanel);
    m_fileLabel->setObjectName(QStringLiteral("lFileInfo"));
    m_fileLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    statusPanel.installEventFilter(this);
    m_statusPanel = &statusPanel;

    connect(&m_document, &TextDocument::modifiedChanged, &m_window, &QWidget::setWindowModified);
    connect(&m_document, &TextDocument::fileChanged, this, &FileActions::showFile);
    // A worker reads or writes a document of the editor's Scintilla, which must outlive it.
    connect(&m_editor, &EditorView::closing, this, &FileActions::waitForWorkers);
    // A file dropped on the editor opens instead of going in as its path.
    m_viewport = m_editor.viewport();
    m_editor.viewport()->installEventFilter(this);
    retranslate();
}

FileActions::~FileActions() {
    waitForWorkers();
}

void FileActions::waitForWorkers() {
    m_reading.waitForTasks();
    m_saving.waitForTasks();
}

void FileActions::buildButtons(QWidget &panel) {
    m_open = new QPushButton(&panel);
    m_open->setObjectName(QStringLiteral("bOpen"));
    m_open->setFixedSize(scaledToFont(kOpenWidth), scaledToFont(kButtonHeight));
    connect(m_open, &QPushButton::clicked, this, &FileActions::open);

    m_save = new QToolButton(&panel);
    m_save->setObjectName(QStringLiteral("bSave"));
    m_save->setFixedSize(scaledToFont(kSaveWidth), scaledToFont(kButtonHeight));
    m_save->setPopupMode(QToolButton::MenuButtonPopup);
    m_save->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(m_save, &QToolButton::clicked, this, &FileActions::save);

    auto *menu = new QMenu(m_save);
    menu->setObjectName(QStringLiteral("SaveMenu"));
    m_saveAs = menu->addAction(QString(), this, &FileActions::saveAs);
    // QKeySequence::SaveAs is empty on plain X11 and KDE: the key is spelt out.
    m_saveAs->setShortcut(saveAsKey());
    menu->addSeparator();
    buildEncodingMenus(*menu);
    m_save->setMenu(menu);

    addKey(QKeySequence::Open, [this] { open(); });
    addKey(QKeySequence::Save, [this] { save(); });
    m_saveAs->setShortcutContext(Qt::WindowShortcut);
    m_window.addAction(m_saveAs);
}

void FileActions::addKey(const QKeySequence &key, const std::function<void()> &command) {
    auto *action = new QAction(this);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    m_window.addAction(action);
    connect(action, &QAction::triggered, this, command);
}

QList<QWidget *> FileActions::buttons() const {
    return {m_open, m_save};
}

void FileActions::retranslate() {
    m_open->setText(tr("Open"));
    m_open->setToolTip(toolTipWithKey(tr("Opens a text file"), QKeySequence::Open));
    m_save->setText(tr("Save"));
    m_save->setToolTip(toolTipWithKey(tr("Saves the text to its file; the arrow offers Save as and "
                                         "the encoding"),
                                      QKeySequence::Save));
    m_saveAs->setText(tr("Save as…"));
    m_saveWith->setTitle(tr("Save with encoding"));
    m_reopenWith->setTitle(tr("Reopen with encoding"));
    m_mark->setText(tr("Byte-order mark"));
    m_keptLineEnds->setText(tr("Line ends as they are"));
    showTitle();
    showFileInStatus();
}

TextEncoding FileActions::encoding() const {
    return m_document.file().format.encoding;
}

tally::files::TextFormat FileActions::format() const {
    return m_document.file().format;
}

QString FileActions::filePath() const {
    return m_document.file().path;
}

bool FileActions::hasUnsavedEdits() const {
    return m_document.hasUnsavedEdits();
}

bool FileActions::hasUnsavedFileEdits() const {
    return !filePath().isEmpty() && m_document.isModified();
}

// The shown step's file in the title, the status panel and the encoding choice.
void FileActions::showFile() {
    showFormatChoice();
    showTitle();
    showFileInStatus();
}

// The file's name first, as desktops show it in their task lists; "[*]" is where Qt puts the
// modified mark.
void FileActions::showTitle() {
    const QString program = QString::fromLatin1(kProgramTitle);
    const QString path = filePath();
    if (path.isEmpty())
        m_window.setWindowTitle(
            QStringLiteral("%1 (%2)[*]").arg(program, QString::fromLatin1(kContactAddress)));
    else
        m_window.setWindowTitle(tr("%1[*] — %2").arg(QFileInfo(path).fileName(), program));
}

bool FileActions::confirmDrop(std::function<void()> afterSave) {
    // The save under way decides.
    if (isSaving())
        return false;
    if (!m_document.showNewestUnsaved())
        return true;
    QMessageBox question(QMessageBox::Question, m_window.windowTitle(),
                         tr("The text in the editor has changes that are not saved. Save them "
                            "first?"),
                         QMessageBox::NoButton, &m_window);
    question.setObjectName(QStringLiteral("UnsavedQuestion"));
    QPushButton *saveButton = question.addButton(tr("Save"), QMessageBox::AcceptRole);
    QPushButton *dropButton = question.addButton(tr("Don't save"), QMessageBox::DestructiveRole);
    question.addButton(tr("Cancel"), QMessageBox::RejectRole);
    question.setDefaultButton(saveButton);
    question.exec();
    if (question.clickedButton() == dropButton)
        return true;
    if (question.clickedButton() != saveButton || !save() || !afterSave)
        return false;
    auto once = std::make_shared<QMetaObject::Connection>();
    *once = connect(this, &FileActions::saveFinished, this, [once, afterSave](bool saved) {
        disconnect(*once);
        if (saved)
            afterSave();
    });
    return false;
}

QString FileActions::dialogFolder() const {
    return filePath().isEmpty() ? QDir::homePath() : filePath();
}

void FileActions::open() {
    if (isReading() || isSaving() || m_runBusy() || !confirmDrop([this] { open(); }))
        return;
    const QString path =
        QFileDialog::getOpenFileName(&m_window, tr("Open a text file"), dialogFolder());
    if (!path.isEmpty())
        openFile(path);
}

void FileActions::openFile(const QString &path, std::optional<TextEncoding> chosen) {
    if (isReading())
        return;
    m_readingPath = path;
    setReading(true);
    m_reading.start([path, factory = DocumentLoader::Factory(m_editor),
                     chosen](const AnswerTicket &) { return readText(path, factory, chosen); },
                    [this](const ReadText &result) { takeReadResult(result); });
}

// The window answers while the file is read, but takes no command and no edit until the text
// is in.
void FileActions::setReading(bool reading) {
    m_window.setEnabled(!reading);
    if (reading)
        m_fileLabel->setText(tr("Opening %1…").arg(QFileInfo(m_readingPath).fileName()));
    else
        showFileInStatus();
}

void FileActions::takeReadResult(const ReadText &result) {
    if (result.error) {
        setReading(false);
        showErrorBox(&m_window, result.error->message());
        emit openFinished(false);
        return;
    }
    if (result.binary && !confirmBinary(m_readingPath)) {
        setReading(false);
        emit openFinished(false);
        return;
    }
    m_document.startHistory(m_editor.adoptDocument(*result.document),
                            {m_readingPath, result.format, result.stamp}, TextOrigin::Disk);
    setReading(false);
    emit openFinished(true);
}

bool FileActions::save() {
    if (isSaving())
        return false;
    if (filePath().isEmpty())
        return saveAs();
    return saveTo(filePath());
}

bool FileActions::saveAs() {
    if (isSaving())
        return false;
    const QString path =
        QFileDialog::getSaveFileName(&m_window, tr("Save the text"), dialogFolder());
    return !path.isEmpty() && saveTo(path);
}

bool FileActions::saveTo(const QString &path) {
    if (isSaving() || !confirmOverwriteOfChangedFile(path))
        return false;
    m_written = m_editor.holdDocument();
    startWrite(path, format());
    return true;
}

// The held document's own buffer goes out as it is, without a copy: the hold keeps it
// read-only and alive until the worker is done.
void FileActions::startWrite(const QString &path, const tally::files::TextFormat &format) {
    setSaving(true, path);
    const std::string_view text = m_editor.bytesOf(m_written.document());
    m_saving.start([writer = m_writer, path,
                    bytes = QByteArrayView(text.data(), qsizetype(text.size())),
                    format](const AnswerTicket &) { return writer(path, bytes, format); },
                   [this, path, format](const std::optional<tally::files::FileError> &error) {
                       writeEnded(path, format, error);
                   });
}

// The save stays under way while the user is asked about UTF-8.
void FileActions::writeEnded(const QString &path, const tally::files::TextFormat &format,
                             const std::optional<tally::files::FileError> &error) {
    if (error && error->unmappable && confirmUtf8Instead(*error))
        return startWrite(path, {TextEncoding::Utf8, false, format.lineEnds});
    const DocumentHold written = std::move(m_written);
    setSaving(false, path);
    if (error && !error->unmappable)
        showErrorBox(&m_window, error->message());
    // A run that ended meanwhile showed its text as a new step, which is not saved.
    if (!error)
        m_document.markSaved(written.document(), {path, format, tally::files::fileStamp(path)});
    emit saveFinished(!error);
}

// Another program's save since this window read or wrote the file would be lost without a
// word. A file this window has not seen, or one that is gone, is simply written.
bool FileActions::confirmOverwriteOfChangedFile(const QString &path) {
    // A path that is no file now is the writer's to refuse.
    const FileBinding &file = m_document.file();
    if (path != file.path || !file.stamp || !QFileInfo(path).isFile())
        return true;
    const std::optional<tally::files::FileStamp> now = tally::files::fileStamp(path);
    if (!now || *now == *file.stamp)
        return true;
    return confirmOrCancel(
        m_window, {QMessageBox::Warning, QStringLiteral("ChangedOnDiskQuestion"),
                   tr("“%1” has been changed by another program since it was opened or saved "
                      "here. Overwrite those changes with the editor's text?")
                       .arg(QDir::toNativeSeparators(path)),
                   tr("Overwrite"), QMessageBox::DestructiveRole, tr("Cancel")});
}

// Open and Save take no click while a save runs; the status panel names the file.
void FileActions::setSaving(bool saving, const QString &path) {
    m_open->setEnabled(!saving);
    m_save->setEnabled(!saving);
    m_saveAs->setEnabled(!saving);
    if (saving)
        m_fileLabel->setText(tr("Saving %1…").arg(QFileInfo(path).fileName()));
    else
        showFileInStatus();
}

void FileActions::showFileInStatus() {
    const QString path = filePath();
    if (path.isEmpty() || isReading()) {
        if (!isReading())
            m_fileLabel->setToolTip(QString());
        return m_fileLabel->setText(isReading() ? m_fileLabel->text() : QString());
    }
    QString text = QStringLiteral("%1 — %2").arg(QFileInfo(path).fileName(),
                                                 tally::files::formatName(format()));
    const QString lineEnds = tally::files::lineEndsName(format().lineEnds);
    if (!lineEnds.isEmpty())
        text += QStringLiteral(" — ") + lineEnds;
    m_fileLabel->setText(
        m_fileLabel->fontMetrics().elidedText(text, Qt::ElideMiddle, m_fileLabel->width()));
    m_fileLabel->setToolTip(QDir::toNativeSeparators(path));
}

bool FileActions::eventFilter(QObject *watched, QEvent *event) {
    // Compared, never followed: while the window is taken down, either may be gone.
    if (watched == m_statusPanel && event->type() == QEvent::Resize && m_fileLabel) {
        const QWidget *panel = m_fileLabel->parentWidget();
        m_fileLabel->setGeometry(4, 1, panel->width() / 2, panel->height() - 2);
        showFileInStatus();
    }
    if (watched == m_viewport) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (!droppedFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto *drop = static_cast<QDropEvent *>(event);
            const QString path = droppedFile(drop->mimeData());
            if (!path.isEmpty()) {
                drop->acceptProposedAction();
                // Asked once the drag has ended, not inside it.
                QMetaObject::invokeMethod(
                    this,
                    [this, path] {
                        const auto openDropped = [this, path] { openFile(path); };
                        if (!isReading() && !m_runBusy() && confirmDrop(openDropped))
                            openDropped();
                    },
                    Qt::QueuedConnection);
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tally::app
