/*
 * Places a layout's tiles as UI objects in two views, an oblique stack of boxes and a flat board
 * of template clones. Both views subtract the layout's minimum and centre from each position, so
 * the layout sits in the middle wherever its coordinates start. The draw methods only add
 * children, so Clear has to come first on a redraw. A view whose board is not set is skipped.
 */
#include "tools/preview/ConfigurationDisplayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <tuple>

namespace Korvanel::Games::Quillory::Tools::Preview {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

// One colour per layer, lighter as the stack rises, so the layers read apart.
constexpr std::array<Color, 7> LayerColors { {
    { 0.36F, 0.47F, 0.62F },
    { 0.40F, 0.58F, 0.55F },
    { 0.55F, 0.66F, 0.45F },
    { 0.76F, 0.72F, 0.42F },
    { 0.86F, 0.62F, 0.40F },
    { 0.88F, 0.52F, 0.50F },
    { 0.92F, 0.74F, 0.80F },
} };

Color LayerColor(std::int32_t k)
{
    // Clamped while still signed, since a negative layer cast to size_t would become a huge index.
    // Layers above 6 share the last colour.
    return LayerColors[static_cast<std::size_t>(std::clamp<std::int32_t>(k, 0, static_cast<std::int32_t>(LayerColors.size()) - 1))];
}

Color Shaded(Color c, float factor) { return { c.r * factor, c.g * factor, c.b * factor, c.a }; }

GameObject& AddBox(GameObject& parent, Vector2 centre, Vector2 size, Color color)
{
    // With both anchors at the parent's centre, the position is an offset from that centre and the
    // size delta is the box's full size.
    GameObject& box = parent.AddChild("Cube");
    Engine::RectTransform& t = box.Transform();
    t.SetAnchors(Vector2::Half(), Vector2::Half());
    t.SetAnchoredPosition(centre);
    t.SetSizeDelta(size);
    auto& image = box.AddComponent<Engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return box;
}

void DestroyChildren(GameObject* parent)
{
    if (parent == nullptr)
        return;
    // Destroyed children stay in the tree until the frame ends, so the indices hold during the
    // walk, and a second Clear in the same frame meets children already marked.
    for (std::size_t index = 0; index < parent->ChildCount(); ++index) {
        GameObject& child = parent->Child(index);
        if (!child.IsDestroyed())
            Engine::Scene::Destroy(child);
    }
}

} // namespace

ConfigurationDisplayer::CubePlacement ConfigurationDisplayer::CubePosition(
    const Model::Position& p, const Model::Configuration::Data& data)
{
    // With MIN_I 2 and CENTER.x 3, a tile at i = 5 lands on x = 0; layer 2 gives z = -2.
    return { static_cast<float>(p.i - data.MIN_I) - data.CENTER.x, static_cast<float>(p.j - data.MIN_J) - data.CENTER.y,
        -static_cast<float>(p.k) };
}

Vector2 ConfigurationDisplayer::TilePosition(
    const Model::Position& p, const Model::Configuration::Data& data, Vector2 viewSize, Vector2 tileSize)
{
    // In a view 400 wide with tiles 20 wide and CENTER.x 3, a tile 4 units from MIN_I lands at 200
    // - (3 - 4) * 20 = 220. The layer plays no part.
    const Vector2 centre = viewSize * 0.5F;
    return { centre.x - (data.CENTER.x - static_cast<float>(p.i - data.MIN_I)) * tileSize.x,
        centre.y - (data.CENTER.y - static_cast<float>(p.j - data.MIN_J)) * tileSize.y };
}

void ConfigurationDisplayer::Clear()
{
    DestroyChildren(boardUI);
    DestroyChildren(board3D);
}

void ConfigurationDisplayer::Draw3D(const Model::Configuration& configuration)
{
    if (board3D == nullptr || configuration.Size() == 0)
        return;
    const Model::Configuration::Data data = configuration.MakeData();
    // Children draw in order: lower layers first, and within a layer each cube before the
    // ones right of and below it, which cover its shaded sides.
    order.assign(configuration.PositionList().begin(), configuration.PositionList().end());
    // Negating j puts higher rows first: on one layer (0, 2) comes before (2, 2), and both before
    // (0, 0).
    std::ranges::stable_sort(order, [](const Model::Position& a, const Model::Position& b) {
        return std::tuple(a.k, -a.j, a.i) < std::tuple(b.k, -b.j, b.i);
    });
    // A tile spans two board units, 32 UI units; the one taken off leaves a thin gap between
    // neighbours.
    const Vector2 size { 2.0F * CubeUnit - 1.0F, 2.0F * CubeUnit - 1.0F };
    for (const Model::Position& p : order) {
        const CubePlacement c = CubePosition(p, data);
        const Vector2 onBoard { c.x * CubeUnit, c.y * CubeUnit };
        // The far face (the box's shaded sides where it peeks out), then the near face one
        // cube depth towards the viewer.
        const float farDepth = -c.z - 0.5F;
        const Color color = LayerColor(p.k);
        // The far face of layer k sits at k - 0.5 shifts and the near face at k + 0.5, so a cube's
        // far face lies exactly over the near face of the cube directly below it.
        GameObject& box = AddBox(*board3D, onBoard + LayerShift * farDepth, size, Shaded(color, 0.55F));
        // Being a child of the box, the face is placed relative to it, so one LayerShift is the
        // full cube depth.
        GameObject& face = AddBox(box, LayerShift, size, color);
        face.SetName("Face");
    }
}

void ConfigurationDisplayer::Draw2D(const Model::Configuration& configuration)
{
    if (boardUI == nullptr || !uiTileTemplate || configuration.Size() == 0)
        return;
    const Model::Configuration::Data data = configuration.MakeData();
    const Vector2 viewSize = boardUI->Transform().Size();
    for (const Model::Position& p : configuration.PositionList()) {
        GameObject& tile = Engine::Scene::Instantiate(uiTileTemplate, *boardUI);
        Engine::RectTransform& t = tile.Transform();
        // TilePosition counts from the board's lower left corner, so the clone is anchored there.
        t.SetAnchors(Vector2::Zero(), Vector2::Zero());
        t.SetAnchoredPosition(TilePosition(p, data, viewSize, t.SizeDelta()));
    }
}

} // namespace Korvanel::Games::Quillory::Tools::Preview
