#pragma once

#include "engine/platform/DeviceSimulation.h"
#include "engine/platform/PixelRect.h"
#include "engine/platform/ScreenOrientation.h"

namespace Engine {

// The screen the game draws on: its size in pixels, the safe area (the part no notch or
// rounded corner hides) and its dots per inch. On a desktop the backend keeps it in step
// with the window; a simulated device fixes it to the device's screen.
class Screen {
public:
    Screen(int width, int height, float dpi);
    static Screen ForDevice(const DeviceSimulation& device);

    [[nodiscard]] int Width() const { return width; }
    [[nodiscard]] int Height() const { return height; }
    [[nodiscard]] const PixelRect& SafeArea() const { return safeArea; }
    [[nodiscard]] float Dpi() const { return dpi; }
    // Landscape when wider than high.
    [[nodiscard]] ScreenOrientation Orientation() const;

    // A new size makes the whole screen safe again; a backend that knows of a cutout sets
    // the safe area afterwards.
    void SetSize(int newWidth, int newHeight);
    // Clamped to the screen.
    void SetSafeArea(const PixelRect& area);
    void SetDpi(float value) { dpi = value; }

    // The screen the process uses: the one installed last, or a 1280 by 720 one at 96 dpi.
    static Screen& Current();
    // Installs `screen` (not owned; nullptr goes back to the built-in one) and returns the
    // one that was installed, so a scope can put it back.
    static Screen* SetCurrent(Screen* screen);

private:
    int width;
    int height;
    float dpi;
    PixelRect safeArea;
};

} // namespace Engine
