#pragma once

#include "tools/assets/Canvas.h"
#include "tools/assets/Mask.h"
#include "tools/assets/Paint.h"
#include "tools/assets/Point.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font; // NOLINT: SDL_ttf's own opaque type

namespace Korvanel::Games::Quillory::Tools::Assets {

enum class FontFace { Sans, SansBold, SerifBold, Kai };

// The Debian fonts the pictures use, opened on demand from the system font folder, and
// text rendered as coverage cropped to its ink.
class FontLibrary {
public:
    // Checks that every font file is present; throws std::runtime_error naming the Debian
    // package to install when one is not.
    explicit FontLibrary(std::filesystem::path fontRoot = "/usr/share/fonts/truetype");
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The text's coverage, cropped to the pixels its glyphs actually touch.
    [[nodiscard]] Mask Ink(FontFace face, int pixelSize, const std::string& utf8);
    // The largest pixel size at which the text's ink fits a box.
    [[nodiscard]] int FittedSize(FontFace face, const std::string& utf8, double maxWidth, double maxHeight);
    // The largest ink that fits a box (by trying the size that scales the ink to it).
    [[nodiscard]] Mask InkFitted(FontFace face, const std::string& utf8, double maxWidth, double maxHeight);
    // Paints an ink mask with its centre at a point.
    static void DrawCentred(Canvas& canvas, const Mask& ink, Point centre, const Paint& paint, float opacity = 1.0F);

private:
    TTF_Font* Open(FontFace face, int pixelSize);
    std::filesystem::path root;
    std::map<std::pair<FontFace, int>, TTF_Font*> open;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
