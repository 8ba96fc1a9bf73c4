#pragma once

#include "document_ref.h"
#include "file_error.h"
#include "file_stamp.h"
#include "text_encoding.h"
#include "worker_answers.h"

#include <QKeySequence>
#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

namespace tally::app {

class DocumentLoader;
class EditorView;
class TextDocument;

// Opening a text file into the editor and saving the editor to a file: the buttons and keys,
// the file dialogs, the question before an edited text is dropped, the error boxes, and the
// file's name and encoding in the status panel. The file itself, its state and the history
// belong to the text document. A file is read on a worker thread while the window stays
// answering; bytes go in and out as they are.
class FileActions : public QObject {
    Q_OBJECT
public:
    // A file as the worker hands it over: an editor document filled off the interface thread,
    // so that taking it holds the window only for the swap.
    struct ReadText {
        std::shared_ptr<DocumentLoader> document;
        tally::files::TextFormat format;
        // Asked about before it replaces the editor's text.
        bool binary = false;
        std::optional<tally::files::FileError> error;
        // The file as it was before it was read: a later change by another program shows.
        std::optional<tally::files::FileStamp> stamp;
    };

    // `buttonPanel` receives the Open and Save buttons at `left` on row `top`; `statusPanel`
    // the label with the file's name and encoding. `runBusy` tells whether a run is going, which
    // an opened file would be mixed up with.
    FileActions(QWidget &window, EditorView &editor, TextDocument &document, QWidget &buttonPanel,
                QWidget &statusPanel, std::function<bool()> runBusy);
    ~FileActions() override;

    // Save as's key, the same on every desktop.
    static QKeySequence saveAsKey() { return QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S); }

    QList<QWidget *> buttons() const;
    void retranslate();

    // Whether some step of the text's history holds edits that would be lost.
    bool hasUnsavedEdits() const;
    // Asks before unsaved edits of any step are dropped, showing that step. Returns whether to
    // go on now. When the user says to save them, the save starts and `afterSave` runs once
    // it has written them. Nothing goes on while a save runs.
    bool confirmDrop(std::function<void()> afterSave = {});
    // Whether the shown text stands for a file and differs from it.
    bool hasUnsavedFileEdits() const;

    // Reads the file into the editor on a worker, in the encoding chosen or else the one
    // detected; an error box names the file and the reason, and the editor keeps its text. A
    // file that looks binary replaces the text only if the user says so.
    void openFile(const QString &path,
                  std::optional<tally::files::TextEncoding> chosen = std::nullopt);
    // Reads the shown file again in another encoding, asking first over unsaved edits.
    void reopenWith(tally::files::TextEncoding encoding);
    // Writes the editor to the file in the format chosen, on a worker; the window answers
    // meanwhile, the editor is read-only and Open and Save take no click. A character the
    // encoding cannot hold brings a question: save as UTF-8, or not at all. Returns whether a
    // save started; saveFinished tells how it ended.
    bool saveTo(const QString &path);

    // How a save writes its bytes; a test puts in one that holds the worker.
    using Writer = std::function<std::optional<tally::files::FileError>(
        const QString &, QByteArrayView, const tally::files::TextFormat &)>;
    void setWriter(Writer writer) { m_writer = std::move(writer); }

    bool isReading() const { return m_reading.isWaiting(); }
    // From the start of a save until its end, questions included.
    bool isSaving() const { return bool(m_written); }
    QString filePath() const;
    tally::files::TextEncoding encoding() const;
    tally::files::TextFormat format() const;
    // Another encoding, with a mark where one is needed to tell it on reading.
    void setEncoding(tally::files::TextEncoding encoding);
    void setFormat(const tally::files::TextFormat &format);

public slots:
    void open();
    // Whether a save started, as saveTo.
    bool save();
    bool saveAs();

signals:
    // The file has been read into the editor, or could not be (after the error box).
    void openFinished(bool opened);
    // A save that started has written the text, or has not (after the error box).
    void saveFinished(bool saved);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildButtons(QWidget &panel);
    void addKey(const QKeySequence &key, const std::function<void()> &command);
    void takeReadResult(const ReadText &result);
    void setReading(bool reading);
    void setSaving(bool saving, const QString &path);
    void startWrite(const QString &path, const tally::files::TextFormat &format);
    void writeEnded(const QString &path, const tally::files::TextFormat &format,
                    const std::optional<tally::files::FileError> &error);
    void waitForWorkers();
    bool confirmOverwriteOfChangedFile(const QString &path);
    bool confirmUtf8Instead(const tally::files::FileError &error);
    bool confirmBinary(const QString &path);
    void buildEncodingMenus(QMenu &saveMenu);
    void showFormatChoice();
    void chooseAndSave(const tally::files::TextFormat &format);
    void showFile();
    void showFileInStatus();
    void showTitle();
    QString dialogFolder() const;

    QWidget &m_window;
    EditorView &m_editor;
    TextDocument &m_document;
    std::function<bool()> m_runBusy;
    QPushButton *m_open = nullptr;
    QToolButton *m_save = nullptr;
    QAction *m_saveAs = nullptr;
    QMenu *m_saveWith = nullptr;
    QMenu *m_reopenWith = nullptr;
    QActionGroup *m_encodings = nullptr;
    QAction *m_mark = nullptr;
    QActionGroup *m_lineEnds = nullptr;
    QAction *m_keptLineEnds = nullptr;
    QPointer<QLabel> m_fileLabel;
    const QObject *m_statusPanel = nullptr;
    const QObject *m_viewport = nullptr;
    QString m_readingPath;
    Writer m_writer;
    // The text a save writes, read-only until it is written.
    DocumentHold m_written;
    WorkerAnswers m_reading{*this};
    WorkerAnswers m_saving{*this};
};

} // namespace tally::app
