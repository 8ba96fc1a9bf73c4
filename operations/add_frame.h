#pragma once

#include <string>
#include <string_view>

namespace tally {

// An empty tag is never contained in a text.
bool containsTag(std::string_view text, std::string_view tag);

// The add text split around its first add tag; the number goes between the two parts.
// Without a frame the number goes in alone.
struct AddFrame {
    bool framed = false;
    std::string before;
    std::string after;

    static AddFrame around(std::string_view addText, std::string_view tag);
    // A frame pasted with a line break splits every line it goes into.
    bool breaksLines() const {
        return before.find('\n') != std::string::npos || after.find('\n') != std::string::npos;
    }
};

} // namespace tally
