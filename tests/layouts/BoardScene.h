/*
 * Builds a playable board screen for tests on the headless runner. Constructing the scene resets
 * the shared context, installs the pictures and the theme, and instantiates the templates under
 * one canvas. A test then hands Start a game made for this scene's presenter, and plays it with
 * clicks and taps on objects found by path or by board position. The scene owns the game and the
 * runner, while its raw pointers refer to objects in the runner's world. Resources and theme are
 * set as process-wide current values, so two scenes alive together would disturb each other.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/headless/TestDriver.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/board/UITile.h"
#include "gameplay/gameplay/GameplayUseCase.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/gameplay/BoardLayout.h"
#include "layouts/notifications/NoticeLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "model/PerlinNoiseConfigurationGenerator.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"
#include "support/TileTaps.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quillory::Testing {

using Korvanel::Games::Quillory::Layouts::BoardLayout;
using Korvanel::Games::Quillory::Layouts::NoticeLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::UseCases::Gameplay::Impl::GameplayUseCase;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::UIGameplayUseCasePresenter;
using Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl::UITile;
using Korvanel::Games::Quillory::UseCases::NotificationCenter::Impl::UINotificationCenterAlertPresenter;

// The board's template with the alerts above it on the platform scene's surface (with its
// Tab focus), on the headless runner, with the generated pictures; the game is played
// through the test driver.
class BoardScene {
public:
    explicit BoardScene(Engine::Vector2 screenPixels = { 1080.0F, 1920.0F },
        ThemeFactory::Themes theme = ThemeFactory::Themes::Classic)
        : runner(screenPixels)
    {
        StaticReset::QuilloryContext();
        // The pictures and the theme become current before the templates are instantiated, so
        // whatever the templates look up while being built finds this scene's values.
        previousResources = Engine::Resources::SetCurrent(&assets);
        ThemeGateway::SetCurrentTheme(theme);
        Engine::GameObject& surface = runner.GetWorld().CreateObject("Canvas");
        canvas = &surface.AddComponent<Engine::Canvas>();
        canvas->SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
        canvas->SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
        navigator = &surface.AddComponent<Engine::FocusNavigator>();
        screen = &Engine::Scene::Instantiate(BoardLayout::Template(), surface);
        presenter = screen->GetComponent<UIGameplayUseCasePresenter>();
        alerts = Engine::Scene::Instantiate(NoticeLayout::AlertTemplate(), surface)
                     .GetComponent<UINotificationCenterAlertPresenter>();
        // One frame brings the surface to the window's size, so the board has its final space
        // before a game is started.
        runner.RunFrames(1);
    }
    ~BoardScene()
    {
        // The game goes first, while the presenter it is wired to still lives in the runner's
        // world. The earlier resources come back before the member assets is destroyed, otherwise
        // the current pointer would be left dangling.
        Stop();
        Engine::Resources::SetCurrent(previousResources);
        StaticReset::QuilloryContext();
        StaticReset::ThemeGateway();
    }
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    // Wires and starts a game as its screen does.
    GameplayUseCase& Start(std::unique_ptr<GameplayUseCase> useCase, bool zoomed = true)
    {
        // Ending the earlier game first keeps the presenter from being registered twice when a
        // test starts several games in one scene. The new use case must not be null, as it is used
        // at once.
        Stop();
        game = std::move(useCase);
        game->RegisterForEvents();
        presenter->RegisterForEvents();
        // Both sides are registered before the game starts, so events raised during the start
        // already have their listeners. The returned reference holds until the next Start or Stop,
        // or the end of the scene.
        game->Start(zoomed);
        runner.RunFrames(1);
        return *game;
    }
    void Stop()
    {
        // Without a game there is nothing to undo, so Stop may be called repeatedly, and the
        // destructor can call it after a test already has.
        if (game == nullptr)
            return;
        presenter->UnregisterForEvents();
        game->UnregisterForEvents();
        game.reset();
    }

    [[nodiscard]] Engine::GameObject& Board() const { return *presenter->GetBoard(); }
    // An object of the board's template by its path from the template's root ("Undo",
    // "GameOverDialog/PlayAgain").
    [[nodiscard]] Engine::GameObject& Get(std::string_view path) const { return driver.Get(*screen, path); }
    bool Click(std::string_view path) { return driver.Click(*screen, path); }
    [[nodiscard]] bool Shown(std::string_view path) const { return Get(path).ActiveSelf(); }
    [[nodiscard]] bool Interactable(std::string_view control) const
    {
        // The path must name an object that carries a Button, because the component is used
        // without a check.
        return Get(control).GetComponent<Engine::Button>()->Interactable();
    }
    [[nodiscard]] static std::string TileName(const Korvanel::Games::Quillory::Model::Position& p)
    {
        return "Tile" + p.ToString();
    }
    // Taps the picture at `p` where it shows; true when its button took the tap.
    // Taps the tile where it shows (see TapWhereVisible).
    bool Tap(const Korvanel::Games::Quillory::Model::Position& p)
    {
        // A tile no longer on the board is not found by its name, and the tap then reports false
        // instead of failing.
        Engine::GameObject* tile = driver.Find(Board(), TileName(p));
        return tile != nullptr && Quillory::Testing::TapWhereVisible(driver, canvas->Object(), *tile);
    }
    // The drawing order of the board's live pictures, by name.
    [[nodiscard]] std::vector<std::string> DrawingOrder() const
    {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < Board().ChildCount(); ++i) {
            // The child list can still hold destroyed pictures, so they are skipped: children A, B
            // and C with B destroyed give A, C.
            if (!Board().Child(i).IsDestroyed())
                names.push_back(Board().Child(i).Name());
        }
        return names;
    }

    // Members are destroyed in reverse order, so the runner and its world go before the resources
    // and the platform they were built on.
    Engine::Testing::ScopedPlatform platform;
    Engine::Resources assets { QUILLORY_ASSETS_DIR };
    Engine::HeadlessRunner runner;
    Engine::TestDriver driver { runner };
    Engine::Canvas* canvas = nullptr;
    Engine::FocusNavigator* navigator = nullptr;
    Engine::GameObject* screen = nullptr;
    UIGameplayUseCasePresenter* presenter = nullptr;
    UINotificationCenterAlertPresenter* alerts = nullptr;
    std::unique_ptr<GameplayUseCase> game;

private:
    Engine::Resources* previousResources = nullptr;
};

} // namespace Quillory::Testing
