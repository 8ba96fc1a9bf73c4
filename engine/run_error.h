#pragma once

#include <stdexcept>
#include <string>

namespace tally {

// Any reason a run ends without a result, other than a stop request.
class RunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A parameter text the run could not use. `field` is the name the user knows the field by
// ("from", "step", "zeros", ...), `text` the text found there.
class FieldError : public RunError {
public:
    FieldError(std::string field, std::string text, std::string problem);

    const std::string &field() const { return m_field; }
    const std::string &text() const { return m_text; }
    const std::string &problem() const { return m_problem; }

private:
    std::string m_field;
    std::string m_text;
    std::string m_problem;
};

// The result would not fit the memory budget of a run.
class ResultTooLargeError : public RunError {
public:
    ResultTooLargeError();
};

} // namespace tally
