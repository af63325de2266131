#pragma once

#include "tools/assets/FontLibrary.h"
#include "tools/assets/ThemeArt.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// Writes the game's generated resources under an assets root: per theme the background
// and the 42 tile pictures, the Christmas music and sounds, and the app icon.
class AssetGenerator {
public:
    explicit AssetGenerator(FontLibrary& fonts);

    // Everything, creating folders as needed; returns the number of files written.
    int WriteAll(const std::filesystem::path& root);
    // One review sheet per theme, "<Theme>.png", in the folder.
    int WriteContactSheets(const std::filesystem::path& folder);

    [[nodiscard]] const std::vector<std::unique_ptr<IThemeArt>>& Themes() const { return themes; }

private:
    int WriteTheme(IThemeArt& theme, const std::filesystem::path& root);
    int WriteSounds(const std::filesystem::path& root);
    void WriteIcon(const std::filesystem::path& file);

    FontLibrary& fonts;
    std::vector<std::unique_ptr<IThemeArt>> themes;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
