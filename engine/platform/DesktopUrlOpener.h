#pragma once

#include "engine/platform/IUrlOpener.h"

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Opens URLs on a desktop by starting the system's opener (`xdg-open`) with the URL as
// its one argument: an argument vector, never a shell, so nothing in a URL is run.
//
// The opener runs on its own; its exit is collected without waiting, the next time a URL
// is opened or ReapFinished is called, and a failing exit is logged.
class DesktopUrlOpener final : public IUrlOpener {
public:
    // `program` is looked up on PATH unless it contains a slash.
    explicit DesktopUrlOpener(std::string program = "xdg-open");
    ~DesktopUrlOpener() override;
    DesktopUrlOpener(const DesktopUrlOpener&) = delete;
    DesktopUrlOpener& operator=(const DesktopUrlOpener&) = delete;

    bool Open(std::string_view url) override;

    // Collects openers that have ended, logging those that failed.
    void ReapFinished();
    [[nodiscard]] std::size_t RunningCount() const { return children.size(); }

    // Why `url` must not be handed to the system, or none when it may. A URL needs a
    // scheme; it may not begin with '-' (the opener would read it as an option), hold
    // control characters, or name a local file.
    static std::optional<std::string> Reject(std::string_view url);

private:
    struct Child {
        pid_t pid;
        std::string url;
    };

    std::string program;
    std::vector<Child> children;
};

} // namespace Engine
