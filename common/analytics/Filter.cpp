/*
 * Maps a number to a text label by scanning a table of upper bounds. Each public method supplies
 * its table and the label for values beyond the last bound. The labels are string literals, so the
 * returned views stay valid for the whole run.
 */
#include "common/analytics/Filter.h"

#include <array>

namespace Korvanel::Common::Analytics {

namespace {

template <typename T>
struct Row {
    T bound;
    std::string_view label;
};

// The first row whose bound is not below the value wins, so rows must be in ascending order. With
// points, 50 gives "11-50" and 51 falls through to "51-100". The value's type must match the
// table's exactly, or T cannot be deduced.
template <typename T, std::size_t N>
std::string_view Find(const std::array<Row<T>, N>& rows, T value, std::string_view above)
{
    for (const auto& row : rows) {
        if (value <= row.bound)
            return row.label;
    }
    return above;
}

constexpr std::array<Row<double>, 10> minutes { {
    { 1, "0-1min" }, { 3, "1-3min" }, { 5, "3-5min" }, { 10, "5-10min" }, { 15, "10-15min" },
    { 20, "15-20min" }, { 25, "20-25min" }, { 30, "25-30min" }, { 35, "30-35min" }, { 40, "35-40min" },
} };

constexpr std::array<Row<std::int32_t>, 18> points { {
    { 10, "0-10" }, { 50, "11-50" }, { 100, "51-100" }, { 200, "101-200" }, { 300, "201-300" },
    { 400, "301-400" }, { 500, "401-500" }, { 600, "501-600" }, { 700, "601-700" }, { 800, "701-800" },
    { 900, "801-900" }, { 1000, "901-1000" }, { 1100, "1001-1100" }, { 1200, "1101-1200" },
    { 1300, "1201-1300" }, { 1400, "1301-1400" }, { 1500, "1401-1500" }, { 2000, "1501-2000" },
} };

constexpr std::array<Row<std::int32_t>, 8> levels { {
    { 5, "1-5" }, { 10, "6-10" }, { 20, "11-20" }, { 30, "21-30" }, { 50, "31-50" },
    { 100, "51-100" }, { 150, "101-150" }, { 250, "151-250" },
} };

} // namespace

std::string_view Filter::GetTimeElapsedInMinutesRange(::Base::TimeSpan timeElapsed)
{
    // Fractions count: 1.0 minutes is still "0-1min", while 1.01 is already "1-3min".
    return Find(minutes, timeElapsed.TotalMinutes(), "40-Nmin");
}

std::string_view Filter::GetPointsRange(std::int32_t value)
{
    return Find(points, value, "2000-N");
}

std::string_view Filter::GetLevelsRange(std::int32_t value)
{
    // Without this case zero would match the first row and be labelled "1-5".
    if (value == 0)
        return "0";
    return Find(levels, value, "251-N");
}

} // namespace Korvanel::Common::Analytics
