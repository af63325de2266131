/*
 * Works out which folders can hold the app's files, keeps that list in a file-wide cache, and
 * finds and saves files by a path relative to them. FindFolders probes device candidates through
 * GetPersistentDataPath, which relies on IsDirectoryWritable; the getters, GetPersistentFile and
 * SaveData read the result through CachedFolders. The order of the list matters: a lookup stops at
 * the first folder holding the file, so an older copy in front would hide a newer one. The cache
 * has no lock.
 */
#include "common/persistence/PersistentDataPathHelper.h"

#include "common/persistence/FileManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace Korvanel::Common::Persistence {

namespace {

namespace fs = std::filesystem;
using Engine::Log;

std::optional<PersistentDataPathHelper::Folders> cache;

// Fills the cache on the first call and returns a reference into it, which must not be held across
// ResetCache.
const PersistentDataPathHelper::Folders& CachedFolders()
{
    if (!cache)
        cache = PersistentDataPathHelper::FindFolders(PersistentDataPathHelper::Host::OfProcess());
    return *cache;
}

std::string RandomFileName()
{
    // Sixteen random hex digits make a clash with an existing file very unlikely. That matters
    // because the probe opens this name for writing, which empties a file, and then deletes it.
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string name = ".writable-";
    for (int i = 0; i < 16; ++i)
        name.push_back("0123456789abcdef"[digit(device)]);
    return name;
}

// Keeps each component exactly one level below the one before. An empty package identifier would
// otherwise drop out and turn the private folder into "data/data/files", and a name starting with
// "/" would replace the path built so far.
bool IsPlainName(const std::string& component)
{
    // The explicit length 3 makes the NUL part of the searched set; without it the view would end
    // before the NUL.
    return !component.empty() && component != "." && component != ".."
        && component.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

// Writes the file, logging the failure as the folder choice does; true when written.
bool TrySave(const fs::path& file, const std::vector<std::uint8_t>& bytes)
{
    try {
        FileManager::WriteAtomically(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        return true;
    } catch (const std::exception& e) {
        Log::Warning("couldn't save data to: " + file.string());
        Log::Error(e.what());
    }
    return false;
}

} // namespace

PersistentDataPathHelper::Host PersistentDataPathHelper::Host::OfProcess()
{
    return Host { false, {}, Engine::Application::Current().PersistentDataPath().string() };
}

PersistentDataPathHelper::Folders PersistentDataPathHelper::FindFolders(const Host& host)
{
    Folders folders;
    if (host.onDevice) {
        folders.internal = GetPersistentDataPath(
            host.root, { "storage", "emulated", "0", "Android", "data", host.packageIdentifier, "files" });
        if (!folders.internal)
            folders.internal = GetPersistentDataPath(host.root, { "data", "data", host.packageIdentifier, "files" });
        for (const auto& candidate : { std::vector<std::string> { "storage", "sdcard0" },
                 std::vector<std::string> { "storage", "sdcard1" }, std::vector<std::string> { "mnt", "sdcard" } }) {
            folders.external = GetPersistentDataPath(host.root, candidate);
            if (folders.external)
                break;
        }
    } else if (!host.platformPersistentDataPath.empty()) {
        // Taken without the write test that device candidates go through; WriteAtomically creates
        // the folder at a save if needed.
        folders.internal = host.platformPersistentDataPath;
    }
    if (folders.internal)
        folders.paths.push_back(*folders.internal);
    if (folders.external)
        folders.paths.push_back(*folders.external);
    const std::string& own = host.platformPersistentDataPath;
    // The comparison is by exact text. In a development host with "/home/app" the internal entry
    // is already that string, so the list has one entry, not two.
    if (!own.empty() && std::find(folders.paths.begin(), folders.paths.end(), own) == folders.paths.end())
        folders.paths.push_back(own);
    return folders;
}

const std::vector<std::string>& PersistentDataPathHelper::persistentDataPaths()
{
    return CachedFolders().paths;
}

std::optional<std::string> PersistentDataPathHelper::persistentDataPath()
{
    const auto& paths = persistentDataPaths();
    if (paths.empty())
        return std::nullopt;
    return paths.front();
}

std::optional<std::string> PersistentDataPathHelper::persistentDataPathInternal()
{
    return CachedFolders().internal;
}

std::optional<std::string> PersistentDataPathHelper::persistentDataPathExternal()
{
    return CachedFolders().external;
}

std::optional<std::string> PersistentDataPathHelper::GetPersistentFile(std::string_view relativePath)
{
    if (const auto reason = FileManager::CheckRelativePath(relativePath)) {
        Log::Error("PersistentDataPathHelper: refused \"" + std::string(relativePath) + "\": " + *reason);
        return std::nullopt;
    }
    for (const std::string& folder : persistentDataPaths()) {
        if (FileExists(folder, relativePath))
            return (fs::path(folder) / relativePath).string();
    }
    return std::nullopt;
}

bool PersistentDataPathHelper::SaveData(std::string_view relativePath, const std::vector<std::uint8_t>& bytes)
{
    return SaveData(relativePath, bytes, 0);
}

bool PersistentDataPathHelper::SaveData(
    std::string_view relativePath, const std::vector<std::uint8_t>& bytes, std::size_t pathIndex)
{
    if (const auto reason = FileManager::CheckRelativePath(relativePath)) {
        Log::Error("PersistentDataPathHelper: refused \"" + std::string(relativePath) + "\": " + *reason);
        return false;
    }
    // An existing copy decides the target, even when it lies in a folder before pathIndex. With
    // folders A and B and the file only in B, a save with index 0 rewrites B; only if that fails
    // is A tried, and after success there the copy in B is removed.
    const std::optional<std::string> existing = GetPersistentFile(relativePath);
    if (existing && TrySave(*existing, bytes))
        return true;
    // A failed write leaves the old copy whole; it goes only once the data is safe elsewhere,
    // as it would be found before a copy in a later folder.
    const auto& paths = persistentDataPaths();
    // An index at or past the end of the list skips the loop, so the call fails unless the
    // existing copy took the data.
    for (std::size_t i = pathIndex; i < paths.size(); ++i) {
        const fs::path file = fs::path(paths[i]) / relativePath;
        std::error_code error;
        // Only for the log line: WriteAtomically creates the folder itself.
        if (!fs::is_directory(file.parent_path(), error))
            Log::Info("creating directory: " + file.parent_path().string());
        if (!TrySave(file, bytes))
            continue;
        // The loop can come back to the existing copy's own path and succeed there; then there is
        // just one file and it must stay.
        if (existing && fs::path(*existing) != file)
            fs::remove(*existing, error);
        return true;
    }
    Log::Warning("couldn't save data to any persistent data path");
    return false;
}

bool PersistentDataPathHelper::FileExists(std::string_view path, std::string_view relativePath)
{
    std::error_code error;
    // The overloads with an error code return false on a failure instead of throwing, so an
    // unreadable folder counts as not holding the file.
    return fs::is_directory(path, error) && fs::is_regular_file(fs::path(path) / relativePath, error);
}

bool PersistentDataPathHelper::IsDirectoryWritable(std::string_view path)
{
    try {
        if (!fs::is_directory(path))
            return false;
        const fs::path probe = fs::path(path) / RandomFileName();
        {
            std::ofstream file(probe, std::ios::binary);
            if (!file)
                return false;
            // Closing by hand makes a failure visible in fail(); the destructor would swallow it.
            file.close();
            if (file.fail())
                return false;
        }
        return fs::remove(probe);
    } catch (const std::exception& e) {
        Log::Error(std::string("PersistentDataPathHelper: ") + e.what());
    }
    return false;
}

std::optional<std::string> PersistentDataPathHelper::GetPersistentDataPath(const std::vector<std::string>& components)
{
    return GetPersistentDataPath("/", components);
}

std::optional<std::string> PersistentDataPathHelper::GetPersistentDataPath(
    const std::string& root, const std::vector<std::string>& components)
{
    fs::path folder = root;
    for (const std::string& component : components) {
        if (!IsPlainName(component)) {
            Log::Error("PersistentDataPathHelper: \"" + component + "\" is not a folder name");
            return std::nullopt;
        }
        folder /= component;
    }
    try {
        // Only the last component may be created. For "/data/data/app.id/files", a missing
        // "app.id" folder makes the candidate unusable, while a missing "files" folder is created
        // and then tested.
        if (!fs::is_directory(folder.parent_path()))
            return std::nullopt;
        if (!fs::exists(folder)) {
            Log::Info("creating directory: " + folder.string());
            fs::create_directory(folder);
        }
        if (!IsDirectoryWritable(folder.string())) {
            Log::Warning("persistent data path not writable: " + folder.string());
            return std::nullopt;
        }
        return folder.string();
    } catch (const std::exception& e) {
        Log::Error(std::string("PersistentDataPathHelper: ") + e.what());
    }
    return std::nullopt;
}

void PersistentDataPathHelper::ResetCache(std::optional<Folders> folders)
{
    cache = std::move(folders);
}

} // namespace Korvanel::Common::Persistence
