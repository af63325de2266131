/*
 * Maps app numbers to Android package identifiers and forwards install checks and links to
 * InterAppHelperAndroid.
 */
#include "common/interapp/InterAppHelper.h"

#include "base/Exceptions.h"
#include "common/app/KorvanelGamesSettings.h"
#include "common/interapp/InterAppHelperAndroid.h"

namespace Korvanel::Common::InterApp {

using App::KorvanelGamesAppNumber;
namespace Settings = App::KorvanelGamesSettings;

// The package lookup comes first, so an app without a package ends in an exception, not in false.
bool InterAppHelper::CanOpenApp(KorvanelGamesAppNumber app)
{
    return InterAppHelperAndroid::CanOpenApp(GetPackageName(app));
}

void InterAppHelper::OpenAppLink(const InterAppLink& link)
{
    InterAppHelperAndroid::OpenAppLink(link);
}

void InterAppHelper::OpenApp(KorvanelGamesAppNumber /*app*/)
{
}

std::string InterAppHelper::GetPackageName(KorvanelGamesAppNumber app)
{
    // There is no default case: a number outside the enum matches nothing and reaches the throw
    // below, as Mobrack does through its break. An app added to the enum needs a case here, or it
    // throws too.
    switch (app) {
    case KorvanelGamesAppNumber::Vesko: return std::string(Settings::VeskoPackageName);
    case KorvanelGamesAppNumber::Tarnbel: return std::string(Settings::TarnbelPackageName);
    case KorvanelGamesAppNumber::Quorith: return std::string(Settings::QuorithPackageName);
    case KorvanelGamesAppNumber::Selvane: return std::string(Settings::SelvanePackageName);
    case KorvanelGamesAppNumber::Ulmira: return std::string(Settings::UlmiraPackageName);
    case KorvanelGamesAppNumber::Quillory: return std::string(Settings::QuilloryPackageName);
    case KorvanelGamesAppNumber::Mobrack: break;
    }
    throw Base::InvalidOperationException("No Android package is known for app number "
        + std::to_string(static_cast<std::int32_t>(app)));
}

} // namespace Korvanel::Common::InterApp
