#pragma once

#include "gameplay/themes/Theme.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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
    // The theme of that name in any case ("christmas" too); none for any other text.
    [[nodiscard]] static std::optional<Themes> FromString(std::string_view name);
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
