/*
 * Declares the traditional theme, whose public methods deliver finished canvases while the private
 * helpers each paint one kind of face onto a canvas passed in.
 */
#pragma once

#include "tools/assets/FontLibrary.h"
#include "tools/assets/ThemeArt.h"
#include "tools/assets/TileBody.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

// Traditional ivory tiles on a green back, faces in ink and the three classic colours.
class ClassicArt : public IThemeArt {
public:
    explicit ClassicArt(FontLibrary& fonts);
    [[nodiscard]] std::string Name() const override { return "Classic"; }
    [[nodiscard]] int TileWidth() const override { return 128; }
    [[nodiscard]] int TileHeight() const override { return 160; }
    [[nodiscard]] Canvas Tile(int index) override;
    [[nodiscard]] Canvas Background() override;

private:
    void DrawDots(Canvas& canvas, const FaceRect& face, int rank);
    void DrawBamboo(Canvas& canvas, const FaceRect& face, int rank);
    void DrawCharacters(Canvas& canvas, const FaceRect& face, int rank);
    void DrawHonour(Canvas& canvas, const FaceRect& face, const char* glyph, Color color, double fill);
    // The value which runs from 0 to 3 and picks the glyph and the picture; the printed number is
    // one higher.
    void DrawBonus(Canvas& canvas, const FaceRect& face, bool season, int which);
    void CornerIndex(Canvas& canvas, const FaceRect& face, const std::string& text, Color color);

    // Borrowed, not owned: the library must outlive this object.
    FontLibrary& fonts;
    // Filled in by the constructor and then only read when a tile body is drawn.
    TileStyle style;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
