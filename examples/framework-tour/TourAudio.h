#pragma once

#include "common/audio/AudioManagerBase.h"

namespace Korvanel::Examples::FrameworkTour {

// The interface's click, on the sources it is made with (they must enter the scene first).
class TourAudio final : public Common::Audio::Impl::AudioManagerBase {
public:
    TourAudio(Engine::AudioSource& main, Engine::AudioSource& extra1, Engine::AudioSource& extra2);
    void PlayButtonClick() override;
};

} // namespace Korvanel::Examples::FrameworkTour
