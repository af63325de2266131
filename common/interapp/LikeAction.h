/*
 * Names the pages that a click on the like button can open.
 */
#pragma once

#include <cstdint>

namespace Korvanel::Common::InterApp {

enum class LikeAction : std::int32_t {
    OpenFacebook = 0,
    OpenTwitter = 1,
};

} // namespace Korvanel::Common::InterApp
