#pragma once

namespace Korvanel::Games::Quillory::UseCases::Review::Impl {

// Whether the game may invite the player to review it in the store, and opening the store
// page when the player accepts. After the page was opened the invitation waits until more
// than 14 whole days have passed, measured on Engine::Clock's UTC time.
class ReviewUseCase {
public:
    // The UTC ticks of the last time the review request opened the store page.
    static constexpr const char* ReviewedDateTimeKey = "ReviewedDateTimeKey";
    static constexpr int DaysBetweenRequests = 14;

    // True when the page was never opened by a review request, or more than 14 whole days
    // ago. A stored time in the future (the clock was set back) is not long enough ago; a
    // stored value that is no date-time counts as none.
    [[nodiscard]] static bool CanRequestReview();
    // When allowed: opens the store page and remembers now. Otherwise nothing.
    static void RequestReview();
    // Opens this game's store page, without any check.
    static void RequestNativeReview();
};

} // namespace Korvanel::Games::Quillory::UseCases::Review::Impl
