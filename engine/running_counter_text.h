#pragma once

#include "number_text.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace tally {

// The text of a counter's value kept from one line to the next. A decimal value a few units
// above the one before mostly changes only its last digit, which is then added into the kept
// text where it stands instead of the value being written out again.
class RunningCounterText {
public:
    // Room a written value takes, whatever its length: the copy goes in whole words.
    static constexpr std::size_t kRoom = 24;

    // Writes `value` in `format` to `out`, which has room for kRoom characters, and for
    // counterTextRoom() in a notation that needs more; returns the end of the value.
    char *write(char *out, std::int64_t value, CounterFormat format) {
        if (format.notation != CounterNotation::Decimal)
            return writeCounterText(out, value, format);
        if (!addToLastDigit(value, format))
            remember(value, format);
        for (std::size_t word = 0; word <= m_lastWord; ++word)
            std::memcpy(out + 8 * word, &m_words[word], 8);
        return out + m_length;
    }

private:
    // The text is kept in words and changed by adding to them, and the copy that follows reads
    // word by word what was stored word by word: a wider read of a narrower store just made
    // waits many cycles for it. False when it cannot be done in place.
    bool addToLastDigit(std::int64_t value, CounterFormat format) {
        const std::int64_t rise = value - m_value;
        if constexpr (std::endian::native != std::endian::little)
            return false;
        if (!m_valid || m_value < 0 || rise < 0 || rise > 9 || format.width != m_format.width)
            return false;
        std::uint64_t &word = m_words[m_lastWord];
        if (((word >> m_lastShift) & 0xFF) + static_cast<std::uint64_t>(rise) > '9')
            return carry(value, static_cast<unsigned>(rise));
        word += static_cast<std::uint64_t>(rise) << m_lastShift;
        m_value = value;
        return true;
    }

    // The last digit passes 9: the carry moves left through the digits, as long as there is
    // one to take it (all are digits, the value not being negative).
    bool carry(std::int64_t value, unsigned rise) {
        std::size_t at = m_length - 1;
        unsigned digit = digitAt(at) + rise;
        while (digit > '9') {
            setDigitAt(at, digit - 10);
            if (at == 0)
                return false;
            --at;
            digit = digitAt(at) + 1;
        }
        setDigitAt(at, digit);
        m_value = value;
        return true;
    }

    unsigned digitAt(std::size_t at) const {
        return static_cast<unsigned>((m_words[at / 8] >> (8 * (at % 8))) & 0xFF);
    }
    void setDigitAt(std::size_t at, unsigned digit) {
        const unsigned shift = 8 * (at % 8);
        std::uint64_t &word = m_words[at / 8];
        word = (word & ~(std::uint64_t{0xFF} << shift)) | (std::uint64_t{digit} << shift);
    }

    void remember(std::int64_t value, CounterFormat format) {
        char text[kMaxCounterTextLength];
        m_length = static_cast<std::size_t>(writeCounterText(text, value, format) - text);
        std::memcpy(m_words, text, kRoom);
        m_lastWord = (m_length - 1) / 8;
        m_lastShift = 8 * ((m_length - 1) % 8);
        m_value = value;
        m_format = format;
        m_valid = m_length <= kRoom;
    }

    std::uint64_t m_words[kRoom / 8] = {};
    std::size_t m_length = 0;
    std::size_t m_lastWord = 0;
    unsigned m_lastShift = 0;
    std::int64_t m_value = 0;
    CounterFormat m_format;
    bool m_valid = false;
};

} // namespace tally
