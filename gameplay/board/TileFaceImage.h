#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"

namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl {

// A tile picture that takes presses only where the tile's body is drawn. The picture holds
// the face in its upper right part and the sides below and to the left of it, as deep as
// the theme's perspective fraction; the corners above the left side and right of the bottom
// side are transparent, and a press there reaches the tile that shows through.
class TileFaceImage final : public Engine::Image {
public:
    // The fraction of the picture's width and height the sides take.
    [[nodiscard]] Engine::Vector2 Perspective() const { return perspective; }
    void SetPerspective(Engine::Vector2 value) { perspective = value; }

    [[nodiscard]] bool IsRaycastLocationValid(Engine::Vector2 point, const Engine::Rect& rect) const override;

private:
    Engine::Vector2 perspective;
};

} // namespace Korvanel::Games::Quillory::UseCases::Gameplay::ScreenUI::Impl
