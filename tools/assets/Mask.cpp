/*
 * Rasterises vector paths into per-pixel coverage and combines the results. FromPath hands each
 * contour edge to AccumulateEdge, which stores only the change in coverage along a row, and then
 * sums the rows into pixels. Grown builds on Blurred, and Shifted on Add. Add clips a mask of
 * another size to this one, while Intersect and Subtract pair the values by plain index and so
 * need two masks of the same size.
 */
#include "tools/assets/Mask.h"

#include <algorithm>
#include <cmath>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

// Adds one edge's signed area contributions to the accumulation rows. Each row holds
// width + 2 cells; a running sum along a row then gives the coverage of every pixel.
void AccumulateEdge(std::vector<float>& acc, int width, int height, Point p0, Point p1)
{
    // A level edge spans no height, so it adds nothing, and its slope would divide by zero.
    if (p0.y == p1.y)
        return;
    // Edges are walked downwards; dir remembers the original direction so that the two sides of a
    // shape cancel out.
    double dir = 1.0;
    if (p0.y > p1.y) {
        std::swap(p0, p1);
        dir = -1.0;
    }
    const double dxdy = (p1.x - p0.x) / (p1.y - p0.y);
    const int yStart = std::max(0, static_cast<int>(std::floor(p0.y)));
    const int yEnd = std::min(height, static_cast<int>(std::ceil(p1.y)));
    // An edge clamped to the right border has xai == width and still writes row[xai + 1], hence
    // the two spare cells.
    const std::size_t stride = static_cast<std::size_t>(width) + 2;
    const double maxX = static_cast<double>(width);
    // Moves the start along the edge to the first visible row: from y = -2 with a slope of 0.5, x
    // advances by 1.
    double x = p0.x + dxdy * (std::max(p0.y, static_cast<double>(yStart)) - p0.y);
    for (int y = yStart; y < yEnd; ++y) {
        const double top = std::max(static_cast<double>(y), p0.y);
        const double bottom = std::min(static_cast<double>(y + 1), p1.y);
        const double dy = bottom - top;
        const double xNext = x + dxdy * dy;
        const double d = dy * dir;
        float* row = acc.data() + static_cast<std::size_t>(y) * stride;
        // Left of the picture an edge still counts in full; right of it, not at all.
        double xa = std::clamp(std::min(x, xNext), 0.0, maxX);
        double xb = std::clamp(std::max(x, xNext), 0.0, maxX);
        x = xNext;
        const double xaFloor = std::floor(xa);
        const int xai = static_cast<int>(xaFloor);
        const int xbi = static_cast<int>(std::ceil(xb));
        // The edge stays within one pixel column. With d = 1, xa = 2.2 and xb = 2.6, cell 2 gets
        // 0.6 and cell 3 gets 0.4, so pixels from 3 on sum to 1.
        if (xbi <= xai + 1) {
            const double xmf = 0.5 * (xa + xb) - xaFloor;
            row[xai] += static_cast<float>(d - d * xmf);
            row[xai + 1] += static_cast<float>(d * xmf);
        } else {
            // The edge crosses several columns: s is the share of height per column, a0 and am the
            // triangles in the first and last. For d = 1 from 0.5 to 2.5 the cells get 0.0625,
            // 0.4375, 0.4375, 0.0625. The parts must add up to d, or the error would smear along
            // the rest of the row.
            const double s = 1.0 / (xb - xa);
            const double xaf = xa - xaFloor;
            const double a0 = 0.5 * s * (1.0 - xaf) * (1.0 - xaf);
            const double xbf = xb - xbi + 1.0;
            const double am = 0.5 * s * xbf * xbf;
            row[xai] += static_cast<float>(d * a0);
            if (xbi == xai + 2) {
                row[xai + 1] += static_cast<float>(d * (1.0 - a0 - am));
            } else {
                const double a1 = s * (1.5 - xaf);
                row[xai + 1] += static_cast<float>(d * (a1 - a0));
                for (int xi = xai + 2; xi < xbi - 1; ++xi)
                    row[xi] += static_cast<float>(d * s);
                const double a2 = a1 + (xbi - xai - 3) * s;
                row[xbi - 1] += static_cast<float>(d * (1.0 - a2 - am));
            }
            row[xbi] += static_cast<float>(d * am);
        }
    }
}

