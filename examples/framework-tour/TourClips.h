#pragma once

#include "common/utils/SceneSingleton.h"
#include "engine/audio/AudioClip.h"

#include <memory>

namespace Korvanel::Examples::FrameworkTour {

// The tour's sounds, made by code once for the scene: a short click and a quiet loop of
// music.
class TourClips final : public Common::Utils::SceneSingleton<TourClips> {
public:
    [[nodiscard]] const std::shared_ptr<const Engine::AudioClip>& Click() const { return click; }
    [[nodiscard]] const std::shared_ptr<const Engine::AudioClip>& Music() const { return music; }

protected:
    void Init() override;

private:
    std::shared_ptr<const Engine::AudioClip> click;
    std::shared_ptr<const Engine::AudioClip> music;
};

} // namespace Korvanel::Examples::FrameworkTour
