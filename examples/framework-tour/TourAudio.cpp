/*
 * Registers the three sources with the base class on construction, and plays the click clip held
 * by TourClips through it on request.
 */
#include "examples/framework-tour/TourAudio.h"

#include "examples/framework-tour/TourClips.h"

namespace Korvanel::Examples::FrameworkTour {

TourAudio::TourAudio(Engine::AudioSource& main, Engine::AudioSource& extra1, Engine::AudioSource& extra2)
{
    SetMainAudioSource(&main);
    SetExtraAudioSource1(&extra1);
    SetExtraAudioSource2(&extra2);
}

void TourAudio::PlayButtonClick()
{
    PlayAudioClip(TourClips::Instance()->Click(), false);
}

} // namespace Korvanel::Examples::FrameworkTour
