/*
 * Decodes input to UTF-8 and encodes output from UTF-8, each through a converter that is created
 * only for an encoding other than UTF-8. InputDecoder reads the start of each file to fix its
 * form, then serves text from a pending buffer that is refilled on demand; startFile must be
 * called between files. OutputEncoder learns its form at the first encode call and names the first
 * unmappable character with a line counted across calls.
 */
#include "text_encodings.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tally::cli {

using tally::encoding::Converter;
using tally::encoding::Encoding;

namespace {

// Enough of a file for the detector, as it looks at a file in the window.
constexpr std::size_t kStartBytes = tally::encoding::kGuessSampleBytes;

// Gives at least four uppercase hex digits: 0x44F becomes "U+044F" and 0x1F600 becomes "U+1F600".
std::string hexCode(char32_t codePoint) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(codePoint));
    return text;
}

} // namespace

InputDecoder::InputDecoder(std::optional<Encoding> encoding) : m_encoding(encoding) {}

InputDecoder::~InputDecoder() = default;

// m_firstForm is kept, so firstForm still gives the first file's form after later files.
void InputDecoder::startFile() {
    m_started = false;
    m_ended = false;
    m_pending.clear();
    m_pendingAt = 0;
    m_converter.reset();
}

void InputDecoder::begin(const ReadRaw &readRaw) {
    m_started = true;
    std::string start(kStartBytes, '\0');
    std::size_t got = 0;
    bool complete = false;
    while (got < start.size()) {
        const std::size_t more = readRaw(start.data() + got, start.size() - got);
        // A zero read before the sample fills means the whole file is in the sample, so its end is
        // known.
        if (more == 0) {
            complete = true;
            break;
        }
        got += more;
    }
    start.resize(got);
    TextForm form;
    if (m_encoding) {
        form.encoding = *m_encoding;
        const std::string_view mark = tally::encoding::byteOrderMark(*m_encoding);
        // With a given encoding only that encoding's own mark is dropped; an encoding that has no
        // mark never gets one.
        form.byteOrderMark = !mark.empty() && std::string_view(start).starts_with(mark);
    } else {
        const auto detected = tally::encoding::detectEncoding(start, complete);
        form = {detected.encoding, detected.byteOrderMark};
    }
    if (!m_firstForm)
        m_firstForm = form;
    std::string_view text = start;
    if (form.byteOrderMark)
        text.remove_prefix(tally::encoding::byteOrderMark(form.encoding).size());
    if (form.encoding != Encoding::Utf8)
        m_converter.emplace(form.encoding, Converter::Direction::ToUtf8);
    take(text, complete);
}

void InputDecoder::take(std::string_view bytes, bool last) {
    // Unread bytes stay; the buffer is emptied only once all of them were handed out.
    if (m_pendingAt == m_pending.size()) {
        m_pending.clear();
        m_pendingAt = 0;
    }
    if (m_converter)
        m_converter->convert(bytes, last, m_pending);
    else
        m_pending.append(bytes);
    m_ended = last;
}

std::size_t InputDecoder::read(char *to, std::size_t room, const ReadRaw &readRaw) {
    while (m_pendingAt == m_pending.size()) {
        if (!m_started) {
            begin(readRaw);
            continue;
        }
        if (m_ended)
            return 0;
        // Reads at least 4096 bytes at a time. A zero read passes last so the converter flushes,
        // and a piece that converts to nothing loops for more.
        std::string raw(std::max<std::size_t>(room, 4096), '\0');
        const std::size_t got = readRaw(raw.data(), raw.size());
        take(std::string_view(raw.data(), got), got == 0);
    }
    const std::size_t given = std::min(room, m_pending.size() - m_pendingAt);
    std::memcpy(to, m_pending.data() + m_pendingAt, given);
    m_pendingAt += given;
    return given;
}

OutputEncoder::OutputEncoder(std::function<TextForm()> form) : m_formOf(std::move(form)) {}

OutputEncoder::~OutputEncoder() = default;

std::optional<std::string_view> OutputEncoder::encode(std::string_view utf8, bool last) {
    // The returned view points into m_encoded and lasts only until the next call; after the last
    // piece every call gives nothing.
    m_encoded.clear();
    if (m_finished)
        return std::string_view();
    if (!m_form) {
        m_form = m_formOf();
        if (m_form->byteOrderMark)
            m_encoded = tally::encoding::byteOrderMark(m_form->encoding);
        if (m_form->encoding != Encoding::Utf8)
            m_converter.emplace(m_form->encoding, Converter::Direction::FromUtf8);
    }
    m_finished = last;
    if (!m_converter) {
        m_encoded.append(utf8);
        return std::string_view(m_encoded);
    }
    if (!m_converter->convert(utf8, last, m_encoded)) {
        const auto found = tally::encoding::firstUnmappable(utf8, m_form->encoding);
        const std::string name(tally::encoding::nameOf(m_form->encoding));
        m_problem = found ? "the character \"" + found->utf8 + "\" (" + hexCode(found->codePoint) +
                                ") on line " + std::to_string(m_linesBefore + found->line) +
                                " has no " + name + " code; --output-encoding UTF-8 holds it"
                          : "the text cannot be written in " + name;
        return std::nullopt;
    }
    m_linesBefore += static_cast<std::size_t>(std::count(utf8.begin(), utf8.end(), '\n'));
    return std::string_view(m_encoded);
}

} // namespace tally::cli
