/*
 * Paints shapes, masks and other pictures into one array of premultiplied float pixels, then
 * scales, rotates or exports it. Shape fills turn a path into a coverage mask, and FillAt clips
 * that mask to the canvas, samples the paint and hands each covered pixel to Blend. Later calls
 * paint over earlier ones, so the caller's drawing order decides what is visible. Resized and
 * Rotated build new canvases and leave this one unchanged. Alpha is divided out again only in
 * ToRgba8, which SavePng uses to get its bytes.
 */
#include "tools/assets/Canvas.h"

#include "base/UntrustedText.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvanel::Games::Quillory::Tools::Assets {

Canvas::Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, Pixel{0, 0, 0, 0}) {}

// Does no bounds check, so the caller must have clipped x and y already, as FillAt does.
void Canvas::Blend(int x, int y, Color c, float coverage)
{
    const float a = c.a * coverage;
    if (a <= 0.0F)
        return;
    Pixel& p = pixels[static_cast<std::size_t>(y) * width + x];
    const float keep = 1.0F - a;
    // The incoming colour has straight alpha and is multiplied by a here, while the stored pixel
    // is already premultiplied. A colour value of 1 at a = 0.5 over an opaque 0 gives 0.5, with
    // alpha 0.5 + 1 * 0.5 = 1.
    p.r = c.r * a + p.r * keep;
    p.g = c.g * a + p.g * keep;
    p.b = c.b * a + p.b * keep;
    p.a = a + p.a * keep;
}

void Canvas::Fill(const Path& path, const Paint& paint, float opacity)
{
    // Only the shape's bounding box is rasterised, which keeps small shapes on a large
    // background cheap.
    double minX = width, minY = height, maxX = 0.0, maxY = 0.0;
    // The bounds start inverted, with the minimum at the far edge and the maximum at 0. A path
    // without points therefore leaves x0 at width and x1 at 1 or less, and the size test below
    // returns before a mask is made.
    for (const Path::Contour& c : path.Contours())
        for (const Point& p : c) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    const int x0 = std::max(0, static_cast<int>(std::floor(minX)));
    const int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    // x1 and y1 are exclusive, and the extra 1 leaves a spare column and row for the edge: maxX =
    // 10.2 gives ceil 11 and x1 = 12, so columns up to 11 are rasterised.
    const int x1 = std::min(width, static_cast<int>(std::ceil(maxX)) + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(maxY)) + 1);
    if (x1 <= x0 || y1 <= y0)
        return;
    // The path is shifted so its box starts at the mask's origin. FillAt adds the same x0 and y0
    // back, so the two offsets must stay in step.
    const Mask mask = Mask::FromPath(path.Transformed(Affine::Translate(-x0, -y0)), x1 - x0, y1 - y0);
    FillAt(mask, x0, y0, paint, opacity);
}

void Canvas::Fill(const Mask& mask, const Paint& paint, float opacity) { FillAt(mask, 0, 0, paint, opacity); }

void Canvas::FillAt(const Mask& mask, int dx, int dy, const Paint& paint, float opacity)
{
    for (int y = 0; y < mask.Height(); ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height)
            continue;
        for (int x = 0; x < mask.Width(); ++x) {
            const int tx = x + dx;
            const float coverage = mask.At(x, y) * opacity;
            if (tx < 0 || tx >= width || coverage <= 0.0F)
                continue;
            // The paint is sampled at the pixel's centre in canvas coordinates, not mask
            // coordinates, so a gradient stays in place however the mask was cropped.
            Blend(tx, ty, paint.At(tx + 0.5, ty + 0.5), coverage);
        }
    }
}

void Canvas::Shadow(const Path& path, Point offset, int blur, Color color)
{
    // The mask spans the whole canvas rather than the shape's box, which leaves the blur room to
    // spread past the outline and lets it be filled without an offset.
    const Mask mask = Mask::FromPath(path.Transformed(Affine::Translate(offset.x, offset.y)), width, height);
    Fill(mask.Blurred(blur), color);
}

void Canvas::Draw(const Canvas& other, int dx, int dy)
{
    for (int y = 0; y < other.height; ++y) {
        const int ty = y + dy;
        if (ty < 0 || ty >= height)
            continue;
        for (int x = 0; x < other.width; ++x) {
            const int tx = x + dx;
            if (tx < 0 || tx >= width)
                continue;
            const Pixel& s = other.pixels[static_cast<std::size_t>(y) * other.width + x];
            Pixel& p = pixels[static_cast<std::size_t>(ty) * width + tx];
            // Both pictures are premultiplied, so the source is added as it is and only the pixel
            // below is scaled. Multiplying s by its alpha again would darken soft edges.
            const float keep = 1.0F - s.a;
            p = {s.r + p.r * keep, s.g + p.g * keep, s.b + p.b * keep, s.a + p.a * keep};
        }
    }
}

