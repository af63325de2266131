/*
 * Builds the address of a settings document by joining the store's address and folder with a fixed
 * folder name for the app, the ambient and the API version. Quillory with Live and V1 ends in
 * "/quillory/live/settings/v1/app_settings.json". A value without a folder throws, so no partial
 * URL is returned.
 */
#include "common/settings/HTTPAppSettingsURLBuilder.h"

#include "base/Exceptions.h"

namespace Korvanel::Common::Settings::Impl::Http {

using App::KorvanelGamesAppNumber;

std::string HTTPAppSettingsURLBuilder::Make(
    KorvanelGamesAppNumber app, Ambient ambient, APIVersion version, const AppSettingsStore& store)
{
    // The slashes are added here, so neither the address nor the folder may bring its own.
    return store.Address() + "/" + store.Folder() + "/" + GetAppFolder(app) + "/" + GetAmbientFolder(ambient)
        + "/settings/" + GetAPIVersionFolder(version) + "/app_settings.json";
}

std::string HTTPAppSettingsURLBuilder::GetAppFolder(KorvanelGamesAppNumber app)
{
    switch (app) {
    case KorvanelGamesAppNumber::Tarnbel: return "tarnbel";
    case KorvanelGamesAppNumber::Quorith: return "quorith";
    case KorvanelGamesAppNumber::Selvane: return "selvane";
    case KorvanelGamesAppNumber::Ulmira: return "ulmira";
    // This game's own folder, for an app of the framework that names it.
    case KorvanelGamesAppNumber::Quillory: return "quillory";
    // Named without a folder, these leave the switch and reach the throw, as does a number outside
    // the enum.
    case KorvanelGamesAppNumber::Vesko:
    case KorvanelGamesAppNumber::Mobrack: break;
    }
    throw Base::InvalidOperationException("");
}

std::string HTTPAppSettingsURLBuilder::GetAmbientFolder(Ambient ambient)
{
    switch (ambient) {
    case Ambient::Live: return "live";
    case Ambient::Staging: return "staging";
    }
    throw Base::InvalidOperationException("No settings folder for the ambient " + ToString(ambient));
}

std::string HTTPAppSettingsURLBuilder::GetAPIVersionFolder(APIVersion version)
{
    switch (version) {
    case APIVersion::V1: return "v1";
    }
    throw Base::InvalidOperationException(
        "No settings folder for the API version " + std::to_string(static_cast<std::int32_t>(version)));
}

} // namespace Korvanel::Common::Settings::Impl::Http
