// Files in the window: bytes kept through open and save (line breaks, a final break or none,
// every encoding with and without its mark), errors that keep the editor's text and the old file,
// the question before unsaved edits are dropped, a save on a worker that leaves the window
// answering, drag and drop, and the keys.
#include "file_actions.h"
#include "file_bytes.h"
#include "gated_run.h"
#include "text_file_writer.h"
#include "window_command_line.h"
#include "window_fixture.h"

#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimer>

using namespace tally::app;

namespace {

// The text encoded by glibc's iconv, apart from the converters the program uses.
QByteArray iconv(const QByteArray &utf8, const QString &encoding) {
    QProcess process;
    process.start("iconv", {"-f", "UTF-8", "-t", encoding});
    process.write(utf8);
    process.closeWriteChannel();
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return "<iconv failed>";
    return process.readAllStandardOutput();
}

} // namespace

class WindowFilesTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> m_f;
    QTemporaryDir m_folder;

    QString path(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }
    FileActions &files() { return m_f->window().fileActions(); }
    bool written(bool saveStarted) { return saveWritten(files(), saveStarted); }
    // Saves go through a writer that first lets `whileWriting` look at the window, from the
    // interface thread, while the worker is held.
    void holdWrites(std::function<void()> whileWriting) {
        files().setWriter([whileWriting](const QString &target, QByteArrayView bytes,
                                         const tally::files::TextFormat &format) {
            QSemaphore looked;
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    whileWriting();
                    looked.release();
                },
                Qt::QueuedConnection);
            looked.acquire();
            return tally::files::writeTextFile(target, bytes, format);
        });
    }
    bool saveControlsEnabled() {
        return m_f->button("bOpen")->isEnabled() &&
               m_f->find<QAbstractButton>("bSave")->isEnabled();
    }
    bool openAndWait(const QString &file) {
        QSignalSpy finished(&files(), &FileActions::openFinished);
        files().openFile(file);
        return finished.wait(10000) && finished.first().first().toBool();
    }
    bool reopenAndWait(tally::files::TextEncoding encoding) {
        QSignalSpy finished(&files(), &FileActions::openFinished);
        files().reopenWith(encoding);
        return finished.wait(10000) && finished.first().first().toBool();
    }
    // Answers the question box of this name, whenever it comes, with the button of this
    // caption; the box may come only after a worker has finished.
    void answerWhenAsked(const QString &boxName, const QString &caption, QString *asked = nullptr) {
        auto *poll = new QTimer(this);
        connect(poll, &QTimer::timeout, poll, [poll, boxName, caption, asked] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(widget);
                if (!box || !box->isVisible() || box->objectName() != boxName)
                    continue;
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == caption) {
                        if (asked)
                            *asked = box->text();
                        poll->deleteLater();
                        poll->stop();
                        return button->click();
                    }
            }
        });
        poll->start(10);
    }

