#pragma once

#include "engine/platform/IUrlOpener.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Testing {

// Keeps every URL it is asked to open, in order; answers `succeed` (true unless a test
// wants the failure path).
class RecordingUrlOpener final : public IUrlOpener {
public:
    std::vector<std::string> urls;
    bool succeed = true;

    bool Open(std::string_view url) override
    {
        urls.emplace_back(url);
        return succeed;
    }
};

} // namespace Engine::Testing
