#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "engine/core/Component.h"
#include "engine/tasks/Routine.h"
#include "gameplay/dailychallenges/TodayChallengeEventArgs.h"

#include <string>
#include <string_view>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl {

// The day's challenges on the main menu: the date, a mark on each daily level done, level
// Four locked with a countdown until noon, the random level locked until all four are done
// (or for good once Four was done on any day), and the countdown to tomorrow's levels once
// today's are done. It keeps all of that true on every frame (so the noon and the midnight
// changes show at the next frame) and wakes the window at every second while it is shown,
// so a resting screen still counts down. Nothing is written on a frame where nothing
// changed.
class UIDailyChallengesUseCasePresenter : public Engine::Component {
public:
    static constexpr std::string_view DailyChallengesTitle = "Daily Challenges";
    // {0}: the time left until midnight.
    static constexpr std::string_view NewChallengesFormat = "New daily challenges available in {0}.";

    // A level button was pressed.
    [[nodiscard]] ::Base::Event<TodayChallengeEventArgs>& TodayButtonClicked() { return todayButtonClicked; }

    // Bound to the five level buttons in the screen layout.
    void HandleTodayButton1Clicked() { OnTodayButtonClicked(TodayChallengeEventArgs::ID::One); }
    void HandleTodayButton2Clicked() { OnTodayButtonClicked(TodayChallengeEventArgs::ID::Two); }
    void HandleTodayButton3Clicked() { OnTodayButtonClicked(TodayChallengeEventArgs::ID::Three); }
    void HandleTodayButton4Clicked() { OnTodayButtonClicked(TodayChallengeEventArgs::ID::Four); }
    void HandleRandomChallengeClicked() { OnTodayButtonClicked(TodayChallengeEventArgs::ID::Random); }

    // The screen elements, set in the screen layout. Each image and label is shown or hidden
    // with its object.
    void SetToday(Engine::Text* value) { today = value; }
    void SetChallenge1CompletedImage(Engine::Image* value) { completedImages[0] = value; }
    void SetChallenge2CompletedImage(Engine::Image* value) { completedImages[1] = value; }
    void SetChallenge3CompletedImage(Engine::Image* value) { completedImages[2] = value; }
    void SetChallenge4CompletedImage(Engine::Image* value) { completedImages[3] = value; }
    void SetButton4(Engine::Button* value) { button4 = value; }
    void SetButton4Image(Engine::Image* value) { button4Image = value; }
    void SetButton4Lock(Engine::Image* value) { button4Lock = value; }
    void SetButton4AvailableIn(Engine::Text* value) { button4AvailableIn = value; }
    void SetButton4Countdown(Engine::Text* value) { button4Countdown = value; }
    void SetButton4Number(Engine::Text* value) { button4Number = value; }
    void SetButtonRandom(Engine::Button* value) { buttonRandom = value; }
    void SetButtonRandomText(Engine::Text* value) { buttonRandomText = value; }
    void SetButtonRandomLock(Engine::Image* value) { buttonRandomLock = value; }
    void SetDailyChallenges(Engine::Text* value) { dailyChallenges = value; }

    // A time left as hours, minutes and seconds of two digits at least: "07:05:09".
    [[nodiscard]] static std::string FormatTimeLeft(::Base::TimeSpan span);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void OnTodayButtonClicked(TodayChallengeEventArgs::ID mode);
    void UpdateButtons(::Base::DateTime now);
    void UpdateUI(::Base::DateTime now);
    // Sleeps until the local clock's next whole second while a countdown shows, else until
    // its next whole minute (noon and midnight are whole minutes, and a clock set anew is
    // caught up with soon), over and over: a window with nothing moving would not draw
    // another frame.
    Engine::Routine WakeWithTheClock();
    // The long date of the local day, made again only when the day changes.
    const std::string& LongDate(::Base::DateTime now);

    ::Base::Event<TodayChallengeEventArgs> todayButtonClicked;

    Engine::Text* today = nullptr;
    Engine::Image* completedImages[4] {};
    Engine::Button* button4 = nullptr;
    Engine::Image* button4Image = nullptr;
    Engine::Image* button4Lock = nullptr;
    Engine::Text* button4AvailableIn = nullptr;
    Engine::Text* button4Countdown = nullptr;
    Engine::Text* button4Number = nullptr;
    Engine::Button* buttonRandom = nullptr;
    Engine::Text* buttonRandomText = nullptr;
    Engine::Image* buttonRandomLock = nullptr;
    Engine::Text* dailyChallenges = nullptr;

    ::Base::DateTime longDateDay;
    std::string longDate;
};

} // namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl
