#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// The folder where the game keeps its state (preferences, the analytics log). In order of
// precedence: an explicit setting (the --data-dir option), $QUILLORY_DATA_DIR,
// $XDG_DATA_HOME/quillory, ~/.local/share/quillory. It is created on first use.
class DataFolder {
public:
    // The environment variables the folder depends on; empty means unset.
    struct Environment {
        std::string quilloryDataDir; // QUILLORY_DATA_DIR
        std::string xdgDataHome; // XDG_DATA_HOME
        std::string home; // HOME
        static Environment OfProcess();
    };

    // Resolved from this process's environment.
    explicit DataFolder(std::string_view explicitSetting = {});
    DataFolder(std::string_view explicitSetting, const Environment& environment);

    [[nodiscard]] const std::filesystem::path& Path() const { return path; }
    // A file of the folder; does not create anything.
    [[nodiscard]] std::filesystem::path File(std::string_view name) const { return path / name; }

    // Creates `folder` and its parents when missing; returns false when it cannot, and logs
    // why the first time (again only after the folder has been made in between).
    static bool Create(const std::filesystem::path& folder);

private:
    std::filesystem::path path;
};

} // namespace Engine
