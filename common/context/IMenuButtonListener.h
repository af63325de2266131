#pragma once

namespace Korvanel::Common::Scenes {

// Told when the device's menu key was pressed.
class IMenuButtonListener {
public:
    virtual ~IMenuButtonListener() = default;
    virtual void OnMenuButtonPressed() = 0;
};

} // namespace Korvanel::Common::Scenes
