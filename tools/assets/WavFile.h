#pragma once

#include <filesystem>
#include <vector>

namespace Korvanel::Games::Quillory::Tools::Assets {

// Mono 16-bit PCM WAV writing.
class WavFile {
public:
    static constexpr int SampleRate = 44100;
    // Samples in -1..1 (clipped); throws std::runtime_error naming the file on failure.
    static void Write(const std::filesystem::path& file, const std::vector<float>& samples);
};

} // namespace Korvanel::Games::Quillory::Tools::Assets
