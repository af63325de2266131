#pragma once

namespace Korvanel::Common::App {

// Hides or shows native (non-game) content drawn over the app, such as ad views.
class INativeContentDisplayingManager {
public:
    virtual ~INativeContentDisplayingManager() = default;
    virtual void SetNativeUIContentHidden(bool hidden) = 0;
};

} // namespace Korvanel::Common::App
