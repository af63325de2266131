/*
 * Runs the hint timer against a real game session on a headless world and checks at which second
 * each hint is shown or cleared. The clock moves in quarter-second frames, and the timer's first
 * step falls one frame after Start, so its whole seconds land on 1.25, 2.25 and so on. Matches,
 * undos and switching on put its count back to zero, but the steps stay on that grid. Tests that
 * need the times use a helper that joins platform, runner, session and timer and logs each hint
 * event.
 */
#include "gameplay/autohint/AutoHintIntervalsInSecondsFactory.h"
#include "gameplay/autohint/AutoHintUseCase.h"
#include "gameplay/autohint/PreferencesAutoHintGateway.h"

#include "base/Exceptions.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessRunner.h"
#include "model/TanzorSolitaire.h"
#include "support/BoardFixtures.h"
#include "support/ScopedPlatform.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Korvanel::Games::Quillory::Model;
using namespace Korvanel::Games::Quillory::UseCases::AutoHint::Impl;
using Quillory::Testing::BoardOf;

namespace {

// A quarter of a second adds up exactly, so a hint's time can be compared as it is.
constexpr float Step = 0.25F;

// Four tiles in a row, A B B A: the two ends match, then the middle pair; two matches
// clear it.
Arrangement OpenRow()
{
    // The middle tiles are held in by their neighbours, so at first only the outer two can be
    // matched; taking them frees the middle pair.
    return BoardOf({ { { 0, 0, 0 }, 3 }, { { 2, 0, 0 }, 8 }, { { 4, 0, 0 }, 8 }, { { 6, 0, 0 }, 3 } });
}

// p must hold a tile on the board as it stands now, since the result of the lookup is dereferenced
// unchecked.
TilePtr At(TanzorSolitaire& game, Position p)
{
    return *game.CurrentArrangement().Mapping().find(p);
}

// Needs a row whose outer tiles are equal and still there. On the open row it leaves the middle
// pair, so a hint can still be found afterwards.
void MatchEnds(TanzorSolitaire& game)
{
    game.Select(At(game, { 0, 0, 0 }));
    game.Select(At(game, { 6, 0, 0 }));
}

// One game on a headless world with its automatic hints, and the times (seconds after
// Start) at which a hint was shown; a cleared hint is recorded as a negative time.
class Game {
public:
    // Members are built in declaration order: the session before the timer that takes its address,
    // and shown and started before the subscription whose lambda uses them.
    explicit Game(Arrangement board, std::span<const std::int32_t> intervals,
        std::unique_ptr<IAutoHintGateway> gateway = nullptr)
        : session(std::move(board))
        , hints(intervals, &session, std::move(gateway))
        , token(session.Hinted().Subscribe([this](const void*, const MatchEventArgs& e) {
            // An event that comes before Start is measured from zero, the initial value of
            // started.
            const double at = Engine::Time::ScaledTime() - started;
            shown.push_back(e.Match != nullptr ? at : -at);
        }))
    {
        session.Start();
        hints.RegisterForEvents();
    }
    // Runs before the members go, so the timer lets go of the session's events while both still
    // exist.
    ~Game() { hints.UnregisterForEvents(); }

    void Start()
    {
        // The origin is taken before the timer starts, so the times in shown and in RunUntil count
        // from the same moment.
        started = Engine::Time::ScaledTime();
        hints.Start();
    }
    // Seconds since Start.
    [[nodiscard]] double Now() const { return Engine::Time::ScaledTime() - started; }
    // Takes a point in time, not a length: after RunUntil(21.0), RunUntil(30.0) runs nine seconds
    // more. The point must not lie before Now.
    void RunUntil(double seconds) { runner.RunFor(static_cast<float>(seconds - Now())); }

    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner { Step };
    TanzorSolitaire session;
    AutoHintUseCase hints;
    std::vector<double> shown;

private:
    double started = 0.0;
    Base::Subscription token;
};

const auto Tutorial = AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(false);
const auto Regular = AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(true);

// The first step comes one frame after Start and only waits; each later step a second on.
constexpr double FirstFrame = Step;

} // namespace

TEST(AutoHintIntervalsInSecondsFactory, HandsOutTheSameTwoTables)
{
    EXPECT_EQ(std::vector<std::int32_t>(Tutorial.begin(), Tutorial.end()), (std::vector<std::int32_t> { 5, 10, 15, 20 }));
    EXPECT_EQ(std::vector<std::int32_t>(Regular.begin(), Regular.end()), (std::vector<std::int32_t> { 20 }));
    // Equal data pointers show that repeated calls hand out a view of one array, not a fresh copy.
    EXPECT_EQ(AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(false).data(), Tutorial.data());
    EXPECT_EQ(AutoHintIntervalsInSecondsFactory::MakeAutoHintIntervalsInSeconds(true).data(), Regular.data());
}

