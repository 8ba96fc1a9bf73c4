#include "text_file_reader.h"
#include "text_file_writer.h"
#include "utf8_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <memory>

#include <dlfcn.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

// The flush to the disk fails on demand, as it does when the disk fills behind a cache: this
// definition comes before the C library's for the writer linked into this program.
static std::atomic<int> g_fsyncError{0};

extern "C" int fsync(int fd) {
    if (const int error = g_fsyncError.load()) {
        errno = error;
        return -1;
    }
    using Fsync = int (*)(int);
    static const auto real = reinterpret_cast<Fsync>(dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

using namespace tally::files;

Q_DECLARE_METATYPE(tally::files::TextEncoding)

namespace {

// "Привет" in each encoding.
const QByteArray kHelloUtf8 = QByteArray("\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82");
const QByteArray kHello1251 = QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2");

// Files are read and checked in 1 MiB blocks: a character across a block edge must still be
// whole.
constexpr qsizetype kChunk = qsizetype{1} << 20;

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll();
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Saves in a child process that may write no file larger than `sizeLimit` bytes, the way a
// quota or a full small disk stops a write, and hands back the reason of the failure.
QString reasonOfSaveUnderSizeLimit(const QString &file, const QByteArray &utf8, rlim_t sizeLimit) {
    int channel[2];
    if (pipe(channel) != 0)
        return "<no pipe>";
    const pid_t child = fork();
    if (child == 0) {
        ::close(channel[0]);
        signal(SIGXFSZ, SIG_IGN); // as the window does: the write fails instead of the process
        const rlimit limit{sizeLimit, sizeLimit};
        setrlimit(RLIMIT_FSIZE, &limit);
        const auto error = writeTextFile(file, utf8, TextEncoding::Utf8);
        const QByteArray reason = error ? error->reason.toUtf8() : QByteArray("<saved>");
        (void)!::write(channel[1], reason.constData(), static_cast<size_t>(reason.size()));
        _exit(0);
    }
    ::close(channel[1]);
    QByteArray reason;
    char buffer[256];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        reason.append(buffer, got);
    ::close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? QString::fromUtf8(reason) : QString("<child died>");
}

QByteArray allBytes() {
    QByteArray bytes;
    for (int value = 0; value < 256; ++value)
        bytes.append(char(value));
    return bytes;
}

} // namespace

class TextFileTest : public QObject {
    Q_OBJECT

private slots:
    // A fresh folder for every row, so that each starts from the same files.
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void roundTripKeepsBytes_data();
    void roundTripKeepsBytes();
    void utf8Validity_data();
    void utf8Validity();
    void windows1251ReadsAsUtf8AndSavesBack();
    void savingAsUtf8ConvertsAWindows1251Text();
    void readErrorsNameFileAndReason_data();
    void readErrorsNameFileAndReason();
    void textAtTheSizeLimit_data();
    void textAtTheSizeLimit();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void saveKeepsLinkAndPermissions_data();
    void saveKeepsLinkAndPermissions();
    void saveFailingOnTheDiskKeepsOldFile_data();
    void saveFailingOnTheDiskKeepsOldFile();
    void newFileFollowsUmask();
    void saveRefusesAFileWithOtherNames();
    void saveKeepsExtendedAttributes();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    QDir dir() const { return QDir(m_dir->path()); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TextFileTest::roundTripKeepsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("utf8");

    QTest::newRow("LF") << QByteArray("a\nb\n") << TextEncoding::Utf8 << QByteArray("a\nb\n");
    QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << TextEncoding::Utf8
                          << QByteArray("a\r\nb\r\n");
    QTest::newRow("no final break")
        << QByteArray("a\r\nb") << TextEncoding::Utf8 << QByteArray("a\r\nb");
    QTest::newRow("lone CR and blank lines")
        << QByteArray("a\rb\n\n\r\n") << TextEncoding::Utf8 << QByteArray("a\rb\n\n\r\n");
    QTest::newRow("empty") << QByteArray() << TextEncoding::Utf8 << QByteArray();
    // The mark stays out of the text, where a run would put a counter before it.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xef\xbb\xbf") + kHelloUtf8 << TextEncoding::Utf8 << kHelloUtf8;
    QTest::newRow("Windows-1251 CRLF, no final break")
        << kHello1251 + "\r\n" + kHello1251 << TextEncoding::Windows1251
        << kHelloUtf8 + "\r\n" + kHelloUtf8;
    // The file is read in 1 MiB blocks: a character across their edge stays whole, and a file
    // found not to be UTF-8 only after a block has gone on is read again from its start.
    QTest::newRow("UTF-8 character across a block edge")
        << QByteArray(kChunk - 1, 'a') + kHelloUtf8 << TextEncoding::Utf8
        << QByteArray(kChunk - 1, 'a') + kHelloUtf8;
    // Saved in 1 MiB blocks of UTF-8 too: a letter across their edge converts whole.
    QTest::newRow("Windows-1251 letter across a save block edge")
        << QByteArray(kChunk - 1, 'a') + kHello1251 << TextEncoding::Windows1251
        << QByteArray(kChunk - 1, 'a') + kHelloUtf8;
    QTest::newRow("Windows-1251 byte after the first block")
        << QByteArray(kChunk + 3, 'a') + kHello1251 + "\r\n"
        << TextEncoding::Windows1251 << QByteArray(kChunk + 3, 'a') + kHelloUtf8 + "\r\n";
    // NUL bytes: one character each byte, so that every byte comes back.
    QTest::newRow("binary, every byte")
        << allBytes() << TextEncoding::Latin1 << QString::fromLatin1(allBytes()).toUtf8();
}

void TextFileTest::roundTripKeepsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, utf8);
    const QString file = path("text.txt");
    writeBytes(file, bytes);

    const ReadResult read = readTextFile(file);
    QVERIFY2(read.ok(), qPrintable(read.error ? read.error->message() : QString()));
    QCOMPARE(read.text.format.encoding, encoding);
    QCOMPARE(read.text.utf8, utf8);

    const auto error = writeTextFile(file, read.text.utf8, read.text.format);
    QVERIFY2(!error, qPrintable(error ? error->message() : QString()));
    QCOMPARE(fileBytes(file), bytes);
}

void TextFileTest::utf8Validity_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");

    const QByteArray euro("\xe2\x82\xac");
    QTest::newRow("ASCII") << QByteArray("plain\n") << true;
    // ASCII is passed eight bytes at a time: what follows a run of it is still checked.
    QTest::newRow("character after a run of ASCII")
        << QByteArray(13, 'a') + euro + QByteArray(9, 'b') << true;
    QTest::newRow("bad byte after a run of ASCII")
        << QByteArray(13, 'a') + "\x80" + QByteArray(9, 'b') << false;
    QTest::newRow("sequence broken by ASCII")
        << QByteArray("\xe2\x82") + QByteArray(9, 'a') << false;
    QTest::newRow("sequence broken by eight ASCII bytes")
        << QByteArray("\xe2\x82") + QByteArray(8, 'a') + "\xac" << false;
    QTest::newRow("four-byte character") << QByteArray("\xf0\x9f\x98\x80") << true;
    QTest::newRow("character across a chunk edge")
        << QByteArray(kChunk - 1, 'a') + euro + "b" << true;
    QTest::newRow("lone continuation byte") << QByteArray("a\x82z") << false;
    QTest::newRow("overlong NUL") << QByteArray("\xc0\x80") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("cut off at the end") << QByteArray("ab\xe2\x82") << false;
    QTest::newRow("cut off at the end of a later chunk")
        << QByteArray(kChunk + 5, 'a') + euro.left(2) << false;
    QTest::newRow("bad byte in a later chunk")
        << QByteArray(kChunk + 5, 'a') + "\xff" + QByteArray(10, 'a') << false;
}

