#pragma once

#include "common/audio/IAudioStatusProvider.h"

namespace Korvanel::Common::Audio::API {

class IAudioStatusManager : public IAudioStatusProvider {
public:
    // With `saveToDisk` the choice is also kept in the preference store.
    virtual void SetAudioEnabled(bool audioEnabled, bool saveToDisk) = 0;
};

} // namespace Korvanel::Common::Audio::API
