/*
 * Holds one app, ambient and store, and stamps out requests from them, so a single factory can
 * serve any number of fetches.
 */
#include "common/settings/HTTPAppSettingsRequestFactory.h"

#include "common/device/DeviceTypeHelper.h"
#include "common/settings/HTTPAppSettingsRequest.h"
#include "engine/core/Log.h"

namespace Korvanel::Common::Settings::Impl::Http {

HTTPAppSettingsRequestFactory::HTTPAppSettingsRequestFactory(App::KorvanelGamesAppNumber app, Ambient ambient, AppSettingsStore store)
    : app(app)
    , ambient(ambient)
    , store(std::move(store))
{
    if (ambient == Ambient::Staging)
        Engine::Log::Warning("HTTPAppSettingsRequestFactory is using ambient == " + ToString(ambient)
            + ". This must not be used in production builds.");
}

std::unique_ptr<API::IAppSettingsRequest> HTTPAppSettingsRequestFactory::MakeAppSettingsRequest()
{
    // The store is copied, not moved, so later requests get it too; the device type is read afresh
    // for each request.
    return std::make_unique<HTTPAppSettingsRequest>(
        app, ambient, Platform::Android, Device::DeviceTypeHelper::CurrentDeviceType(), store);
}

} // namespace Korvanel::Common::Settings::Impl::Http