void TextFileTest::utf8Validity() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(isValidUtf8(bytes), valid);
}

void TextFileTest::windows1251ReadsAsUtf8AndSavesBack() {
    const QString file = path("old.txt");
    const QByteArray bytes = "N1 " + kHello1251 + "\r\n";
    writeBytes(file, bytes);
    const ReadResult read = readTextFile(file);
    QVERIFY(read.ok());
    QCOMPARE(read.text.format.encoding, TextEncoding::Windows1251);
    QCOMPARE(encodingName(read.text.format.encoding), QStringLiteral("Windows-1251"));

    // An edit in Cyrillic goes back in the file's own encoding.
    const QByteArray edited = read.text.utf8 + "\xd0\x96\r\n"; // "Ж"
    QVERIFY(!writeTextFile(file, edited, TextEncoding::Windows1251));
    QCOMPARE(fileBytes(file), bytes + "\xc6\r\n");
}

void TextFileTest::savingAsUtf8ConvertsAWindows1251Text() {
    const QString file = path("old.txt");
    writeBytes(file, kHello1251 + "\n");
    const ReadResult read = readTextFile(file);
    QVERIFY(read.ok());
    QVERIFY(!writeTextFile(file, read.text.utf8, TextEncoding::Utf8));
    QCOMPARE(fileBytes(file), kHelloUtf8 + "\n");
    QCOMPARE(readTextFile(file).text.format.encoding, TextEncoding::Utf8);
}

void TextFileTest::readErrorsNameFileAndReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");

    QTest::newRow("missing file") << "missing.txt"
                                  << "No such file or directory";
    QTest::newRow("folder") << "folder"
                            << "it is a folder";
    QTest::newRow("FIFO") << "fifo"
                          << "it is not a regular file";
}

