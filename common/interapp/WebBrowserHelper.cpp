/*
 * Hands a web address unchanged to the engine's open-URL call.
 */
#include "common/interapp/WebBrowserHelper.h"

#include "engine/platform/Application.h"

namespace Korvanel::Common::InterApp {

void WebBrowserHelper::OpenURL(std::string_view url)
{
    Engine::Application::Current().OpenURL(url);
}

} // namespace Korvanel::Common::InterApp
