/*
 * Hands URLs to the configured opener and keeps track of which Application is current.
 */
#include "engine/platform/Application.h"

#include "engine/core/InstalledService.h"
#include "engine/core/Log.h"

namespace Engine {

Application::Application(Settings settings)
    : settings(std::move(settings))
{
}

bool Application::OpenURL(std::string_view url)
{
    if (settings.urlOpener == nullptr) {
        Log::Warning("No URL opener is set; not opening " + std::string(url));
        return false;
    }
    return settings.urlOpener->Open(url);
}

std::string_view Application::BuildVersion()
{
    // Set by the build from the project's version.
    return QUILLORY_VERSION;
}

// Each Application holds its own quit flag, so a quit asked of one is not seen through another
// installed later.
Application& Application::Current()
{
    static Application builtIn(Settings {});
    return InstalledService<Application>::Or(builtIn);
}

Application* Application::SetCurrent(Application* application)
{
    return InstalledService<Application>::Install(application);
}

} // namespace Engine
