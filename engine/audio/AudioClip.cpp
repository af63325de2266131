/*
 * Builds a clip from decoded samples and refuses a channel count or sample rate that Frames and
 * Length could not divide by.
 */
#include "engine/audio/AudioClip.h"

#include "base/Exceptions.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples)
    : name(std::move(name))
    , channels(channels)
    , frequency(frequency)
    , samples(std::move(samples))
{
    if (channels <= 0)
        throw Base::InvalidOperationException("an audio clip needs at least one channel");
    if (frequency <= 0)
        throw Base::InvalidOperationException("an audio clip needs a positive sample rate");
    // Needs the channel check above, as Frames divides by the count; 7 samples in 2 channels make
    // 3 frames, so 6 stay.
    this->samples.resize(Frames() * static_cast<std::size_t>(channels));
}

} // namespace Engine
