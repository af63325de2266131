#pragma once

#include <stdexcept>
#include <string>

namespace Korvanel::Common::Localization {

// A language's text resource is missing.
class LocalizedFileNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Korvanel::Common::Localization
