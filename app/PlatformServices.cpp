/*
 * Builds one run's platform services from the command line, publishes their addresses through
 * static current pointers, and clears these at the end. The members' declaration order matters:
 * the data folder comes before the files placed in it, and the screen before the Android runtime
 * that takes it.
 */
#include "app/PlatformServices.h"

#include <filesystem>
#include <system_error>

namespace Korvanel::Games::Quillory::App {

namespace {

Engine::DataFolder MakeDataFolder(const std::string& setting)
{
    Engine::DataFolder folder(setting);
    // Created here because the preferences and the analytics log, built next, have their files in
    // it.
    Engine::DataFolder::Create(folder.Path());
    return folder;
}

std::filesystem::path TemporaryFolder()
{
    std::error_code error;
    // This overload reports failure through the error code instead of throwing, and /tmp then
    // stands in.
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path("/tmp") : base) / "quillory";
}

} // namespace

PlatformServices::PlatformServices(const CommandLine& line)
    : dataFolder(MakeDataFolder(line.dataDir))
    , prefs(dataFolder.File(Engine::SqlitePlayerPrefs::FileName))
    , analytics(dataFolder.File("analytics.jsonl"))
    , resources(Engine::Resources::ResolveRoot(line.assets))
    , application({ dataFolder.Path(), TemporaryFolder(), &urlOpener })
    , systemInfo(Engine::SystemInfo::ForDevice(line.device))
    , screen(line.device ? Engine::Screen::ForDevice(*line.device) : Engine::Screen(1280, 720, 96.0F))
    , androidRuntime(Engine::DesktopAndroidRuntime::Settings { Engine::DesktopAndroidRuntime::LocaleFromEnvironment(), {} }, screen)
    , simulated(line.device.has_value())
{
    // All members are built by now, so an exception from an initializer leaves none of them
    // installed.
    Engine::PlayerPrefs::SetCurrent(&prefs);
    Engine::AnalyticsSink::SetCurrent(&analytics);
    Engine::AndroidRuntime::SetCurrent(&androidRuntime);
    Engine::Resources::SetCurrent(&resources);
    Engine::Application::SetCurrent(&application);
    Engine::SystemInfo::SetCurrent(&systemInfo);
    Engine::Screen::SetCurrent(&screen);
}

PlatformServices::~PlatformServices()
{
    // The body runs before the members are destroyed, so no current pointer is left to a dead
    // service.
    Engine::Screen::SetCurrent(nullptr);
    Engine::SystemInfo::SetCurrent(nullptr);
    Engine::Application::SetCurrent(nullptr);
    Engine::Resources::SetCurrent(nullptr);
    Engine::AndroidRuntime::SetCurrent(nullptr);
    Engine::AnalyticsSink::SetCurrent(nullptr);
    Engine::PlayerPrefs::SetCurrent(nullptr);
}

} // namespace Korvanel::Games::Quillory::App
