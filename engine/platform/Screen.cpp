/*
 * Keeps the size at 1 by 1 or more and the safe area inside it. SetSize resets the safe area, so
 * SetSafeArea has to come after it. Current falls back to a built-in screen when none is
 * installed.
 */
#include "engine/platform/Screen.h"

#include "engine/core/InstalledService.h"

#include <algorithm>

namespace Engine {

// The safe area reads the clamped members through `this->`, not the raw parameters, so width and
// height must stay declared before it.
Screen::Screen(int width, int height, float dpi)
    : width(std::max(width, 1))
    , height(std::max(height, 1))
    , dpi(dpi)
    , safeArea { 0.0F, 0.0F, static_cast<float>(this->width), static_cast<float>(this->height) }
{
}

Screen Screen::ForDevice(const DeviceSimulation& device)
{
    return Screen(device.ScreenWidth(), device.ScreenHeight(), device.dpi);
}

ScreenOrientation Screen::Orientation() const
{
    return width > height ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

void Screen::SetSize(int newWidth, int newHeight)
{
    width = std::max(newWidth, 1);
    height = std::max(newHeight, 1);
    safeArea = PixelRect { 0.0F, 0.0F, static_cast<float>(width), static_cast<float>(height) };
}

void Screen::SetSafeArea(const PixelRect& area)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    PixelRect clamped;
    clamped.x = std::clamp(area.x, 0.0F, w);
    clamped.y = std::clamp(area.y, 0.0F, h);
    // x is already clamped, so the width gets what is left: on a screen 100 wide, x 90 and width
    // 20 give 10.
    clamped.width = std::clamp(area.width, 0.0F, w - clamped.x);
    clamped.height = std::clamp(area.height, 0.0F, h - clamped.y);
    safeArea = clamped;
}

Screen& Screen::Current()
{
    static Screen builtIn(1280, 720, 96.0F);
    return InstalledService<Screen>::Or(builtIn);
}

Screen* Screen::SetCurrent(Screen* screen)
{
    return InstalledService<Screen>::Install(screen);
}

} // namespace Engine
