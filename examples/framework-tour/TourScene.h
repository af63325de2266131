#pragma once

#include "common/context/SceneBase.h"
#include "common/leaderboards/GameLeaderboardEventArgs.h"
#include "common/timing/WatchdogTimer.h"
#include "common/whatisnew/WhatIsNewUseCase.h"
#include "examples/framework-tour/ReactionRound.h"
#include "examples/framework-tour/TourCrossPromotionUseCase.h"
#include "examples/framework-tour/TourRatingUseCase.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Korvanel::Common::UI::Presenters::AskUserRatingOrFeedback::Impl {
class UIAskUserRatingOrFeedbackPresenter;
}

namespace Korvanel::Examples::FrameworkTour {

class TourContext;
class TourCrossPromotionAdGroupPresenter;
class UITourPresenter;
class UIWhatIsNewPresenter;

// The tour's one screen. It shows what the framework knows about the app (version, player,
// install date, the local time from the daily clock), plays reaction rounds and keeps
// their records, writes the last round to a data file, tells the state of the remote
// settings, shows the cross-promotion banner, the news of a new version and, when due
// after a round, the rating prompt; after a long idle stretch it suggests a round. The
// back key quits.
class TourScene final : public Common::Scenes::SceneBase {
public:
    static constexpr std::string_view LastRoundFile = "last-round.txt";
    static constexpr std::int32_t IdleHintMilliseconds = 20'000;

    [[nodiscard]] bool IsLandscape() const override;
    void OnBackButtonPressed() override;
    // The music on or off.
    void OnMenuButtonPressed() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void RegisterForEvents();
    void UnregisterForEvents();

    void HandlePlayClicked(const void* sender, const Base::EventArgs& e);
    void HandleRoundReadied(const void* sender, const Base::EventArgs& e);
    void HandleRoundEnded(const void* sender, const RoundEndedEventArgs& e);
    void HandleRecordChanged(const void* sender, const Common::Leaderboards::API::GameLeaderboardEventArgs& e);
    void HandleMinuteChanged(const void* sender, const Base::EventArgs& e);
    void HandleSettingsUpdated(const void* sender, const Base::EventArgs& e);
    void HandleWhatIsNewShown(const void* sender, const Common::UseCases::WhatIsNew::API::ShownEventArgs& e);

    void ShowFacts();
    void ShowClock();
    void ShowRecords();
    void ShowSettings();
    void ShowLastRound();
    void SaveLastRound(const RoundEndedEventArgs& round);
    [[nodiscard]] std::string Text(std::string_view key) const;
    [[nodiscard]] std::string Format(std::string_view key, const std::vector<std::string>& args) const;
    // The data file of the last round, or none when the app has no data folder (logged).
    [[nodiscard]] std::optional<std::string> LastRoundPath() const;

    TourContext* context = nullptr;
    UITourPresenter* presenter = nullptr;
    UIWhatIsNewPresenter* news = nullptr;
    Common::UI::Presenters::AskUserRatingOrFeedback::Impl::UIAskUserRatingOrFeedbackPresenter* ratingDialog = nullptr;
    TourCrossPromotionAdGroupPresenter* banners = nullptr;
    std::unique_ptr<ReactionRound> round;
    std::unique_ptr<TourRatingUseCase> rating;
    std::unique_ptr<TourCrossPromotionUseCase> crossPromotion;
    std::unique_ptr<Common::UseCases::WhatIsNew::Impl::WhatIsNewUseCase> whatIsNew;
    std::unique_ptr<Common::Watchdog::Impl::WatchdogTimer> idle;
    bool freshSettings = false;
};

} // namespace Korvanel::Examples::FrameworkTour
