/*
 * Makes the demo's click in memory and sets up the mixer it plays through; the constructor looks
 * up the group and snapshots once and keeps pointers to them.
 */
#include "app/DemoAudio.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace Korvanel::Games::Quillory::App {

namespace {

std::shared_ptr<const Engine::AudioClip> MakeClick()
{
    constexpr int Rate = 44100;
    constexpr int Frames = Rate / 12;
    std::vector<std::int16_t> samples(Frames);
    for (int i = 0; i < Frames; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double envelope = std::exp(-t * 40.0);
        // The tone starts at zero and fades to about 320 of its 9000 peak by the last of 3675
        // samples, so it ends without a loud break.
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::lround(9000.0 * envelope * std::sin(2.0 * 3.141592653589793 * 880.0 * t)));
    }
    return std::make_shared<const Engine::AudioClip>("Click", 1, Rate, std::move(samples));
}

} // namespace

DemoAudio::DemoAudio()
    : mixer("Demo", { "Effects" })
    , click(MakeClick())
    , effects(mixer.FindGroup("Effects"))
    , normal(&mixer.AddSnapshot("Normal", { { "Effects", 1.0F } }))
    , quiet(&mixer.AddSnapshot("Quiet", { { "Effects", 0.2F } }))
{
}

} // namespace Korvanel::Games::Quillory::App
