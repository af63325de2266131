/*
 * Builds one level, connects its parts and turns the game's events into sound, stars and a change
 * of screen. Awake makes the use cases, so it has to come before RegisterForEvents, which wires
 * them, and before Start, which sets them going. Without a board or a canvas gameplayUseCase stays
 * null, and registration, Start and the H key then do nothing of their own; a missing menu or
 * sound presenter only drops its own part. The handlers that end the level all finish in Follow,
 * which gives the screen up to the scene graph.
 */
#include "scenes/gameplay/GameplayScene.h"

#include "base/Delegate.h"
#include "base/Random.h"
#include "common/device/DeviceHelper.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Canvas.h"
#include "gameplay/audio/IAudioUseCaseInputPort.h"
#include "gameplay/audio/UIAudioUseCasePresenter.h"
#include "gameplay/autohint/AutoHintIntervalsInSecondsFactory.h"
#include "gameplay/deadend/DeadEndWarningUseCase.h"
#include "gameplay/deadend/PreferencesDeadEndWarningGateway.h"
#include "gameplay/autohint/AutoHintUseCase.h"
#include "gameplay/autohint/PreferencesAutoHintGateway.h"
#include "gameplay/board/UIGameplayUseCasePresenter.h"
#include "gameplay/context/QuilloryContext.h"
#include "gameplay/gameplay/GameplayUseCase.h"
#include "gameplay/menu/UIGameplayMenuPresenter.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "gameplay/themes/ThemeFactory.h"
#include "model/LevelDataCalculator.h"
#include "scenes/gameplay/GameplayAudioUseCase.h"
#include "scenes/gameplay/GameplayNotificationsUseCase.h"

