#include "document_feed.h"
#include "document_loader.h"
#include "editor_view.h"

#include <QTest>

#include <new>

#include <string>
#include <vector>

using namespace tally::app;

namespace {

// Pieces of every kind of size, so that they end inside, exactly at and far past the feed's
// blocks; CRLF split between pieces included.
std::vector<std::string> pieces(const std::vector<std::size_t> &sizes) {
    std::vector<std::string> result;
    int line = 0;
    for (std::size_t size : sizes) {
        std::string piece;
        while (piece.size() < size) {
            ++line;
            piece += "line " + std::to_string(line) + (line % 4 == 0 ? "\r\n" : "\n");
        }
        piece.resize(size);
        result.push_back(std::move(piece));
    }
    return result;
}

} // namespace

// A document filled from its own thread holds every byte handed to it, in order.
class DocumentFeedTest : public QObject {
    Q_OBJECT
private slots:
    void fillsEveryByteInOrder_data();
    void fillsEveryByteInOrder();
    void droppedFeedLeavesItsDocumentToBeFreed();
    void failedFillingComesBackToTheWriter_data();
    void failedFillingComesBackToTheWriter();
};

void DocumentFeedTest::fillsEveryByteInOrder_data() {
    QTest::addColumn<std::vector<std::size_t>>("sizes");
    constexpr std::size_t block = DocumentFeed::kBlockBytes;
    QTest::newRow("nothing") << std::vector<std::size_t>{};
    QTest::newRow("small pieces") << std::vector<std::size_t>(50000, 97);
    QTest::newRow("exact blocks") << std::vector<std::size_t>{block, block, 0, block};
    QTest::newRow("around the blocks") << std::vector<std::size_t>{block - 1, 2, block + 1, 1};
    QTest::newRow("one piece of many blocks") << std::vector<std::size_t>{1, 9 * block + 3, 5};
}

void DocumentFeedTest::fillsEveryByteInOrder() {
    QFETCH(std::vector<std::size_t>, sizes);
    const std::vector<std::string> parts = pieces(sizes);
    std::string expected;
    EditorView editor;
    std::unique_ptr<DocumentLoader> document = DocumentLoader::create(editor, 1 << 20);
    {
        DocumentFeed feed(*document);
        for (const std::string &part : parts) {
            feed.append(part);
            expected += part;
        }
        feed.finish();
    }
    editor.showDocument(*document);
    QVERIFY(editor.bytes() == expected);
}

// Stop drops the feed before its end: what waited is not filled in, and nothing hangs.
void DocumentFeedTest::droppedFeedLeavesItsDocumentToBeFreed() {
    EditorView editor;
    std::unique_ptr<DocumentLoader> document = DocumentLoader::create(editor);
    const std::vector<std::string> parts = pieces(std::vector<std::size_t>(64, 1 << 20));
    {
        DocumentFeed feed(*document);
        for (const std::string &part : parts)
            feed.append(part);
    }
    document.reset();
    QVERIFY(editor.bytes().empty());
}

void DocumentFeedTest::failedFillingComesBackToTheWriter_data() {
    QTest::addColumn<int>("failingBlock");
    QTest::addColumn<std::size_t>("written");
    const std::size_t block = DocumentFeed::kBlockBytes;
    QTest::newRow("the first block, found by finish") << 0 << block / 2;
    QTest::newRow("the first block, found by a later write") << 0 << 40 * block;
    QTest::newRow("a later block") << 7 << 40 * block;
}

// A document without memory for a block: the writer gets the failure, whether it is still
// writing or waits for the end, and is never left waiting.
void DocumentFeedTest::failedFillingComesBackToTheWriter() {
    QFETCH(int, failingBlock);
    QFETCH(std::size_t, written);
    int blocks = 0;
    std::size_t filled = 0;
    DocumentFeed feed([&](std::string_view bytes) {
        if (blocks++ == failingBlock)
            throw std::bad_alloc();
        filled += bytes.size();
    });
    const std::string piece(4096, 'x');
    bool failed = false;
    try {
        for (std::size_t done = 0; done < written; done += piece.size())
            feed.append(piece);
        feed.finish();
    } catch (const std::bad_alloc &) {
        failed = true;
    }
    QVERIFY(failed);
    QCOMPARE(filled, static_cast<std::size_t>(failingBlock) * DocumentFeed::kBlockBytes);
}

QTEST_MAIN(DocumentFeedTest)
#include "document_feed_test.moc"
