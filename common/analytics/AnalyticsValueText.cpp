/*
 * Turns an analytics value into text, with the format chosen at compile time for each type the
 * variant can hold.
 */
#include "common/analytics/AnalyticsValueText.h"

#include <charconv>
#include <type_traits>

namespace Korvanel::Common::Analytics {

std::string AnalyticsValueText(const Engine::AnalyticsValue& value)
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, std::string>) {
                return v;
            } else if constexpr (std::is_same_v<T, double>) {
                // The shortest exact form of a double needs at most 24 characters, so it fits. No
                // terminator is written, hence the end taken from result.ptr.
                char buffer[32];
                const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
                return std::string(buffer, result.ptr);
            } else {
                return std::to_string(v);
            }
        },
        value);
}

} // namespace Korvanel::Common::Analytics