TEST(AutoHintUseCase, TutorialTableQuickensThenRepeatsItsLastInterval)
{
    Game game(OpenRow(), Tutorial);
    game.Start();
    game.RunUntil(4.0);
    EXPECT_TRUE(game.shown.empty()) << "nothing before the first interval, nor on the first step";
    game.RunUntil(100.0);
    // Each hint comes one interval after the last: the first at 5, then 10, 15 and 20 later, after
    // which 20 repeats.
    const std::vector<double> expected { FirstFrame + 5, FirstFrame + 15, FirstFrame + 30, FirstFrame + 50,
        FirstFrame + 70, FirstFrame + 90 };
    EXPECT_EQ(game.shown, expected);
    // Index 3 is the last of the four entries, and the index stays there.
    EXPECT_EQ(game.hints.CurrentIntervalInSecondsIndex(), 3U);
    ASSERT_NE(game.session.CurrentHint(), nullptr);
}

TEST(AutoHintUseCase, MatchesAndUndosRestartTheCountAndClearTheHint)
{
    Game game(OpenRow(), Regular);
    game.Start();
    game.RunUntil(21.0);
    ASSERT_EQ(game.shown, (std::vector<double> { FirstFrame + 20 }));

    // A move half way through the next interval restarts the count from there.
    game.RunUntil(30.0);
    // The step at 30.25 counts 1, so the twentieth falls at 49.25, a little under 20 seconds after
    // the match. Without the restart the hint would come at 40.25.
    MatchEnds(game.session);
    EXPECT_EQ(game.session.CurrentHint(), nullptr);
    EXPECT_EQ(game.shown.back(), -30.0) << "the hint on show is cleared at the match";
    EXPECT_EQ(game.hints.ElapsedTime(), 0);
    game.RunUntil(49.0);
    EXPECT_EQ(game.shown.size(), 2U) << "no hint 20 s after the last one, as a match came between";
    game.RunUntil(51.0);
    EXPECT_EQ(game.shown.size(), 3U);
    EXPECT_GT(game.shown.back(), 49.0);

    game.RunUntil(60.0);
    // The undo at 60 adds a clearing entry, and the count from zero reaches 20 at 79.25.
    game.session.Undo();
    EXPECT_EQ(game.session.CurrentHint(), nullptr);
    EXPECT_EQ(game.hints.ElapsedTime(), 0);
    game.RunUntil(79.0);
    EXPECT_EQ(game.shown.size(), 4U) << "only the clearing at the undo";
    game.RunUntil(81.0);
    EXPECT_EQ(game.shown.size(), 5U);
    EXPECT_GT(game.shown.back(), 79.0);

    // Selecting is not a move.
    game.session.Select(At(game.session, { 0, 0, 0 }));
    // The next hint is due at 99.25. The total grows by that one entry, so selecting did not clear
    // the hint on show, which would have added another.
    game.RunUntil(101.5);
    EXPECT_EQ(game.shown.size(), 6U);
}

TEST(AutoHintUseCase, AMatchMovesOnToTheNextInterval)
{
    Game game(OpenRow(), Tutorial);
    game.Start();
    game.RunUntil(6.0); // first hint at 5, interval now 10
    MatchEnds(game.session); // interval now 15, count from 6
    EXPECT_EQ(game.hints.CurrentIntervalInSecondsIndex(), 2U);
    game.RunUntil(20.0);
    EXPECT_EQ(game.shown.size(), 2U) << "the hint and its clearing";
    game.RunUntil(20.5);
    // The step at 6.25 counts 1, so the fifteenth is at 20.25.
    ASSERT_EQ(game.shown.size(), 3U);
    EXPECT_EQ(game.shown.back(), 20.25) << "15 steps after the match";
}

