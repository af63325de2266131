#pragma once

#include "common/audio/BackgroundAudioManagerBase.h"

namespace Korvanel::Examples::FrameworkTour {

// The music, fading in and out on its source.
class TourMusic final : public Common::Audio::Impl::BackgroundAudioManagerBase {
public:
    explicit TourMusic(Engine::AudioSource& source) { SetBackgroundAudioSource(&source); }
};

} // namespace Korvanel::Examples::FrameworkTour
