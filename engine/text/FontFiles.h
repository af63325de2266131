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
    // Where Debian installs the same faces.
    static constexpr std::string_view SystemFolder = "/usr/share/fonts/truetype/dejavu";

    // The faces under `assets`, falling back to the system copies for a face that is
    // missing there or cannot be used (a damaged file: a warning names it). Throws
    // InvalidOperationException naming the package when neither place has a usable face.
    static FontFiles Find(const std::filesystem::path& assets);
};

} // namespace Engine
