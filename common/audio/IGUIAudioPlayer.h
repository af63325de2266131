#pragma once

namespace Korvanel::Common::Audio::API {

// The sounds of the interface.
class IGUIAudioPlayer {
public:
    virtual ~IGUIAudioPlayer() = default;
    virtual void PlayButtonClick() = 0;
};

} // namespace Korvanel::Common::Audio::API
