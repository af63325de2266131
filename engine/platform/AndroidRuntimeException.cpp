/*
 * Passes the failure text to std::runtime_error, which returns it from what().
 */
#include "engine/platform/AndroidRuntimeException.h"

namespace Engine {

AndroidRuntimeException::AndroidRuntimeException(const std::string& message)
    : std::runtime_error(message)
{
}

} // namespace Engine
