#pragma once

#include <string>

// Why a run ended without a result, as the worker caught it.
struct RunFailure {
    enum class Kind { Field, TooLarge, OutOfMemory, Other };
    Kind kind = Kind::Other;
    std::string field; // the agreed field name of a field error
    std::string text;  // the text found in that field
    std::string what;  // the error's own description
};
