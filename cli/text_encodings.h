#pragma once

#include "encoding_detection.h"
#include "encodings.h"
#include "text_codec.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tally::cli {

// The encoding a file is read or written in, and whether its byte-order mark goes with it.
struct TextForm {
    tally::encoding::Encoding encoding = tally::encoding::Encoding::Utf8;
    bool byteOrderMark = false;
};

// Turns each input file into UTF-8 as it is read: in the encoding given, or in the one its
// start shows ("auto"). A mark is left out of the text, where a counter would go before it.
class InputDecoder {
public:
    using ReadRaw = std::function<std::size_t(char *, std::size_t)>;

    // Nothing: each file's encoding is detected.
    explicit InputDecoder(std::optional<tally::encoding::Encoding> encoding);
    ~InputDecoder();

    // A new file starts: its encoding is looked at again.
    void startFile();
    // Fills up to `room` bytes of `to` with the text, reading the file through `readRaw`,
    // which returns 0 at its end; returns 0 at the end of the file.
    std::size_t read(char *to, std::size_t room, const ReadRaw &readRaw);
    // The first file's form, once its start has been read.
    const std::optional<TextForm> &firstForm() const { return m_firstForm; }

private:
    void begin(const ReadRaw &readRaw);
    void take(std::string_view bytes, bool last);

    std::optional<tally::encoding::Encoding> m_encoding;
    std::optional<TextForm> m_firstForm;
    std::optional<tally::encoding::Converter> m_converter;
    std::string m_pending;
    std::size_t m_pendingAt = 0;
    bool m_started = false;
    bool m_ended = false;
};

// Writes the UTF-8 result in an encoding, its mark first; a character the encoding cannot
// hold ends the output with a message naming it and its line.
class OutputEncoder {
public:
    // `form` is asked at the first write, when the input has shown its own.
    explicit OutputEncoder(std::function<TextForm()> form);
    ~OutputEncoder();

    // The bytes to write for `utf8`, or nothing with `problem` set. `last` with the final
    // piece, which may be empty.
    std::optional<std::string_view> encode(std::string_view utf8, bool last);
    const std::string &problem() const { return m_problem; }

private:
    std::function<TextForm()> m_formOf;
    std::optional<TextForm> m_form;
    std::optional<tally::encoding::Converter> m_converter;
    std::string m_encoded;
    std::string m_problem;
    std::size_t m_linesBefore = 0;
    bool m_finished = false;
};

} // namespace tally::cli
