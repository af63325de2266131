#pragma once

#include <utility>

namespace Engine {

// The process-wide instance of a replaceable service (the preference store, the screen,
// the resources...): what the app or a test installed, else the service's built-in one.
template <typename Service>
class InstalledService {
public:
    // The installed one, or nullptr.
    [[nodiscard]] static Service* Get() { return installed; }
    // The installed one, else `builtIn`.
    [[nodiscard]] static Service& Or(Service& builtIn) { return installed != nullptr ? *installed : builtIn; }
    // Installs `service` (not owned; nullptr goes back to the built-in one); returns the
    // previous one, so a scope can put it back.
    static Service* Install(Service* service) { return std::exchange(installed, service); }
    // Uninstalls `service` if it is the installed one (for a service going away).
    static void Forget(const Service* service)
    {
        if (installed == service)
            installed = nullptr;
    }

private:
    static inline Service* installed = nullptr;
};

} // namespace Engine