TEST(AutoHintUseCase, AnIdleGameSleepsUntilTheHintIsDue)
{
    // The window loop sleeps for as long as the world's earliest wait: one wake per hint,
    // not one per second counted.
    Game game(OpenRow(), Regular);
    Engine::World& world = game.runner.GetWorld();
    game.Start();
    // One frame lets the timer take its first step, which asks for the whole 20 seconds in a
    // single wait.
    game.runner.RunFrames(1);
    EXPECT_FALSE(world.NeedsNextFrame());
    EXPECT_EQ(world.SecondsUntilNextWait(), 20.0);

    game.RunUntil(30.0);
    ASSERT_EQ(game.shown.size(), 1U);
    // The hint came at 20.25, so the next is due at 40.25, which is 10.25 seconds away.
    EXPECT_EQ(world.SecondsUntilNextWait(), FirstFrame + 40 - 30.0) << "the next hint, on the same grid";

    // The tick waited for 40.25; the match at 30 starts the count again, due at 49.25.
    MatchEnds(game.session);
    // A frame has to pass for the timer to replace its wait. Now is then 30.25, and 49.25 is 19
    // seconds off.
    game.runner.RunFrames(1);
    EXPECT_FALSE(world.NeedsNextFrame());
    EXPECT_EQ(world.SecondsUntilNextWait(), FirstFrame + 49 - game.Now());

    game.hints.Stop();
    game.runner.RunFrames(1);
    EXPECT_EQ(world.SecondsUntilNextWait(), std::numeric_limits<double>::infinity()) << "stopped, nothing to wake for";
}

TEST(AutoHintUseCase, SwitchedOffItKeepsCountingButAsksForNothing)
{
    Game game(OpenRow(), Regular);
    std::vector<std::string> changes;
    (void)game.hints.PropertyChanged().Subscribe(
        [&changes](const void*, const Base::PropertyChangedEventArgs& e) { changes.push_back(e.PropertyName); });
    game.hints.SetEnabled(false);
    game.Start();
    game.RunUntil(45.5);
    EXPECT_TRUE(game.shown.empty());
    // The count reaches 20 at 20.25 and 40.25 and goes back to zero each time, which leaves the
    // five steps from 41.25 to 45.25.
    EXPECT_EQ(game.hints.ElapsedTime(), 5) << "the count resets at every interval all the same";
    EXPECT_EQ(game.hints.CurrentIntervalInSecondsIndex(), 0U);

    game.hints.SetEnabled(true);
    game.hints.SetEnabled(true);
    // Three calls but two announcements: the second true changes nothing.
    EXPECT_EQ(changes, (std::vector<std::string> { "Enabled", "Enabled" }));
    EXPECT_EQ(game.hints.ElapsedTime(), 0);
    // Without the restart at 45.5 a hint would come at 60.25. With it, the step at 46.25 counts 1
    // and the twentieth is at 65.25.
    game.RunUntil(65.0);
    EXPECT_TRUE(game.shown.empty()) << "turning it on restarts the count";
    game.RunUntil(66.0);
    EXPECT_EQ(game.shown.size(), 1U);

    // Switching off takes the hint on show away.
    game.hints.SetEnabled(false);
    EXPECT_EQ(game.session.CurrentHint(), nullptr);
    EXPECT_EQ(game.shown.size(), 2U);
}

TEST(AutoHintUseCase, GamesThatCannotGoOnGetNoHint)
{
    struct Case {
        const char* name;
        Arrangement board;
        bool clear;
    };
    std::vector<Case> cases;
    // Only the ends can be picked, and 3 and 8 do not match, so this game is over before the first
    // move although both pairs are on the board.
    cases.push_back({ "blocked", BoardOf({ { { 0, 0, 0 }, 3 }, { { 2, 0, 0 }, 3 }, { { 4, 0, 0 }, 8 }, { { 6, 0, 0 }, 8 } }), false });
    cases.push_back({ "completed", OpenRow(), true });
    // Not const, because the board is moved out into the game.
    for (Case& c : cases) {
        Game game(std::move(c.board), Regular);
        if (c.clear) {
            MatchEnds(game.session);
            game.session.Select(At(game.session, { 2, 0, 0 }));
            game.session.Select(At(game.session, { 4, 0, 0 }));
            ASSERT_TRUE(game.session.IsCompleted()) << c.name;
        } else {
            ASSERT_TRUE(game.session.IsOver()) << c.name;
        }
        // Drops whatever the moves above recorded, so only events from Start on are judged.
        game.shown.clear();
        game.Start();
        game.RunUntil(65.5);
        EXPECT_TRUE(game.shown.empty()) << c.name;
        // Resets at 20.25, 40.25 and 60.25 leave five steps by 65.5.
        EXPECT_EQ(game.hints.ElapsedTime(), 5) << c.name << ": still counting";
    }
}

