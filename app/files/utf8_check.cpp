#include "utf8_check.h"

#include <QStringDecoder>

#include <algorithm>
#include <vector>

namespace tally::files {

namespace {

// Decoding into one reused buffer keeps memory flat for a file of any size; the spare room
// holds a character left pending by the chunk before.
constexpr std::size_t kChunkBytes = std::size_t{1} << 20;

} // namespace

bool isValidUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    std::vector<QChar> buffer(decoder.requiredSpace(kChunkBytes + 4));
    for (std::size_t offset = 0; offset < bytes.size(); offset += kChunkBytes) {
        const auto chunk = bytes.substr(offset, std::min(kChunkBytes, bytes.size() - offset));
        decoder.appendToBuffer(buffer.data(), QByteArrayView(chunk.data(), chunk.size()));
        if (decoder.hasError())
            return false;
    }
    // A sequence cut off by the end stays pending in the decoder; one more byte shows it.
    const char probe = '\n';
    decoder.appendToBuffer(buffer.data(), QByteArrayView(&probe, 1));
    return !decoder.hasError();
}

} // namespace tally::files
