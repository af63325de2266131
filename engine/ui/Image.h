#pragma once

#include "engine/core/Picture.h"
#include "engine/ui/Graphic.h"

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

    [[nodiscard]] const PicturePtr& GetPicture() const { return picture; }
    void SetPicture(PicturePtr value) { picture = std::move(value); }
    // Gives the object the picture's size in pixels; nothing without a picture.
    void SetNativeSize();

private:
    PicturePtr picture;
};

} // namespace Engine
