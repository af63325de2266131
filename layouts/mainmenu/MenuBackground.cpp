/*
 * Keeps the Image on its object showing the current theme's background while the component is
 * enabled. Enabling and theme changes both lead to ShowCurrentTheme, which shows a picture at hand
 * at once or starts a load that ends in Show.
 */
#include "layouts/mainmenu/MenuBackground.h"

#include "base/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Resources.h"
#include "engine/tasks/WaitUntil.h"
#include "engine/ui/Image.h"
#include "gameplay/themes/ThemeFactory.h"
#include "gameplay/themes/ThemeGateway.h"

namespace Korvanel::Games::Quillory::Layouts {

using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;

void MenuBackground::OnEnable()
{
    ThemeGateway::CurrentThemeChanged() += Base::Bind<&MenuBackground::HandleCurrentThemeChanged>(this);
    // Changes made while the component was disabled raised no call here, so the theme is checked
    // again.
    ShowCurrentTheme();
}

void MenuBackground::OnDisable()
{
    // Must name the same method and object as in OnEnable to match that subscription.
    ThemeGateway::CurrentThemeChanged() -= Base::Bind<&MenuBackground::HandleCurrentThemeChanged>(this);
}

void MenuBackground::HandleCurrentThemeChanged(const void*, const Base::EventArgs&)
{
    ShowCurrentTheme();
}

void MenuBackground::ShowCurrentTheme()
{
    std::string path = ThemeFactory::GetCurrent().BackgroundFilePath;
    if (path == shownPath)
        return;
    // A load still on its way is for a theme no longer chosen.
    StopAllRoutines();
    // One already loaded (or prefetched for the first screen) shows on this very frame.
    if (auto picture = Engine::Resources::Current().PictureAtHand(path)) {
        Show(std::move(picture), std::move(path));
        return;
    }
    // Load takes its path by value, so the routine has its own copy across the wait.
    StartRoutine([this, path = std::move(path)]() { return Load(path); });
}

Engine::Routine MenuBackground::Load(std::string path)
{
    const auto request = Engine::Resources::Current().LoadPictureAsync(path);
    co_await Engine::WaitUntil([&request] { return request->IsDone(); });
    if (request->Asset() != nullptr)
        Show(request->Asset(), std::move(path));
}

void MenuBackground::Show(Engine::PicturePtr picture, std::string path)
{
    auto* image = Object().GetComponent<Engine::Image>();
    if (image == nullptr)
        return;
    image->SetPicture(std::move(picture));
    image->SetColor(Engine::Color::White());
    // Set only once a picture is in place, so a failed load does not count as shown and the path
    // can be tried again.
    shownPath = std::move(path);
}

} // namespace Korvanel::Games::Quillory::Layouts
