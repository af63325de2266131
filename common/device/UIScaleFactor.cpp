/*
 * Picks the picture scale from the longer side of the screen, so turning the device does not
 * change it.
 */
#include "common/device/UIScaleFactor.h"

#include "engine/platform/Screen.h"

namespace Korvanel::Common::UI::Impl {

UIScaleFactor::UIScaleFactor()
    : UIScaleFactor(Engine::Screen::Current().Width(), Engine::Screen::Current().Height())
{
}

UIScaleFactor::UIScaleFactor(int screenWidth, int screenHeight)
{
    // The larger limit is tested first because 2048 also passes the 960 test: 2048x1536 gives 4,
    // 1280x720 gives 2, 800x480 keeps 1.
    if (screenWidth >= maxWidthOrHeightForHd || screenHeight >= maxWidthOrHeightForHd) {
        isHD = true;
        scaleFactor = 4;
    } else if (screenWidth >= maxWidthOrHeightForSd || screenHeight >= maxWidthOrHeightForSd) {
        isHD = true;
        scaleFactor = 2;
    }
}

} // namespace Korvanel::Common::UI::Impl
