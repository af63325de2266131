#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "model/Configuration.h"
#include "model/Position.h"

#include <utility>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Korvanel::Games::Quillory::Tools::Preview {

// Draws a layout twice: as a stack of cubes under Board3D (shaded boxes in an oblique
// projection, higher layers nearer the viewer, up and to the left) and as flat tiles, clones
// of UITileTemplate, under BoardUI. Both boards are the scene's objects, not owned.
class ConfigurationDisplayer : public Engine::Component {
public:
    // A cube's centre in board space: the layout centred on the origin, one unit per half
    // tile, higher layers towards negative z.
    struct CubePlacement {
        float x = 0;
        float y = 0;
        float z = 0;
    };

    // UI units per board unit in the 3D view, and how far one layer nearer moves a cube.
    static constexpr float CubeUnit = 16.0F;
    static constexpr Engine::Vector2 LayerShift { -0.45F * CubeUnit, 0.45F * CubeUnit };

    [[nodiscard]] static CubePlacement CubePosition(const Model::Position& p, const Model::Configuration::Data& data);
    // The 2D view's place of a tile in BoardUI (origin at its lower left).
    [[nodiscard]] static Engine::Vector2 TilePosition(const Model::Position& p, const Model::Configuration::Data& data,
        Engine::Vector2 viewSize, Engine::Vector2 tileSize);

    void SetBoard3D(Engine::GameObject* value) { board3D = value; }
    void SetBoardUI(Engine::GameObject* value) { boardUI = value; }
    // The flat tile; its root's size is one board unit of the 2D view.
    void SetUITileTemplate(Engine::Template value) { uiTileTemplate = std::move(value); }

    // Takes every cube and flat tile off at once (they leave the tree when the frame ends).
    void Clear();
    void Draw3D(const Model::Configuration& configuration);
    void Draw2D(const Model::Configuration& configuration);

private:
    Engine::GameObject* board3D = nullptr;
    Engine::GameObject* boardUI = nullptr;
    Engine::Template uiTileTemplate;
    // Kept between draws, so a redraw sorts without allocating once it has seen a layout
    // as large.
    std::vector<Model::Position> order;
};

} // namespace Korvanel::Games::Quillory::Tools::Preview