// Keeps a sliding sum, so the cost does not depend on the radius. Samples outside the line count
// as zero, which fades the borders. stride is 1 along a row and the width down a column; in and
// out must differ, because dropped samples are read after their place has been written.
void BoxBlurLine(const float* in, float* out, int n, int stride, int radius)
{
    const float scale = 1.0F / static_cast<float>(2 * radius + 1);
    float sum = 0.0F;
    for (int i = -radius; i <= radius; ++i)
        sum += (i >= 0 && i < n) ? in[static_cast<std::ptrdiff_t>(i) * stride] : 0.0F;
    for (int i = 0; i < n; ++i) {
        out[static_cast<std::ptrdiff_t>(i) * stride] = sum * scale;
        const int add = i + radius + 1;
        const int drop = i - radius;
        if (add < n)
            sum += in[static_cast<std::ptrdiff_t>(add) * stride];
        if (drop >= 0)
            sum -= in[static_cast<std::ptrdiff_t>(drop) * stride];
    }
}

} // namespace

Mask::Mask(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * h, 0.0F) {}

Mask Mask::FromPath(const Path& path, int w, int h)
{
    Mask mask(w, h);
    const std::size_t stride = static_cast<std::size_t>(w) + 2;
    std::vector<float> acc(stride * h, 0.0F);
    // The modulo joins the last point to the first, so a contour is closed even without a repeated
    // point.
    for (const Path::Contour& c : path.Contours())
        for (std::size_t i = 0; i < c.size(); ++i)
            AccumulateEdge(acc, w, h, c[i], c[(i + 1) % c.size()]);
    for (int y = 0; y < h; ++y) {
        const float* row = acc.data() + static_cast<std::size_t>(y) * stride;
        float sum = 0.0F;
        for (int x = 0; x < w; ++x) {
            sum += row[x];
            // Our filled contours run with positive area, which accumulates negatively here.
            mask.At(x, y) = std::clamp(-sum, 0.0F, 1.0F);
        }
    }
    return mask;
}

Mask Mask::Blurred(int radius) const
{
    if (radius <= 0)
        return *this;
    Mask a = *this;
    Mask b(width, height);
    // Each pass goes from a to b along rows and back to a down columns, so the result ends in a.
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < height; ++y)
            BoxBlurLine(&a.At(0, y), &b.At(0, y), width, 1, radius);
        for (int x = 0; x < width; ++x)
            BoxBlurLine(&b.values[static_cast<std::size_t>(x)], &a.values[static_cast<std::size_t>(x)], height, width,
                        radius);
    }
    return a;
}

Mask Mask::Grown(double radius) const
{
    // Three box passes spread up to three times r, so half the wanted radius is enough; 1.6 gives
    // r = 1.
    const int r = std::max(1, static_cast<int>(std::ceil(radius / 2.0)));
    Mask blurred = Blurred(r);
    // Tripling turns the faint fringe solid: 0.2 becomes 0.6, and a third or more becomes 1. The
    // maximum keeps thin original strokes from fading.
    for (std::size_t i = 0; i < blurred.values.size(); ++i)
        blurred.values[i] = std::max(values[i], std::clamp(blurred.values[i] * 3.0F, 0.0F, 1.0F));
    return blurred;
}

void Mask::Add(const Mask& other, int dx, int dy)
{
    for (int y = 0; y < other.height; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height)
            continue;
        for (int x = 0; x < other.width; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width)
                continue;
            At(tx, ty) = std::min(1.0F, At(tx, ty) + other.At(x, y));
        }
    }
}

void Mask::Intersect(const Mask& other)
{
    // Soft edges multiply, so two half-covered pixels leave 0.25.
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] *= other.values[i];
}

void Mask::Subtract(const Mask& other)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] *= 1.0F - other.values[i];
}

Mask Mask::Turned() const
{
    Mask result(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            result.At(width - 1 - x, height - 1 - y) = At(x, y);
    return result;
}

Mask Mask::Shifted(int dx, int dy) const
{
    Mask result(width, height);
    result.Add(*this, dx, dy);
    return result;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
