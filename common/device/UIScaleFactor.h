#pragma once

namespace Korvanel::Common::UI::Impl {

// How much to scale interface pictures for the screen: 1 up to SD screens, 2 from 960
// pixels on a side, 4 from 2048.
class UIScaleFactor {
public:
    static constexpr int maxWidthOrHeightForSd = 960;
    static constexpr int maxWidthOrHeightForHd = 2048;

    // For Engine::Screen::Current().
    UIScaleFactor();
    UIScaleFactor(int screenWidth, int screenHeight);

    [[nodiscard]] bool IsHD() const { return isHD; }
    [[nodiscard]] int ScaleFactor() const { return scaleFactor; }

private:
    bool isHD = false;
    int scaleFactor = 1;
};

} // namespace Korvanel::Common::UI::Impl
