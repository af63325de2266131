/*
 * Draws the themes' pictures, makes the sounds and saves them all in a fixed folder tree. The
 * constructor fills one list of themes, which the other methods share. WriteAll goes through that
 * list, then adds the sounds and the icon, and sums the file counts its helpers return.
 * WriteContactSheets uses the same list but can be called on its own.
 */
#include "tools/assets/AssetGenerator.h"

#include "model/TypeFactory.h"
#include "tools/assets/CardsArt.h"
#include "tools/assets/CharactersArt.h"
#include "tools/assets/ChristmasArt.h"
#include "tools/assets/ClassicArt.h"
#include "tools/assets/EasterArt.h"
#include "tools/assets/ChristmasAudio.h"
#include "tools/assets/ContactSheet.h"
#include "tools/assets/Motifs.h"
#include "tools/assets/WavFile.h"
#include "tools/assets/TileFace.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace fs = std::filesystem;

// The order of this list matters: WriteIcon takes the Classic theme by its index 1. The font
// library is held by reference and must outlive the generator.
AssetGenerator::AssetGenerator(FontLibrary& f) : fonts(f)
{
    themes.push_back(std::make_unique<CardsArt>(fonts));
    themes.push_back(std::make_unique<ClassicArt>(fonts));
    themes.push_back(std::make_unique<ChristmasArt>(fonts));
    themes.push_back(std::make_unique<CharactersArt>(fonts));
    themes.push_back(std::make_unique<EasterArt>(fonts));
}

int AssetGenerator::WriteTheme(IThemeArt& theme, const fs::path& root)
{
    const fs::path folder = root / "Themes" / theme.Name();
    fs::create_directories(folder / "TileSet");
    theme.Background().SavePng(folder / "Background.png");
    const auto types = Model::TypeFactory::MakeAll();
    // The index picks the picture and the type at the same index gives the file its name, so the
    // tile numbering of a theme must follow the order of MakeAll.
    for (std::size_t i = 0; i < types.size(); ++i) {
        const int index = static_cast<int>(i);
        theme.Tile(index).SavePng(folder / "TileSet" / (TileFace::FileStem(index, types[i]) + ".png"));
    }
    return static_cast<int>(types.size()) + 1;
}

int AssetGenerator::WriteSounds(const fs::path& root)
{
    const fs::path folder = root / "Themes" / "Christmas";
    fs::create_directories(folder);
    for (int track = 1; track <= 3; ++track)
        WavFile::Write(folder / ("BackgroundMusic" + std::to_string(track) + ".wav"), ChristmasAudio::Music(track));
    WavFile::Write(folder / "TileSelectedSoundEffect.wav", ChristmasAudio::TileSelected());
    WavFile::Write(folder / "TilesMatchedSoundEffect.wav", ChristmasAudio::TilesMatched());
    WavFile::Write(folder / "GameCompletedSoundEffect.wav", ChristmasAudio::GameCompleted());
    // Three music tracks and three effects; this number has to change along with the writes above.
    return 6;
}

void AssetGenerator::WriteIcon(const fs::path& file)
{
    // Two Classic tiles, one resting on the other, on a rounded green square.
    const int size = 256;
    Canvas icon(size, size);
    Path plate;
    plate.AddRoundedRect(8, 8, size - 16, size - 16, 48);
    icon.Fill(plate, Paint::Linear({0, 0}, {0, size}, Color::Hex(0x2f8a5c), Color::Hex(0x124a31)));
    IThemeArt& classic = *themes.at(1);
    const Canvas back = classic.Tile(20).Resized(100, 125);  // nine dots
    const Canvas front = classic.Tile(0).Resized(112, 140); // red dragon
    // The back tile is drawn first so that the front one covers it where they overlap.
    icon.Draw(back, 112, 40);
    icon.Draw(front, 48, 84);
    icon.SavePng(file);
}

int AssetGenerator::WriteAll(const fs::path& root)
{
    fs::create_directories(root);
    int written = 0;
    for (const auto& theme : themes)
        written += WriteTheme(*theme, root);
    written += WriteSounds(root);
    WriteIcon(root / "Icon.png");
    // WriteIcon returns no count, so its one file is added here. With 42 tiles a theme, that is 5
    // * 43 + 6 + 1 = 222.
    return written + 1;
}

int AssetGenerator::WriteContactSheets(const fs::path& folder)
{
    fs::create_directories(folder);
    for (const auto& theme : themes)
        ContactSheet::Make(*theme, fonts).SavePng(folder / (theme->Name() + ".png"));
    return static_cast<int>(themes.size());
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
