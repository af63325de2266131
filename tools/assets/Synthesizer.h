#pragma once

#include <string>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// A small additive/FM synthesiser that renders notes into a mono buffer at 44.1 kHz.
class Synthesizer {
public:
    enum class Voice {
        Bell,    // FM with an inharmonic modulator: celesta and chimes
        Piano,   // FM at ratio 1 with a decaying index: a soft electric piano
        Bass,    // sine and octave, round and short
        Pad,     // two detuned sines with a slow attack
        Brass,   // harmonics that open up with the envelope
        Sleigh,  // high noise bursts
        Click,   // a very short damped tick
    };
    struct Note {
        double start;   // seconds
        double length;  // seconds the key is held
        double midi;    // pitch as a MIDI number (60 = middle C)
        Voice voice;
        float gain;
    };

    explicit Synthesizer(double seconds, bool loop);
    // Adds a note; with looping on, whatever rings past the end wraps to the start so the
    // track loops without a click.
    void Play(const Note& note);
    // Scales the whole buffer so its peak is the given level.
    [[nodiscard]] std::vector<float> Finish(float peak) const;

    static double Frequency(double midi);

private:
    std::vector<float> buffer;
    bool loop;
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
