/*
 * Splits an add text at the first occurrence of its tag into the parts before and after it; an
 * empty or absent tag leaves the frame unframed and empty.
 */
#include "add_frame.h"

namespace tally {

bool containsTag(std::string_view text, std::string_view tag) {
    return !tag.empty() && text.find(tag) != std::string_view::npos;
}

AddFrame AddFrame::around(std::string_view addText, std::string_view tag) {
    AddFrame frame;
    if (!containsTag(addText, tag))
        return frame;
    const std::size_t at = addText.find(tag);
    frame.framed = true;
    frame.before = addText.substr(0, at);
    frame.after = addText.substr(at + tag.size());
    return frame;
}

} // namespace tally
