#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A decoded sound: interleaved signed 16-bit PCM with its channel count and sample rate.
// Clips are immutable once made and shared between sources.
class AudioClip {
public:
    // `samples` holds `channels` values per frame; a trailing partial frame is dropped.
    AudioClip(std::string name, int channels, int frequency, std::vector<std::int16_t> samples);

    [[nodiscard]] const std::string& Name() const { return name; }
    [[nodiscard]] int Channels() const { return channels; }
    // Sample frames per second.
    [[nodiscard]] int Frequency() const { return frequency; }
    // Number of sample frames.
    [[nodiscard]] std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    [[nodiscard]] const std::vector<std::int16_t>& Samples() const { return samples; }
    // Duration in seconds.
    [[nodiscard]] double Length() const { return static_cast<double>(Frames()) / frequency; }

private:
    std::string name;
    int channels;
    int frequency;
    std::vector<std::int16_t> samples;
};

} // namespace Engine
