// Switching from the main menu to the gameplay screen of the random level in the game's
// platform scene on the headless runner (1280 by 720, the Classic theme loaded): the Today
// edge is followed as the level button's click follows it, then the rest of that frame
// runs, then the next frame, in which the new screen starts and lays out its board. The
// whole must fit one 16 ms frame. With the argument 0 each iteration goes back to the menu
// untimed; with 1 each starts a fresh game at the menu (untimed), so that every switch is
// the run's first. The random level draws one of 23 boards, 14 of them of 144 tiles (the
// day's levels have fewer at this size); the frames' times are those of the 144-tile ones.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/headless/HeadlessRunner.h"
#include "engine/platform/Resources.h"
#include "gameplay/board/UITile.h"
#include "gameplay/context/QuilloryContext.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "scenes/gameplay/GameplayScene.h"
#include "scenes/graph/SceneGraph.h"
#include "scenes/mainmenu/MainMenuScene.h"
#include "scenes/tutorial/TutorialUseCase.h"
#include "support/ManualClock.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

using namespace Korvanel::Games::Quillory;
using Base::DateTime;
using Context::QuilloryContext;
using Scenes::GameplayScene;
using Scenes::MainMenuScene;
using Scenes::SceneGraph;
using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;
using UseCases::Gameplay::ScreenUI::Impl::ThemeGateway;

namespace {

void ResetStatics()
{
    Quillory::Testing::StaticReset::QuilloryContext();
    Quillory::Testing::StaticReset::MainMenuScene();
    Quillory::Testing::StaticReset::ThemeGateway();
    Quillory::Testing::StaticReset::ThemePictures();
}

double Milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// The platform scene at the main menu, its pictures loaded.
struct Game {
    Engine::HeadlessRunner runner;
    SceneGraph* graph = nullptr;

    Game()
    {
        runner.Backend().SetScreenSize({ 1280.0F, 720.0F });
        Layouts::PlatformSceneLayout::Screens screens;
        screens.first = SceneGraph::FirstScreen::MainMenu;
        Engine::Scene::Instantiate(Layouts::PlatformSceneLayout::Template(std::move(screens)), runner.GetWorld().Root());
        // Long enough for the menu's and the theme's pictures to arrive.
        runner.RunFrames(120);
        graph = Engine::Scene::FindObjectOfType<SceneGraph>();
    }
    ~Game()
    {
        Engine::Scene::DestroyImmediate(runner.GetWorld().Root().Child(0));
    }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
};

void MainMenuToGameplay(benchmark::State& state)
{
    ResetStatics();
    Engine::Testing::ScopedPlatform platform;
    // In the afternoon, when all four of the day's levels are open.
    Engine::ManualClock clock { DateTime(2026, 12, 23, 20, 0, 0, DateTime::Kind::Utc), "America/New_York" };
    Engine::Resources resources { QUILLORY_ASSETS_DIR };
    Engine::Resources* previousResources = Engine::Resources::SetCurrent(&resources);
    resources.SetPictureSizeLimit(1280, 720);
    platform.prefs.SetInt(std::string(UseCases::Tutorial::Impl::TutorialUseCase::IsCompletedKey), 1);
    platform.prefs.SetInt(std::string(MainMenuScene::IntroductionShowedKey), 1);
    ThemeGateway::SetCurrentTheme(ThemeFactory::Themes::Classic);
    const bool fresh = state.range(0) != 0;
    double made = 0.0;
    double laidOut = 0.0;
    int full = 0;
    auto game = std::make_unique<Game>();
    for (auto _ : state) {
        state.PauseTiming();
        if (fresh) {
            // The old graph goes first: going, it clears the edges a new one has set.
            game.reset();
            game = std::make_unique<Game>();
        }
        QuilloryContext::SetCurrentGameMode(QuilloryContext::GameMode::Random);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game->graph->HandleSceneCompleted(MainMenuScene::Today);
        game->runner.RunFrames(1);
        const auto between = std::chrono::steady_clock::now();
        game->runner.RunFrames(1);
        const auto end = std::chrono::steady_clock::now();
        state.PauseTiming();
        if (Engine::Scene::FindObjectsOfType<UseCases::Gameplay::ScreenUI::Impl::UITile>().size() == 144) {
            made += Milliseconds(between - start);
            laidOut += Milliseconds(end - between);
            ++full;
        }
        game->graph->HandleSceneCompleted(GameplayScene::MainMenu);
        game->runner.RunFrames(2);
        state.ResumeTiming();
    }
    game.reset();
    const double n = full > 0 ? full : 1.0;
    state.counters["made_frame_ms"] = made / n;
    state.counters["laid_out_frame_ms"] = laidOut / n;
    state.counters["boards_of_144"] = full;
    Engine::Resources::SetCurrent(previousResources);
    ResetStatics();
}

} // namespace

BENCHMARK(MainMenuToGameplay)->Arg(0)->Unit(benchmark::kMillisecond);
// A fresh game costs far more than the switch, so a fixed count of them.
BENCHMARK(MainMenuToGameplay)->Arg(1)->Iterations(30)->Unit(benchmark::kMillisecond);
