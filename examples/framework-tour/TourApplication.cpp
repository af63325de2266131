/*
 * Answers the base class's questions about the app's identity. The name is looked up through the
 * locale helper, so it depends on the localized texts; the package name, app number and both web
 * addresses are constants, whatever the language.
 */
#include "examples/framework-tour/TourApplication.h"

#include "common/app/KorvanelGamesSettings.h"

namespace Korvanel::Examples::FrameworkTour {

std::string TourApplication::ApplicationName() const
{
    return LocaleHelper().GetText("app.name");
}

std::string TourApplication::BundleID() const
{
    return std::string(Common::App::KorvanelGamesSettings::QuilloryPackageName);
}

std::string TourApplication::IconURL() const
{
    return "https://www.example.com/korvanelgames/quillory/icon.png";
}

Common::App::KorvanelGamesAppNumber TourApplication::AppNumber() const
{
    return Common::App::KorvanelGamesAppNumber::Quillory;
}

std::string TourApplication::PrivacyPolicyURL() const
{
    return "https://www.example.com/korvanelgames/privacy";
}

} // namespace Korvanel::Examples::FrameworkTour
