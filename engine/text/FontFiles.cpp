/*
 * Chooses the regular and bold label faces separately, so one can come from the assets and the
 * other from the system folder. Each candidate must be a regular file and pass a trial opening,
 * the assets copy first. A defect travels as text, empty when there is none, and ends up in the
 * warning or exception.
 */
#include "engine/text/FontFiles.h"

#include "base/Exceptions.h"
#include "engine/core/Log.h"

#include <SDL_ttf.h>

#include <string>
#include <system_error>

namespace Engine {

namespace {

// Why the face cannot be used, or nothing when it can: it must open and measure a word,
// so that a file damaged past its header is caught too.
std::string Defect(const std::filesystem::path& file)
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw Base::InvalidOperationException(std::string("Cannot start the font renderer: ") + TTF_GetError());
    TTF_Font* font = TTF_OpenFont(file.c_str(), 16);
    if (font == nullptr)
        return TTF_GetError();
    int width = 0;
    int height = 0;
    std::string defect;
    if (TTF_SizeUTF8(font, "Ag", &width, &height) != 0 || width <= 0)
        defect = TTF_GetError();
    TTF_CloseFont(font);
    return defect;
}

std::filesystem::path Locate(const std::filesystem::path& assets, std::string_view relative)
{
    // With an error code, a path that cannot be examined counts as no file instead of throwing a
    // filesystem error.
    std::error_code error;
    const std::filesystem::path bundled = assets / relative;
    // Only the file name is kept: "Fonts/DejaVuSans.ttf" becomes
    // "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf".
    const std::filesystem::path system = std::filesystem::path(FontFiles::SystemFolder) / std::filesystem::path(relative).filename();
    std::string damage;
    if (std::filesystem::is_regular_file(bundled, error)) {
        damage = Defect(bundled);
        if (damage.empty())
            return bundled;
    }
    // A usable assets copy has returned by now, so empty damage can only mean that no regular file
    // was found.
    const std::string bundledState = damage.empty() ? " is missing" : " cannot be used (" + damage + ")";
    if (!std::filesystem::is_regular_file(system, error))
        throw Base::InvalidOperationException("The font " + bundled.string() + bundledState + " (and " + system.string()
            + " is missing): install the Debian package fonts-dejavu-core and build again");
    const std::string systemDamage = Defect(system);
    if (!systemDamage.empty())
        throw Base::InvalidOperationException("The font " + bundled.string() + bundledState + " (and " + system.string()
            + " cannot be used: " + systemDamage + "): reinstall the Debian package fonts-dejavu-core");
    // A missing assets copy falls back silently; only a damaged one gets a warning.
    if (!damage.empty())
        Log::Warning("The font " + bundled.string() + bundledState + "; using " + system.string() + " instead");
    return system;
}

} // namespace

FontFiles FontFiles::Find(const std::filesystem::path& assets)
{
    return { Locate(assets, RegularName), Locate(assets, BoldName) };
}

} // namespace Engine