Canvas Canvas::Resized(int newWidth, int newHeight) const
{
    Canvas out(newWidth, newHeight);
    // Source pixels per target pixel. Going from 300 to 200 wide gives 1.5, so target column 0
    // spans 0 to 1.5 and takes source column 0 with weight 1 and column 1 with weight 0.5.
    const double sx = static_cast<double>(width) / newWidth;
    const double sy = static_cast<double>(height) / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        const double y0 = y * sy;
        const double y1 = (y + 1) * sy;
        for (int x = 0; x < newWidth; ++x) {
            const double x0 = x * sx;
            const double x1 = (x + 1) * sx;
            double r = 0.0, g = 0.0, b = 0.0, a = 0.0, total = 0.0;
            // Each source pixel counts with the area it shares with the target pixel.
            for (int yy = static_cast<int>(std::floor(y0)); yy < static_cast<int>(std::ceil(y1)) && yy < height; ++yy) {
                const double wy = std::min(y1, yy + 1.0) - std::max(y0, static_cast<double>(yy));
                for (int xx = static_cast<int>(std::floor(x0)); xx < static_cast<int>(std::ceil(x1)) && xx < width; ++xx) {
                    const double w = wy * (std::min(x1, xx + 1.0) - std::max(x0, static_cast<double>(xx)));
                    const Pixel& s = pixels[static_cast<std::size_t>(yy) * width + xx];
                    r += s.r * w;
                    g += s.g * w;
                    b += s.b * w;
                    a += s.a * w;
                    total += w;
                }
            }
            // Dividing by the area actually summed, not by sx * sy, keeps the average right when
            // the span is cut off at the right or bottom edge. Averaging premultiplied values also
            // keeps transparent pixels from tinting their neighbours.
            if (total > 0.0)
                out.pixels[static_cast<std::size_t>(y) * newWidth + x] = {
                    static_cast<float>(r / total), static_cast<float>(g / total), static_cast<float>(b / total),
                    static_cast<float>(a / total)};
        }
    }
    return out;
}

// Walks the output and looks up the source for each pixel, so no holes appear. A positive angle
// turns the picture clockwise, because y grows downwards, and corners that swing outside the
// unchanged size are lost.
Canvas Canvas::Rotated(double radians) const
{
    Canvas out(width, height);
    const double cx = width * 0.5;
    const double cy = height * 0.5;
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    // Reads outside the picture give transparent pixels, so the rotated border fades out instead
    // of repeating the edge colour.
    const auto sample = [&](int x, int y) -> Pixel {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return {0, 0, 0, 0};
        return pixels[static_cast<std::size_t>(y) * width + x];
    };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Where this output pixel comes from: the inverse rotation.
            const double px = x + 0.5 - cx;
            const double py = y + 0.5 - cy;
            const double sx = cs * px + sn * py + cx - 0.5;
            const double sy = -sn * px + cs * py + cy - 0.5;
            // Has to be floor, since a plain cast rounds towards zero: sx = -0.3 must give ix = -1
            // and fx = 0.7 for the weights to stay within 0..1.
            const int ix = static_cast<int>(std::floor(sx));
            const int iy = static_cast<int>(std::floor(sy));
            const float fx = static_cast<float>(sx - ix);
            const float fy = static_cast<float>(sy - iy);
            const Pixel p00 = sample(ix, iy), p10 = sample(ix + 1, iy), p01 = sample(ix, iy + 1), p11 = sample(ix + 1, iy + 1);
            const auto lerp2 = [&](float Pixel::*c) {
                const float top = p00.*c + (p10.*c - p00.*c) * fx;
                const float bottom = p01.*c + (p11.*c - p01.*c) * fx;
                return top + (bottom - top) * fy;
            };
            out.pixels[static_cast<std::size_t>(y) * width + x] = {lerp2(&Pixel::r), lerp2(&Pixel::g), lerp2(&Pixel::b),
                                                                   lerp2(&Pixel::a)};
        }
    }
    return out;
}

std::vector<unsigned char> Canvas::ToRgba8() const
{
    std::vector<unsigned char> out(pixels.size() * 4);
    const auto byte = [](float v) {
        // Adding 0.5 rounds to the nearest step: 0.5 becomes 128, and 1.0 becomes 255.5, which the
        // cast cuts to 255.
        return static_cast<unsigned char>(std::clamp(v, 0.0F, 1.0F) * 255.0F + 0.5F);
    };
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const Pixel& p = pixels[i];
        const float a = std::clamp(p.a, 0.0F, 1.0F);
        // Undoes the premultiplication: r = 0.25 at a = 0.5 is stored as colour 0.5. Zero alpha
        // gives transparent black instead of a division by zero.
        const float inv = a > 0.0F ? 1.0F / a : 0.0F;
        out[i * 4 + 0] = byte(p.r * inv);
        out[i * 4 + 1] = byte(p.g * inv);
        out[i * 4 + 2] = byte(p.b * inv);
        out[i * 4 + 3] = byte(a);
    }
    return out;
}

void Canvas::SavePng(const std::filesystem::path& file) const
{
    std::vector<unsigned char> rgba = ToRgba8();
    // The surface borrows the bytes of rgba without copying them, so the vector must outlive it.
    // Rows are tightly packed, hence the pitch of width * 4.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        throw std::runtime_error("cannot make a picture for " + Base::UntrustedText::Quote(file.string()) + ": " + SDL_GetError());
    const int rc = IMG_SavePNG(surface, file.string().c_str());
    // Freed before the result is checked, so a failed write does not leak the surface.
    SDL_FreeSurface(surface);
    if (rc != 0)
        throw std::runtime_error("cannot write " + Base::UntrustedText::Quote(file.string()) + ": " + IMG_GetError());
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
