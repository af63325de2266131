#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

#include <utility>

namespace Engine {

// A picture stretched over the object's rectangle, multiplied by the tint colour; without a
// picture, a plain rectangle of the tint colour. A raycast target unless told otherwise.
class Image : public Graphic {
public:
    Image()
        : Graphic(true)
    {
    }

    [[nodiscard]] const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value) { sprite = std::move(value); }
    // Gives the object the picture's size in pixels; nothing without a picture.
    void SetNativeSize();

private:
    SpritePtr sprite;
};

} // namespace Engine
