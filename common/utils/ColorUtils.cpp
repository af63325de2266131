#include "common/utils/ColorUtils.h"

#include <algorithm>
#include <cmath>

namespace Korvanel::Common::Utils {

namespace {

int ToByte(float channel)
{
    // NaN fails both comparisons of clamp's contract; treat it as 0.
    const double clamped = std::isnan(channel) ? 0.0 : std::clamp(static_cast<double>(channel), 0.0, 1.0);
    const double scaled = clamped * 255.0;
    const double below = std::floor(scaled);
    const double fraction = scaled - below;
    int value = static_cast<int>(below);
    if (fraction > 0.5 || (fraction == 0.5 && value % 2 != 0))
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
