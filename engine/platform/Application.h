#pragma once

#include "engine/platform/IUrlOpener.h"
#include "engine/platform/RuntimePlatform.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Facts about the running application and what it may ask of the system: quitting,
// opening a URL, its version, its platform and its folders.
class Application {
public:
    struct Settings {
        // Where the app keeps what must survive (the data folder).
        std::filesystem::path persistentDataPath;
        // Where the app may keep what can be lost.
        std::filesystem::path temporaryCachePath;
        // Opens URLs for OpenURL; not owned, may be none (then nothing is opened).
        IUrlOpener* urlOpener = nullptr;
    };

    explicit Application(Settings settings);

    // Asks the frame loop to end after the current frame.
    void Quit() { quitRequested = true; }
    [[nodiscard]] bool IsQuitRequested() const { return quitRequested; }

    // Whether the URL was handed on (false without an opener, or when it refused the URL).
    bool OpenURL(std::string_view url);

    // The version of this build ("major.minor.patch").
    [[nodiscard]] static std::string_view BuildVersion();
    [[nodiscard]] std::string_view Version() const { return BuildVersion(); }
    [[nodiscard]] RuntimePlatform Platform() const { return BuildPlatform(); }
    [[nodiscard]] std::string_view PlatformName() const { return Engine::PlatformName(Platform()); }
    [[nodiscard]] const std::filesystem::path& PersistentDataPath() const { return settings.persistentDataPath; }
    [[nodiscard]] const std::filesystem::path& TemporaryCachePath() const { return settings.temporaryCachePath; }

    // The one installed last, or a built-in one with no folders and no URL opener.
    static Application& Current();
    // Installs `application` (not owned; nullptr goes back to the built-in one); returns
    // the previous one.
    static Application* SetCurrent(Application* application);

private:
    Settings settings;
    bool quitRequested = false;
};

} // namespace Engine
