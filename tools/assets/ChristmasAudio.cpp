#include "tools/assets/ChristmasAudio.h"

#include "tools/assets/Synthesizer.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

using Voice = Synthesizer::Voice;

// A line of music as "pitch:beats" words, e.g. "E4:1 F#4:0.5 R:1" (R rests); bar lines "|"
// are only for the reader.
struct Event {
    double beat;
    double beats;
    int midi; // -1 for a rest
};

int Midi(const std::string& name)
{
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    std::size_t i = 1;
    int pitch = steps.at(name.at(0));
    if (name.at(i) == '#') {
        ++pitch;
        ++i;
    } else if (name.at(i) == 'b') {
        --pitch;
        ++i;
    }
    return 12 * (std::stoi(name.substr(i)) + 1) + pitch;
}

std::vector<Event> Parse(const std::string& line, double& beat)
{
    std::vector<Event> events;
    std::istringstream words(line);
    std::string word;
    while (words >> word) {
        if (word == "|")
            continue;
        const std::size_t colon = word.find(':');
        if (colon == std::string::npos)
            throw std::logic_error("bad note \"" + word + "\"");
        const double beats = std::stod(word.substr(colon + 1));
        const std::string pitch = word.substr(0, colon);
        events.push_back({beat, beats, pitch == "R" ? -1 : Midi(pitch)});
        beat += beats;
    }
    return events;
}

struct Arrangement {
    std::string melody;
    std::string bass; // one chord root per bar, as pitch names in octave 2
    int beatsPerBar;
    Voice lead;
    bool sleighBells;
    int repeats;
};

std::vector<float> Render(const Arrangement& a)
{
    const double spb = ChristmasAudio::BeatSeconds;
    double melodyBeats = 0.0;
    const std::vector<Event> melody = Parse(a.melody, melodyBeats);
    std::vector<std::string> roots;
    {
        std::istringstream words(a.bass);
        std::string w;
        while (words >> w)
            if (w != "|")
                roots.push_back(w);
    }
    const double loopBeats = melodyBeats * a.repeats;
    Synthesizer synth(loopBeats * spb, true);
    for (int r = 0; r < a.repeats; ++r) {
        const double offset = melodyBeats * r;
        // The second time round the tune moves up an octave on the bells for some variety.
        const int lift = (r % 2 == 1) ? 12 : 0;
        for (const Event& e : melody)
            if (e.midi >= 0)
                synth.Play({(offset + e.beat) * spb, e.beats * spb * 0.9, static_cast<double>(e.midi + 12 + lift),
                            r % 2 == 1 ? Voice::Bell : a.lead, 0.5F});
        for (std::size_t bar = 0; bar < roots.size(); ++bar) {
            const double barStart = offset + static_cast<double>(bar) * a.beatsPerBar;
            const int root = Midi(roots[bar]);
            // Root on the downbeat, fifth later in the bar; a soft chord under each bar.
            synth.Play({barStart * spb, spb * 0.9, static_cast<double>(root), Voice::Bass, 0.55F});
            synth.Play({(barStart + (a.beatsPerBar == 3 ? 2 : 2)) * spb, spb * 0.9, static_cast<double>(root + 7),
                        Voice::Bass, 0.45F});
            for (int interval : {12, 16, 19})
                synth.Play({barStart * spb, a.beatsPerBar * spb * 0.95, static_cast<double>(root + 12 + interval), Voice::Pad,
                            0.07F});
        }
        if (a.sleighBells)
            for (int b = 0; b < static_cast<int>(melodyBeats); ++b) {
                synth.Play({(offset + b) * spb, 0.08, 90, Voice::Sleigh, 0.16F});
                synth.Play({(offset + b + 0.5) * spb, 0.05, 90, Voice::Sleigh, 0.08F});
            }
    }
    return synth.Finish(0.7F);
}

// Jingle Bells: verse and chorus, 32 bars of 4/4 (60 s at 128 bpm).
const Arrangement jingleBells = {
    "G3:1 E4:1 D4:1 C4:1 | G3:3 G3:0.5 G3:0.5 | G3:1 E4:1 D4:1 C4:1 | A3:4 | "
    "A3:1 F4:1 E4:1 D4:1 | B3:4 | G4:1 G4:1 F4:1 D4:1 | E4:4 | "
    "G3:1 E4:1 D4:1 C4:1 | G3:4 | G3:1 E4:1 D4:1 C4:1 | A3:3 A3:1 | "
    "A3:1 F4:1 E4:1 D4:1 | G4:1 G4:1 G4:1 G4:1 | A4:1 G4:1 F4:1 D4:1 | C4:2 G4:2 | "
    "E4:1 E4:1 E4:2 | E4:1 E4:1 E4:2 | E4:1 G4:1 C4:1.5 D4:0.5 | E4:4 | "
    "F4:1 F4:1 F4:1.5 F4:0.5 | F4:1 E4:1 E4:1 E4:0.5 E4:0.5 | E4:1 D4:1 D4:1 E4:1 | D4:2 G4:2 | "
    "E4:1 E4:1 E4:2 | E4:1 E4:1 E4:2 | E4:1 G4:1 C4:1.5 D4:0.5 | E4:4 | "
    "F4:1 F4:1 F4:1.5 F4:0.5 | F4:1 E4:1 E4:1 E4:0.5 E4:0.5 | G4:1 G4:1 F4:1 D4:1 | C4:4",
    "C2 C2 C2 F2 | F2 G2 G2 C2 | C2 C2 C2 F2 | F2 G2 G2 C2 | "
    "C2 C2 C2 C2 | F2 C2 D2 G2 | C2 C2 C2 C2 | F2 C2 G2 C2",
    4, Voice::Bell, true, 1};

