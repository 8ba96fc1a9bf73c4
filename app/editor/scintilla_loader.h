#pragma once

#include <cstddef>

namespace tally::app {

// Scintilla's ILoader, which QScintilla does not ship: a document that is filled without a
// view, so on any one thread. The order of the functions is the vtable and must match.
class ScintillaLoader {
public:
    virtual int Release() = 0;
    // 0, or one of Scintilla's SC_STATUS_* failures.
    virtual int AddData(const char *data, std::ptrdiff_t length) = 0;
    // The document itself, still holding the reference the loader held.
    virtual void *ConvertToDocument() = 0;

protected:
    ~ScintillaLoader() = default;
};

} // namespace tally::app
