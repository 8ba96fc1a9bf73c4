/*
 * Maps each atomic::SwapFailure kind to a message that names the path and, where an errno is
 * carried, its strerror text. It also wraps FileSwap so that both its open and its commit throw
 * StreamError with that message. The constructor opens the swap at once, so any InPlaceFile that
 * exists has passed FileSwap's checks, and commit is the step that replaces the file.
 */
#include "in_place_file.h"

#include "stream_errors.h"

#include <cstring>

namespace tally::cli {

namespace {

using Kind = atomic::SwapFailure::Kind;

std::string because(int error) {
    return std::string(": ") + std::strerror(error);
}

// splitHardLinks carries the consent that the HardLinks message below points the user to with
// --split-hard-links.
atomic::SwapRules inPlaceRules(bool splitHardLinks) {
    atomic::SwapRules rules;
    rules.mayCreate = false;
    rules.splitHardLinks = splitHardLinks;
    return rules;
}

} // namespace

std::string swapFailureMessage(const std::string &path, const atomic::SwapFailure &failure) {
    switch (failure.kind) {
    case Kind::Unreadable:
        return "cannot read " + path + because(failure.error);
    case Kind::NotRegular:
        return "cannot edit " + path + " in place: not a regular file";
    case Kind::NotWritable:
        return "cannot edit " + path + " in place: the file is not writable" +
               because(failure.error);
    case Kind::HardLinks:
        return "cannot edit " + path + " in place: it has " + std::to_string(failure.count) +
               " names (hard links), and the others would keep the old text; "
               "--split-hard-links allows it";
    case Kind::NoTemporary:
        return "cannot make a temporary file beside " + path + because(failure.error);
    case Kind::OwnerNotKept:
        return "cannot keep the owner and group of " + path + because(failure.error);
    case Kind::ModeNotKept:
        return "cannot keep the mode of " + path + because(failure.error);
    case Kind::AttributeNotKept:
        // An empty name means the list of attributes itself could not be read, rather than one
        // named attribute.
        if (failure.name.empty())
            return "cannot read the extended attributes of " + path + because(failure.error);
        return "cannot keep the extended attribute " + failure.name + " of " + path +
               because(failure.error);
    case Kind::WriteFailed:
        return "cannot write " + path + because(failure.error);
    case Kind::Changed:
        return "cannot edit " + path +
               " in place: another program changed or replaced it during the run; it is left "
               "as that program made it";
    case Kind::ReplaceFailed:
        return "cannot replace " + path + because(failure.error);
    }
    // Reached only for a kind value outside the cases above; the switch has no default.
    return "cannot edit " + path + " in place";
}

InPlaceFile::InPlaceFile(const std::string &path, bool splitHardLinks)
    : m_path(path), m_swap(path, inPlaceRules(splitHardLinks)) {
    // open returns an engaged optional only on failure, so a successful open throws nothing.
    if (const auto failure = m_swap.open())
        throw StreamError(swapFailureMessage(m_path, *failure));
}

void InPlaceFile::commit() {
    if (const auto failure = m_swap.commit())
        throw StreamError(swapFailureMessage(m_path, *failure));
}

} // namespace tally::cli
