#include "insert_operation.h"

#include "add_frame.h"
#include "insert_counter.h"
#include "line_builder.h"
#include "line_loop.h"
#include "line_search.h"
#include "number_text.h"

#include <algorithm>

namespace tally {

namespace {

// Where the counter goes in a line, as a byte offset; nothing when the line is skipped.
class InsertionPoint {
public:
    explicit InsertionPoint(const InsertParams &params)
        : m_afterText(params.afterText), m_skip(requireSkipCount(params.skip, "skip")) {
        m_atEnd = m_afterText.empty() && params.position == "0";
        if (m_afterText.empty() && !m_atEnd)
            m_position = requireSignedNumber(params.position, "position");
    }

    std::optional<std::size_t> in(std::string_view line) const {
        if (!m_afterText.empty()) {
            const auto found = findSkipping(line, m_afterText, 0, m_skip, true);
            if (!found)
                return std::nullopt;
            return *found + m_afterText.size();
        }
        if (m_atEnd)
            return line.size();
        return characterOffset(line, m_position).value_or(0);
    }

private:
    std::string m_afterText;
    std::int64_t m_skip;
    bool m_atEnd = false;
    std::int64_t m_position = 1;
};

class InsertRun {
public:
    InsertRun(const InsertParams &params, const LineText &input, RunControl &control)
        : m_counter(params.counter), m_point(params),
          m_frame(params.addEnabled ? AddFrame::around(params.addText, params.addTag) : AddFrame{}),
          m_resetAtBreak(params.resetAtBreak), m_input(input), m_control(control),
          m_builder(m_result.lines) {}

    std::optional<OperationResult> run() {
        m_result.lines.reserve(expectedSize());
        const bool finished = forEachLine(m_input, m_control, m_builder, m_frame.breaksLines(),
                                          [this](std::string_view line) {
                                              if (!numberLine(line))
                                                  return LineOutcome::LastLine;
                                              m_counter.runDownRepeat();
                                              return LineOutcome::Next;
                                          });
        if (!finished)
            return std::nullopt;
        return std::move(m_result);
    }

private:
    std::size_t expectedSize() const {
        const std::size_t perLine = m_frame.before.size() + m_frame.after.size() + 12;
        return std::min(m_input.text().size() + m_input.lineCount() * perLine,
                        LineText::kDefaultByteLimit);
    }

    // False when the counter's NoRepeat end stops the run after this line.
    bool numberLine(std::string_view line) {
        const auto point = line.empty() ? std::nullopt : m_point.in(line);
        if (line.empty() && m_resetAtBreak)
            m_counter.resetToLegStart();
        if (!point) {
            m_builder.appendUnchanged(line);
            return true;
        }
        m_builder.beginLine();
        m_builder.append(line.substr(0, *point));
        m_builder.append(m_frame.before);
        m_builder.appendWith([this](std::string &out) { m_counter.appendText(out); });
        m_builder.append(m_frame.after);
        m_builder.append(line.substr(*point));
        m_builder.endLine();
        ++m_result.count;
        return m_counter.afterNumberedLine();
    }

    InsertCounter m_counter;
    InsertionPoint m_point;
    AddFrame m_frame;
    bool m_resetAtBreak;
    const LineText &m_input;
    RunControl &m_control;
    OperationResult m_result;
    LineBuilder m_builder;
};

} // namespace

std::optional<OperationResult> runInsert(const InsertParams &params, const LineText &input,
                                         RunControl &control) {
    return InsertRun(params, input, control).run();
}

} // namespace tally
