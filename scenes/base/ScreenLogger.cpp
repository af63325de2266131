/*
 * Sends a screen's name to analytics unless it is on the ignored list.
 */
#include "scenes/base/ScreenLogger.h"

#include "gameplay/context/QuilloryContext.h"

#include <algorithm>

namespace Korvanel::Games::Quillory::Scenes {

std::vector<std::string> ScreenLogger::IgnoredList()
{
    return { "Initial" };
}

void ScreenLogger::Log(std::string_view screen)
{
    const std::vector<std::string> ignored = IgnoredList();
    // Names are compared whole and by case, so only an exact match is skipped.
    if (std::find(ignored.begin(), ignored.end(), screen) == ignored.end())
        Context::QuilloryContext::Analytics().LogScreen(screen);
}

} // namespace Korvanel::Games::Quillory::Scenes
