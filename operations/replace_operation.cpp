#include "replace_operation.h"

#include "add_frame.h"
#include "line_builder.h"
#include "line_loop.h"
#include "line_search.h"
#include "number_text.h"
#include "replace_counter.h"

namespace tally {

namespace {

class ReplaceRun {
public:
    ReplaceRun(const ReplaceParams &params, const LineText &input, RunControl &control)
        : m_counter(params.counter), m_skip(requireSkipCount(params.skip, "skip")),
          m_anchor(params.afterText), m_useAnchor(!params.afterText.empty()),
          m_search(params.searchText),
          m_frame(params.addEnabled ? AddFrame::around(params.addText, params.addTag) : AddFrame{}),
          m_numbering(params.numbering), m_input(input), m_control(control),
          m_builder(m_result.lines) {
        if (!m_useAnchor)
            m_position = requireSignedNumber(params.position, "position");
    }

    std::optional<OperationResult> run() {
        m_result.lines.reserve(m_input.text().size());
        if (!forEachLine(m_input, m_control, m_builder, m_frame.breaksLines(),
                         [this](std::string_view line) { return replaceIn(line); }))
            return std::nullopt;
        return std::move(m_result);
    }

private:
    std::optional<std::size_t> firstMatch(std::string_view line) {
        const auto start =
            m_useAnchor ? m_anchor.find(line, m_search) : characterOffset(line, m_position);
        if (!start)
            return std::nullopt;
        return findSkipping(line, m_search, *start, m_skip);
    }

    LineOutcome replaceIn(std::string_view line) {
        auto match = firstMatch(line);
        if (!match) {
            m_builder.appendUnchanged(line);
            return LineOutcome::Next;
        }
        m_builder.beginLine();
        std::size_t copied = 0;
        while (match) {
            if (m_control.stopRequested())
                return LineOutcome::Stopped;
            m_builder.append(line.substr(copied, *match - copied));
            replaceOne();
            copied = *match + m_search.size();
            if (m_numbering == NumberingMode::Once)
                break;
            if (m_numbering == NumberingMode::InRow && !m_counter.step()) {
                m_ended = true;
                break;
            }
            match = findText(line, m_search, copied);
        }
        m_builder.append(line.substr(copied));
        m_builder.endLine();
        if (m_numbering != NumberingMode::InRow && !m_counter.step())
            m_ended = true;
        return m_ended ? LineOutcome::LastLine : LineOutcome::Next;
    }

    void replaceOne() {
        m_builder.append(m_frame.before);
        m_builder.appendWith([this](std::string &out) { m_counter.appendText(out); });
        m_builder.append(m_frame.after);
        ++m_result.count;
    }

    ReplaceCounter m_counter;
    std::int64_t m_skip;
    AfterTextAnchor m_anchor;
    bool m_useAnchor;
    std::string m_search;
    AddFrame m_frame;
    NumberingMode m_numbering;
    std::int64_t m_position = 1;
    bool m_ended = false;
    const LineText &m_input;
    RunControl &m_control;
    OperationResult m_result;
    LineBuilder m_builder;
};

} // namespace

std::optional<OperationResult> runReplace(const ReplaceParams &params, const LineText &input,
                                          RunControl &control) {
    return ReplaceRun(params, input, control).run();
}

} // namespace tally