private slots:
    void init() {
        m_f = std::make_unique<WindowFixture>(InterfaceLanguage::English);
        m_f->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&m_f->window()));
    }
    void cleanup() {
        if (QMessageBox *box = m_f->errorBox())
            box->close();
        m_f.reset();
    }

    void roundTripKeepsTheBytes_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("inEditor");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nb\n") << "UTF-8";
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << "UTF-8";
        QTest::newRow("mixed, no final break")
            << QByteArray("a\r\nb\nc") << QByteArray("a\r\nb\nc") << "UTF-8";
        QTest::newRow("Windows-1251") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\r\n\xe0")
                                      << QByteArray("Привет\r\nа") << "Windows-1251";
        QTest::newRow("empty") << QByteArray() << QByteArray() << "UTF-8";
        // Found not to be UTF-8 only at its end: read again from the start in the encoding
        // the detector finds for these bytes, a Latin one.
        const QByteArray brokenUtf8 = QByteArray("Привет\r\n") + "\xff";
        QTest::newRow("invalid UTF-8")
            << brokenUtf8 << QString(QStringDecoder("windows-1252")(brokenUtf8)).toUtf8()
            << "Windows-1252";
    }

    // Undo swaps back the document the run started from, and Save writes it byte for byte.
    void saveAfterUndoWritesTheTextUndoBroughtBack() {
        const QByteArray bytes("line 1\r\nline 2");
        writeFile(path("in.txt"), bytes);
        QVERIFY(openAndWait(path("in.txt")));
        m_f->showPage(1);
        m_f->button("Ins_bInsertToPos")->click();
        QVERIFY(m_f->waitIdle());
        QVERIFY(QByteArray::fromStdString(m_f->editorText()) != bytes);
        m_f->button("bUndo")->click();
        QVERIFY(written(files().saveTo(path("out.txt"))));
        QCOMPARE(fileBytes(path("out.txt")), bytes);
    }
    void roundTripKeepsTheBytes() {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, inEditor);
        QFETCH(QString, encoding);
        writeFile(path("in.txt"), bytes);
        QVERIFY(openAndWait(path("in.txt")));
        QCOMPARE(QByteArray::fromStdString(m_f->editorText()), inEditor);
        QVERIFY(m_f->find<QLabel>("lFileInfo")->text().contains(encoding));
        QVERIFY(!files().hasUnsavedEdits());
        QVERIFY(written(files().saveTo(path("out.txt"))));
        QCOMPARE(fileBytes(path("out.txt")), bytes);
    }

    // Opened, numbered by Insert and saved, each encoding with and without its mark and with
    // either line end: the saved bytes are the mark and glibc's iconv encoding of the editor's
    // text, and the text holds neither the mark nor a NUL.
    void everyEncodingKeepsItsFormThroughAnInsert_data() {
        QTest::addColumn<int>("encoding");
        QTest::addColumn<bool>("mark");
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::addColumn<QByteArray>("text");
        for (const tally::files::TextEncoding encoding : tally::encoding::kAllEncodings) {
            const bool unicode = !tally::encoding::byteOrderMark(encoding).empty();
            const bool latin = encoding == tally::files::TextEncoding::Windows1252 ||
                               encoding == tally::files::TextEncoding::Latin1;
            QByteArray text = latin ? "Grüße aus Köln\nÀ la française, garçon\nFin"
                                    : "Съешь же ещё этих мягких булок\nДа выпей чаю, 1 раз\nКонец";
            if (unicode)
                text += " 中 😀";
            text += "\n";
            for (const bool mark : {false, true}) {
                if (mark && !unicode)
                    continue;
                for (const QByteArray &end : {QByteArray("\n"), QByteArray("\r\n")}) {
                    const QString name = tally::files::encodingName(encoding) +
                                         (mark ? " BOM" : "") + (end == "\n" ? " LF" : " CRLF");
                    QTest::newRow(qPrintable(name)) << static_cast<int>(encoding) << mark << end
                                                    << QByteArray(text).replace("\n", end);
                }
            }
        }
    }
    void everyEncodingKeepsItsFormThroughAnInsert() {
        QFETCH(int, encoding);
        QFETCH(bool, mark);
        QFETCH(QByteArray, lineEnd);
        QFETCH(QByteArray, text);
        const auto expected = static_cast<tally::files::TextEncoding>(encoding);
        const QString iconvName = tally::files::encodingName(expected);
        const QByteArray markBytes =
            mark ? QByteArray::fromStdString(std::string(tally::encoding::byteOrderMark(expected)))
                 : QByteArray();
        writeFile(path("in.txt"), markBytes + iconv(text, iconvName));
        QVERIFY(openAndWait(path("in.txt")));
        // Latin-1 and Windows-1252 agree on these letters: the detector may take either.
        if (expected == tally::files::TextEncoding::Latin1)
            QVERIFY(reopenAndWait(expected));
        QCOMPARE(files().encoding(), expected);
        QCOMPARE(files().format().byteOrderMark, mark);
        QCOMPARE(QByteArray::fromStdString(m_f->editorText()), text);
        const QString status = m_f->find<QLabel>("lFileInfo")->text();
        QVERIFY2(status.contains(iconvName) && status.contains(lineEnd == "\n" ? "LF" : "CRLF"),
                 qPrintable(status));

        m_f->showPage(1);
        m_f->button("Ins_bInsertToPos")->click();
        QVERIFY(m_f->waitIdle());
        const QByteArray numbered = QByteArray::fromStdString(m_f->editorText());
        QVERIFY2(numbered.startsWith('1') && numbered.count(lineEnd) == text.count(lineEnd),
                 numbered.toHex(' ').constData());
        for (const QByteArray &line : text.split('\n'))
            QVERIFY(numbered.contains(line));
        QVERIFY(written(files().save()));
        QCOMPARE(fileBytes(path("in.txt")), markBytes + iconv(numbered, iconvName));
    }

    // A guess that is wrong for a text this short is put right by reading the file again.
    void reopenCorrectsAWrongGuess() {
        const QByteArray bytes = iconv("ж\n", "KOI8-R");
        writeFile(path("short.txt"), bytes);
        QVERIFY(openAndWait(path("short.txt")));
        QVERIFY(files().encoding() != tally::files::TextEncoding::Koi8R);
        m_f->setEditor("edited\n");
        answerWhenAsked("UnsavedQuestion", "Cancel");
        files().reopenWith(tally::files::TextEncoding::Koi8R);
        QCOMPARE(m_f->editorText(), std::string("edited\n"));
        answerWhenAsked("UnsavedQuestion", "Don't save");
        QVERIFY(reopenAndWait(tally::files::TextEncoding::Koi8R));
        QCOMPARE(m_f->editorText(), std::string("ж\n"));
        QVERIFY(m_f->find<QLabel>("lFileInfo")->text().contains("KOI8-R"));
        QVERIFY(written(files().save()));
        QCOMPARE(fileBytes(path("short.txt")), bytes);
    }

    // A character the encoding cannot hold is never written as "?": the question names it and
    // its line, and either nothing is written or the text goes out as UTF-8.
    void unencodableCharacterAsksForUtf8_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Save as UTF-8") << "Save as UTF-8";
    }
    void unencodableCharacterAsksForUtf8() {
        QFETCH(QString, answer);
        const QByteArray old = iconv("Привет\r\n", "Windows-1251");
        writeFile(path("cp.txt"), old);
        QVERIFY(openAndWait(path("cp.txt")));
        m_f->setEditor("Привет\r\nмир 中\r\n");
        QString asked;
        answerWhenAsked("UnmappableQuestion", answer, &asked);
        const bool saved = written(files().save());
        QVERIFY2(asked.contains("“中”") && asked.contains("line 2"), qPrintable(asked));
        QCOMPARE(saved, answer != "Cancel");
        QCOMPARE(fileBytes(path("cp.txt")), saved ? QByteArray("Привет\r\nмир 中\r\n") : old);
        QCOMPARE(files().encoding(), saved ? tally::files::TextEncoding::Utf8
                                           : tally::files::TextEncoding::Windows1251);
        QCOMPARE(m_f->editorText(), std::string("Привет\r\nмир 中\r\n"));
    }

    // NUL bytes and no UTF-16 or UTF-32 pattern: opened only when the user says so, and saved
    // back byte for byte.
    void binaryFileOpensOnlyWhenAsked() {
        const QByteArray bytes("\x7f"
                               "ELF\x02\x01\0\0\xff\xfe\x80\0\0\0\r\n\x98\x00z",
                               20);
        writeFile(path("a.bin"), bytes);
        m_f->setEditor("mine\n");
        answerWhenAsked("BinaryFileQuestion", "Cancel");
        QVERIFY(!openAndWait(path("a.bin")));
        QCOMPARE(m_f->editorText(), std::string("mine\n"));
        QVERIFY(files().filePath().isEmpty());
        answerWhenAsked("BinaryFileQuestion", "Open anyway");
        QVERIFY(openAndWait(path("a.bin")));
        QVERIFY(written(files().saveTo(path("b.bin"))));
        QCOMPARE(fileBytes(path("b.bin")), bytes);
    }

    void utf8ChosenForAWindows1251File() {
        writeFile(path("cp.txt"), QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\n"));
        QVERIFY(openAndWait(path("cp.txt")));
        files().setEncoding(tally::files::TextEncoding::Utf8);
        QVERIFY(m_f->find<QLabel>("lFileInfo")->text().contains("UTF-8"));
        QVERIFY(written(files().save()));
        QCOMPARE(fileBytes(path("cp.txt")), QByteArray("Привет\n"));
    }

    // The file has an error box naming it and the reason; the editor keeps its text, and a
    // failed save leaves the old file as it was.
    void failuresKeepTheTextAndTheOldFile() {
        m_f->setEditor("mine\n");
        QVERIFY(!openAndWait(path("missing.txt")));
        QVERIFY(m_f->errorBox());
        QVERIFY(m_f->errorBox()->text().contains("missing.txt"));
        delete m_f->errorBox();
        QCOMPARE(m_f->editorText(), std::string("mine\n"));

        writeFile(path("old.txt"), QByteArray("\xe0\n"));
        QVERIFY(openAndWait(path("old.txt")));
        m_f->setEditor("а 中\n"); // no code for the second character in a single-byte encoding
        answerWhenAsked("UnmappableQuestion", "Cancel");
        QVERIFY(!written(files().save()));
        QCOMPARE(fileBytes(path("old.txt")), QByteArray("\xe0\n"));
        QCOMPARE(m_f->editorText(), std::string("а 中\n"));
        QVERIFY(!written(files().saveTo(m_folder.path()))); // a folder
        QVERIFY(m_f->errorBox());
        QCOMPARE(m_f->editorText(), std::string("а 中\n"));
        QVERIFY(!m_f->editor()->isReadOnly());
        QVERIFY(saveControlsEnabled());
    }

    // Nothing changes the bytes being written, and nothing starts another open or save.
    void theEditorIsReadOnlyWhileASaveRuns() {
        m_f->setEditor("kept\n");
        bool readOnly = false;
        bool controlsEnabled = true;
        QString status;
        bool secondSave = true;
        holdWrites([&] {
            readOnly = m_f->editor()->isReadOnly();
            controlsEnabled = saveControlsEnabled();
            status = m_f->find<QLabel>("lFileInfo")->text();
            m_f->editor()->setFocus();
            QTest::keyClicks(m_f->editor(), "typed");
            secondSave = files().save();
        });
        QVERIFY(written(files().saveTo(path("held.txt"))));
        QVERIFY(readOnly);
        QVERIFY(!controlsEnabled);
        QVERIFY(!secondSave);
        QCOMPARE(status, QString("Saving held.txt…"));
        QCOMPARE(fileBytes(path("held.txt")), QByteArray("kept\n"));
        QCOMPARE(m_f->editorText(), std::string("kept\n"));
        QVERIFY(!m_f->editor()->isReadOnly());
        QVERIFY(saveControlsEnabled());
        QVERIFY(m_f->find<QLabel>("lFileInfo")->text().contains("held.txt"));
    }

    // A run that reads the text while it is saved: the file gets the text of the click, and
    // the run's result is a step after it that is not saved.
    void saveWhileARunReadsTheText() {
        m_f->setEditor("before\n");
        GatedWorker *worker = nullptr;
        m_f->window().operationControl().start(Operation::Generate, [&](RunInput) {
            auto made = std::make_unique<GatedWorker>("after\n");
            worker = made.get();
            return made;
        });
        const bool started = files().saveTo(path("during.txt"));
        worker->gate.release();
        QVERIFY(written(started));
        QVERIFY(m_f->waitIdle());
        QCOMPARE(fileBytes(path("during.txt")), QByteArray("before\n"));
        QCOMPARE(m_f->editorText(), std::string("after\n"));
        QVERIFY(files().hasUnsavedEdits());
    }

    void closingWaitsForTheSave_data() {
        QTest::addColumn<bool>("targetIsAFolder");
        QTest::addColumn<bool>("closes");
        QTest::newRow("saved") << false << true;
        QTest::newRow("failed") << true << false;
    }
    void closingWaitsForTheSave() {
        QFETCH(bool, targetIsAFolder);
        QFETCH(bool, closes);
        m_f->setEditor("first\n");
        QVERIFY(written(files().saveTo(path("close.txt"))));
        m_f->setEditor("second\n");
        if (targetIsAFolder)
            QVERIFY(QFile::remove(path("close.txt")) && QDir().mkdir(path("close.txt")));
        bool openWhileSaving = false;
        holdWrites([&] { openWhileSaving = m_f->window().isVisible() && files().isSaving(); });
        answerNextQuestion("Save");
        QVERIFY(!m_f->window().close()); // not before the save has ended
        QVERIFY(saveWritten(files(), true) == closes);
        QVERIFY(openWhileSaving);
        QCOMPARE(m_f->window().isVisible(), !closes);
        QCOMPARE(m_f->editorText(), std::string("second\n"));
        QCOMPARE(bool(m_f->errorBox()), targetIsAFolder);
        QCOMPARE(files().hasUnsavedEdits(), targetIsAFolder);
        if (!targetIsAFolder)
            QCOMPARE(fileBytes(path("close.txt")), QByteArray("second\n"));
    }

    void editsAreTracked() {
        QVERIFY(!files().hasUnsavedEdits()); // the help at start
        m_f->editor()->setFocus();
        QTest::keyClicks(m_f->editor(), "x");
        QVERIFY(files().hasUnsavedEdits());
        QTest::keyClick(m_f->editor(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!files().hasUnsavedEdits()); // the help as it was
        m_f->button("bHelp")->click();
        QVERIFY(!files().hasUnsavedEdits());
        m_f->setEditor("run result\n");
        QVERIFY(files().hasUnsavedEdits());
        QVERIFY(written(files().saveTo(path("saved.txt"))));
        QVERIFY(!files().hasUnsavedEdits());
        m_f->button("bClear")->click();
        QVERIFY(!files().hasUnsavedEdits());
    }

    void closingAsksFirst() {
        m_f->setEditor("unsaved\n");
        answerNextQuestion("Cancel");
        QVERIFY(!m_f->window().close());
        QVERIFY(m_f->window().isVisible());
        answerNextQuestion("Don't save");
        QVERIFY(m_f->window().close());
    }

    void openingOverEditsAsksAndCanSaveThem() {
        writeFile(path("next.txt"), "next\n");
        m_f->setEditor("edited\n");
        QVERIFY(written(files().saveTo(path("first.txt"))));
        m_f->setEditor("edited again\n");
        answerNextQuestion("Save");
        bool goesOn = false;
        QVERIFY(!files().confirmDrop([&] { goesOn = true; }));
        QTRY_VERIFY(goesOn);
        QCOMPARE(fileBytes(path("first.txt")), QByteArray("edited again\n"));
        QVERIFY(openAndWait(path("next.txt")));
        QCOMPARE(m_f->editorText(), std::string("next\n"));
    }

    // `tallyline notes.txt` from the folder the file is in, as a shell or a desktop starts it.
    void fileFromTheCommandLineOpensWithItsNameInTheTitle() {
        writeFile(path("notes.txt"), "n1\r\n");
        const QString started = QDir::currentPath();
        QDir::setCurrent(m_folder.path());
        WindowCommandLine commandLine;
        const bool parsed = commandLine.parse({"tallyline", "notes.txt"});
        QDir::setCurrent(started);
        QVERIFY(parsed);
        QCOMPARE(commandLine.file(), path("notes.txt"));
        QSignalSpy finished(&files(), &FileActions::openFinished);
        openStartFile(m_f->window(), commandLine);
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_f->editorText(), std::string("n1\r\n"));
        QCOMPARE(m_f->window().windowTitle(), QString("notes.txt[*] — Tallyline 0.5"));
        QVERIFY(!m_f->window().isWindowModified());

        m_f->editor()->setFocus();
        QTest::keyClicks(m_f->editor(), "x");
        QTRY_VERIFY(m_f->window().isWindowModified());
        QVERIFY(written(files().saveTo(path("renamed.txt"))));
        QCOMPARE(m_f->window().windowTitle(), QString("renamed.txt[*] — Tallyline 0.5"));
        QVERIFY(!m_f->window().isWindowModified());
        m_f->button("bLang")->click();
        QCOMPARE(m_f->window().windowTitle(), QString("renamed.txt[*] — Tallyline 0.5"));
        m_f->button("bLang")->click();
    }

    void commandLineWithoutAFileOrWithAWrongOption() {
        WindowCommandLine none;
        QVERIFY(none.parse({"tallyline"}));
        QCOMPARE(none.file(), QString());
        WindowCommandLine wrong;
        QVERIFY(!wrong.parse({"tallyline", "--frobnicate"}));
        WindowCommandLine several;
        QVERIFY(several.parse({"tallyline", "/a", "/b"}));
        QCOMPARE(several.file(), QString("/a"));
        QVERIFY(several.ignored().contains("/b"));
    }

    void droppedFileOpens() {
        writeFile(path("dropped.txt"), "dropped\r\n");
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path("dropped.txt"))});
        QWidget *viewport = m_f->editor()->viewport();
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QSignalSpy finished(&files(), &FileActions::openFinished);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &drop);
        QVERIFY(finished.wait(10000));
        QCOMPARE(m_f->editorText(), std::string("dropped\r\n"));
    }

    void changedOnDiskAsksBeforeOverwriting_data() {
        QTest::addColumn<QByteArray>("elsewhere");
        QTest::newRow("another size") << QByteArray("changed elsewhere\n");
        // Rewritten in the same file at the same size: only its time tells.
        QTest::newRow("same size, newer time") << QByteArray("OPENED\n");
    }
    // Another program's save since Open is not overwritten without asking; a save of this
    // window's own is the new starting point.
    void changedOnDiskAsksBeforeOverwriting() {
        QFETCH(QByteArray, elsewhere);
        writeFile(path("shared.txt"), "opened\n");
        QVERIFY(openAndWait(path("shared.txt")));
        const QDateTime openedTime = QFileInfo(path("shared.txt")).lastModified();
        writeFile(path("shared.txt"), elsewhere);
        // Within one tick of the clock a rewrite may keep the time it had.
        QFile changed(path("shared.txt"));
        QVERIFY(changed.open(QIODevice::ReadWrite));
        QVERIFY(changed.setFileTime(openedTime.addSecs(1), QFileDevice::FileModificationTime));
        changed.close();
        m_f->setEditor("mine\n");
        answerNextQuestion("Cancel");
        QVERIFY(!written(files().save()));
        QCOMPARE(fileBytes(path("shared.txt")), elsewhere);
        QVERIFY(files().hasUnsavedEdits());
        answerNextQuestion("Overwrite");
        QVERIFY(written(files().save()));
        QCOMPARE(fileBytes(path("shared.txt")), QByteArray("mine\n"));
        m_f->setEditor("mine again\n");
        QVERIFY(
            written(files().save())); // no question: an unanswered one would fail the wait below
        QCOMPARE(fileBytes(path("shared.txt")), QByteArray("mine again\n"));
    }

    // A disk that fills during the save: the box gives the system's reason, the text stays
    // unsaved and the close still asks.
    void failedSaveLeavesTheTextUnsaved() {
        writeFile(path("full.txt"), "old\n");
        QVERIFY(openAndWait(path("full.txt")));
        m_f->setEditor("new\n");
        files().setWriter(
            [](const QString &target, QByteArrayView, const tally::files::TextFormat &) {
                return std::optional(tally::files::FileError{tally::files::FileError::Action::Write,
                                                             target, qt_error_string(ENOSPC)});
            });
        QVERIFY(!written(files().save()));
        QVERIFY(m_f->errorBox());
        QVERIFY(m_f->errorBox()->text().endsWith(": No space left on device"));
        QVERIFY(files().hasUnsavedEdits());
        QCOMPARE(files().filePath(), path("full.txt"));
    }

    void helpAndClearLetGoOfTheFile_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("Help") << "bHelp";
        QTest::newRow("Clear") << "bClear";
    }
    // Help and Clear ask before they replace edits of a file, as Open does; afterwards the
    // editor stands for no file, so no later Save writes over it. Undo brings the edits back
    // with their file.
    void helpAndClearLetGoOfTheFile() {
        QFETCH(QString, button);
        writeFile(path("bound.txt"), "file\n");
        QVERIFY(openAndWait(path("bound.txt")));
        m_f->setEditor("edited\n");
        answerNextQuestion("Cancel");
        m_f->button(qPrintable(button))->click();
        QCOMPARE(m_f->editorText(), std::string("edited\n"));
        QCOMPARE(files().filePath(), path("bound.txt"));
        answerNextQuestion("Don't save");
        m_f->button(qPrintable(button))->click();
        QVERIFY(m_f->editorText() != "edited\n");
        QVERIFY(files().filePath().isEmpty());
        QVERIFY(m_f->find<QLabel>("lFileInfo")->text().isEmpty());
        QVERIFY(files().hasUnsavedEdits()); // the edited step, still there for Undo
        QCOMPARE(fileBytes(path("bound.txt")), QByteArray("file\n"));
        m_f->button("bUndo")->click();
        QCOMPARE(m_f->editorText(), std::string("edited\n"));
        QCOMPARE(files().filePath(), path("bound.txt"));
    }

    void saveKeyWritesTheFile() {
        writeFile(path("keyed.txt"), "one\n");
        QVERIFY(openAndWait(path("keyed.txt")));
        m_f->setEditor("two\n");
        m_f->editor()->setFocus();
        QTest::keyClick(m_f->editor(), Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(fileBytes(path("keyed.txt")), QByteArray("two\n"));
        QVERIFY(m_f->button("bOpen")->toolTip().contains("Ctrl+O"));
        QVERIFY(m_f->find<QAbstractButton>("bSave")->toolTip().contains("Ctrl+S"));
    }
};

WINDOW_TEST_MAIN(WindowFilesTest)
#include "window_files_test.moc"
