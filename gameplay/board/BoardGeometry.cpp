/*
 * Computes a tile board's layout: picture size, picture positions and the order of creation.
 * MakeProperties chains the extent, the largest tile size and the centre shift into one value,
 * which TilePosition then reads for each tile. CreationOrder does not need that value and works
 * from the mapping, the configuration and the screen's pixels. The functions keep no state between
 * calls.
 */
#include "gameplay/board/BoardGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

using Engine::Vector2;

namespace {

// The integer difference first, then single precision. In 64 bits: an empty board's extent
// keeps its sentinels (the largest minimum, the smallest maximum), whose difference does not
// fit 32.
float Span(std::int32_t max, std::int32_t min)
{
    return static_cast<float>(static_cast<std::int64_t>(max) - min);
}

} // namespace

Vector2 BoardGeometry::Extent(const Model::Configuration::Data& d)
{
    // A grid step counts as half a tile here: MIN_I 0 and MAX_I 14 give 7 + 0.8 = 7.8 tiles.
    return { Span(d.MAX_I, d.MIN_I) * 0.5F + 0.8F, Span(d.MAX_J, d.MIN_J) * 0.5F + 0.8F };
}

Vector2 BoardGeometry::MaxTileSize(Vector2 boardSize, const Surface& surface)
{
    const Vector2 sd = surface.tilePicture;
    const Vector2 sc = surface.tileScale;
    // The picture's aspect ratio at the width that fits the board's tiles across.
    const float k = surface.size.x / boardSize.x / sc.x / sd.x;
    Vector2 size { sd.x * k, sd.y * k };
    // Fitting the width may overshoot the height, so both sides then shrink by one factor to keep
    // the aspect ratio. A 50x100 picture at scale 1, on a 1000x500 surface with a 10x5 board, gets
    // k = 2 and 100x200; the limit is 100, so it ends as 50x100.
    const float limit = surface.size.y / boardSize.y / sc.y;
    if (size.y > limit) {
        const float shrink = limit / size.y;
        size = { size.x * shrink, size.y * shrink };
    }
    return size;
}

Vector2 BoardGeometry::ViewCenter(Vector2 maxTileSize, Vector2 offset, std::int32_t maxK)
{
    const auto layers = static_cast<float>(maxK);
    // With a tile width of 100, an offset of 0.1 and a top layer of 4, x is -20, half of the 40
    // units the top layer is moved by.
    return { maxTileSize.x * offset.x * layers * -0.5F, maxTileSize.y * offset.y * layers * -0.5F };
}

BoardGeometry::Properties BoardGeometry::MakeProperties(const Model::Arrangement& a, int w, int h, bool zoomed,
    Vector2 offset, const Surface& surface)
{
    Properties bp = MakeProperties(a.CurrentConfiguration().MakeData(), w, h, zoomed, offset, surface);
    // A plain pointer that only this overload sets, so the arrangement must outlive its use
    // through the result.
    bp.ARRANGEMENT = &a;
    return bp;
}

BoardGeometry::Properties BoardGeometry::MakeProperties(const Model::Configuration::Data& d, int w, int h, bool zoomed,
    Vector2 offset, const Surface& surface)
{
    Properties bp;
    const Vector2 extent = Extent(d);
    bp.MAX_WIDTH = extent.x;
    bp.MAX_HEIGHT = extent.y;
    // The extra 0.1 leaves a small margin and keeps the divisors above zero when w or h is 0.
    const float bw = (zoomed ? bp.MAX_WIDTH : static_cast<float>(w)) + 0.1F;
    const float bh = (zoomed ? bp.MAX_HEIGHT : static_cast<float>(h)) + 0.1F;
    const Vector2 t = MaxTileSize({ bw, bh }, surface);
    // Taken from the unshrunk size and needed by the next step: a width of 100, a shift of -20 and
    // bw 10.1 give a tile about 98.02 wide.
    bp.CENTER = ViewCenter(t, offset, d.MAX_K);
    // The tile shrinks by half the total layer offset spread over the board.
    bp.TILE_SIZE = { t.x + bp.CENTER.x / bw, t.y + bp.CENTER.y / bh };
    bp.CONF_DATA = d;
    return bp;
}

Vector2 BoardGeometry::TilePosition(const Model::Position& p, const Properties& bp, Vector2 perspective, Vector2 offset)
{
    // Two centres meet here: this one is a shift in UI units, while d.CENTER is compared with grid
    // steps counted from MIN_I and MIN_J. With sx 80 and perspective.x 0.5, one step in i moves a
    // picture by 40.
    const Vector2 c = bp.CENTER;
    const Model::Configuration::Data& d = bp.CONF_DATA;
    const float sx = bp.TILE_SIZE.x;
    const float sy = bp.TILE_SIZE.y;
    const auto k = static_cast<float>(p.k);
    return {
        c.x - (d.CENTER.x - Span(p.i, d.MIN_I)) * (sx - sx * perspective.x) + sx * offset.x * k,
        c.y - (d.CENTER.y - Span(p.j, d.MIN_J)) * (sy - sy * perspective.y) + sy * offset.y * k,
    };
}

Vector2 BoardGeometry::Corner(const Model::Configuration::Data& d, Vector2 perspective, Vector2 offset, Vector2 screenPixels)
{
    const auto layers = static_cast<float>(d.MAX_K);
    const Vector2 r { (offset.x + perspective.x) * layers + static_cast<float>(d.MAX_I),
        (offset.y + perspective.y) * layers + static_cast<float>(d.MAX_J) };
    // With MAX_I 10, MAX_K 0 and a screen 1920 high, x is 19200, far past the last column, so a
    // larger i means nearer.
    return { r.x * screenPixels.y, r.y * screenPixels.x };
}

void BoardGeometry::CreationOrder(const Model::TileMapping& mapping, const Model::Configuration::Data& d,
    Vector2 perspective, Vector2 offset, Vector2 screenPixels, std::vector<std::pair<Model::Position, Model::TilePtr>>& out)
{
    const Vector2 r = Corner(d, perspective, offset, screenPixels);
    const Vector2 lift = offset + perspective;
    struct Entry {
        float distance;
        // Points into the mapping, so sorting moves no tiles; the loop below must therefore
        // iterate by reference.
        const Model::TileMapping::Entry* entry;
    };
    std::vector<Entry> entries;
    entries.reserve(mapping.size());
    for (const auto& entry : mapping) {
        const Model::Position& p = entry.first;
        const auto k = static_cast<float>(p.k);
        const float dx = static_cast<float>(p.i) + lift.x * k - r.x;
        const float dy = static_cast<float>(p.j) + lift.y * k - r.y;
        entries.push_back({ std::sqrt(dx * dx + dy * dy), &entry });
    }
    // Top layer first, then farthest first; equal keys keep the mapping's order.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.entry->first.k != b.entry->first.k)
            return a.entry->first.k > b.entry->first.k;
        return a.distance > b.distance;
    });
    out.clear();
    out.reserve(entries.size());
    for (const Entry& e : entries)
        out.emplace_back(e.entry->first, e.entry->second);
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
