#pragma once

namespace Quillory::Testing {
class StaticReset;
}

namespace Korvanel::Common::InterApp {

// The "like us" button: each click opens the maker's page on the next network in turn.
// The turn starts at a random place in the list, once per process.
class LikeButtonHelper {
public:
    // Opens the page of the current turn, then (unless `skipUpdate`) moves to the next.
    static void HandleLikeButtonClicked(bool skipUpdate);

private:
    friend class ::Quillory::Testing::StaticReset;
    static void ResetTurn();
};

} // namespace Korvanel::Common::InterApp
