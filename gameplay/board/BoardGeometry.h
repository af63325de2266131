#pragma once

#include "engine/math/Vector2.h"
#include "model/Arrangement.h"
#include "model/Configuration.h"
#include "model/Position.h"
#include "model/Tile.h"

#include <utility>
#include <vector>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

// The arithmetic that lays a board out on the screen, in single precision: how large a
// tile picture is, where each one goes, and in which order they are made so that higher
// and nearer tiles cover the ones behind them. One grid step in i or j moves a picture by
// the tile size less its perspective fraction; each layer moves it by the offset fraction
// of the tile size towards +x and +y.
struct BoardGeometry {
    // What one board is drawn with, computed once per board.
    struct Properties {
        // The board's width and height in tiles.
        float MAX_WIDTH = 0.0F;
        float MAX_HEIGHT = 0.0F;
        // The shift of the whole layout that makes room for the layer offsets.
        Engine::Vector2 CENTER;
        // The size of every tile picture, in UI units (before the template's scale).
        Engine::Vector2 TILE_SIZE;
        Model::Configuration::Data CONF_DATA;
        // Not owned.
        const Model::Arrangement* ARRANGEMENT = nullptr;
    };

    // The facts of the screen and of the tile template that the layout depends on.
    struct Surface {
        // The root UI surface, in UI units.
        Engine::Vector2 size;
        // The native size of the tile set's first picture, in pixels.
        Engine::Vector2 tilePicture;
        // The tile template's scale.
        Engine::Vector2 tileScale;
    };

    // (MAX_WIDTH, MAX_HEIGHT): the layout's extent in tiles, with room for one tile.
    [[nodiscard]] static Engine::Vector2 Extent(const Model::Configuration::Data& d);
    // The largest tile size that fits `boardSize` tiles on the surface with the picture's
    // aspect ratio.
    [[nodiscard]] static Engine::Vector2 MaxTileSize(Engine::Vector2 boardSize, const Surface& surface);
    // GET_VIEW_CENTER: half the layer offsets of the top layer, backwards.
    [[nodiscard]] static Engine::Vector2 ViewCenter(Engine::Vector2 maxTileSize, Engine::Vector2 offset, std::int32_t maxK);
    // Everything of one board; `w` and `h` are the level's limits, used unless `zoomed`.
    [[nodiscard]] static Properties MakeProperties(const Model::Arrangement& a, int w, int h, bool zoomed,
        Engine::Vector2 offset, const Surface& surface);
    // The same for a board of the configuration `d` (no arrangement): a drawn board fitted to
    // another surface keeps the configuration it was drawn with.
    [[nodiscard]] static Properties MakeProperties(const Model::Configuration::Data& d, int w, int h, bool zoomed,
        Engine::Vector2 offset, const Surface& surface);

    // The picture's position relative to the board container (its centre).
    [[nodiscard]] static Engine::Vector2 TilePosition(const Model::Position& p, const Properties& bp,
        Engine::Vector2 perspective, Engine::Vector2 offset);

    // The far corner every picture's distance is measured from; the screen's pixels scale
    // it (x by the height, y by the width).
    [[nodiscard]] static Engine::Vector2 Corner(const Model::Configuration::Data& d, Engine::Vector2 perspective,
        Engine::Vector2 offset, Engine::Vector2 screenPixels);
    // The order the pictures are made in: layer by layer from the top, and within a layer
    // by descending distance from the corner (ties in the mapping's order). Each new
    // picture goes to the first drawing place, so the board is drawn in the reverse order.
    static void CreationOrder(const Model::TileMapping& mapping, const Model::Configuration::Data& d,
        Engine::Vector2 perspective, Engine::Vector2 offset, Engine::Vector2 screenPixels,
        std::vector<std::pair<Model::Position, Model::TilePtr>>& out);
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