void TextFileTest::readErrorsNameFileAndReason() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    const QString file = path(name);
    if (name == "folder")
        QVERIFY(dir().mkdir(name));
    else if (name == "fifo")
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);

    const ReadResult read = readTextFile(file);
    QVERIFY(!read.ok());
    QCOMPARE(read.error->reason, reason);
    QVERIFY(read.text.utf8.isEmpty());
    QCOMPARE(read.error->message(), QStringLiteral("Cannot open “%1”: %2").arg(file, reason));
}

void TextFileTest::textAtTheSizeLimit_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("utf8"); // empty: refused
    QTest::addColumn<TextEncoding>("encoding");

    QTest::newRow("exactly the limit")
        << QByteArray(10, 'a') << QByteArray(10, 'a') << TextEncoding::Utf8;
    QTest::newRow("one byte over the limit")
        << QByteArray(11, 'a') << QByteArray() << TextEncoding::Utf8;
    // Each Cyrillic byte of Windows-1251 becomes two of UTF-8.
    QTest::newRow("exactly the limit once decoded")
        << kHello1251.left(5) << kHelloUtf8.left(10) << TextEncoding::Windows1251;
    QTest::newRow("one byte over the limit once decoded")
        << "a" + kHello1251.left(5) << QByteArray() << TextEncoding::Windows1251;
}

// The limit is the largest text that is read: one byte more is refused.
void TextFileTest::textAtTheSizeLimit() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, utf8);
    QFETCH(TextEncoding, encoding);
    const QString file = path("limit.txt");
    writeBytes(file, bytes);

    const ReadResult read = readTextFile(file, 10);
    if (utf8.isEmpty()) {
        QVERIFY(!read.ok());
        QCOMPARE(read.error->reason, QString("the text is larger than 10 bytes"));
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.error ? read.error->message() : QString()));
    QCOMPARE(read.text.format.encoding, encoding);
    QCOMPARE(read.text.utf8, utf8);
}

void TextFileTest::failedSaveKeepsOldFile_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QString>("reason");

    // Running as root, permissions stop nothing: these fail for root as well.
    QTest::newRow("parent is a regular file")
        << "old.txt/new.txt" << QByteArray("new\n") << TextEncoding::Utf8 << QString();
    QTest::newRow("target is a folder")
        << "folder" << QByteArray("new\n") << TextEncoding::Utf8 << "it is a folder";
    QTest::newRow("target is a FIFO")
        << "fifo" << QByteArray("new\n") << TextEncoding::Utf8 << "it is not a regular file";
    QTest::newRow("character outside Windows-1251")
        << "old.txt" << QByteArray("a\r\n") + kHelloUtf8 + "\r\nb\xe6\x97\xa5" // 日
        << TextEncoding::Windows1251
        << "the character “日” (U+65E5) on line 3 has no Windows-1251 code; save it as UTF-8";
    QTest::newRow("character outside Windows-1251 in a later chunk")
        << "old.txt" << QByteArray(kChunk + 7, '\n') + "\xf0\x9f\x98\x80"
        << TextEncoding::Windows1251
        << QString("the character “😀” (U+1F600) on line %1 has no Windows-1251 code; "
                   "save it as UTF-8")
               .arg(kChunk + 8);
    QTest::newRow("invalid UTF-8 to convert")
        << "old.txt" << QByteArray("a\xff") << TextEncoding::Windows1251
        << "the text is not valid UTF-8";
}

void TextFileTest::failedSaveKeepsOldFile() {
    QFETCH(QString, target);
    QFETCH(QByteArray, utf8);
    QFETCH(TextEncoding, encoding);
    QFETCH(QString, reason);
    const QByteArray old = "old\r\ntext";
    writeBytes(path("old.txt"), old);
    QVERIFY(dir().mkdir("folder"));
    QCOMPARE(mkfifo(QFile::encodeName(path("fifo")).constData(), 0600), 0);
    const QStringList before = dir().entryList(QDir::AllEntries | QDir::System);

    const auto error = writeTextFile(path(target), utf8, encoding);
    QVERIFY(error);
    QCOMPARE(error->action, FileError::Action::Write);
    QCOMPARE(error->filePath, path(target));
    if (!reason.isEmpty())
        QCOMPARE(error->reason, reason);
    QVERIFY(!error->reason.isEmpty());
    QVERIFY(error->message().startsWith("Cannot save “" + path(target) + "”: "));
    QCOMPARE(fileBytes(path("old.txt")), old);
    QCOMPARE(dir().entryList(QDir::AllEntries | QDir::System), before);
}

