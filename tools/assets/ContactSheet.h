#pragma once

#include "tools/assets/Canvas.h"
#include "tools/assets/FontLibrary.h"
#include "tools/assets/ThemeArt.h"

namespace Korvanel::Games::Quillory::Tools::Assets {

// A review sheet of one theme: every tile at native size and at the 48-pixel width of a
// small board, labelled with the face's name, on a strip of the theme's background.
class ContactSheet {
public:
    static constexpr int SmallWidth = 48;
    static Canvas Make(IThemeArt& theme, FontLibrary& fonts);
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
