#pragma once

namespace Korvanel::Common::Scenes {

// Told when the device's back button was pressed.
class IBackButtonListener {
public:
    virtual ~IBackButtonListener() = default;
    virtual void OnBackButtonPressed() = 0;
};

} // namespace Korvanel::Common::Scenes
