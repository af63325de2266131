/*
 * Turns the picture's pixel size into the object's size, or into the source rectangle to draw;
 * covering keeps one side whole and crops the other.
 */
#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"

namespace Engine {

void Image::SetNativeSize()
{
    if (!picture)
        return;
    Transform().SetSize({ static_cast<float>(picture->Width()), static_cast<float>(picture->Height()) });
}

Rect Image::VisiblePart(Vector2 size) const
{
    if (!picture)
        return {};
    const auto width = static_cast<float>(picture->Width());
    const auto height = static_cast<float>(picture->Height());
    // A rectangle without area ends here too, which keeps the divisions below away from zero.
    if (fit == ImageFit::Stretch || size.x <= 0.0F || size.y <= 0.0F)
        return { 0.0F, 0.0F, width, height };
    // Compared as cross products, so that equal shapes take neither branch.
    if (width * size.y > height * size.x) {
        // A 200 by 100 picture in a 100 by 100 square shows 100 of its width, starting at x = 50.
        const float visible = height * size.x / size.y;
        return { (width - visible) * 0.5F, 0.0F, visible, height };
    }
    if (width * size.y < height * size.x) {
        const float visible = width * size.y / size.x;
        return { 0.0F, (height - visible) * 0.5F, width, visible };
    }
    return { 0.0F, 0.0F, width, height };
}

} // namespace Engine
