#pragma once

#include "common/app/INativeContentDisplayingManager.h"

namespace Korvanel::Common::App {

// For apps that draw no native content.
class NullNativeContentDisplayingManager final : public INativeContentDisplayingManager {
public:
    void SetNativeUIContentHidden(bool) override { }
};

} // namespace Korvanel::Common::App
