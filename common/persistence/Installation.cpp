/*
 * Keeps the date of the first start as UTC ticks in the preference store. Constructing the object
 * does the work: it reads the stored date once, and only when there is none does it take the given
 * time, mark the run as new and write the ticks. The getters then answer from the fields, while
 * IsPersisted asks the store again.
 */
#include "common/persistence/Installation.h"

#include "common/utils/PreferencesHelper.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/PlayerPrefs.h"

#include <exception>
#include <string>

namespace Korvanel::Common::Install::Impl {

namespace {

using Utils::PreferencesHelper;

std::optional<Base::DateTime> ReadStoredDate()
{
    // The helper logs a store failure or a value that is no number and reads it as absent.
    const std::optional<std::int64_t> ticks
        = PreferencesHelper::GetNullableLong(Installation::PreferencesKeyInstallDate);
    if (!ticks)
        return std::nullopt;
    // A number outside the DateTime range is logged and treated as absent, so a constructor given
    // a UTC time records a new date over it.
    if (*ticks < Base::DateTime::MinTicks || *ticks > Base::DateTime::MaxTicks) {
        Engine::Log::Error("Installation: the stored install date " + std::to_string(*ticks) + " is no date");
        return std::nullopt;
    }
    return Base::DateTime(*ticks, Base::DateTime::Kind::Utc);
}

} // namespace

Installation::Installation()
    : Installation(Engine::Clock::UtcNow())
{
}

Installation::Installation(Base::DateTime utcNow)
    : installDate(ReadStoredDate())
{
    // With nothing stored, a time of another kind leaves installDate empty, and UTCInstallDate
    // then returns the smallest date.
    if (installDate || utcNow.GetKind() != Base::DateTime::Kind::Utc)
        return;
    installDate = utcNow;
    isNewInstall = true;
    PreferencesHelper::SetLong(PreferencesKeyInstallDate, utcNow.Ticks());
}

Base::DateTime Installation::UTCInstallDate() const
{
    return installDate.value_or(Base::DateTime(Base::DateTime::MinTicks, Base::DateTime::Kind::Utc));
}

bool Installation::IsPersisted() const
{
    try {
        return Engine::PlayerPrefs::Current().HasKey(PreferencesKeyInstallDate);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Installation.IsPersisted failed: ") + e.what());
    }
    return false;
}

} // namespace Korvanel::Common::Install::Impl
