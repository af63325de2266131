#include "tools/assets/Synthesizer.h"

#include "tools/assets/Backdrop.h"
#include "tools/assets/WavFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;

// Sine from a table with linear interpolation: the synthesiser calls it tens of millions of
// times, and a table is much faster than the library sine while just as exact to 16 bits.
class SineTable {
public:
    SineTable()
    {
        for (std::size_t i = 0; i <= Size; ++i)
            values[i] = std::sin(twoPi * static_cast<double>(i) / Size);
    }
    // sin(2 pi x), for any x.
    [[nodiscard]] double Cycles(double x) const
    {
        const double f = (x - std::floor(x)) * Size;
        const auto i = static_cast<std::size_t>(f);
        const double frac = f - static_cast<double>(i);
        return values[i] + (values[i + 1] - values[i]) * frac;
    }

private:
    static constexpr std::size_t Size = 4096;
    std::array<double, Size + 1> values{};
};

const SineTable sine;

// sin(2 pi x) with the argument given in cycles.
double Sin(double cycles) { return sine.Cycles(cycles); }

// How long a voice rings after its key is released.
double ReleaseOf(Synthesizer::Voice v)
{
    switch (v) {
    case Synthesizer::Voice::Bell:
        return 1.2;
    case Synthesizer::Voice::Piano:
        return 0.35;
    case Synthesizer::Voice::Bass:
        return 0.12;
    case Synthesizer::Voice::Pad:
        return 0.5;
    case Synthesizer::Voice::Brass:
        return 0.15;
    case Synthesizer::Voice::Sleigh:
        return 0.0;
    case Synthesizer::Voice::Click:
        return 0.0;
    }
    return 0.1;
}

} // namespace

Synthesizer::Synthesizer(double seconds, bool looping)
    : buffer(static_cast<std::size_t>(std::lround(seconds * WavFile::SampleRate)), 0.0F), loop(looping)
{
}

double Synthesizer::Frequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

void Synthesizer::Play(const Note& note)
{
    const double rate = WavFile::SampleRate;
    const double f = Frequency(note.midi);
    const double release = ReleaseOf(note.voice);
    const double total = note.length + release;
    const auto count = static_cast<std::size_t>(total * rate);
    const auto first = static_cast<std::size_t>(std::lround(note.start * rate));
    const std::size_t size = buffer.size();
    // Exponential decays run as per-sample multipliers rather than calls to exp.
    const auto decay = [&](double perSecond) { return std::exp(-perSecond / rate); };
    double e1 = 1.0, e2 = 1.0, e3 = 1.0;
    double k1 = 1.0, k2 = 1.0, k3 = 1.0;
    switch (note.voice) {
    case Voice::Bell:
        k1 = decay(2.2), k2 = decay(5.0), k3 = decay(4.0);
        break;
    case Voice::Piano:
        k1 = decay(1.6), k2 = decay(3.0);
        break;
    case Voice::Bass:
        k1 = decay(3.0);
        break;
    case Voice::Sleigh:
        k1 = decay(38.0);
        break;
    case Voice::Click:
        k1 = decay(220.0), k2 = decay(900.0);
        break;
    default:
        break;
    }
    for (std::size_t i = 0; i < count; ++i, e1 *= k1, e2 *= k2, e3 *= k3) {
        const double t = static_cast<double>(i) / rate;
        // Key envelope: a short attack, then the voice's own decay, then a release ramp.
        const double releaseGain = t < note.length ? 1.0 : std::max(0.0, 1.0 - (t - note.length) / std::max(release, 1e-3));
        double v = 0.0;
        switch (note.voice) {
        case Voice::Bell: {
            const double attack = std::min(1.0, t / 0.002);
            const double index = 2.2 * e2;
            v = attack * e1 * Sin(f * t + index / twoPi * Sin(f * 3.5 * t));
            v += 0.25 * attack * e3 * Sin(f * 2.0 * t);
            break;
        }
        case Voice::Piano: {
            const double attack = std::min(1.0, t / 0.004);
            const double index = 1.6 * e2;
            v = attack * e1 * Sin(f * t + index / twoPi * Sin(f * t));
            break;
        }
        case Voice::Bass: {
            const double attack = std::min(1.0, t / 0.006);
            v = attack * e1 * (Sin(f * t) + 0.35 * Sin(f * 2.0 * t));
            break;
        }
        case Voice::Pad: {
            const double attack = std::min(1.0, t / 0.12);
            // Two slightly detuned sines beat slowly against each other: a soft chorus.
            v = (Sin(f * 0.996 * t) + Sin(f * 1.004 * t)) * attack * 0.5;
            break;
        }
        case Voice::Brass: {
            const double attack = std::min(1.0, t / 0.03);
            // The brighter harmonics come in with the attack, as in a brass swell.
            double open = attack;
            for (int h = 1; h <= 8; ++h, open *= std::sqrt(attack))
                v += Sin(f * h * t) / h * open;
            v *= 0.6 * (0.85 + 0.15 * Sin(5.0 * t));
            break;
        }
        case Voice::Sleigh: {
            const double noise = Backdrop::Hash(static_cast<std::uint32_t>(first + i), 17, 5) * 2.0 - 1.0;
            v = e1 * (0.6 * noise + 0.4 * Sin(5200.0 * t) * Sin(7300.0 * t));
            break;
        }
        case Voice::Click:
            v = e1 * Sin(f * t) + 0.3 * e2 * (Backdrop::Hash(static_cast<std::uint32_t>(i), 3, 9) * 2.0 - 1.0);
            break;
        }
        std::size_t at = first + i;
        if (at >= size) {
            if (!loop)
                break;
            at %= size;
        }
        buffer[at] += static_cast<float>(v * releaseGain * note.gain);
    }
}

std::vector<float> Synthesizer::Finish(float peak) const
{
    float max = 0.0F;
    for (float s : buffer)
        max = std::max(max, std::abs(s));
    std::vector<float> out = buffer;
    if (max > 0.0F)
        for (float& s : out)
            s *= peak / max;
    return out;
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
