#pragma once

#include "engine/platform/ScreenOrientation.h"

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A phone or tablet the desktop build pretends to be (the `--device` option), so that
// rules for handheld devices and tablets can be tried on a desktop.
struct DeviceSimulation {
    enum class Kind { Phone, Tablet };

    Kind kind = Kind::Phone;
    // The device model name the platform reports; empty for none.
    std::string model;
    // The screen in pixels, in either order: the orientation decides which side is the width.
    int width = 1080;
    int height = 2340;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    float dpi = 440.0F;

    static DeviceSimulation Phone();
    static DeviceSimulation Tablet();

    // The screen as the device is held.
    [[nodiscard]] int ScreenWidth() const;
    [[nodiscard]] int ScreenHeight() const;

    // Parses "KIND[:MODEL[:WIDTHxHEIGHT[:ORIENTATION]]]", KIND being "phone" or "tablet" and
    // ORIENTATION "portrait" or "landscape"; parts left out (or empty) keep the kind's
    // defaults, except the model, which stays empty. On bad input returns none and says why
    // in `error`.
    static std::optional<DeviceSimulation> Parse(std::string_view text, std::string& error);

    // The text Parse accepts, for --help.
    static constexpr std::string_view Syntax = "phone|tablet[:MODEL[:WIDTHxHEIGHT[:portrait|landscape]]]";
};

} // namespace Engine