// We Wish You a Merry Christmas: 16 bars of 3/4 with its pick-up, played twice (45 s).
const Arrangement weWish = {
    "D4:1 | G4:1 G4:0.5 A4:0.5 G4:0.5 F#4:0.5 | E4:1 E4:1 E4:1 | A4:1 A4:0.5 B4:0.5 A4:0.5 G4:0.5 | "
    "F#4:1 D4:1 D4:1 | B4:1 B4:0.5 C5:0.5 B4:0.5 A4:0.5 | G4:1 E4:1 D4:0.5 D4:0.5 | E4:1 A4:1 F#4:1 | G4:2 D4:1 | "
    "G4:1 G4:1 G4:1 | F#4:2 F#4:1 | G4:1 F#4:1 E4:1 | D4:2 A4:1 | B4:1 A4:1 G4:1 | D5:1 D4:1 D4:0.5 D4:0.5 | "
    "E4:1 A4:1 F#4:1 | G4:2",
    "G2 C2 A2 D2 | B2 C2 D2 G2 | G2 D2 E2 D2 | G2 D2 C2 G2",
    3, Voice::Piano, false, 2};

// Deck the Halls: 16 bars of 4/4 (30 s).
const Arrangement deckTheHalls = {
    "G4:1.5 F4:0.5 E4:1 D4:1 | C4:1 D4:1 E4:1 C4:1 | D4:0.5 E4:0.5 F4:0.5 D4:0.5 E4:1.5 D4:0.5 | C4:1 B3:1 C4:2 | "
    "G4:1.5 F4:0.5 E4:1 D4:1 | C4:1 D4:1 E4:1 C4:1 | D4:0.5 E4:0.5 F4:0.5 D4:0.5 E4:1.5 D4:0.5 | C4:1 B3:1 C4:2 | "
    "D4:1.5 E4:0.5 F4:1 D4:1 | E4:1.5 F4:0.5 G4:1 D4:1 | E4:0.5 F#4:0.5 G4:1 A4:0.5 B4:0.5 C5:1 | B4:1 A4:1 G4:2 | "
    "G4:1.5 F4:0.5 E4:1 D4:1 | C4:1 D4:1 E4:1 C4:1 | A4:0.5 A4:0.5 A4:0.5 A4:0.5 G4:1.5 F4:0.5 | E4:1 D4:1 C4:2",
    "C2 C2 G2 C2 | C2 C2 G2 C2 | G2 C2 D2 G2 | C2 C2 F2 C2",
    4, Voice::Piano, true, 1};

} // namespace

std::vector<float> ChristmasAudio::Music(int track)
{
    switch (track) {
    case 1:
        return Render(jingleBells);
    case 2:
        return Render(weWish);
    case 3:
        return Render(deckTheHalls);
    default:
        throw std::invalid_argument("no music track " + std::to_string(track));
    }
}

std::vector<float> ChristmasAudio::TileSelected()
{
    // A click has no release of its own: what sounds is the time the key is held.
    Synthesizer synth(0.09, false);
    synth.Play({0.0, 0.06, 91, Voice::Click, 0.8F});
    synth.Play({0.0, 0.06, 79, Voice::Click, 0.4F});
    return synth.Finish(0.5F);
}

std::vector<float> ChristmasAudio::TilesMatched()
{
    // Two quick bell strokes a fifth apart, then the octave.
    Synthesizer synth(1.2, false);
    synth.Play({0.0, 0.05, 88, Voice::Bell, 0.6F});
    synth.Play({0.07, 0.05, 95, Voice::Bell, 0.5F});
    synth.Play({0.14, 0.05, 100, Voice::Bell, 0.45F});
    return synth.Finish(0.75F);
}

std::vector<float> ChristmasAudio::GameCompleted()
{
    // A brass call on the major triad, then the held chord with bells on top.
    const double b = BeatSeconds / 2.0;
    Synthesizer synth(2.6, false);
    const int call[] = {60, 64, 67};
    for (int i = 0; i < 3; ++i)
        synth.Play({i * b, b * 0.85, static_cast<double>(call[i]), Voice::Brass, 0.5F});
    for (int note : {60, 64, 67, 72})
        synth.Play({3 * b, 1.3, static_cast<double>(note), Voice::Brass, 0.35F});
    for (int i = 0; i < 4; ++i)
        synth.Play({3 * b + i * 0.08, 0.05, static_cast<double>(84 + (i % 2) * 7 + (i / 2) * 12), Voice::Bell, 0.25F});
    synth.Play({3 * b, 1.2, 36, Voice::Bass, 0.6F});
    return synth.Finish(0.8F);
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
