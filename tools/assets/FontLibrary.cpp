/*
 * Turns text into coverage masks through SDL_ttf. A face is looked up in a fixed table and opened
 * at one pixel size, then kept in a map until the destructor runs. Ink renders the text and crops
 * it to its visible pixels; FittedSize measures trial renders to choose a size for a box, and
 * InkFitted renders once more at that size. DrawCentred places such a mask on a canvas.
 */
#include "tools/assets/FontLibrary.h"

#include "base/UntrustedText.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

// file is relative to the font root, index picks the face inside a collection, and package is
// named in the error when the file is absent.
struct FontFile {
    FontFace face;
    const char* file;
    int index;
    const char* package;
};

// Index 2 of the UKai collection is its traditional-character face.
constexpr FontFile fontFiles[] = {
    {FontFace::Sans, "dejavu/DejaVuSans.ttf", 0, "fonts-dejavu-core"},
    {FontFace::SansBold, "dejavu/DejaVuSans-Bold.ttf", 0, "fonts-dejavu-core"},
    {FontFace::SerifBold, "dejavu/DejaVuSerif-Bold.ttf", 0, "fonts-dejavu-core"},
    {FontFace::Kai, "arphic/ukai.ttc", 2, "fonts-arphic-ukai"},
};

const FontFile& FileOf(FontFace face)
{
    for (const FontFile& f : fontFiles)
        if (f.face == face)
            return f;
    // Reached only if an enumerator of FontFace has no row in the table.
    throw std::logic_error("unknown font face");
}

} // namespace

FontLibrary::FontLibrary(std::filesystem::path fontRoot) : root(std::move(fontRoot))
{
    // The check comes before TTF_Init because a throwing constructor runs no destructor, so
    // nothing would call TTF_Quit.
    for (const FontFile& f : fontFiles) {
        const std::filesystem::path file = root / f.file;
        if (!std::filesystem::is_regular_file(file))
            throw std::runtime_error("font " + Base::UntrustedText::Quote(file.string()) + " is missing: install the Debian package " + f.package);
    }
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
}

FontLibrary::~FontLibrary()
{
    // Fonts must be closed while SDL_ttf is still running, so this precedes TTF_Quit.
    for (auto& [key, font] : open)
        TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* FontLibrary::Open(FontFace face, int pixelSize)
{
    const auto key = std::make_pair(face, pixelSize);
    if (const auto it = open.find(key); it != open.end())
        return it->second;
    const FontFile& f = FileOf(face);
    const std::filesystem::path file = root / f.file;
    TTF_Font* font = TTF_OpenFontIndex(file.string().c_str(), pixelSize, f.index);
    if (font == nullptr)
        throw std::runtime_error("cannot open font " + Base::UntrustedText::Quote(file.string()) + ": " + TTF_GetError());
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    open.emplace(key, font);
    return font;
}

Mask FontLibrary::Ink(FontFace face, int pixelSize, const std::string& utf8)
{
    TTF_Font* font = Open(face, std::max(1, pixelSize));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr)
        throw std::runtime_error("cannot render \"" + utf8 + "\": " + TTF_GetError());
    // In RGBA32 alpha is the fourth byte of a pixel on either byte order, and blended text holds
    // its coverage there.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr)
        throw std::runtime_error(std::string("cannot convert rendered text: ") + SDL_GetError());
    const auto* bytes = static_cast<const unsigned char*>(surface->pixels);
    // The bounds start inside out. Text without ink leaves them so: with a surface 10 wide, -1 -
    // 10 + 1 = -10, which becomes an empty mask below.
    int minX = surface->w, minY = surface->h, maxX = -1, maxY = -1;
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            if (bytes[y * surface->pitch + x * 4 + 3] != 0) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    Mask ink(std::max(0, maxX - minX + 1), std::max(0, maxY - minY + 1));
    for (int y = 0; y < ink.Height(); ++y)
        for (int x = 0; x < ink.Width(); ++x)
            ink.At(x, y) = static_cast<float>(bytes[(y + minY) * surface->pitch + (x + minX) * 4 + 3]) / 255.0F;
    SDL_FreeSurface(surface);
    return ink;
}

int FontLibrary::FittedSize(FontFace face, const std::string& utf8, double maxWidth, double maxHeight)
{
    const int probeSize = std::max(4, static_cast<int>(maxHeight));
    const Mask probe = Ink(face, probeSize, utf8);
    // Blank text has no ink to scale and would divide by zero.
    if (probe.Width() == 0 || probe.Height() == 0)
        return probeSize;
    // The tighter side wins: a box of 60 x 40 and a probe at size 40 with ink 80 x 30 give
    // min(0.75, 1.33), so size 30. The result never goes below 4, even if the ink then overflows
    // the box.
    const double scale = std::min(maxWidth / probe.Width(), maxHeight / probe.Height());
    int size = std::max(4, static_cast<int>(std::floor(probeSize * scale)));
    // Hinting can make the ink a pixel larger than the scaled estimate; step down until it fits.
    for (Mask ink = Ink(face, size, utf8); size > 4 && (ink.Width() > maxWidth + 0.5 || ink.Height() > maxHeight + 0.5);)
        ink = Ink(face, --size, utf8);
    return size;
}

Mask FontLibrary::InkFitted(FontFace face, const std::string& utf8, double maxWidth, double maxHeight)
{
    return Ink(face, FittedSize(face, utf8, maxWidth, maxHeight), utf8);
}

void FontLibrary::DrawCentred(Canvas& canvas, const Mask& ink, Point centre, const Paint& paint, float opacity)
{
    const int dx = static_cast<int>(std::lround(centre.x - ink.Width() * 0.5));
    const int dy = static_cast<int>(std::lround(centre.y - ink.Height() * 0.5));
    canvas.FillAt(ink, dx, dy, paint, opacity);
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
