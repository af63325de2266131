/*
 * Connects the tour's services to its one screen. Awake finds the presenters and builds the use
 * cases, OnEnable subscribes the handlers, Start fills the labels, and after that events drive the
 * changes. A click on Play goes to the round, whose Readied and Ended events come back here to
 * update the labels, the records, the saved summary and the rating prompt. A null context marks a
 * scene that could not be set up; Start, Update, OnEnable and OnDisable then do nothing.
 */
#include "examples/framework-tour/TourScene.h"

#include "base/Delegate.h"
#include "common/app/ContactInfo.h"
#include "common/rating/UIAskUserRatingOrFeedbackPresenter.h"
#include "common/utils/MD5Helper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clock.h"
#include "examples/framework-tour/TourAudio.h"
#include "examples/framework-tour/TourClips.h"
#include "examples/framework-tour/TourContext.h"
#include "examples/framework-tour/TourCrossPromotionAdGroupPresenter.h"
#include "examples/framework-tour/TourMusic.h"
#include "examples/framework-tour/UITourPresenter.h"
#include "examples/framework-tour/UIWhatIsNewPresenter.h"

#include <cctype>
#include <cstdio>
#include <exception>

namespace Korvanel::Examples::FrameworkTour {

using Label = UITourPresenter::Label;
using RatingPresenter = Common::UI::Presenters::AskUserRatingOrFeedback::Impl::UIAskUserRatingOrFeedbackPresenter;

namespace {

constexpr float MusicFadeSeconds = 1.5F;

} // namespace

bool TourScene::IsLandscape() const
{
    // Before Awake, or after it failed, there is no context to ask, and the answer is landscape.
    return context == nullptr || context->Landscape();
}

void TourScene::OnBackButtonPressed()
{
    Engine::Application::Current().Quit();
}

void TourScene::OnMenuButtonPressed()
{
    // Needs a context; Update makes this call only after checking for one.
    TourMusic& music = context->Music();
    music.SetAudioEnabled(!music.AudioEnabled(), true);
}

void TourScene::Awake()
{
    // The cast gives null when the scene runs under another kind of context, which the check below
    // treats like a missing screen.
    context = dynamic_cast<TourContext*>(GameContext());
    presenter = Object().GetComponentInChildren<UITourPresenter>();
    news = Engine::Scene::FindObjectOfType<UIWhatIsNewPresenter>();
    ratingDialog = Engine::Scene::FindObjectOfType<RatingPresenter>();
    banners = Engine::Scene::FindObjectOfType<TourCrossPromotionAdGroupPresenter>();
    if (context == nullptr || presenter == nullptr || news == nullptr || ratingDialog == nullptr || banners == nullptr) {
        Engine::Log::Error("TourScene: the tour's context or one of its screens is missing");
        // The other lifecycle methods test the context alone, so clearing it keeps them away from
        // the use cases that are not built on this path.
        context = nullptr;
        return;
    }
    Common::App::IApplication& app = context->Application();
    round = std::make_unique<ReactionRound>(&context->FrameEventsManager());
    // The dialog is handed over as the use case's output port, so the null check above has to come
    // first; the same goes for the banners and the news below.
    rating = std::make_unique<TourRatingUseCase>(&app,
        Common::App::ContactInfo(app.ContactEmailAddress(), Format("feedback.subject", { app.ApplicationName(), app.Version() }),
            std::nullopt),
        &context->Analytics(), ratingDialog);
    crossPromotion = std::make_unique<TourCrossPromotionUseCase>(&context->LocaleHelper(), &context->AppSettings(), banners);
    whatIsNew = std::make_unique<Common::UseCases::WhatIsNew::Impl::WhatIsNewUseCase>(&context->CurrentInstallation(), news);
    idle = std::make_unique<Common::Watchdog::Impl::WatchdogTimer>(&context->FrameEventsManager());
    // The limit is 20,000 ms, so 20 seconds; Start kicks the timer once and each click on Play
    // kicks it again.
    idle->SetTimeIntervalInMilliseconds(IdleHintMilliseconds);
    idle->SetTimeout([this] { presenter->Show(Label::Hint, Text("hint.idle")); });
}

void TourScene::Start()
{
    if (context == nullptr)
        return;
    presenter->Show(Label::Title, "<b>" + context->Application().ApplicationName() + "</b>");
    // The Show methods read the services and the use cases directly, so they may run only after
    // the check above; ShowRecords, for one, asks the rating use case for the number of rounds.
    ShowFacts();
    ShowClock();
    ShowRecords();
    ShowSettings();
    ShowLastRound();
    presenter->Show(Label::Status, Text("status.idle"));
    presenter->Show(Label::Play, "<b>" + Text("play") + "</b>");
    presenter->Show(Label::Hint, "");
    context->Analytics().LogScreen("FrameworkTour");
    whatIsNew->Show(context->Application().Version());
    crossPromotion->Start();
    context->Music().Play(TourClips::Instance()->Music(), MusicFadeSeconds, {});
    idle->Kick();
}

void TourScene::Update()
{
    if (context == nullptr)
        return;
    // The back key wins when both went down in one frame.
    if (Engine::Input::GetKeyDown(Engine::KeyCode::Escape))
        OnBackButtonPressed();
    else if (Engine::Input::GetKeyDown(Engine::KeyCode::Menu))
        OnMenuButtonPressed();
}

void TourScene::OnEnable()
{
    // Awake must have run by now: the registration uses the round and the use cases without
    // checking them.
    if (context != nullptr)
        RegisterForEvents();
}

void TourScene::OnDisable()
{
    // Tests the same condition as OnEnable, so that handlers are taken off only where they could
    // have been added.
    if (context != nullptr)
        UnregisterForEvents();
}

void TourScene::RegisterForEvents()
{
    // Each subscription made here has its counterpart in UnregisterForEvents. Add new ones in both
    // places, since a handler left behind would still point to this scene after it is gone.
    presenter->PlayClicked() += Base::Bind<&TourScene::HandlePlayClicked>(this);
    round->Readied() += Base::Bind<&TourScene::HandleRoundReadied>(this);
    round->Ended() += Base::Bind<&TourScene::HandleRoundEnded>(this);
    auto& records = context->Leaderboard();
    // The three record events share one handler because ShowRecords redraws all the records
    // together.
    records.HighestScoreChanged() += Base::Bind<&TourScene::HandleRecordChanged>(this);
    records.TotalScoreChanged() += Base::Bind<&TourScene::HandleRecordChanged>(this);
    records.LowestTimeChanged() += Base::Bind<&TourScene::HandleRecordChanged>(this);
    context->Cron().MinuteChanged() += Base::Bind<&TourScene::HandleMinuteChanged>(this);
    // A new day goes to the minute handler as well, which reads the current time afresh and so
    // needs nothing from the event.
    context->Cron().DayChanged() += Base::Bind<&TourScene::HandleMinuteChanged>(this);
    context->AppSettings().SettingsUpdated() += Base::Bind<&TourScene::HandleSettingsUpdated>(this);
    whatIsNew->Shown() += Base::Bind<&TourScene::HandleWhatIsNewShown>(this);
    whatIsNew->RegisterForEvents();
    crossPromotion->RegisterForEvents();
    rating->RegisterForEvents();
}

void TourScene::UnregisterForEvents()
{
    // Undoes RegisterForEvents in reverse order. Binding the same method to the same object again
    // names the handler to remove.
    rating->UnregisterForEvents();
    crossPromotion->UnregisterForEvents();
    whatIsNew->UnregisterForEvents();
    whatIsNew->Shown() -= Base::Bind<&TourScene::HandleWhatIsNewShown>(this);
    context->AppSettings().SettingsUpdated() -= Base::Bind<&TourScene::HandleSettingsUpdated>(this);
    context->Cron().DayChanged() -= Base::Bind<&TourScene::HandleMinuteChanged>(this);
    context->Cron().MinuteChanged() -= Base::Bind<&TourScene::HandleMinuteChanged>(this);
    auto& records = context->Leaderboard();
    records.LowestTimeChanged() -= Base::Bind<&TourScene::HandleRecordChanged>(this);
    records.TotalScoreChanged() -= Base::Bind<&TourScene::HandleRecordChanged>(this);
    records.HighestScoreChanged() -= Base::Bind<&TourScene::HandleRecordChanged>(this);
    round->Ended() -= Base::Bind<&TourScene::HandleRoundEnded>(this);
    round->Readied() -= Base::Bind<&TourScene::HandleRoundReadied>(this);
    presenter->PlayClicked() -= Base::Bind<&TourScene::HandlePlayClicked>(this);
}

void TourScene::HandlePlayClicked(const void*, const Base::EventArgs&)
{
    idle->Kick();
    presenter->Show(Label::Hint, "");
    context->Sounds().PlayButtonClick();
    // The state is read after the tap, so only a tap that leaves the round waiting changes the
    // labels here. The other outcomes are shown by the Readied and Ended handlers.
    round->Tap();
    if (round->GetState() == ReactionRound::State::Waiting) {
        presenter->Show(Label::Status, Text("status.waiting"));
        presenter->Show(Label::Play, Text("wait"));
    }
}

void TourScene::HandleRoundReadied(const void*, const Base::EventArgs&)
{
    presenter->Show(Label::Status, "<b>" + Text("status.ready") + "</b>");
    presenter->Show(Label::Play, "<b>" + Text("tap") + "</b>");
}

void TourScene::HandleRoundEnded(const void*, const RoundEndedEventArgs& e)
{
    presenter->Show(Label::Play, "<b>" + Text("play") + "</b>");
    // A round ended too soon leaves no trace beyond the status text: no score or time is reported,
    // the round is not counted or saved, and no prompt follows.
    if (e.TooSoon) {
        presenter->Show(Label::Status, Text("status.early"));
        return;
    }
    presenter->Show(Label::Status, Format("status.result", { std::to_string(e.ReactionMs), std::to_string(e.Score) }));
    context->Leaderboard().ReportGameScore(e.Score);
    context->Leaderboard().ReportGameTime(e.ReactionMs);
    // Counted before ShowRecords and the rating step, which both read the stored count: the third
    // round has to read as 3 for the first prompt to be possible.
    TourRatingUseCase::CountCompletedRound();
    // Called even when no record was broken, because the number of rounds has gone up and none of
    // the subscribed events reports that.
    ShowRecords();
    SaveLastRound(e);
    context->Analytics().LogEvent("roundCompleted",
        Common::Analytics::API::MakeEventData({ { "score", std::int64_t { e.Score } }, { "reactionMs", std::int64_t { e.ReactionMs } } }));
    // Comes last, so the labels, the saved summary and the analytics event are done before a
    // prompt can open.
    rating->Start();
    rating->ExecuteIfReady();
}

void TourScene::HandleRecordChanged(const void*, const Common::Leaderboards::API::GameLeaderboardEventArgs&)
{
    ShowRecords();
}

void TourScene::HandleMinuteChanged(const void*, const Base::EventArgs&)
{
    ShowClock();
}

void TourScene::HandleSettingsUpdated(const void*, const Base::EventArgs&)
{
    // Set before ShowSettings, which reads it. Nothing sets it back, so the settings count as
    // fresh for the rest of this scene's life.
    freshSettings = true;
    ShowSettings();
}

void TourScene::HandleWhatIsNewShown(const void*, const Common::UseCases::WhatIsNew::API::ShownEventArgs& e)
{
    context->Analytics().LogEvent("whatIsNewSeen", Common::Analytics::API::MakeEventData({ { "version", e.Version } }));
}

void TourScene::ShowFacts()
{
    // The player's tag: a short digest of the installation's identifier, never the identifier.
    const std::optional<std::string> identifier = context->UDIDProvider().UniqueIdentifier();
    // Without an identifier the tag is a single dash, which the loop below leaves as it is.
    std::string tag = identifier ? Common::Utils::MD5Helper::MD5Sum(*identifier).substr(0, 8) : "-";
    // The inner cast matters where char is signed: toupper is undefined for negative values other
    // than EOF.
    for (char& c : tag)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Converted before formatting, so the date is the player's own: 23:30 UTC is already 01:30 of
    // the next day at UTC+2.
    const Base::DateTime installed = Engine::Clock::ToLocalTime(context->CurrentInstallation().UTCInstallDate());
    presenter->Show(Label::Facts, Format("facts", { context->Application().Version(), tag, context->FormatDate(installed) }));
}

void TourScene::ShowClock()
{
    const Base::DateTime now = Engine::Clock::Now();
    // Five characters and the terminator fit in 8 bytes, and snprintf would cut a longer text
    // short. Padding turns 9:05 into 09:05.
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", now.Hour(), now.Minute());
    presenter->Show(Label::Clock, "<b>" + std::string(text) + "</b>");
}

void TourScene::ShowRecords()
{
    const auto& records = context->Leaderboard();
    const std::string none = Text("records.none");
    // A missing record shows the "records.none" text, while a stored 0 shows as 0.
    const auto number = [&none](std::optional<std::int32_t> value) { return value ? std::to_string(*value) : none; };
    presenter->Show(Label::Best, Format("records.best", { number(records.HighestScore()) }));
    presenter->Show(Label::Total, Format("records.total", { number(records.TotalScore()) }));
    // Filled in two steps: the number goes into "records.ms" and that text into "records.fastest".
    // Without a record the none text goes in directly, with no unit.
    const auto fastest = records.LowestTime();
    presenter->Show(
        Label::Fastest, Format("records.fastest", { fastest ? Format("records.ms", { std::to_string(*fastest) }) : none }));
    presenter->Show(Label::Rounds, Format("rounds", { std::to_string(rating->CompletedGames()) }));
}

void TourScene::ShowSettings()
{
    const std::size_t entries = context->AppSettings().CurrentSettings().size();
    // Once an update has been heard, even 0 entries count as fresh and give "settings.fresh" with
    // "settings.entries". One entry without an update gives "settings.stored" with the singular
    // "settings.entry".
    if (!freshSettings && entries == 0) {
        presenter->Show(Label::Settings, Text("settings.none"));
        return;
    }
    presenter->Show(Label::Settings,
        Format(freshSettings ? "settings.fresh" : "settings.stored",
            { Format(entries == 1 ? "settings.entry" : "settings.entries", { std::to_string(entries) }) }));
}

void TourScene::ShowLastRound()
{
    const auto path = LastRoundPath();
    // No path and no text read from the file end the same way, with "last.none" on the label.
    const auto text = path ? context->TextFileManager().ReadStringFromFile(*path) : std::nullopt;
    presenter->Show(Label::LastRound, text ? Format("last.round", { *text }) : Text("last.none"));
}

void TourScene::SaveLastRound(const RoundEndedEventArgs& e)
{
    // Saved as finished text, not as numbers, so a later run shows it in the wording it was
    // written with.
    const std::string summary = Format("status.result", { std::to_string(e.ReactionMs), std::to_string(e.Score) });
    // Without a path only the file is skipped; the label below still shows the round for this run.
    if (const auto path = LastRoundPath())
        context->TextFileManager().WriteStringToFile(summary, *path);
    presenter->Show(Label::LastRound, Format("last.round", { summary }));
}

std::optional<std::string> TourScene::LastRoundPath() const
{
    // An exception from MakeFilepath becomes an empty result here, so the callers go on without
    // the file and the tour keeps running.
    try {
        return context->TextFileManager().MakeFilepath(std::string(LastRoundFile));
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("TourScene: the last round is not kept: ") + e.what());
        return std::nullopt;
    }
}

std::string TourScene::Text(std::string_view key) const
{
    return context->LocaleHelper().GetText(key);
}

std::string TourScene::Format(std::string_view key, const std::vector<std::string>& args) const
{
    return context->LocaleHelper().Format(key, args);
}

} // namespace Korvanel::Examples::FrameworkTour
