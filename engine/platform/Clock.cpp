/*
 * Supplies the current time and converts between UTC and local time with the C library's zone
 * rules. Now and Today start from UtcNow, which asks the current time source, and go through
 * ToLocalTime. Both conversions look up an offset in seconds with OffsetAt and apply it with
 * Shifted. The source, the chosen zone and the saved original TZ value are process-wide state
 * without a lock.
 */
#include "engine/platform/Clock.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <system_error>

namespace Engine {

namespace {

using Base::DateTime;
using Base::TimeSpan;

class SystemTimeSource final : public ITimeSource {
public:
    DateTime UtcNow() override { return DateTime::UtcNow(); }
};

SystemTimeSource systemTime;
ITimeSource* source = &systemTime;
std::string chosenZone;

// What TZ held before the first SetTimeZone, to put back.
struct OriginalZone {
    bool saved = false;
    std::optional<std::string> value;
};
OriginalZone originalZone;

struct LocalOffset {
    std::int64_t seconds;
    bool daylightSaving;
};

// Rounds towards minus infinity where C++ division rounds towards zero: -7 / 2 gives -3 with a
// remainder, so the result is -4. Times before 1970 need this to land in the right second.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The zone's offset at a UTC instant given in Unix seconds.
LocalOffset OffsetAt(std::int64_t unixSeconds)
{
    const auto t = static_cast<std::time_t>(unixSeconds);
    std::tm parts {};
    // An instant the C library cannot represent is treated as UTC.
    if (localtime_r(&t, &parts) == nullptr)
        return LocalOffset { 0, false };
    return LocalOffset { parts.tm_gmtoff, parts.tm_isdst > 0 };
}

std::int64_t UnixSeconds(DateTime time)
{
    return FloorDiv(time.Ticks() - DateTime::UnixEpochTicks, DateTime::TicksPerSecond);
}

DateTime Shifted(DateTime time, std::int64_t seconds, DateTime::Kind kind)
{
    // Clamped at the ends of the calendar rather than thrown: a conversion never fails.
    const std::int64_t delta = seconds * DateTime::TicksPerSecond;
    std::int64_t ticks = time.Ticks();
    // The limit is moved by delta before comparing, so the sum is computed only when it cannot
    // overflow.
    if (delta > 0)
        ticks = ticks > DateTime::MaxTicks - delta ? DateTime::MaxTicks : ticks + delta;
    else
        ticks = ticks < DateTime::MinTicks - delta ? DateTime::MinTicks : ticks + delta;
    return DateTime(ticks, kind);
}

// Checks the name up front because tzset reports no error. The name must be a relative path
// without ".." to a regular file below the zone folder, so "America", a directory there, is
// refused.
bool ZoneExists(std::string_view name)
{
    const std::filesystem::path relative(name);
    if (name.empty() || relative.is_absolute())
        return false;
    for (const auto& part : relative) {
        if (part == "..")
            return false;
    }
    const char* tzdir = std::getenv("TZDIR");
    const std::filesystem::path root = tzdir != nullptr && *tzdir != '\0' ? tzdir : "/usr/share/zoneinfo";
    std::error_code error;
    return std::filesystem::is_regular_file(root / relative, error);
}

// Without a value TZ is removed rather than set to empty, which would mean something else. tzset
// must follow, because localtime_r need not notice a changed TZ by itself.
void ApplyZone(const std::optional<std::string>& tz)
{
    if (tz)
        ::setenv("TZ", tz->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace

DateTime Clock::UtcNow()
{
    // Relabelled as UTC whatever kind the source returned; ToLocalTime would hand a Local time
    // back unconverted.
    return source->UtcNow().SpecifyKind(DateTime::Kind::Utc);
}

DateTime Clock::Now()
{
    return ToLocalTime(UtcNow());
}

DateTime Clock::Today()
{
    return Now().Date();
}

TimeSpan Clock::UtcOffset(DateTime utc)
{
    return TimeSpan(OffsetAt(UnixSeconds(utc)).seconds * DateTime::TicksPerSecond);
}

DateTime Clock::ToLocalTime(DateTime time)
{
    if (time.GetKind() == DateTime::Kind::Local)
        return time;
    return Shifted(time, OffsetAt(UnixSeconds(time)).seconds, DateTime::Kind::Local);
}

DateTime Clock::ToUniversalTime(DateTime time)
{
    if (time.GetKind() == DateTime::Kind::Utc)
        return time;
    // The local time read as if it were UTC; the true instant lies within a day of it, and
    // an offset is right when the zone has that offset at the instant it gives.
    const std::int64_t local = UnixSeconds(time);
    // A day to either side brackets a nearby clock change, giving the offsets before and after it.
    const LocalOffset candidates[] = { OffsetAt(local - 86'400), OffsetAt(local + 86'400) };
    std::optional<LocalOffset> valid;
    for (const LocalOffset& candidate : candidates) {
        const LocalOffset actual = OffsetAt(local - candidate.seconds);
        if (actual.seconds != candidate.seconds)
            continue;
        // Both offsets hold when the hour repeats; standard time wins. 01:30 on New York's autumn
        // night fits 05:30 UTC (daylight) and 06:30 UTC (standard), and gives 06:30.
        if (!valid || (valid->daylightSaving && !actual.daylightSaving))
            valid = actual;
    }
    if (!valid) {
        // In a gap: use the offset that does not observe daylight saving.
        valid = candidates[0].daylightSaving ? candidates[1] : candidates[0];
    }
    return Shifted(time, -valid->seconds, DateTime::Kind::Utc);
}

ITimeSource* Clock::SetTimeSource(ITimeSource* newSource)
{
    // The system source is reported as nullptr, so the result can be passed back here to restore
    // what was in place.
    ITimeSource* previous = source == &systemTime ? nullptr : source;
    source = newSource != nullptr ? newSource : &systemTime;
    return previous;
}

bool Clock::SetTimeZone(std::string_view name)
{
    // Saved once, before the first change, so that a later call cannot record a zone set here as
    // the original.
    if (!originalZone.saved) {
        const char* tz = std::getenv("TZ");
        originalZone.value = tz != nullptr ? std::optional<std::string>(tz) : std::nullopt;
        originalZone.saved = true;
    }
    if (name.empty()) {
        ApplyZone(originalZone.value);
        chosenZone.clear();
        return true;
    }
    if (!ZoneExists(name)) {
        Log::Warning("Clock: unknown time zone \"" + std::string(name) + "\"; keeping the current one");
        return false;
    }
    chosenZone = name;
    ApplyZone(chosenZone);
    return true;
}

const std::string& Clock::TimeZone()
{
    return chosenZone;
}

} // namespace Engine
