#pragma once

#include "engine/math/Color.h"

#include <string>

namespace Engine {
class GameObject;
}

namespace Korvanel::Common::CrossPromotion::Impl {
class UICrossPromotionAdPresenter;
}

namespace Korvanel::Common::Layouts {

// The banners of the maker's other apps: a strip along the bottom edge with the app's
// mark, name and line, and a button to its store page; the whole strip takes the tap.
class CrossPromotionLayout {
public:
    struct Look {
        std::string name;
        std::string tagline;
        Engine::Color color;
    };

    static constexpr float Height = 96.0F;

    // A child `objectName` of the group's object with the banner's presenter; the banner
    // itself is hidden until the presenter shows it.
    static CrossPromotion::Impl::UICrossPromotionAdPresenter& AddBanner(
        Engine::GameObject& group, std::string objectName, const Look& look, const std::string& action);
};

} // namespace Korvanel::Common::Layouts
