#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Korvanel::Games::Quillory::Scenes {

// Reports screen views to the game's analytics, except the screens that are not worth a
// view (the initial screen, which every start passes through).
class ScreenLogger {
public:
    // A new list on every read.
    [[nodiscard]] static std::vector<std::string> IgnoredList();
    static void Log(std::string_view screen);
};

} // namespace Korvanel::Games::Quillory::Scenes
