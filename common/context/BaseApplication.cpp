/*
 * Answers the parts of an app's descriptor that are shared between apps and leaves the name and
 * the rest to the derived class.
 */
#include "common/context/BaseApplication.h"

#include "base/Exceptions.h"
#include "common/app/KorvanelGamesSettings.h"
#include "common/device/ApplicationUtils.h"

namespace Korvanel::Common::App {

BaseApplication::BaseApplication(Localization::LocaleHelper* localeHelper)
    : localeHelper(localeHelper)
{
    // Refusing null here lets LocaleHelper() dereference the pointer without a check.
    if (localeHelper == nullptr)
        throw ::Base::ArgumentNullException("localeHelper");
}

std::string BaseApplication::Version() const
{
    return Device::ApplicationUtils::AppVersion();
}

std::string BaseApplication::ContactEmailAddress() const
{
    return std::string(KorvanelGamesSettings::SupportEmailAddress);
}

std::string BaseApplication::ToString() const
{
    // ApplicationName is virtual, so the text carries the derived app's name.
    return "[BaseApplication: ApplicationName=" + ApplicationName() + "]";
}

} // namespace Korvanel::Common::App
