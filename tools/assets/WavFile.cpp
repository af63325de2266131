/*
 * Builds a complete WAV image in memory, a 44-byte header followed by the samples, and writes it
 * to the file in one call.
 */
#include "tools/assets/WavFile.h"

#include "base/UntrustedText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace Korvanel::Games::Quillory::Tools::Assets {

namespace {

void Put32(std::vector<char>& out, std::uint32_t v)
{
    // Lowest byte first, as RIFF requires on any host: 44100 (0xAC44) goes out as 44 AC 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8U * static_cast<unsigned>(i))) & 0xFFU));
}

void Put16(std::vector<char>& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFFU));
    out.push_back(static_cast<char>((v >> 8U) & 0xFFU));
}

void PutText(std::vector<char>& out, const char* text) { out.insert(out.end(), text, text + 4); }

} // namespace

void WavFile::Write(const std::filesystem::path& file, const std::vector<float>& samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<char> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // Counts everything after this field: 4 for WAVE, 24 for the format chunk and 8 for the data
    // chunk's header.
    Put32(out, 36 + dataBytes);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, 1); // mono
    Put32(out, SampleRate);
    Put32(out, SampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
        // Clamping comes before scaling so a loud sample cannot wrap around in 16 bits; 1.5
        // becomes 32767.
        const long v = std::lround(std::clamp(s, -1.0F, 1.0F) * 32767.0F);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    // A failed open also leaves the stream failed, so this check covers it too.
    if (!stream)
        throw std::runtime_error("cannot write " + Base::UntrustedText::Quote(file.string()));
}

} // namespace Korvanel::Games::Quillory::Tools::Assets
