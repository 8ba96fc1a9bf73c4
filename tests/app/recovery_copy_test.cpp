// Recovery copies: the copy file comes back exactly or not at all; a copy is offered only
// when its process is gone and only to one window; the window keeps its copy while the text
// is unsaved and drops it once saved; a left copy is restored, unsaved and bound to its file,
// or discarded.
#include "file_actions.h"
#include "file_bytes.h"
#include "journal_writer.h"
#include "recovery_copy.h"
#include "recovery_keeper.h"
#include "recovery_slot.h"
#include "window_fixture.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <unistd.h>

using namespace tally::app;

Q_DECLARE_METATYPE(RecoveryOwner)

namespace {

using tally::files::FileStamp;
using tally::files::TextEncoding;

QStringList copiesIn(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.copy")}, QDir::Files);
}

// A copy as a window that was killed leaves it: written, its lock let go.
void leaveCopy(const QString &folder, const RecoveryOwner &owner, const QByteArray &text) {
    std::unique_ptr<RecoverySlot> slot = RecoverySlot::claim(folder);
    QVERIFY(slot);
    QVERIFY(!writeRecoveryCopy(slot->copyPath(), owner, text));
}

// The offer comes once the window shows: answered as soon as it is there.
void answerWhenAsked(const QString &caption) {
    auto *timer = new QTimer(qApp);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, caption] {
        auto *box = qApp->activeModalWidget();
        if (!box || box->objectName() != QStringLiteral("RecoveryQuestion"))
            return;
        for (QAbstractButton *button : static_cast<QMessageBox *>(box)->buttons()) {
            if (button->text() == caption)
                button->click();
        }
        timer->deleteLater();
    });
    timer->start();
}

} // namespace

class RecoveryCopyTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_folder.isValid()); }
    void cleanup() {
        for (const QString &name : QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(m_folder.filePath(name));
    }

    void copyComesBackExactly_data() {
        QTest::addColumn<RecoveryOwner>("owner");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("no file") << RecoveryOwner{} << QByteArray("typed\r\nlines");
        QTest::newRow("file with an odd name, Windows-1251")
            << RecoveryOwner{"/tmp/мой файл %20\n=x.txt",
                             {TextEncoding::Utf16Le, true},
                             FileStamp{1, 2, 3, 4}}
            << QByteArray("Привет\n");
        QTest::newRow("empty text")
            << RecoveryOwner{"/a.txt", {TextEncoding::Utf8}, std::nullopt} << QByteArray();
        QTest::newRow("any bytes")
            << RecoveryOwner{} << QByteArray("\0\xff\n\n\r\ntallyline recovery copy 1\n", 33);
    }
    void copyComesBackExactly() {
        QFETCH(RecoveryOwner, owner);
        QFETCH(QByteArray, text);
        const QString path = m_folder.filePath("a.copy");
        QVERIFY(!writeRecoveryCopy(path, owner, text));
        const std::optional<RecoveryCopyInfo> info = readRecoveryCopyInfo(path);
        QVERIFY(info);
        QCOMPARE(info->owner.filePath, owner.filePath);
        QVERIFY(info->owner.format == owner.format);
        if (owner.fileStamp)
            QVERIFY(info->owner.fileStamp && *info->owner.fileStamp == *owner.fileStamp);
        else if (owner.filePath.isEmpty())
            QVERIFY(!info->owner.fileStamp);
        else // nothing says the file is as the text saw it: it counts as changed
            QVERIFY(info->owner.fileStamp && info->owner.fileStamp->size < 0);
        QCOMPARE(info->textBytes, text.size());
        QVERIFY(info->written.isValid());
        QCOMPARE(readRecoveryText(*info), std::optional(text));
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    void damagedCopyIsNone_data() {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("cut off") << 1 << QByteArray();
        QTest::newRow("longer") << 0 << QByteArray("x");
        QTest::newRow("header only") << 9 << QByteArray();
    }
    void damagedCopyIsNone() {
        QFETCH(int, cut);
        QFETCH(QByteArray, tail);
        const QString path = m_folder.filePath("a.copy");
        QVERIFY(!writeRecoveryCopy(path, {}, "123456789"));
        QByteArray bytes = fileBytes(path);
        bytes.chop(cut);
        writeFile(path, bytes + tail);
        QVERIFY(!readRecoveryCopyInfo(path));
        writeFile(path, "[General]\nfoo=1\n");
        QVERIFY(!readRecoveryCopyInfo(path));
    }

    // A running window's copy is nobody else's; once its process is gone exactly one new
    // window takes it, and the one that handles it removes it.
    void leftCopyGoesToOneWindowOnly() {
        std::unique_ptr<RecoverySlot> running = RecoverySlot::claim(m_folder.path());
        QVERIFY(running);
        QVERIFY(!writeRecoveryCopy(running->copyPath(), {}, "mine"));
        // A lock without a copy: a window that has nothing to keep yet, and one that is gone.
        std::unique_ptr<RecoverySlot> idle = RecoverySlot::claim(m_folder.path());
        const QString idleLock = QFileInfo(idle->copyPath()).completeBaseName() + ".lock";
        writeFile(m_folder.filePath("gone-0.lock"), {});
        QVERIFY(RecoverySlot::leftBehind(m_folder.path()).empty());
        QVERIFY(!QFileInfo::exists(m_folder.filePath("gone-0.lock")));
        QVERIFY(QFileInfo::exists(m_folder.filePath(idleLock)));
        idle->remove();

        // Killed while writing the next copy: its new file is left unfinished beside it.
        writeFile(m_folder.filePath("." + QFileInfo(running->copyPath()).fileName() + ".x1~"),
                  "half");
        running.reset(); // the lock goes with the process, the copy stays
        auto taken = RecoverySlot::leftBehind(m_folder.path());
        QCOMPARE(taken.size(), std::size_t(1));
        QVERIFY(RecoverySlot::leftBehind(m_folder.path()).empty()); // a second new window
        taken.front()->remove();
        QVERIFY(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // Typed text gets a copy after the quiet time; a save removes it; so does a clean close.
    void windowKeepsACopyWhileUnsaved_data() {
        QTest::addColumn<int>("textBytes");
        QTest::newRow("small, copied") << 10;
        QTest::newRow("large, written from the held document")
            << int(RecoveryKeeper::kMostCopiedBytes + 1);
    }
    void windowKeepsACopyWhileUnsaved() {
        QFETCH(int, textBytes);
        WindowFixture f;
        f.window().keepRecoveryCopies(m_folder.path());
        RecoveryKeeper &keeper = *f.window().recoveryKeeper();
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        const std::string text(static_cast<std::size_t>(textBytes) - 1, 'x');
        f.setEditor(text);
        f.editor()->setFocus();
        QTest::keyClick(f.editor(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(f.editor(), "y");
        QVERIFY(written.wait(RecoveryKeeper::kQuietMs + 10000));
        QCOMPARE(written.first().first().toString(), QString());
        QVERIFY(!f.editor()->isReadOnly());
        const auto info = readRecoveryCopyInfo(keeper.copyPath());
        QVERIFY(info);
        QCOMPARE(readRecoveryText(*info), std::optional(QByteArray::fromStdString(text + "y")));

        QTemporaryDir elsewhere;
        QVERIFY(saveWritten(f.window().fileActions(),
                            f.window().fileActions().saveTo(elsewhere.filePath("saved.txt"))));
        QTRY_VERIFY(copiesIn(m_folder.path()).isEmpty());
        QTest::keyClicks(f.editor(), "z");
        keeper.writeNow();
        QTRY_COMPARE(copiesIn(m_folder.path()).size(), 1);
        answerNextQuestion("Don't save");
        QVERIFY(f.window().close());
        QVERIFY(QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    }

    // The copy keeps the newest step with unsaved edits, though Undo shows a saved one.
    void copyKeepsAStepThatUndoLeft() {
        const QString file = m_folder.filePath("opened.txt");
        writeFile(file, "opened\n");
        WindowFixture f;
        f.window().keepRecoveryCopies(m_folder.path());
        RecoveryKeeper &keeper = *f.window().recoveryKeeper();
        QSignalSpy opened(&f.window().fileActions(), &FileActions::openFinished);
        f.window().fileActions().openFile(file);
        QVERIFY(opened.wait(10000));
        f.showPage(1);
        f.button("Ins_bInsertToPos")->click();
        QVERIFY(f.waitIdle());
        const QByteArray runResult = QByteArray::fromStdString(f.editorText());
        f.button("bUndo")->click();
        QCOMPARE(f.editorText(), std::string("opened\n"));
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        keeper.writeNow();
        QVERIFY(written.wait(10000));
        const auto info = readRecoveryCopyInfo(keeper.copyPath());
        QVERIFY(info);
        QCOMPARE(readRecoveryText(*info), std::optional(runResult));
        QCOMPARE(info->owner.filePath, file);
        answerNextQuestion("Don't save");
        QVERIFY(f.window().close());
    }

    // Typing on a large text never waits for its copy where the text's journal was there
    // before it; a large text that came without one (here: before the keeper) is held only
    // while its base is written, and keys typed meanwhile go in afterwards, in order.
    void typingOnALargeTextIsKept_data() {
        QTest::addColumn<bool>("keptBefore");
        QTest::newRow("journal kept before the text came") << true;
        QTest::newRow("text there before the journal") << false;
    }
    void typingOnALargeTextIsKept() {
        QFETCH(bool, keptBefore);
        WindowFixture f;
        std::string text;
        while (text.size() <= static_cast<std::size_t>(RecoveryKeeper::kMostCopiedBytes))
            text += "a line of the text\n";
        if (keptBefore)
            f.window().keepRecoveryCopies(m_folder.path());
        f.setEditor(text);
        if (!keptBefore)
            f.window().keepRecoveryCopies(m_folder.path());
        RecoveryKeeper &keeper = *f.window().recoveryKeeper();
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        f.editor()->setFocus();
        QCOMPARE(f.editor()->isReadOnly(), !keptBefore);
        QTest::keyClicks(f.editor(), "abc");
        QCOMPARE(f.editorText(), keptBefore ? "abc" + text : text);
        keeper.writeNow();
        QVERIFY(written.wait(10000));
        QTRY_COMPARE(f.editorText(), "abc" + text);
        QVERIFY(!f.editor()->isReadOnly());
        keeper.writeNow();
        QVERIFY(written.wait(10000));
        const auto info = readRecoveryCopyInfo(keeper.copyPath());
        QVERIFY(info);
        QCOMPARE(readRecoveryText(*info), std::optional(QByteArray::fromStdString("abc" + text)));
    }

    // Only what the user's own window can have written is offered; a folder that is a link
    // is neither used nor made private (its target keeps its mode).
    void untrustedCopyIsNotOffered_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("offered");
        QTest::newRow("the user's own copy") << "none" << 1;
        QTest::newRow("another user's copy") << "copy owner" << 0;
        QTest::newRow("a copy that is a link") << "copy link" << 0;
        QTest::newRow("a folder open to others") << "folder mode" << 0;
        QTest::newRow("a folder that is a link") << "folder link" << 0;
    }
    void untrustedCopyIsNotOffered() {
        QFETCH(QString, fault);
        QFETCH(int, offered);
        if (fault == "copy owner" && ::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        const QTemporaryDir place;
        const QString real = place.filePath("recovery");
        leaveCopy(real, {m_folder.filePath("work.txt"), TextEncoding::Utf8, std::nullopt}, "x");
        const QString copy = QDir(real).filePath(copiesIn(real).first());
        QString folder = real;
        if (fault == "copy owner") {
            QCOMPARE(::chown(QFile::encodeName(copy).constData(), 65534, 65534), 0);
        } else if (fault == "copy link") {
            QVERIFY(QFile::rename(copy, copy + ".real"));
            QVERIFY(QFile::link(copy + ".real", copy));
        } else if (fault == "folder mode") {
            QVERIFY(QFile::setPermissions(real, QFile::permissions(real) | QFile::ReadOther |
                                                    QFile::ExeOther));
        } else if (fault == "folder link") {
            folder = place.filePath("alias");
            QVERIFY(QFile::link(real, folder));
            QVERIFY(QFile::setPermissions(real, QFile::permissions(real) | QFile::ReadOther |
                                                    QFile::ExeOther));
            QString whyNot;
            QVERIFY(!RecoverySlot::claim(folder, &whyNot));
            QVERIFY(whyNot.contains("symbolic link"));
            QVERIFY(QFile::permissions(real) & QFile::ReadOther);
        }
        QCOMPARE(int(RecoverySlot::leftBehind(folder).size()), offered);
        QVERIFY(QFileInfo::exists(copy));
    }

    // Copies that cannot be written are said in the window, with the reason, and so is the
    // turn back.
    void failingCopiesAreSaidInTheWindow() {
        WindowFixture f;
        f.window().keepRecoveryCopies(m_folder.path());
        RecoveryKeeper &keeper = *f.window().recoveryKeeper();
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        QVERIFY(QDir().mkdir(keeper.copyPath())); // no file can take its place
        f.setEditor("typed\n");
        keeper.writeNow();
        QVERIFY(written.wait(10000));
        auto *note = f.window().findChild<QMessageBox *>(QStringLiteral("RecoveryNotice"));
        QVERIFY(note && note->isVisible());
        QVERIFY(note->text().contains("cannot be written: it is a folder."));
        QVERIFY(!note->isModal());

        QVERIFY(QDir().rmdir(keeper.copyPath()));
        keeper.writeNow();
        QVERIFY(written.wait(10000));
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(), QString("Recovery copies of the unsaved text are written again."));
        answerNextQuestion("Don't save");
        QVERIFY(f.window().close());
    }

    void leftCopyIsOffered_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("ownCopyFails");
        QTest::newRow("Restore") << "Restore" << false;
        QTest::newRow("Discard") << "Discard" << false;
        QTest::newRow("Restore, the window's own copy failing at first") << "Restore" << true;
    }
    // Restore brings the text back unsaved and bound to its file, which it does not write;
    // the old copy goes once the window's own holds the text, and not before. Discard drops
    // it.
    void leftCopyIsOffered() {
        QFETCH(QString, answer);
        QFETCH(bool, ownCopyFails);
        const QString file = m_folder.filePath("work.txt");
        writeFile(file, "on disk\r\n");
        leaveCopy(m_folder.path(),
                  {file, {TextEncoding::Windows1251}, tally::files::fileStamp(file)},
                  "unsaved\r\nwork");
        const QStringList left = copiesIn(m_folder.path());

        WindowFixture f;
        f.window().keepRecoveryCopies(m_folder.path());
        RecoveryKeeper &keeper = *f.window().recoveryKeeper();
        QSignalSpy written(&keeper, &RecoveryKeeper::copyWritten);
        // A folder in the copy's place fails its write.
        if (ownCopyFails)
            QVERIFY(QDir().mkdir(keeper.copyPath()));
        answerWhenAsked(answer);
        if (ownCopyFails) {
            QVERIFY(written.wait(10000));
            QVERIFY(!written.first().first().toString().isEmpty());
            QCOMPARE(f.editorText(), std::string("unsaved\r\nwork"));
            QVERIFY(QFileInfo::exists(m_folder.filePath(left.first())));
            QVERIFY(QDir().rmdir(keeper.copyPath()));
            keeper.writeNow();
        }
        QTRY_VERIFY(!QFileInfo::exists(m_folder.filePath(left.first())));
        QCOMPARE(fileBytes(file), QByteArray("on disk\r\n"));
        FileActions &files = f.window().fileActions();
        if (answer == "Discard") {
            QVERIFY(f.editorText() != "unsaved\r\nwork");
            QVERIFY(files.filePath().isEmpty());
            return;
        }
        QCOMPARE(f.editorText(), std::string("unsaved\r\nwork"));
        QCOMPARE(files.filePath(), file);
        QCOMPARE(files.encoding(), TextEncoding::Windows1251);
        QVERIFY(files.hasUnsavedEdits());
        QCOMPARE(copiesIn(m_folder.path()).size(), 1); // the window's own
        QVERIFY(
            saveWritten(files, files.save())); // the file is as the copy last saw it: no question
        QCOMPARE(fileBytes(file), QByteArray("unsaved\r\nwork"));
    }

    // A journal left behind is offered for what of it can be trusted, saying what cannot.
    void leftJournalIsOffered_data() {
        QTest::addColumn<int>("cut");
        QTest::addColumn<QByteArray>("restored");
        QTest::addColumn<QString>("said");
        QTest::newRow("whole") << 0 << QByteArray("base\nA B") << QString();
        QTest::newRow("last change cut off")
            << 1 << QByteArray("base\nA") << QString("the text comes back without it");
        QTest::newRow("base cut off") << 40 << QByteArray() << QString("cannot be restored");
    }
    void leftJournalIsOffered() {
        QFETCH(int, cut);
        QFETCH(QByteArray, restored);
        QFETCH(QString, said);
        std::unique_ptr<RecoverySlot> slot = RecoverySlot::claim(m_folder.path());
        const std::string path = QFile::encodeName(slot->copyPath()).toStdString();
        {
            auto journal =
                tally::journal::JournalWriter::create(path, tally::journal::JournalBase::text());
            QVERIFY(journal);
            journal->appendBase("base\n");
            journal->seal();
            journal->add(tally::journal::JournalRecord::note(recoveryNote({}, std::nullopt)));
            journal->add(tally::journal::JournalRecord::insertion(5, "A", 6));
            journal->add(tally::journal::JournalRecord::insertion(6, " B", 8));
            QVERIFY(journal->flush());
        }
        QByteArray bytes = fileBytes(slot->copyPath());
        if (cut == 40) // into the base, before the changes
            bytes.truncate(29 + 56 + 3);
        else
            bytes.chop(cut);
        writeFile(slot->copyPath(), bytes);
        slot.reset();

        QString question;
        QTimer answer;
        answer.setInterval(20);
        connect(&answer, &QTimer::timeout, this, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(qApp->activeModalWidget())) {
                answer.stop();
                question = box->text();
                box->defaultButton()->click();
            }
        });
        answer.start();
        WindowFixture f;
        f.window().keepRecoveryCopies(m_folder.path());
        QTRY_VERIFY(!question.isEmpty());
        QVERIFY(question.contains(said));
        if (restored.isEmpty()) { // kept for later: nothing in the editor, the copy stays
            QCOMPARE(copiesIn(m_folder.path()).size(), 1);
            return;
        }
        QCOMPARE(QByteArray::fromStdString(f.editorText()), restored);
        answerNextQuestion("Don't save");
        QVERIFY(f.window().close());
    }

private:
    QTemporaryDir m_folder;
};

WINDOW_TEST_MAIN(RecoveryCopyTest)
#include "recovery_copy_test.moc"
