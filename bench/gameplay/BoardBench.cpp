// The board of a 144-tile level on the SDL backend's software renderer (SDL's offscreen
// driver, 1280 by 720): building its objects (deal and pictures), a tap that takes a pair
// (handled and drawn), a frame of the pair's exit animation, and an idle frame, with the
// heap allocations per frame beside the times. Run with SDL_VIDEODRIVER=offscreen.

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/SdlRunner.h"
#include "engine/text/FontFiles.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/board/UITile.h"
#include "gameplay/gameplay/GameplayUseCase.h"
#include "gameplay/themes/ThemeGateway.h"
#include "layouts/gameplay/BoardLayout.h"
#include "layouts/platform/PlatformSceneLayout.h"
#include "layouts/BoardScene.h"
#include "support/CountingAllocator.h"
#include "support/PlayLines.h"
#include "support/ScopedPlatform.h"
#include "support/StaticReset.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

using namespace Engine;
using namespace Korvanel::Games::Quillory::Model;
using Korvanel::Games::Quillory::Layouts::BoardLayout;
using Korvanel::Games::Quillory::Layouts::PlatformSceneLayout;
using Korvanel::Games::Quillory::UseCases::Gameplay::API::Data;
using Korvanel::Games::Quillory::UseCases::Gameplay::Impl::GameplayUseCase;
using namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl;

namespace {

// The size is shared by the screen, the window and the conversion of taps to window coordinates,
// so these stay in step.
constexpr int Width = 1280;
constexpr int Height = 720;

// The level the benchmarks play: a random level's data, dealt so that the dealt order
// clears it.
const Data Level(3, 144, 11, 6);

// A window with the board's template, as a gameplay screen has it.
struct Table {
    Testing::ScopedPlatform platform;
    TextLayout text { FontFiles::Find(QUILLORY_ASSETS_DIR) };
    // Keeps the layout that was current before, so that the destructor can put it back. It must
    // follow `text`, as members are initialised in the order they are declared.
    TextLayout* previousText = TextLayout::SetCurrent(&text);
    Resources assets { QUILLORY_ASSETS_DIR };
    Resources* previousAssets = Resources::SetCurrent(&assets);
    World world;
    std::unique_ptr<SdlBackend> backend;
    // Declared after the world and the backend it is built on, so it is destroyed before both.
    std::unique_ptr<SdlRunner> runner;
    Canvas* canvas = nullptr;
    UIGameplayUseCasePresenter* presenter = nullptr;
    std::unique_ptr<GameplayUseCase> game;

    // Sets up the shared context, theme and screen size first, then the backend, the world that
    // uses it and the canvas. The board comes last, because its template is instantiated under the
    // canvas object. The single frame at the end runs before any game exists, so its cost stays
    // out of the timed loops.
    Table()
    {
        // The final 0 keeps a driver already chosen in the environment. This has to come before
        // the backend is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Quillory::Testing::StaticReset::QuilloryContext();
        ThemeGateway::SetCurrentTheme(ThemeFactory::Themes::Classic);
        platform.screen.SetSize(Width, Height);
        SdlBackend::Settings settings;
        settings.width = Width;
        settings.height = Height;
        settings.text = &text;
        settings.screen = &platform.screen;
        backend = std::make_unique<SdlBackend>(settings);
        world.SetBackend(backend.get());
        runner = std::make_unique<SdlRunner>(world, *backend);
        GameObject& surface = world.CreateObject("Canvas");
        canvas = &surface.AddComponent<Canvas>();
        canvas->SetReferenceResolution({ PlatformSceneLayout::ReferenceWidth, PlatformSceneLayout::ReferenceHeight });
        canvas->SetMatchWidthOrHeight(PlatformSceneLayout::MatchWidthOrHeight);
        presenter = Scene::Instantiate(BoardLayout::Template(), surface).GetComponent<UIGameplayUseCasePresenter>();
        runner->RunFixedFrames(1);
    }
    // Ends any running game while the presenter, assets and text layout are still in place, and
    // only then restores the previous globals.
    ~Table()
    {
        Stop();
        Resources::SetCurrent(previousAssets);
        TextLayout::SetCurrent(previousText);
        Quillory::Testing::StaticReset::QuilloryContext();
    }

