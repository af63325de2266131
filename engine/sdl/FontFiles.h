#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

// The label faces, bundled into the assets folder at build time ("Fonts/DejaVuSans.ttf"
// and "Fonts/DejaVuSans-Bold.ttf", copied from Debian's fonts-dejavu-core).
struct FontFiles {
    std::filesystem::path regular;
    std::filesystem::path bold;

    static constexpr std::string_view RegularName = "Fonts/DejaVuSans.ttf";
    static constexpr std::string_view BoldName = "Fonts/DejaVuSans-Bold.ttf";

    // The faces under `assets`, falling back to where Debian installs them. Throws
    // InvalidOperationException naming the package when neither place has them.
    static FontFiles Find(const std::filesystem::path& assets);
};

} // namespace Engine
