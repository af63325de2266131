#pragma once

#include <string_view>

namespace Engine {

// Hands a URL (web page, store page, mail, another app's link) to the system.
class IUrlOpener {
public:
    virtual ~IUrlOpener() = default;
    // Whether the URL was handed on; failures are logged by the opener.
    virtual bool Open(std::string_view url) = 0;
};

} // namespace Engine
