#pragma once

#include "gameplay/themes/Theme.h"

#include <cstdint>
#include <string>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

// The five themes. Each call builds a new Theme.
class ThemeFactory {
public:
    enum class Themes : std::int32_t {
        Cards = 0,
        Classic = 1,
        Christmas = 2,
        Characters = 3,
        Easter = 4,
    };

    [[nodiscard]] static Theme Cards();
    [[nodiscard]] static Theme Classic();
    [[nodiscard]] static Theme Christmas();
    [[nodiscard]] static Theme Characters();
    [[nodiscard]] static Theme Easter();

    // The theme of ThemeGateway::CurrentTheme(), by the rule of Get.
    [[nodiscard]] static Theme GetCurrent();
    // Classic, Christmas, Characters and Easter give their themes; Cards and any other
    // number give Cards.
    [[nodiscard]] static Theme Get(Themes theme);
    // The name of the value ("Cards" to "Easter"), or its number for any other value.
    [[nodiscard]] static std::string ToString(Themes theme);
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