    // A new game of the level whose deal is complete, its board drawn.
    void Deal()
    {
        // The loop below replaces `game` directly, so a game still running has to be unregistered
        // first.
        Stop();
        // Not every deal comes out complete, so games are built until one does. Events are
        // registered only after the loop, which means a discarded game has nothing to unregister.
        do
            game = std::make_unique<GameplayUseCase>(Level, nullptr, *presenter);
        while (!game->Tanzor().CurrentArrangement().WasDealtComplete());
        game->RegisterForEvents();
        presenter->RegisterForEvents();
        game->Start(true);
    }
    // Does nothing without a game, so it can be called repeatedly, and the destructor need not
    // know whether a benchmark has already stopped its own. The game is released last because it
    // is still needed to unregister its events.
    void Stop()
    {
        if (game == nullptr)
            return;
        presenter->SetCompleted();
        presenter->UnregisterForEvents();
        game->UnregisterForEvents();
        game.reset();
    }
    // The press and release of a tap at the middle of the picture at `p`, for the next frame.
    void QueueTap(const Position& p)
    {
        const RectTransform& t = presenter->TileAt(p)->Object().Transform();
        const Vector2 pixel = canvas->CanvasToScreen(t.LocalToWorld().Apply(t.LocalRect().Center()));
        for (const Uint32 type : { SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP }) {
            SDL_Event e {};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = static_cast<Sint32>(pixel.x);
            // Canvas pixels count up from the bottom and SDL's count down from the top: with a
            // height of 720, a pixel y of 200 becomes 520.
            e.button.y = static_cast<Sint32>(static_cast<float>(Height) - pixel.y);
            SDL_PushEvent(&e);
        }
    }
    void Tap(const Position& p)
    {
        QueueTap(p);
        runner->RunFixedFrames(1);
    }
    void Frame() { runner->RunFixedFrames(1); }
    // Runs frames until no picture is leaving, then one more, so at least one frame passes even
    // when nothing was moving.
    void Settle()
    {
        while (presenter->LeavingCount() > 0)
            Frame();
        Frame();
    }
};

// Times constructing and starting a game, without a frame to draw it. Unlike Deal, it accepts the
// first deal whether complete or not, and registers no events.
void BuildBoard(benchmark::State& state)
{
    Table table;
    std::size_t tiles = 0;
    for (auto _ : state) {
        table.game = std::make_unique<GameplayUseCase>(Level, nullptr, *table.presenter);
        table.game->Start(true);
        // Read before Stop tells the presenter that the game is completed. The counter reports the
        // value from the last iteration.
        tiles = table.presenter->TileCount();
        state.PauseTiming();
        table.Stop();
        table.Frame();
        state.ResumeTiming();
    }
    state.counters["tiles"] = static_cast<double>(tiles);
}

// Times only the presenter's Draw call. One game stays alive throughout, so the arrangement
// reference remains valid while the board is completed and drawn again.
void DrawBoard(benchmark::State& state)
{
    Table table;
    table.Deal();
    const Arrangement& a = table.game->Tanzor().CurrentArrangement();
    for (auto _ : state) {
        // The 11 and 6 repeat the last two arguments of `Level` and have to change with them.
        table.presenter->Draw(a, 11, 6, true);
        state.PauseTiming();
        table.presenter->SetCompleted();
        table.Frame();
        state.ResumeTiming();
    }
}

// Times the one frame that handles the second tap of a pair and draws the result. The first tap,
// the exit animation and the undo all run with the clock paused.
void MatchingTap(benchmark::State& state)
{
    Table table;
    table.Deal();
    table.Frame();
    // The first pair in dealt order can be taken from the full board, and the undo in each
    // iteration makes the same pair available again.
    const auto pair = Quillory::Testing::DealtOrder(table.game->Tanzor().CurrentArrangement()).front();
    for (auto _ : state) {
        state.PauseTiming();
        table.Tap(pair.first);
        table.QueueTap(pair.second);
        state.ResumeTiming();
        table.Frame();
        state.PauseTiming();
        table.Settle();
        // Without the undo the pair would be gone in the next iteration. The frames after it let
        // the restored board be drawn off the clock.
        table.game->Tanzor().Undo();
        table.Settle();
        state.ResumeTiming();
    }
}

// The same tap on the headless backend: what handling it costs without drawing.
void MatchingTapHandled(benchmark::State& state)
{
    Quillory::Testing::BoardScene scene({ static_cast<float>(Width), static_cast<float>(Height) });
    std::unique_ptr<GameplayUseCase> game;
    do
        game = std::make_unique<GameplayUseCase>(Level, nullptr, *scene.presenter);
    while (!game->Tanzor().CurrentArrangement().WasDealtComplete());
    // The scene takes ownership of the game, so only this reference is used from here on.
    GameplayUseCase& played = scene.Start(std::move(game));
    const auto pair = Quillory::Testing::DealtOrder(played.Tanzor().CurrentArrangement()).front();
    for (auto _ : state) {
        state.PauseTiming();
        scene.Tap(pair.first);
        state.ResumeTiming();
        scene.Tap(pair.second);
        state.PauseTiming();
        // Lets the time of a match pass before the undo, so each iteration starts from a board at
        // rest.
        scene.runner.RunFor(UIGameplayUseCasePresenter::MatchSeconds);
        played.Tanzor().Undo();
        scene.runner.RunFrames(1);
        state.ResumeTiming();
    }
}

// Times single frames while a matched pair is leaving. One animation spans many iterations, and a
// new one is started off the clock whenever the last has ended.
void AnimationFrame(benchmark::State& state)
{
    Table table;
    table.Deal();
    table.Frame();
    const auto pair = Quillory::Testing::DealtOrder(table.game->Tanzor().CurrentArrangement()).front();
    std::size_t allocations = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        // Also true on the first iteration, so Undo is then called before this benchmark has
        // tapped anything.
        if (table.presenter->LeavingCount() == 0) {
            state.PauseTiming();
            table.game->Tanzor().Undo();
            table.Settle();
            table.Tap(pair.first);
            table.Tap(pair.second);
            state.ResumeTiming();
        }
        // Counted around the frame alone, which keeps the allocations of the undo and the taps out
        // of the figure. For example, 30 allocations over 10 frames are reported as 3.
        const std::size_t before = Support::CountingAllocator::Count();
        table.Frame();
        allocations += Support::CountingAllocator::Count() - before;
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

// Times frames of a dealt board that nobody touches, as a baseline for the animation frame.
void IdleFrame(benchmark::State& state)
{
    Table table;
    table.Deal();
    // These frames run before the first count is taken, so allocations made while the new board is
    // first drawn are not charged to the idle frames.
    for (int n = 0; n < 5; ++n)
        table.Frame();
    const std::size_t before = Support::CountingAllocator::Count();
    for (auto _ : state)
        table.Frame();
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(Support::CountingAllocator::Count() - before) / static_cast<double>(state.iterations()));
}

} // namespace

// Each benchmark runs five times and reports only the aggregates, such as mean, median and
// standard deviation, so one noisy run stands out less.
BENCHMARK(BuildBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(DrawBoard)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MatchingTap)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(MatchingTapHandled)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(AnimationFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(IdleFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
