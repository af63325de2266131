#pragma once

#include <stdexcept>
#include <string>

namespace Base {

// Raised by constructors and path builders when a required argument is missing.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName);
    [[nodiscard]] const std::string& ParamName() const { return paramName; }

private:
    std::string paramName;
};

// Raised when an operation is not valid in the object's current state or for its input.
class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message);
};

} // namespace Base
