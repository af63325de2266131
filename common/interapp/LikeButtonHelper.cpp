/*
 * Opens one page per click, taken from a list by a turn that the whole process shares. The first
 * click draws the starting turn.
 */
#include "common/interapp/LikeButtonHelper.h"

#include "base/Random.h"
#include "common/interapp/InterAppHelper.h"
#include "common/interapp/InterAppLinkFactory.h"
#include "common/interapp/LikeAction.h"

#include <array>
#include <optional>

namespace Korvanel::Common::InterApp {

namespace {

constexpr std::array<LikeAction, 1> actions { LikeAction::OpenFacebook };

std::optional<std::size_t> turn;

std::size_t& Turn()
{
    // Drawn once and then kept, until ResetTurn empties it and the next click draws again.
    if (!turn)
        turn = Base::Random::Unpredictable().NextUInt32(static_cast<std::uint32_t>(actions.size()));
    return *turn;
}

void Perform(LikeAction action)
{
    switch (action) {
    case LikeAction::OpenTwitter:
        InterAppHelper::OpenAppLink(InterAppLinkFactory::MakeKorvanelGamesProfileOnTwitter());
        return;
    case LikeAction::OpenFacebook:
        InterAppHelper::OpenAppLink(InterAppLinkFactory::MakeKorvanelGamesProfileOnFacebook());
        return;
    }
}

} // namespace

void LikeButtonHelper::HandleLikeButtonClicked(bool skipUpdate)
{
    // A reference, so the assignment below moves the stored turn itself.
    std::size_t& index = Turn();
    Perform(actions[index]);
    // Wraps at the end of the list: with one entry, (0 + 1) % 1 stays 0.
    if (!skipUpdate)
        index = (index + 1) % actions.size();
}

void LikeButtonHelper::ResetTurn()
{
    turn.reset();
}

} // namespace Korvanel::Common::InterApp
