#include "gameplay/board/TileFaceImage.h"

#include <algorithm>

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

bool TileFaceImage::IsRaycastLocationValid(Engine::Vector2 point, const Engine::Rect& rect) const
{
    if (rect.width <= 0.0F || rect.height <= 0.0F)
        return false;
    const float u = (point.x - rect.x) / rect.width;
    const float v = (point.y - rect.y) / rect.height;
    const float a = perspective.x;
    const float b = perspective.y;
    // The body is the face [a, 1] x [b, 1] swept by up to (a, b) towards the lower left:
    // the point belongs to it when some shift t in [0, 1] carries it onto the face.
    float low = 0.0F;
    float high = 1.0F;
    const auto within = [&](float at, float side) {
        if (side <= 0.0F)
            return at >= 0.0F && at <= 1.0F;
        low = std::max(low, (side - at) / side);
        high = std::min(high, (1.0F - at) / side);
        return true;
    };
    return within(u, a) && within(v, b) && low <= high;
}

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
