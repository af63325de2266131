/*
 * Keeps the daily challenges on the main menu in step with the clock and the stored stars. Update
 * takes one time, lets the gateway reset for that date, then has UpdateButtons set the date label,
 * the done marks and the random level, and UpdateUI the noon lock and the title or midnight
 * countdown. Both read the gateway afresh, so a new day shows without any event. WakeWithTheClock
 * changes nothing itself; it sleeps from one clock boundary to the next so that frames, and with
 * them Update, keep coming.
 */
#include "scenes/mainmenu/UIDailyChallengesUseCasePresenter.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Clock.h"
#include "engine/tasks/WaitForSeconds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/context/QuilloryContext.h"

#include <array>
#include <cstdio>

namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl {

namespace {

using Base::DateTime;
using Base::TimeSpan;
using Context::QuilloryContext;

constexpr Engine::Color Locked { 0.5F, 0.5F, 0.5F, 1.0F };
constexpr Engine::Color Open { 1.0F, 1.0F, 1.0F, 1.0F };

// Room for the longest text made per frame ("New daily challenges available in 23:59:59.")
// without touching the heap.
using Line = std::array<char, 64>;

// The view points into out, so it holds only until out is written again or goes away; 2 h 44 min
// 30 s gives "02:44:30".
std::string_view TimeLeft(TimeSpan span, Line& out)
{
    const int written = std::snprintf(out.data(), out.size(), "%02d:%02d:%02d", static_cast<int>(span.Hours()),
        static_cast<int>(span.Minutes()), static_cast<int>(span.Seconds()));
    return { out.data(), static_cast<std::size_t>(written) };
}

// Switches the element's whole object, not just the component; an element left unset is skipped.
void Show(Engine::Component* element, bool shown)
{
    if (element != nullptr)
        element->Object().SetActive(shown);
}

// Writes only a changed text: a label parses what it is given, and most frames change
// nothing.
void SetText(Engine::Text* label, std::string_view text)
{
    if (label != nullptr && label->GetText() != text)
        label->SetText(std::string(text));
}

} // namespace

std::string UIDailyChallengesUseCasePresenter::FormatTimeLeft(TimeSpan span)
{
    Line line {};
    return std::string(TimeLeft(span, line));
}

void UIDailyChallengesUseCasePresenter::Awake()
{
    const DateTime now = Engine::Clock::Now();
    UpdateButtons(now);
    UpdateUI(now);
}

void UIDailyChallengesUseCasePresenter::OnEnable()
{
    StartRoutine(WakeWithTheClock());
}

void UIDailyChallengesUseCasePresenter::Update()
{
    // One reading of the clock for the whole frame, so the reset, the marks and the
    // countdowns agree.
    const DateTime now = Engine::Clock::Now();
    // Comes before both updates, which would otherwise draw yesterday's stars for a frame after
    // midnight.
    DailyChallengesGateway::ResetIfNeeded(now.Date());
    UpdateButtons(now);
    UpdateUI(now);
}

void UIDailyChallengesUseCasePresenter::OnTodayButtonClicked(TodayChallengeEventArgs::ID mode)
{
    todayButtonClicked.Raise(this, TodayChallengeEventArgs(mode));
}

void UIDailyChallengesUseCasePresenter::UpdateButtons(DateTime now)
{
    const DailyChallengesGateway& gateway = QuilloryContext::DailyChallengesGateway();
    // Once the day's levels are done UpdateUI clears the date; deciding it here as well
    // keeps the label from being written twice a frame.
    SetText(today, gateway.IsLevelsCompleted() ? std::string_view() : std::string_view(LongDate(now)));

    const std::int32_t stars[] = { gateway.GetCasualLevelStars(), gateway.GetNormalLevelStars(),
        gateway.GetChallengingLevelStars(), gateway.GetExtraLevelStars() };
    for (std::size_t n = 0; n < 4; ++n)
        Show(completedImages[n], stars[n] > 0);

    // Stars already won on the random level keep it open even while the day's levels are not all
    // done.
    const bool randomOpen = gateway.IsLevelsCompleted() || gateway.GetRandomLevelStars() > 0;
    if (buttonRandom != nullptr)
        buttonRandom->SetInteractable(randomOpen);
    Show(buttonRandomText, randomOpen);
    Show(buttonRandomLock, !randomOpen);
}

void UIDailyChallengesUseCasePresenter::UpdateUI(DateTime now)
{
    Line line {};
    // Noon of the current day: at 09:15:30 the countdown shows 02:44:30.
    const DateTime noon = now.Date().AddHours(12);
    const bool beforeNoon = now.Hour() < 12;
    if (button4 != nullptr)
        button4->SetInteractable(!beforeNoon);
    if (button4Image != nullptr)
        button4Image->SetColor(beforeNoon ? Locked : Open);
    Show(button4Lock, beforeNoon);
    Show(button4AvailableIn, beforeNoon);
    Show(button4Countdown, beforeNoon);
    SetText(button4Countdown, beforeNoon ? TimeLeft(noon - now, line) : std::string_view());
    Show(button4Number, !beforeNoon);

    // The midnight that ends the current day: at 21:30:00 there are 02:30:00 left.
    const DateTime midnight = now.Date().AddHours(24);
    if (!QuilloryContext::DailyChallengesGateway().IsLevelsCompleted()) {
        SetText(dailyChallenges, DailyChallengesTitle);
        return;
    }
    SetText(today, {});
    Line message {};
    const std::string_view left = TimeLeft(midnight - now, line);
    // Puts the time in place of the three characters {0}, which the format must contain. They
    // start at index 34 of 38, so 34 characters, eight for the time and the closing full stop make
    // 43, within the 64 of a Line.
    const std::size_t at = NewChallengesFormat.find("{0}");
    const int written = std::snprintf(message.data(), message.size(), "%.*s%.*s%.*s", static_cast<int>(at),
        NewChallengesFormat.data(), static_cast<int>(left.size()), left.data(),
        static_cast<int>(NewChallengesFormat.size() - at - 3), NewChallengesFormat.data() + at + 3);
    SetText(dailyChallenges, std::string_view(message.data(), static_cast<std::size_t>(written)));
}

Engine::Routine UIDailyChallengesUseCasePresenter::WakeWithTheClock()
{
    for (;;) {
        const DateTime now = Engine::Clock::Now();
        const bool countdown = now.Hour() < 12 || QuilloryContext::DailyChallengesGateway().IsLevelsCompleted();
        const std::int64_t step = countdown ? TimeSpan::TicksPerSecond : TimeSpan::TicksPerMinute;
        // The part of the step already gone. At 09:15:30.25 with a countdown the wait is 0.75 s,
        // at 14:20:45 without one it is 15 s; exactly on a boundary it is a whole step, so the
        // loop does not spin.
        const TimeSpan into(now.Ticks() % step);
        co_await Engine::WaitForSeconds(static_cast<float>(TimeSpan(step).TotalSeconds() - into.TotalSeconds()));
    }
}

const std::string& UIDailyChallengesUseCasePresenter::LongDate(DateTime now)
{
    const DateTime day = now.Date();
    // The empty text marks the first call, before longDateDay has been set.
    if (longDate.empty() || day != longDateDay) {
        longDateDay = day;
        longDate = day.ToLongDateString();
    }
    return longDate;
}

} // namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl
