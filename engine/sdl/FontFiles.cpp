/*
 * Looks up each label face on its own, first under the assets and then in the system's folder, so
 * the two may come from different places.
 */
#include "engine/sdl/FontFiles.h"

#include "base/Exceptions.h"

#include <string>
#include <system_error>

namespace Engine {

namespace {

constexpr std::string_view SystemFolder = "/usr/share/fonts/truetype/dejavu";

std::filesystem::path Locate(const std::filesystem::path& assets, std::string_view relative)
{
    // With an error code, a failed check returns false instead of throwing, and the search goes
    // on.
    std::error_code error;
    std::filesystem::path bundled = assets / relative;
    if (std::filesystem::is_regular_file(bundled, error))
        return bundled;
    // Drops the subfolder: Fonts/DejaVuSans.ttf is sought here as DejaVuSans.ttf.
    std::filesystem::path system = std::filesystem::path(SystemFolder) / std::filesystem::path(relative).filename();
    if (std::filesystem::is_regular_file(system, error))
        return system;
    throw Base::InvalidOperationException("The font " + bundled.string() + " is missing (and so is " + system.string()
        + "): install the Debian package fonts-dejavu-core and build again");
}

} // namespace

FontFiles FontFiles::Find(const std::filesystem::path& assets)
{
    return { Locate(assets, RegularName), Locate(assets, BoldName) };
}

} // namespace Engine
