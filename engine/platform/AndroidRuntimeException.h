#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A call into the Android Java runtime failed (the runtime is missing, the class or
// method is not there, or the Java side threw).
class AndroidRuntimeException : public std::runtime_error {
public:
    explicit AndroidRuntimeException(const std::string& message);
};

} // namespace Engine
