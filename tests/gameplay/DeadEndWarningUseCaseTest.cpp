// The dead-end warning on a game played by taps: the alert and its undo with the switch
// on, nothing at all with it off, one solver slice per frame at most, and the stored switch.

#include "gameplay/deadend/DeadEndWarningUseCase.h"
#include "gameplay/deadend/PreferencesDeadEndWarningGateway.h"

#include "engine/headless/HeadlessRunner.h"
#include "gameplay/gameplay/GameplayUseCase.h"
#include "gameplay/gameplay/IGameplayUseCaseOutputPort.h"
#include "gameplay/notifications/UINotificationCenterAlertPresenter.h"
#include "support/BoardFixtures.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;
using namespace Korvanel::Games::Quillory::UseCases;
using DeadEnd::Impl::DeadEndWarningUseCase;
using DeadEnd::Impl::PreferencesDeadEndWarningGateway;
using Gameplay::Impl::GameplayUseCase;
using NotificationCenter::Impl::UINotificationCenterAlertPresenter;
using Quillory::Testing::BoardOf;

namespace {

// A board that only lets the player tap tiles.
class TappableBoard final : public Gameplay::API::IGameplayUseCaseOutputPort {
public:
    void RegisterForEvents() override { }
    void UnregisterForEvents() override { }
    void Draw(const Arrangement& a, int, int, bool) override { drawn = &a; }
    void SetSelection(const TilePtr&) override { }
    void SetHint(const MatchPtr&) override { }
    void SetUndoAvailable(bool) override { }
    void SetCompleted() override { }
    void HandleUndo(const MatchPtr&, const TilePtr&, const TilePtr&) override { }
    void HandleMatch(const MatchPtr&) override { }
    void HandleMainMenuButtonClicked() override { }
    void ShowGameOver(std::function<void()>, std::function<void()>) override { }
    void ShowGameCompleted(std::function<void()>) override { }
    Base::Event<Base::EventArgs>& MenuButtonClicked() override { return menu; }
    Base::Event<Base::EventArgs>& UndoButtonClicked() override { return undo; }
    Base::Event<Gameplay::API::TileButtonClickedEventArgs>& TileButtonClicked() override { return tile; }

    void Tap(const Position& p)
    {
        tile.Raise(this, Gameplay::API::TileButtonClickedEventArgs(*drawn->Mapping().find(p)));
    }

private:
    const Arrangement* drawn = nullptr;
    Base::Event<Base::EventArgs> menu;
    Base::Event<Base::EventArgs> undo;
    Base::Event<Gameplay::API::TileButtonClickedEventArgs> tile;
};

// Keeps what it is asked to show; the test answers the alert by running its completion.
class RecordingAlerts final : public UINotificationCenterAlertPresenter {
public:
    struct Shown {
        std::string title;
        std::string message;
        float durationInSeconds;
        std::optional<std::string> dismissButtonTitle;
        std::function<void()> onCompletion;
    };

    void Show(std::string title, std::string message, float, float durationInSeconds,
        std::optional<std::string> dismissButtonTitle, std::function<void()>, std::function<void()> onCompletion) override
    {
        shown.push_back({ std::move(title), std::move(message), durationInSeconds, std::move(dismissButtonTitle),
            std::move(onCompletion) });
    }

    std::vector<Shown> shown;
};

constexpr int A = 0;
constexpr int B = 1;

// Four of A and a pair of B, all apart; two of the A lie one on the other at the right.
// Taking the two loose A leaves the B pair free and the stacked A for ever: a dead end
// that still has a move. Taking a loose A with the top of the stack clears it.
Arrangement Trap()
{
    return BoardOf({ { Position(0, 0, 0), A }, { Position(4, 0, 0), A }, { Position(8, 0, 0), B },
        { Position(12, 0, 0), B }, { Position(16, 0, 0), A }, { Position(16, 0, 1), A } });
}

class DeadEndWarningTest : public ::testing::Test {
protected:
    DeadEndWarningTest()
    {
        game.RegisterForEvents();
        game.Start(false);
    }
    ~DeadEndWarningTest() override
    {
        if (warning != nullptr)
            warning->UnregisterForEvents();
        game.UnregisterForEvents();
    }

    void Warn(bool on)
    {
        warning = std::make_unique<DeadEndWarningUseCase>(&game, &alerts, std::make_unique<PreferencesDeadEndWarningGateway>());
        warning->SetEnabled(on);
        warning->RegisterForEvents();
        warning->Start();
    }
    void TakeLooseAs()
    {
        board.Tap(Position(0, 0, 0));
        board.Tap(Position(4, 0, 0));
    }

    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner;
    TappableBoard board;
    GameplayUseCase game { Trap(), 10, 2, board };
    RecordingAlerts alerts;
    std::unique_ptr<DeadEndWarningUseCase> warning;
};

} // namespace

TEST_F(DeadEndWarningTest, ADeadEndBringsUpTheAlertWithinFramesAndItsUndoTakesThePairBack)
{
    Warn(true);
    runner.RunFrames(3);
    EXPECT_TRUE(alerts.shown.empty()) << "the board as dealt can be cleared";
    EXPECT_FALSE(warning->IsSearching());

    TakeLooseAs();
    ASSERT_EQ(game.Tanzor().CurrentArrangement().Mapping().size(), 4U);
    EXPECT_TRUE(game.Tanzor().IsHintAvailable()) << "a dead end with a move left, not a game over";
    EXPECT_TRUE(alerts.shown.empty()) << "not on the match's own frame";
    runner.RunFrames(3);
    ASSERT_EQ(alerts.shown.size(), 1U);
    EXPECT_EQ(alerts.shown[0].title, "No way out");
    EXPECT_EQ(alerts.shown[0].message, "This board can no longer be cleared.");
    EXPECT_EQ(alerts.shown[0].durationInSeconds, 0.0F) << "stays until answered";
    EXPECT_EQ(alerts.shown[0].dismissButtonTitle, std::optional<std::string>("Undo"));

    alerts.shown[0].onCompletion();
    EXPECT_EQ(game.Tanzor().CurrentArrangement().Mapping().size(), 6U);
    runner.RunFrames(3);
    EXPECT_EQ(alerts.shown.size(), 1U) << "the position after the undo can be cleared";
}

TEST_F(DeadEndWarningTest, AnAlertAnsweredAfterTheBoardMovedOnUndoesNothing)
{
    Warn(true);
    TakeLooseAs();
    runner.RunFrames(3);
    ASSERT_EQ(alerts.shown.size(), 1U);
    game.Tanzor().Undo();
    alerts.shown[0].onCompletion();
    EXPECT_EQ(game.Tanzor().CurrentArrangement().Mapping().size(), 6U) << "one undo, not two";
    EXPECT_FALSE(game.Tanzor().IsUndoAvailable());
}

TEST_F(DeadEndWarningTest, WithTheSwitchOffNothingSearchesAndNothingIsShown)
{
    Warn(false);
    TakeLooseAs();
    EXPECT_FALSE(warning->IsSearching());
    runner.RunFrames(5);
    EXPECT_EQ(warning->SliceCount(), 0U);
    EXPECT_TRUE(alerts.shown.empty());

    // Turned on in the dead end, it looks at the board as it stands; off again, it drops it.
    warning->SetEnabled(true);
    warning->SetEnabled(false);
    runner.RunFrames(3);
    EXPECT_EQ(warning->SliceCount(), 0U);
    EXPECT_TRUE(alerts.shown.empty());
}

TEST_F(DeadEndWarningTest, NoFrameRunsMoreThanOneSlice)
{
    Warn(true);
    TakeLooseAs();
    std::uint64_t before = warning->SliceCount();
    for (int frame = 0; frame < 5; ++frame) {
        runner.RunFrames(1);
        EXPECT_LE(warning->SliceCount() - before, 1U) << "frame " << frame;
        before = warning->SliceCount();
    }
    EXPECT_GE(warning->SliceCount(), 1U);
}

TEST_F(DeadEndWarningTest, TheSwitchIsStoredAndStartsOff)
{
    EXPECT_FALSE(PreferencesDeadEndWarningGateway().LoadEnabledValue()) << "never stored: off";
    DeadEndWarningUseCase first(&game, &alerts, std::make_unique<PreferencesDeadEndWarningGateway>());
    EXPECT_FALSE(first.Enabled());
    first.SetEnabled(true);
    EXPECT_TRUE(DeadEndWarningUseCase(&game, &alerts, std::make_unique<PreferencesDeadEndWarningGateway>()).Enabled());
    first.SetEnabled(false);
    EXPECT_FALSE(PreferencesDeadEndWarningGateway().LoadEnabledValue());
    EXPECT_FALSE(DeadEndWarningUseCase(&game, &alerts, nullptr).Enabled()) << "in memory: off";
}
