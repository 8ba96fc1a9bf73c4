#include "run_error.h"

namespace tally {

namespace {

std::string describe(const std::string &field, const std::string &text,
                     const std::string &problem) {
    return field + ": \"" + text + "\" " + problem;
}

} // namespace

FieldError::FieldError(std::string field, std::string text, std::string problem)
    : RunError(describe(field, text, problem)), m_field(std::move(field)), m_text(std::move(text)),
      m_problem(std::move(problem)) {}

ResultTooLargeError::ResultTooLargeError() : RunError("the result would be larger than 1 GiB") {}

} // namespace tally
