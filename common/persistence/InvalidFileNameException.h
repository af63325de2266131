#pragma once

#include <stdexcept>
#include <string>

namespace Korvanel::Common::Persistence {

// Raised by the path builders for a name that would reach outside the app's folder.
class InvalidFileNameException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

} // namespace Korvanel::Common::Persistence
