/*
 * Turns a level ID into its label and steps through the levels in a closed cycle.
 */
#include "gameplay/dailychallenges/TodayChallengeEventArgs.h"

namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl {

std::string TodayChallengeEventArgs::IDToString(ID id)
{
    switch (id) {
    case ID::One: return "1";
    case ID::Two: return "2";
    case ID::Three: return "3";
    case ID::Four: return "4";
    case ID::Random: return "Random";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "";
}

TodayChallengeEventArgs::ID TodayChallengeEventArgs::Next(ID id)
{
    switch (id) {
    case ID::One: return ID::Two;
    case ID::Two: return ID::Three;
    case ID::Three: return ID::Four;
    case ID::Four: return ID::Random;
    case ID::Random: return ID::One;
    }
    // Zero, which matches no enumerator.
    return ID {};
}

} // namespace Korvanel::Games::Quillory::UseCases::DailyChallenges::Impl
