#pragma once

#include "engine/core/Picture.h"
#include "engine/core/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Graphic.h"

#include <cstdint>
#include <utility>

namespace Engine {

// How an image's picture fills the object's rectangle.
enum class ImageFit : std::uint8_t {
    // The whole picture, stretched to the rectangle.
    Stretch,
    // The picture keeps its shape and covers the whole rectangle: what sticks out on two
    // sides is cropped evenly (a background on any window).
    Cover,
};

// A picture in the object's rectangle, multiplied by the tint colour; without a picture, a
// plain rectangle of the tint colour. A raycast target unless told otherwise; the whole
// rectangle takes part in hit testing however the picture fits.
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

    [[nodiscard]] ImageFit Fit() const { return fit; }
    void SetFit(ImageFit value) { fit = value; }
    // The part of the picture drawn into a rectangle of `size`, in picture pixels from the
    // top left: all of it when stretched, the centred part of the rectangle's shape when
    // covering. Empty without a picture.
    [[nodiscard]] Rect VisiblePart(Vector2 size) const;

private:
    PicturePtr picture;
    ImageFit fit = ImageFit::Stretch;
};

} // namespace Engine
