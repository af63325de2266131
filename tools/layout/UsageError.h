#pragma once

#include <stdexcept>
#include <string>

namespace Korvanel::Games::Quillory::Tools::Layout {

// Bad arguments or bad input: the message is one line for standard error, and the program
// exits with status 2.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};

} // namespace Korvanel::Games::Quillory::Tools::Layout
