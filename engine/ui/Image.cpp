#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"

namespace Engine {

void Image::SetNativeSize()
{
    if (!sprite)
        return;
    Transform().SetSize({ static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height()) });
}

} // namespace Engine
