/*
 * Builds the messages of the two exceptions: one wraps the parameter name in fixed wording, the
 * other passes its text on unchanged.
 */
#include "base/Exceptions.h"

namespace Base {

ArgumentNullException::ArgumentNullException(const std::string& paramName)
    : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')")
    , paramName(paramName)
{
}

InvalidOperationException::InvalidOperationException(const std::string& message)
    : std::logic_error(message)
{
}

} // namespace Base
