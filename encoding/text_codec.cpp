/*
 * Converts text between the offered encodings and UTF-8 through ICU. A Converter pairs a source
 * and a target ICU converter with a UTF-16 pivot buffer, all held in State. Because that state
 * outlives each convert call, a text may arrive in blocks and a character split between them is
 * carried over. decodeText and encodeText run one converter over the whole text as its last block.
 * firstUnmappable works differently: it converts one code point at a time to find the first one
 * the encoding refuses, counting lines as it goes.
 */
#include "text_codec.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <array>

namespace tally::encoding {

namespace {

using ConverterHandle = std::unique_ptr<UConverter, decltype(&ucnv_close)>;

ConverterHandle openConverter(const char *name) {
    UErrorCode error = U_ZERO_ERROR;
    ConverterHandle converter(ucnv_open(name, &error), ucnv_close);
    // On failure the handle is emptied, so callers test only for null.
    if (U_FAILURE(error))
        converter.reset();
    return converter;
}

// Makes a character the encoding cannot hold an error instead of a "?".
bool stopAtUnmappable(UConverter *converter) {
    UErrorCode error = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &error);
    return U_SUCCESS(error);
}

} // namespace

struct Converter::State {
    ConverterHandle source{nullptr, ucnv_close};
    ConverterHandle target{nullptr, ucnv_close};
    // ICU converts through UTF-16; what has not reached the target yet waits here between
    // blocks.
    std::array<UChar, 4096> pivot{};
    // These mark the span of the pivot still waiting for the target. ICU moves them, and they must
    // survive between calls, or a character split across blocks would be lost.
    UChar *pivotSource = pivot.data();
    UChar *pivotTarget = pivot.data();
    // Passed negated as ICU's reset flag, so the converters are reset only on the first call.
    bool started = false;
};

Converter::Converter(Encoding encoding, Direction direction) : m_state(std::make_unique<State>()) {
    ConverterHandle other = openConverter(converterName(encoding));
    ConverterHandle utf8 = openConverter("UTF-8");
    if (!other || !utf8)
        return;
    if (direction == Direction::ToUtf8) {
        m_state->source = std::move(other);
        m_state->target = std::move(utf8);
    } else {
        // The stop callback goes only on the encoding's side when writing, since that is where a
        // character can fail to map. If it cannot be set, both handles stay null and isValid is
        // false.
        if (!stopAtUnmappable(other.get()))
            return;
        m_state->source = std::move(utf8);
        m_state->target = std::move(other);
    }
}

Converter::~Converter() = default;

bool Converter::isValid() const {
    return m_state->source && m_state->target;
}

bool Converter::convert(std::string_view bytes, bool last, std::string &out) {
    if (!isValid())
        return false;
    State &state = *m_state;
    std::size_t used = out.size();
    // Room for a first try: 100 input bytes give 166 bytes. An overflow doubles it.
    out.resize(used + bytes.size() + bytes.size() / 2 + 16);
    // ICU takes no null pointer, which an empty view may hold.
    const char *source = bytes.empty() ? "" : bytes.data();
    const char *const sourceEnd = source + bytes.size();
    for (;;) {
        // The target is recomputed after each resize, because the string's buffer may have moved.
        char *target = out.data() + used;
        UErrorCode error = U_ZERO_ERROR;
        ucnv_convertEx(state.target.get(), state.source.get(), &target, out.data() + out.size(),
                       &source, sourceEnd, state.pivot.data(), &state.pivotSource,
                       &state.pivotTarget, state.pivot.data() + state.pivot.size(), !state.started,
                       last, &error);
        state.started = true;
        used = static_cast<std::size_t>(target - out.data());
        if (error == U_BUFFER_OVERFLOW_ERROR) {
            // ICU has already advanced `source` and the pivot pointers, so the retry resumes where
            // it stopped rather than starting over.
            out.resize(out.size() * 2);
            continue;
        }
        // Trims the room that was not used.
        out.resize(used);
        return U_SUCCESS(error);
    }
}

std::optional<std::string> decodeText(std::string_view bytes, Encoding from) {
    Converter converter(from, Converter::Direction::ToUtf8);
    std::string out;
    if (!converter.convert(bytes, true, out))
        return std::nullopt;
    return out;
}

std::optional<std::string> encodeText(std::string_view utf8, Encoding to) {
    Converter converter(to, Converter::Direction::FromUtf8);
    std::string out;
    if (!converter.convert(utf8, true, out))
        return std::nullopt;
    return out;
}

std::optional<Unmappable> firstUnmappable(std::string_view utf8, Encoding to) {
    const ConverterHandle converter = openConverter(converterName(to));
    if (!converter || !stopAtUnmappable(converter.get()))
        return std::nullopt;
    std::size_t line = 1;
    // ICU's UTF-8 macros index with 32-bit integers.
    const auto length = static_cast<std::int32_t>(utf8.size());
    for (std::int32_t at = 0; at < length;) {
        const std::int32_t start = at;
        UChar32 codePoint = 0;
        U8_NEXT(utf8.data(), at, length, codePoint);
        // The line grows at the LF itself, so a character is reported on the line it stands on.
        if (codePoint == '\n')
            ++line;
        // Ill-formed UTF-8 gives a negative code point; it is skipped, not reported.
        if (codePoint < 0)
            continue;
        UChar units[2];
        std::int32_t unitCount = 0;
        // One or two UTF-16 units: U+1F600 becomes a surrogate pair.
        U16_APPEND_UNSAFE(units, unitCount, codePoint);
        char encoded[16];
        UErrorCode error = U_ZERO_ERROR;
        // The converter is reset for each character, so no state from the previous one affects the
        // test.
        ucnv_resetFromUnicode(converter.get());
        ucnv_fromUChars(converter.get(), encoded, sizeof encoded, units, unitCount, &error);
        if (U_FAILURE(error))
            return Unmappable{static_cast<char32_t>(codePoint),
                              std::string(utf8.substr(static_cast<std::size_t>(start),
                                                      static_cast<std::size_t>(at - start))),
                              line};
    }
    return std::nullopt;
}

} // namespace tally::encoding
