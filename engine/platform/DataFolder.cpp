#include "engine/platform/DataFolder.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <pwd.h>
#include <set>
#include <system_error>
#include <unistd.h>

namespace Engine {

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::filesystem::path Absolute(const std::filesystem::path& path)
{
    std::error_code error;
    auto absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute.lexically_normal();
}

// Folders whose failure is in the log already: the app, the preferences and the analytics
// log (at every event) all ask for the same folder, and one line says it. Main thread only,
// as every caller.
std::set<std::filesystem::path>& Reported()
{
    static std::set<std::filesystem::path> folders;
    return folders;
}

std::string HomeOfUser()
{
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr && entry->pw_dir != nullptr ? entry->pw_dir : "";
}

} // namespace

DataFolder::Environment DataFolder::Environment::OfProcess()
{
    return Environment { Variable("QUILLORY_DATA_DIR"), Variable("XDG_DATA_HOME"), Variable("HOME") };
}

DataFolder::DataFolder(std::string_view explicitSetting)
    : DataFolder(explicitSetting, Environment::OfProcess())
{
}

DataFolder::DataFolder(std::string_view explicitSetting, const Environment& environment)
{
    if (!explicitSetting.empty()) {
        path = Absolute(std::filesystem::path(explicitSetting));
    } else if (!environment.quilloryDataDir.empty()) {
        path = Absolute(environment.quilloryDataDir);
    } else if (!environment.xdgDataHome.empty() && std::filesystem::path(environment.xdgDataHome).is_absolute()) {
        // A relative XDG_DATA_HOME is invalid and ignored, as the base directory rules say.
        path = std::filesystem::path(environment.xdgDataHome).lexically_normal() / "quillory";
    } else {
        const std::string home = !environment.home.empty() ? environment.home : HomeOfUser();
        path = home.empty() ? Absolute("quillory-data") : std::filesystem::path(home) / ".local" / "share" / "quillory";
    }
}

bool DataFolder::Create(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        std::filesystem::create_directories(folder, error);
        std::error_code check;
        if (error || !std::filesystem::is_directory(folder, check)) {
            if (Reported().insert(folder).second)
                Log::Error("DataFolder: cannot create " + folder.string() + ": "
                    + (error ? error.message() : std::string("not a folder")));
            return false;
        }
    }
    // A folder that fails again after being made is news again.
    Reported().erase(folder);
    return true;
}

} // namespace Engine
