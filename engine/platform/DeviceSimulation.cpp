/*
 * Turns the text of a device option into a screen description. Parse splits the text at colons,
 * starts from the defaults of the named kind and overrides them with the parts that follow. Width
 * and height are stored as given; ScreenWidth and ScreenHeight order them by orientation when
 * asked.
 */
#include "engine/platform/DeviceSimulation.h"

#include "base/UntrustedText.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace Engine {

namespace {

// Empty parts are kept and the result is never empty: "" gives one empty part, which is why Parse
// may read parts[0] unchecked. The parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

bool ParseSide(std::string_view text, int& value)
{
    // The end check refuses trailing characters such as "1080px"; an empty side or a number too
    // big for int fails through status.
    const auto [end, status] = std::from_chars(text.data(), text.data() + text.size(), value);
    return status == std::errc() && end == text.data() + text.size() && value > 0 && value <= 16384;
}

} // namespace

DeviceSimulation DeviceSimulation::Phone()
{
    return DeviceSimulation {};
}

DeviceSimulation DeviceSimulation::Tablet()
{
    DeviceSimulation tablet;
    tablet.kind = Kind::Tablet;
    tablet.width = 2560;
    tablet.height = 1600;
    tablet.orientation = ScreenOrientation::Landscape;
    tablet.dpi = 320.0F;
    return tablet;
}

int DeviceSimulation::ScreenWidth() const
{
    // With 1080 and 2340 stored, landscape gives a width of 2340 and portrait 1080, whichever
    // order they came in.
    return orientation == ScreenOrientation::Landscape ? std::max(width, height) : std::min(width, height);
}

int DeviceSimulation::ScreenHeight() const
{
    return orientation == ScreenOrientation::Landscape ? std::min(width, height) : std::max(width, height);
}

std::optional<DeviceSimulation> DeviceSimulation::Parse(std::string_view text, std::string& error)
{
    const std::vector<std::string_view> parts = Split(text, ':');
    if (parts.size() > 4) {
        error = "too many parts in " + Base::UntrustedText::Quote(text) + "; expected " + std::string(Syntax);
        return std::nullopt;
    }
    DeviceSimulation device;
    if (parts[0] == "phone") {
        device = Phone();
    } else if (parts[0] == "tablet") {
        device = Tablet();
    } else {
        error = "unknown device kind " + Base::UntrustedText::Quote(parts[0]) + "; expected phone or tablet";
        return std::nullopt;
    }
    if (parts.size() > 1)
        device.model = std::string(parts[1]);
    if (parts.size() > 2 && !parts[2].empty()) {
        const std::vector<std::string_view> sides = Split(parts[2], 'x');
        int width = 0;
        int height = 0;
        if (sides.size() != 2 || !ParseSide(sides[0], width) || !ParseSide(sides[1], height)) {
            error = "bad screen size " + Base::UntrustedText::Quote(parts[2])
                + "; expected WIDTHxHEIGHT in pixels, e.g. 1080x2340";
            return std::nullopt;
        }
        device.width = width;
        device.height = height;
    }
    // Changing only the orientation is enough to turn the screen: "tablet:::portrait" keeps 2560
    // and 1600 but reports 1600 wide and 2560 high.
    if (parts.size() > 3 && !parts[3].empty()) {
        if (parts[3] == "portrait") {
            device.orientation = ScreenOrientation::Portrait;
        } else if (parts[3] == "landscape") {
            device.orientation = ScreenOrientation::Landscape;
        } else {
            error = "bad orientation " + Base::UntrustedText::Quote(parts[3]) + "; expected portrait or landscape";
            return std::nullopt;
        }
    }
    // Clears a message left in the caller's string by an earlier failure.
    error.clear();
    return device;
}

} // namespace Engine