namespace Korvanel::Games::Quillory::Scenes {

namespace {

using Base::Bind;
using Context::QuilloryContext;
using Model::LevelDataCalculator;
using Mode = QuilloryContext::GameMode;
using UseCases::AutoHint::Impl::AutoHintIntervalsInSecondsFactory;
using UseCases::AutoHint::Impl::AutoHintUseCase;
using UseCases::AutoHint::Impl::PreferencesAutoHintGateway;
using UseCases::DeadEnd::Impl::DeadEndWarningUseCase;
using UseCases::DeadEnd::Impl::PreferencesDeadEndWarningGateway;
using UseCases::Gameplay::API::Data;
using UseCases::Gameplay::API::GameOverEventArgs;
using UseCases::Gameplay::ScreenUI::Impl::ThemeFactory;

// The calculator knows the modes by their numbers, which are also their hours in the seed.
static_assert(static_cast<std::int32_t>(Mode::One) == LevelDataCalculator::Modes::One);
static_assert(static_cast<std::int32_t>(Mode::Two) == LevelDataCalculator::Modes::Two);
static_assert(static_cast<std::int32_t>(Mode::Three) == LevelDataCalculator::Modes::Three);
static_assert(static_cast<std::int32_t>(Mode::Four) == LevelDataCalculator::Modes::Four);
static_assert(static_cast<std::int32_t>(Mode::Random) == LevelDataCalculator::Modes::Random);

} // namespace

// Both are defined here because the header only forward-declares the types behind its unique_ptr
// members, and destroying those needs the complete types included above.
GameplayScene::GameplayScene() = default;
GameplayScene::~GameplayScene() = default;

void GameplayScene::Awake()
{
    MakeUseCases();
}

// Order matters: the board presenter is needed for the game, and the game for the hints and the
// dead-end warning. Each missing presenter is logged and the rest is still made, so a screen
// without sound or alerts does not fail here.
void GameplayScene::MakeUseCases()
{
    // A replaced screen is out of the lookups already, so these are this screen's own.
    auto* alerts = Engine::Scene::FindObjectOfType<AlertPresenter>();
    audioUseCasePresenter = Engine::Scene::FindObjectOfType<UIAudioUseCasePresenter>();
    gameplayPresenter = Engine::Scene::FindObjectOfType<BoardPresenter>();
    gameplayMenuPresenter = Engine::Scene::FindObjectOfType<UIGameplayMenuPresenter>();

    if (gameplayPresenter == nullptr)
        Engine::Log::Error("The gameplay screen has no board to play on");
    else
        MakeGameplayUseCase(alerts, *gameplayPresenter);
    // With a game, both helpers below are made as well, which is why later code tests only
    // gameplayUseCase before using them.
    if (gameplayUseCase != nullptr) {
        // Both helpers point into the game without owning it. The header declares them after
        // gameplayUseCase, and members are destroyed in reverse order, so they go before the game
        // they refer to. Keep that order when moving the fields.
        autoHintUseCase = std::make_unique<AutoHintUseCase>(AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(true),
            &gameplayUseCase->Tanzor(), std::make_unique<PreferencesAutoHintGateway>());
        deadEndWarningUseCase = std::make_unique<DeadEndWarningUseCase>(
            gameplayUseCase.get(), alerts, std::make_unique<PreferencesDeadEndWarningGateway>());
    }
    // Borrowed from the context, not owned: this screen only registers and unregisters it.
    audioUseCase = &QuilloryContext::Audio();
    if (alerts != nullptr)
        gameplayNotificationsUseCase = std::make_unique<GameplayNotificationsUseCase>(alerts);
    else
        Engine::Log::Error("The gameplay screen has no alerts to show its notices");
    if (audioUseCasePresenter != nullptr)
        gameplayAudioUseCase = std::make_unique<GameplayAudioUseCase>(audioUseCasePresenter);
    else
        Engine::Log::Error("The gameplay screen has no sound");
}

// Fills levelData and gameplayUseCase together, or leaves both empty when there is no canvas to
// measure.
void GameplayScene::MakeGameplayUseCase(AlertPresenter* alerts, BoardPresenter& board)
{
    const auto* surface = Engine::Scene::FindObjectOfType<Engine::Canvas>();
    if (surface == nullptr) {
        Engine::Log::Error("The gameplay screen has no root UI surface to fit its board to");
        return;
    }
    const auto mode = static_cast<std::int32_t>(QuilloryContext::CurrentGameMode());
    // Only the random mode draws a number. The daily modes pass 0, so nothing random enters their
    // calculation from here, and their level depends on the mode, the date, the surface size and
    // the device kind.
    const std::int32_t draw = mode == LevelDataCalculator::Modes::Random
        ? Base::Random::Unpredictable().Next(0, LevelDataCalculator::RandomSeedCount)
        : 0;
    const Engine::Vector2 size = surface->Size();
    const Model::LevelData data = LevelDataCalculator::Calculate(mode, Engine::Clock::Today(), static_cast<double>(size.x),
        static_cast<double>(size.y), Common::Device::DeviceHelper::IsTablet(), draw);
    // Must be filled before the next line dereferences it. It is also declared before the game in
    // the header, so it outlives the game on destruction.
    levelData.emplace(data.Seed, data.NumberOfTiles, data.Width, data.Height);
    gameplayUseCase = std::make_unique<UseCases::Gameplay::Impl::GameplayUseCase>(*levelData, alerts, board);
}

void GameplayScene::RegisterForEvents()
{
    // Past this check the board presenter, the hints, the dead-end warning and the shared audio
    // use case are all set, so only the menu still needs a null test.
    if (gameplayUseCase == nullptr)
        return;
    gameplayUseCase->RegisterForEvents();
    gameplayPresenter->RegisterForEvents();
    autoHintUseCase->RegisterForEvents();
    // The menu gets a plain pointer to an object this screen owns; UnregisterForEvents takes it
    // back by setting null.
    if (gameplayMenuPresenter != nullptr)
        gameplayMenuPresenter->SetAutoHintUseCase(autoHintUseCase.get());
    deadEndWarningUseCase->RegisterForEvents();
    if (gameplayMenuPresenter != nullptr)
        gameplayMenuPresenter->SetDeadEndWarningUseCase(deadEndWarningUseCase.get());
    audioUseCase->RegisterForEvents();
    if (gameplayMenuPresenter != nullptr)
        gameplayMenuPresenter->SetAudioUseCase(audioUseCase);
    // Each handler added here needs its matching removal in UnregisterForEvents, with the same
    // method and object. One left behind would keep a pointer to this screen in the event.
    gameplayUseCase->Completing() += Bind<&GameplayScene::HandleCompleting>(this);
    gameplayUseCase->Completed() += Bind<&GameplayScene::HandleCompleted>(this);
    gameplayUseCase->Overing() += Bind<&GameplayScene::HandleOvering>(this);
    gameplayUseCase->GameOver() += Bind<&GameplayScene::HandleGameOver>(this);
    gameplayUseCase->Selected() += Bind<&GameplayScene::HandleSelected>(this);
    gameplayUseCase->Matched() += Bind<&GameplayScene::HandleMatched>(this);
    gameplayUseCase->MainMenuButtonClicked() += Bind<&GameplayScene::HandleMainMenuButtonClicked>(this);
}

// Mirrors RegisterForEvents, guard included, so a screen that never had a game has nothing to
// undo.
void GameplayScene::UnregisterForEvents()
{
    if (gameplayUseCase == nullptr)
        return;
    gameplayUseCase->UnregisterForEvents();
    gameplayPresenter->UnregisterForEvents();
    autoHintUseCase->UnregisterForEvents();
    // Clears the menu's pointer so that it cannot reach the hints after this screen has destroyed
    // them; the other two setters below do the same for their use cases.
    if (gameplayMenuPresenter != nullptr)
        gameplayMenuPresenter->SetAutoHintUseCase(nullptr);
    deadEndWarningUseCase->UnregisterForEvents();
    if (gameplayMenuPresenter != nullptr)
        gameplayMenuPresenter->SetDeadEndWarningUseCase(nullptr);
    audioUseCase->UnregisterForEvents();
    if (gameplayMenuPresenter != nullptr)
        gameplayMenuPresenter->SetAudioUseCase(nullptr);
    gameplayUseCase->Completing() -= Bind<&GameplayScene::HandleCompleting>(this);
    gameplayUseCase->Completed() -= Bind<&GameplayScene::HandleCompleted>(this);
    gameplayUseCase->Overing() -= Bind<&GameplayScene::HandleOvering>(this);
    gameplayUseCase->GameOver() -= Bind<&GameplayScene::HandleGameOver>(this);
    gameplayUseCase->Selected() -= Bind<&GameplayScene::HandleSelected>(this);
    gameplayUseCase->Matched() -= Bind<&GameplayScene::HandleMatched>(this);
    gameplayUseCase->MainMenuButtonClicked() -= Bind<&GameplayScene::HandleMainMenuButtonClicked>(this);
}

void GameplayScene::Start()
{
    SceneBase::Start();
    if (gameplayUseCase == nullptr)
        return;
    // Fetched once, so the sound, the notice and the menu all work from the same theme.
    const auto theme = ThemeFactory::GetCurrent();
    // The game starts before the hints and the dead-end warning, which both work on it and are
    // started last.
    gameplayUseCase->Start(true);
    if (gameplayAudioUseCase != nullptr)
        gameplayAudioUseCase->Start(theme);
    if (gameplayNotificationsUseCase != nullptr)
        gameplayNotificationsUseCase->Start(theme);
    if (gameplayMenuPresenter != nullptr)
        gameplayMenuPresenter->HandleTheme(theme);
    autoHintUseCase->Start();
    deadEndWarningUseCase->Start();
}

void GameplayScene::Update()
{
    SceneBase::Update();
    if (!Engine::Input::GetKeyDown(Engine::KeyCode::H) || gameplayUseCase == nullptr)
        return;
    // Through the session, as the automatic hints go: the screen shows it the same way, and
    // the next match or undo clears it the same way.
    Model::TanzorSolitaire& session = gameplayUseCase->Tanzor();
    // A press while no hint is available is dropped, not kept for later.
    if (session.IsHintAvailable())
        session.Hint();
}

// Only the sound is dealt with here; the stars and the change of screen belong to HandleCompleted.
void GameplayScene::HandleCompleting(const void*, const Base::EventArgs&)
{
    if (gameplayAudioUseCase != nullptr)
        gameplayAudioUseCase->HandleGameCompleted();
}

void GameplayScene::HandleCompleted(const void*, const Base::EventArgs&)
{
    // The helpers are stopped and the stars recorded before Follow, because Follow makes the graph
    // destroy this screen. Anything that uses its members has to stay above that call.
    autoHintUseCase->Stop();
    deadEndWarningUseCase->Stop();
    SetStars();
    Follow(Completed);
}

void GameplayScene::HandleOvering(const void*, const Base::EventArgs&)
{
    if (gameplayAudioUseCase != nullptr)
        gameplayAudioUseCase->HandleGameOver();
}

void GameplayScene::HandleGameOver(const void*, const GameOverEventArgs& e)
{
    autoHintUseCase->Stop();
    deadEndWarningUseCase->Stop();
    // Replay needs the explicit PlayAgain option; every other option leads to the main menu.
    Follow(e.Option == GameOverEventArgs::Options::PlayAgain ? PlayAgain : MainMenu);
}

void GameplayScene::HandleSelected(const void*, const Base::EventArgs&)
{
    if (gameplayAudioUseCase != nullptr)
        gameplayAudioUseCase->HandleTileSelected();
}

void GameplayScene::HandleMatched(const void*, const Base::EventArgs&)
{
    if (gameplayAudioUseCase != nullptr)
        gameplayAudioUseCase->HandleTilesMatched();
}

void GameplayScene::HandleMainMenuButtonClicked(const void*, const Base::EventArgs&)
{
    // A player who leaves gets neither the Completing nor the Overing handling from this method,
    // so the gameplay sound is left here, before the screen is given up.
    if (gameplayAudioUseCase != nullptr)
        gameplayAudioUseCase->HandleExitToMainMenu();
    autoHintUseCase->Stop();
    deadEndWarningUseCase->Stop();
    Follow(MainMenu);
}

// Gives a completed level three stars however it was played; there is no partial score.
void GameplayScene::SetStars()
{
    auto& gateway = QuilloryContext::DailyChallengesGateway();
    // The mode is read again, not kept from Awake, so it must not change while a level is on
    // screen, or the stars would go to a different level from the one played.
    switch (QuilloryContext::CurrentGameMode()) {
    case Mode::One:
        gateway.SetCasualLevelStars(3);
        break;
    case Mode::Two:
        gateway.SetNormalLevelStars(3);
        break;
    case Mode::Three:
        gateway.SetChallengingLevelStars(3);
        break;
    case Mode::Four:
        // Done once, it opens the random level for good.
        gateway.SetExtraLevelStars(3);
        gateway.SetRandomLevelStars(3);
        break;
    // A random level records nothing on completion; its stars are written by the case above.
    case Mode::Random:
        break;
    }
}

// Without a scene graph nothing happens and the screen stays. With one, the screen is being torn
// down when this returns, so callers do nothing after it.
void GameplayScene::Follow(const Edge& edge)
{
    if (ISceneGraph* graph = FindSceneGraph())
        graph->HandleSceneCompleted(edge);
}

} // namespace Korvanel::Games::Quillory::Scenes
