/*
 * Holds the one generator behind every Shuffle, created and seeded at first use.
 */
#include "common/utils/ListExtensions.h"

namespace Korvanel::Common::Utils {

Base::Random& ListExtensions::SharedRandom()
{
    static Base::Random random = Base::Random::Unpredictable();
    return random;
}

} // namespace Korvanel::Common::Utils
