/*
 * Synthesizes a short click and a music loop. Init mixes tones into float buffers with AddTone,
 * and Clip turns each finished buffer into 16-bit samples.
 */
#include "examples/framework-tour/TourClips.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace Korvanel::Examples::FrameworkTour {

namespace {

constexpr int Rate = 22050;

// A sine tone that fades out, added into `samples` from `start`.
void AddTone(std::vector<float>& samples, std::size_t start, double frequency, double seconds, double loudness)
{
    const auto count = static_cast<std::size_t>(seconds * Rate);
    for (std::size_t n = 0; n < count && start + n < samples.size(); ++n) {
        const double t = static_cast<double>(n) / Rate;
        // Rises to full over the first 5 ms, so the tone does not start abruptly, while the decay
        // brings it down to about 5% (e^-3) at its end.
        const double envelope = std::min(1.0, t * 200.0) * std::exp(-3.0 * t / seconds);
        samples[start + n] += static_cast<float>(loudness * envelope * std::sin(2.0 * std::numbers::pi * frequency * t));
    }
}

std::shared_ptr<const Engine::AudioClip> Clip(std::string name, const std::vector<float>& samples)
{
    std::vector<std::int16_t> pcm(samples.size());
    // Clamped before scaling, since tones that add up past 1 would not fit into 16 bits.
    for (std::size_t n = 0; n < samples.size(); ++n)
        pcm[n] = static_cast<std::int16_t>(std::lround(std::clamp(samples[n], -1.0F, 1.0F) * 32767.0F));
    return std::make_shared<const Engine::AudioClip>(std::move(name), 1, Rate, std::move(pcm));
}

} // namespace

void TourClips::Init()
{
    std::vector<float> tap(Rate / 20, 0.0F);
    AddTone(tap, 0, 1320.0, 0.05, 0.5);
    click = Clip("Click", tap);

    // Eight bars of a slow arpeggio over A minor, F, C and G, two seconds a chord.
    const double chords[4][3] = { { 220.0, 261.63, 329.63 }, { 174.61, 220.0, 261.63 }, { 261.63, 329.63, 392.0 },
        { 196.0, 246.94, 293.66 } };
    std::vector<float> loop(static_cast<std::size_t>(8 * Rate), 0.0F);
    for (int chord = 0; chord < 4; ++chord) {
        for (int note = 0; note < 8; ++note) {
            // The last note starts at 3 * 2 + 7 * 0.25 = 7.75 s, so the buffer's end at 8 s cuts
            // its 0.9 s tone short.
            const std::size_t start = static_cast<std::size_t>((chord * 2.0 + note * 0.25) * Rate);
            // From the fourth note on the chord repeats an octave higher: 220 Hz comes back as
            // 440. At most four tones overlap, 4 * 0.12 = 0.48, so the mix stays below the clamp.
            AddTone(loop, start, chords[chord][note % 3] * (note >= 3 ? 2.0 : 1.0), 0.9, 0.12);
        }
    }
    music = Clip("Music", loop);
}

} // namespace Korvanel::Examples::FrameworkTour
