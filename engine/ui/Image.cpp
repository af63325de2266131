#include "engine/ui/Image.h"

#include "engine/core/RectTransform.h"

namespace Engine {

void Image::SetNativeSize()
{
    if (!picture)
        return;
    Transform().SetSize({ static_cast<float>(picture->Width()), static_cast<float>(picture->Height()) });
}

} // namespace Engine
