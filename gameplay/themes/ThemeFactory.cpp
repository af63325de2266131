/*
 * Turns theme numbers into complete Theme values and converts between numbers and names.
 * GetCurrent passes ThemeGateway's number to Get, which picks a builder; FromString compares
 * against ToString, so both directions share one set of names.
 */
#include "gameplay/themes/ThemeFactory.h"

#include "gameplay/themes/ThemeGateway.h"

#include <algorithm>
#include <cctype>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {


Theme ThemeFactory::Cards()
{
    // For a picture 100 units wide, a grid step is 100 - 1 = 99 and each layer shifts by 11. The
    // range 4 allows tilts from -4 to 3 degrees.
    return Theme({ 0.01F, 0.035F }, { 0.11F, 0.135F }, "Themes/Cards/Background", "Themes/Cards/TileSet", 4, {}, "", "", "");
}

Theme ThemeFactory::Classic()
{
    return Theme({ 0.126F, 0.092F }, { 0.252F, 0.184F }, "Themes/Classic/Background", "Themes/Classic/TileSet", 0, {}, "", "", "");
}

Theme ThemeFactory::Christmas()
{
    // The only theme with music, and so the only one for which AreSoundsAvailable is true.
    return Theme({ 0.082F, 0.082F }, { 0.164F, 0.164F }, "Themes/Christmas/Background", "Themes/Christmas/TileSet", 0,
        { "Themes/Christmas/BackgroundMusic1", "Themes/Christmas/BackgroundMusic2", "Themes/Christmas/BackgroundMusic3" },
        "Themes/Christmas/TileSelectedSoundEffect", "Themes/Christmas/TilesMatchedSoundEffect",
        "Themes/Christmas/GameCompletedSoundEffect");
}

Theme ThemeFactory::Characters()
{
    return Theme({ 0.082F, 0.082F }, { 0.164F, 0.164F }, "Themes/Characters/Background", "Themes/Characters/TileSet", 0, {},
        "", "", "");
}

Theme ThemeFactory::Easter()
{
    return Theme({ 0.082F, 0.082F }, { 0.164F, 0.164F }, "Themes/Easter/Background", "Themes/Easter/TileSet", 0, {}, "", "", "");
}

Theme ThemeFactory::GetCurrent()
{
    return Get(ThemeGateway::CurrentTheme());
}

Theme ThemeFactory::Get(Themes theme)
{
    switch (theme) {
    case Themes::Classic:
        return Classic();
    case Themes::Christmas:
        return Christmas();
    case Themes::Characters:
        return Characters();
    case Themes::Easter:
        return Easter();
    // Leaves the switch to share the fallback below: a stored number such as 9 matches no case and
    // also ends at Cards.
    case Themes::Cards:
        break;
    }
    return Cards();
}

std::string ThemeFactory::ToString(Themes theme)
{
    switch (theme) {
    case Themes::Cards:
        return "Cards";
    case Themes::Classic:
        return "Classic";
    case Themes::Christmas:
        return "Christmas";
    case Themes::Characters:
        return "Characters";
    case Themes::Easter:
        return "Easter";
    }
    return std::to_string(static_cast<std::int32_t>(theme));
}

std::optional<ThemeFactory::Themes> ThemeFactory::FromString(std::string_view name)
{
    // A new theme has to be added to this list as well, or its name is never found.
    for (const Themes theme : { Themes::Cards, Themes::Classic, Themes::Christmas, Themes::Characters, Themes::Easter }) {
        const std::string known = ToString(theme);
        // The four-iterator form also compares lengths, so "Card" does not match "Cards". The
        // casts are needed because std::tolower is undefined for negative char values other than
        // EOF.
        if (std::equal(known.begin(), known.end(), name.begin(), name.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return theme;
    }
    return std::nullopt;
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
