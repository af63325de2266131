#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillory::Testing {
class CommonStaticReset;
}

namespace Korvanel::Common::Persistence {

// Chooses the folders the app keeps its own files in, and saves files into the first one
// that takes them. The list is worked out once per process, on first use, from the host
// the app runs on (Host::OfProcess); main thread only.
class PersistentDataPathHelper {
public:
    // What the folder choice depends on.
    struct Host {
        // On a device the fixed device folders are tried; in a development host (every
        // desktop build) the internal candidate is the platform's own folder.
        bool onDevice = false;
        // The app's package identifier, for the device folders.
        std::string packageIdentifier;
        // Engine::Application's persistent data path; may be empty.
        std::string platformPersistentDataPath;
        // Where the device folders' paths start: the file system's root but in tests.
        std::string root = "/";

        // This process: a development host over Engine::Application::Current()'s folder.
        static Host OfProcess();
    };

    struct Folders {
        std::optional<std::string> internal;
        std::optional<std::string> external;
        // Internal, external, then the platform's own folder when not already listed.
        std::vector<std::string> paths;
    };

    // Works out the folders for `host` afresh (creating a missing candidate whose parent
    // exists), with the log lines of the choice.
    static Folders FindFolders(const Host& host);

    // The cached choice for this process.
    static const std::vector<std::string>& persistentDataPaths();
    // The first of them, or none.
    static std::optional<std::string> persistentDataPath();
    static std::optional<std::string> persistentDataPathInternal();
    static std::optional<std::string> persistentDataPathExternal();

    // The full path of the first existing copy of the file, in folder order; none also for
    // a path that would leave the folders (logged).
    static std::optional<std::string> GetPersistentFile(std::string_view relativePath);
    // Writes the file over its existing copy, else into the first folder from `pathIndex` on
    // that takes it; false (logged) when none does. Every write replaces the file whole.
    static bool SaveData(std::string_view relativePath, const std::vector<std::uint8_t>& bytes);
    static bool SaveData(std::string_view relativePath, const std::vector<std::uint8_t>& bytes, std::size_t pathIndex);

    // Whether the folder exists and holds the file.
    static bool FileExists(std::string_view path, std::string_view relativePath);
    // Whether a file can be created and deleted in the existing folder.
    static bool IsDirectoryWritable(std::string_view path);
    // The folder of `components` below the root ("/storage/emulated/0"...) when it is usable:
    // its parent exists, it is created when missing ("creating directory: ") and it passes
    // the writability test ("persistent data path not writable: " otherwise). Any error, and
    // a component that is not a plain name, make it unusable (logged).
    static std::optional<std::string> GetPersistentDataPath(const std::vector<std::string>& components);
    // The same below another folder than the root.
    static std::optional<std::string> GetPersistentDataPath(
        const std::string& root, const std::vector<std::string>& components);

private:
    friend class ::Quillory::Testing::CommonStaticReset;
    // Forgets the choice, or puts `folders` in its place.
    static void ResetCache(std::optional<Folders> folders = std::nullopt);
};

} // namespace Korvanel::Common::Persistence
