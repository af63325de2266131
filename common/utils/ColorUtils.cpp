#include "common/utils/ColorUtils.h"

#include <algorithm>
#include <cmath>

namespace Korvanel::Common::Utils {

namespace {

int ToByte(float channel)
{
    // In float, as the channels are: a channel of (k + 0.5) / 255 then lands exactly on the
    // half. NaN fails both of clamp's comparisons; it counts as 0.
    const float clamped = std::isnan(channel) ? 0.0F : std::clamp(channel, 0.0F, 1.0F);
    const float scaled = clamped * 255.0F;
    const float below = std::floor(scaled);
    const float fraction = scaled - below;
    int value = static_cast<int>(below);
    if (fraction > 0.5F || (fraction == 0.5F && value % 2 != 0))
        ++value;
    return value;
}

void AppendHex(std::string& text, int value)
{
    static constexpr char digits[] = "0123456789ABCDEF";
    text.push_back(digits[(value >> 4) & 0xF]);
    text.push_back(digits[value & 0xF]);
}

} // namespace

std::string ColorUtils::ToHex(float r, float g, float b, float a)
{
    std::string text;
    text.reserve(8);
    for (const float channel : { r, g, b, a })
        AppendHex(text, ToByte(channel));
    return text;
}

} // namespace Korvanel::Common::Utils
