/*
 * Sets up the engine's platform services for a run of the tour and makes them the current ones for
 * as long as the TourPlatform exists. The constructor builds the services from the command line as
 * members and registers them once all are complete; the destructor takes them away again. Code
 * that asks for a current service must therefore run within this object's lifetime.
 */
#include "examples/framework-tour/TourPlatform.h"

#include "engine/platform/AndroidRuntime.h"
#include "engine/platform/PlayerPrefs.h"

#include <system_error>

namespace Korvanel::Examples::FrameworkTour {

namespace {

// Its own folder, so that the tour never reads or writes the game's preferences.
std::filesystem::path MakeDataFolder(const std::string& setting)
{
    std::filesystem::path folder = setting.empty() ? Engine::DataFolder().Path() / "framework-tour" : std::filesystem::path(setting);
    Engine::DataFolder::Create(folder);
    return folder;
}

std::filesystem::path TemporaryFolder()
{
    // With an error code the lookup doesn't throw; if it fails, /tmp is used.
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path("/tmp") : base) / "quillory-framework-tour";
}

} // namespace

// Members are initialised in the order of their declaration, not of this list: dataFolder has to
// be declared before prefs, analytics and application, and screen before androidRuntime.
TourPlatform::TourPlatform(const TourCommandLine& line)
    : dataFolder(MakeDataFolder(line.dataDir))
    , prefs(dataFolder / Engine::SqlitePlayerPrefs::FileName)
    , analytics(dataFolder / "analytics.jsonl")
    , resources(Engine::Resources::ResolveRoot(line.assets))
    , application({ dataFolder, TemporaryFolder(), &urlOpener })
    , systemInfo(Engine::SystemInfo::ForDevice(line.device))
    , screen(line.device ? Engine::Screen::ForDevice(*line.device) : Engine::Screen(1280, 720, 96.0F))
    , androidRuntime(Engine::DesktopAndroidRuntime::Settings { Engine::DesktopAndroidRuntime::LocaleFromEnvironment(), {} }, screen)
    , simulated(line.device.has_value())
{
    Engine::PlayerPrefs::SetCurrent(&prefs);
    Engine::AnalyticsSink::SetCurrent(&analytics);
    Engine::AndroidRuntime::SetCurrent(&androidRuntime);
    Engine::Resources::SetCurrent(&resources);
    Engine::Application::SetCurrent(&application);
    Engine::SystemInfo::SetCurrent(&systemInfo);
    Engine::Screen::SetCurrent(&screen);
}

TourPlatform::~TourPlatform()
{
    // Runs before the members are destroyed, so no current pointer outlives its service; the order
    // is the reverse of the constructor's.
    Engine::Screen::SetCurrent(nullptr);
    Engine::SystemInfo::SetCurrent(nullptr);
    Engine::Application::SetCurrent(nullptr);
    Engine::Resources::SetCurrent(nullptr);
    Engine::AndroidRuntime::SetCurrent(nullptr);
    Engine::AnalyticsSink::SetCurrent(nullptr);
    Engine::PlayerPrefs::SetCurrent(nullptr);
}

} // namespace Korvanel::Examples::FrameworkTour