TEST(AutoHintUseCase, StopHaltsTheTickAndStartCarriesOn)
{
    Game game(OpenRow(), Regular);
    game.hints.Stop(); // before any Start: nothing to stop
    game.Start();
    game.RunUntil(12.5);
    game.hints.Stop();
    const std::int32_t counted = game.hints.ElapsedTime();
    // The steps from 1.25 to 12.25 make 12.
    EXPECT_EQ(counted, 12);
    game.RunUntil(60.0);
    EXPECT_TRUE(game.shown.empty());
    EXPECT_EQ(game.hints.ElapsedTime(), counted);

    game.hints.Start();
    game.hints.Start(); // twice is once
    // Starting again costs one frame for the waiting step, then the 8 seconds left of the 20 are
    // counted. A second tick from the doubled Start would count twice as fast and show the hint
    // early.
    game.RunUntil(60.0 + FirstFrame + 8 - Step);
    EXPECT_TRUE(game.shown.empty());
    game.RunUntil(60.0 + FirstFrame + 8);
    EXPECT_EQ(game.shown.size(), 1U) << "the count went on from " << counted;
}

TEST(AutoHintUseCase, DroppedWhileTickingItLeavesTheSessionAlone)
{
    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner(Step);
    TanzorSolitaire session(OpenRow());
    session.Start();
    int hinted = 0;
    (void)session.Hinted().Subscribe([&hinted](const void*, const MatchEventArgs&) { ++hinted; });
    {
        // Lives in an inner block so that it dies with its tick pending and without a Stop, while
        // session and runner live on.
        AutoHintUseCase hints(Regular, &session, nullptr);
        hints.RegisterForEvents();
        hints.Start();
        runner.RunFor(10.0F);
        hints.UnregisterForEvents();
    }
    // This goes past 20.25, when the hint would have been due.
    runner.RunFor(30.0F);
    EXPECT_EQ(hinted, 0);
}

TEST(AutoHintUseCase, RequiresASessionAndIntervals)
{
    Engine::HeadlessRunner runner;
    TanzorSolitaire session(OpenRow());
    try {
        AutoHintUseCase hints(Regular, nullptr, nullptr);
        FAIL() << "built without a session";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_NE(std::string(e.what()).find("mahjong"), std::string::npos) << e.what();
    }
    // An empty span counts as a missing argument and gives the same exception type as a null
    // session.
    EXPECT_THROW(AutoHintUseCase hints(std::span<const std::int32_t> {}, &session, nullptr), Base::ArgumentNullException);
    EXPECT_TRUE(AutoHintUseCase(Regular, &session, nullptr).Enabled()) << "in memory, starting on";
}

TEST(AutoHintUseCase, TheStoredSwitchSurvivesARestartAndStartsOn)
{
    Engine::Testing::ScopedPlatform platform;
    Engine::HeadlessRunner runner;
    TanzorSolitaire session(OpenRow());
    // Builds a fresh use case for each call, so the answer comes from the store and not from an
    // earlier object's memory.
    const auto stored = [&] {
        return AutoHintUseCase(Regular, &session, std::make_unique<PreferencesAutoHintGateway>()).Enabled();
    };
    EXPECT_TRUE(stored()) << "nothing stored yet";
    EXPECT_FALSE(platform.prefs.HasKey(PreferencesAutoHintGateway::EnabledKey)) << "reading stores nothing";
    {
        AutoHintUseCase hints(Regular, &session, std::make_unique<PreferencesAutoHintGateway>());
        hints.SetEnabled(false);
    }
    // The fallback of 7 tells a stored 0 from a missing key.
    EXPECT_EQ(platform.prefs.GetInt(PreferencesAutoHintGateway::EnabledKey, 7), 0);
    EXPECT_FALSE(stored());
    {
        // Pressed twice: as it was.
        AutoHintUseCase hints(Regular, &session, std::make_unique<PreferencesAutoHintGateway>());
        // From the stored off this goes on and then off again, so the store must follow both
        // changes.
        hints.SetEnabled(!hints.Enabled());
        hints.SetEnabled(!hints.Enabled());
    }
    EXPECT_FALSE(stored());
    {
        AutoHintUseCase hints(Regular, &session, std::make_unique<PreferencesAutoHintGateway>());
        hints.SetEnabled(true);
    }
    EXPECT_TRUE(stored());
    EXPECT_EQ(platform.prefs.GetInt(PreferencesAutoHintGateway::EnabledKey, 7), 1);
}
