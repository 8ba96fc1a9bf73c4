#include "utf8_check.h"

#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace tally::files {

namespace {

// Decoding into one reused buffer keeps memory flat for a file of any size; the spare room
// holds a character left pending by the chunk before.
constexpr qsizetype kChunkBytes = qsizetype{1} << 20;

} // namespace

bool isValidUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    std::vector<QChar> buffer(decoder.requiredSpace(kChunkBytes + 4));
    for (qsizetype offset = 0; offset < bytes.size(); offset += kChunkBytes) {
        decoder.appendToBuffer(buffer.data(),
                               bytes.sliced(offset, std::min(kChunkBytes, bytes.size() - offset)));
        if (decoder.hasError())
            return false;
    }
    // A sequence cut off by the end stays pending in the decoder; one more byte shows it.
    const char probe = '\n';
    decoder.appendToBuffer(buffer.data(), QByteArrayView(&probe, 1));
    return !decoder.hasError();
}

} // namespace tally::files
