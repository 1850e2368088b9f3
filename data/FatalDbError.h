#pragma once

#include <stdexcept>

// Raised after every logged engine failure.
class FatalDbError : public std::runtime_error
{
public:
    FatalDbError() : std::runtime_error("Fatal Corvane DB error.") {}
};
