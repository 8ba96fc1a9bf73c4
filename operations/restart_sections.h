#pragma once

#include "line_loop.h"

#include <string>
#include <string_view>

namespace tally {

// The "restart at" text of Insert and Update cuts the lines into sections: a line holding it
// passes unchanged and the counters start again from their From on the next line. A NoRepeat
// end then closes only its section: the lines up to the next restart pass unchanged.
class RestartSections {
public:
    explicit RestartSections(std::string text) : m_text(std::move(text)) {}

    // True for a line that holds the restart text; the caller passes it on and restarts.
    bool restartsAt(std::string_view line) {
        if (m_text.empty() || line.find(m_text) == std::string_view::npos)
            return false;
        m_spent = false;
        return true;
    }

    // A NoRepeat end: without a restart text the run ends after this line.
    LineOutcome endOfCounter() {
        if (m_text.empty())
            return LineOutcome::LastLine;
        m_spent = true;
        return LineOutcome::Next;
    }

    // Whether the counters ended in this section.
    bool spent() const { return m_spent; }

private:
    std::string m_text;
    bool m_spent = false;
};

} // namespace tally