void TextFileTest::saveKeepsLinkAndPermissions_data() {
    QTest::addColumn<uint>("mode");
    QTest::newRow("owner's script") << 0700u;
    // The umask below would take the group's write right from a new file.
    QTest::newRow("shared with the group") << 0664u;
}

// Replacing the file must not turn a link into a plain file nor change the old file's mode.
void TextFileTest::saveKeepsLinkAndPermissions() {
    QFETCH(uint, mode);
    const QString file = path("script.txt");
    const QString link = path("link.txt");
    writeBytes(file, "old\n");
    QCOMPARE(chmod(QFile::encodeName(file).constData(), mode), 0);
    QVERIFY(QFile::link(file, link));

    const mode_t previous = umask(022);
    const auto error = writeTextFile(link, "new\n", TextEncoding::Utf8);
    umask(previous);
    QVERIFY(!error);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(fileBytes(file), QByteArray("new\n"));
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(file).constData(), &info), 0);
    QCOMPARE(uint(info.st_mode & 07777), mode);
}

void TextFileTest::saveFailingOnTheDiskKeepsOldFile_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<bool>("atFlush");
    QTest::addColumn<QString>("reason");

    QTest::newRow("write past the size limit")
        << QByteArray(100000, 'x') << false << qt_error_string(EFBIG);
    QTest::newRow("a text of megabytes past the size limit")
        << QByteArray(3 * kChunk, 'y') << false << qt_error_string(EFBIG);
    QTest::newRow("flush finds the disk full")
        << QByteArray("new\n") << true << qt_error_string(ENOSPC);
    QTest::newRow("flush fails on the device")
        << QByteArray("new\n") << true << qt_error_string(EIO);
}

// A save that does not reach the disk whole is an error with the system's reason; the old
// file keeps every byte and no new file is left beside it.
void TextFileTest::saveFailingOnTheDiskKeepsOldFile() {
    QFETCH(QByteArray, utf8);
    QFETCH(bool, atFlush);
    QFETCH(QString, reason);
    const QString file = path("old.txt");
    const QByteArray old = "old\r\ntext, 23 bytes.\r\n";
    writeBytes(file, old);
    const QStringList before = dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System);

    if (atFlush) {
        g_fsyncError = reason == qt_error_string(EIO) ? EIO : ENOSPC;
        const auto error = writeTextFile(file, utf8, TextEncoding::Utf8);
        g_fsyncError = 0;
        QVERIFY(error);
        QCOMPARE(error->reason, reason);
    } else {
        QCOMPARE(reasonOfSaveUnderSizeLimit(file, utf8, 4096), reason);
    }
    QVERIFY(reason != qt_error_string(0));
    QCOMPARE(fileBytes(file), old);
    QCOMPARE(dir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System), before);
}

// A file saved for the first time gets the mode any new file of the user gets.
void TextFileTest::newFileFollowsUmask() {
    const mode_t previous = umask(027);
    const auto error = writeTextFile(path("new.txt"), "new\n", TextEncoding::Utf8);
    umask(previous);
    QVERIFY(!error);
    struct stat info {};
    QCOMPARE(stat(QFile::encodeName(path("new.txt")).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, mode_t(0640));
}

// The window's Save shares the command line's swap: a file with other names would split
// without a word, so it is refused and the other name keeps seeing the same text.
void TextFileTest::saveRefusesAFileWithOtherNames() {
    const QString file = path("old.txt");
    writeBytes(file, "old\n");
    QCOMPARE(::link(QFile::encodeName(file).constData(),
                    QFile::encodeName(path("twin.txt")).constData()),
             0);
    const auto error = writeTextFile(file, "new\n", TextEncoding::Utf8);
    QVERIFY(error);
    QCOMPARE(error->reason, QString("the file has 2 names (hard links), and the others would keep "
                                    "the old text; save it with Save as"));
    QCOMPARE(fileBytes(file), QByteArray("old\n"));
    QCOMPARE(dir().entryList(QDir::Files | QDir::Hidden), QStringList({"old.txt", "twin.txt"}));
}

void TextFileTest::saveKeepsExtendedAttributes() {
    const QString file = path("tagged.txt");
    writeBytes(file, "old\n");
    const QByteArray name = QFile::encodeName(file);
    if (::setxattr(name.constData(), "user.origin", "kept", 4, 0) != 0)
        QSKIP("no user attributes on this file system");
    QVERIFY(!writeTextFile(file, "new\n", TextEncoding::Utf8));
    char value[16] = {};
    QCOMPARE(::getxattr(name.constData(), "user.origin", value, sizeof value), ssize_t(4));
    QCOMPARE(QByteArray(value, 4), QByteArray("kept"));
}

QTEST_GUILESS_MAIN(TextFileTest)
#include "text_file_test.moc"
