#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

// The look and sound of a game. Paths are resource paths; an empty sound path means none.
struct Theme {
    Theme(Engine::Vector2 tilePerspectiveInPercentage, Engine::Vector2 tileOffsetInPercentage,
        std::string backgroundFilePath, std::string tileSetFilePath, std::int32_t rotationRange,
        std::vector<std::string> backgroundMusicFilePaths, std::string tileSelectedSoundEffectFilePath,
        std::string tilesMatchedSoundEffectFilePath, std::string gameCompletedSoundEffectFilePath)
        : TilePerspectiveInPercentage(tilePerspectiveInPercentage)
        , TileOffsetInPercentage(tileOffsetInPercentage)
        , BackgroundFilePath(std::move(backgroundFilePath))
        , TileSetFilePath(std::move(tileSetFilePath))
        , RotationRange(rotationRange)
        , BackgroundMusicFilePaths(std::move(backgroundMusicFilePaths))
        , TileSelectedSoundEffectFilePath(std::move(tileSelectedSoundEffectFilePath))
        , TilesMatchedSoundEffectFilePath(std::move(tilesMatchedSoundEffectFilePath))
        , GameCompletedSoundEffectFilePath(std::move(gameCompletedSoundEffectFilePath))
    {
    }

    // One grid step moves a tile picture by the tile size less this fraction of it.
    Engine::Vector2 TilePerspectiveInPercentage;
    // How far each higher layer is shifted, as a fraction of the tile size, towards +x, +y.
    Engine::Vector2 TileOffsetInPercentage;
    std::string BackgroundFilePath;
    // A folder with one picture per tile type, in the tile types' order.
    std::string TileSetFilePath;
    // Tile pictures are tilted by a whole number of degrees in [-RotationRange, RotationRange - 1].
    std::int32_t RotationRange;
    // May be empty.
    std::vector<std::string> BackgroundMusicFilePaths;
    std::string TileSelectedSoundEffectFilePath;
    std::string TilesMatchedSoundEffectFilePath;
    std::string GameCompletedSoundEffectFilePath;

    // A theme has sounds when it has music.
    [[nodiscard]] bool AreSoundsAvailable() const { return !BackgroundMusicFilePaths.empty(); }
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
