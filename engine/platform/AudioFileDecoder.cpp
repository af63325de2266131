/*
 * Turns a WAV or Ogg Vorbis file into an AudioClip of interleaved signed 16-bit samples, keeping
 * the file's channel count and rate. Both paths open the file, give what must be released to a
 * small local guard, decode into a vector and move that into the clip. A failure returns null and
 * sets the reason; a success leaves the error text untouched.
 */
#include "engine/platform/AudioFileDecoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <vector>

namespace Engine {

std::shared_ptr<const AudioClip> AudioFileDecoder::DecodeWav(
    const std::filesystem::path& file, std::string name, std::string& error)
{
    SDL_AudioSpec spec {};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &length) == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    // Frees SDL's buffer on each return from here on, errors included.
    struct FreeWav {
        Uint8* buffer;
        ~FreeWav() { SDL_FreeWAV(buffer); }
    } freeWav { buffer };

    // Keep the channels and the rate; only the sample format becomes signed 16-bit.
    SDL_AudioCVT cvt {};
    const int built = SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, static_cast<int>(spec.freq),
        AUDIO_S16SYS, spec.channels, static_cast<int>(spec.freq));
    // 0 means the samples are already in the wanted format, 1 that a conversion is needed, and a
    // negative value that SDL cannot convert them.
    if (built < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // The converter counts bytes in an int, widening up to len_mult times.
    const auto growth = static_cast<std::size_t>(std::max(cvt.len_mult, 1));
    // Dividing the limit avoids overflowing the product: with a growth of 4, at most 536870911
    // bytes are accepted.
    if (static_cast<std::size_t>(length) > static_cast<std::size_t>(std::numeric_limits<int>::max()) / growth) {
        error = "the sound is too long";
        return nullptr;
    }
    // An empty data chunk comes back as no buffer at all: a clip without frames.
    std::vector<Uint8> converted(buffer, buffer + length);
    // SDL converts in place, so the buffer must hold the widest intermediate step, not just the
    // input.
    converted.resize(static_cast<std::size_t>(length) * growth);
    std::size_t bytes = length;
    if (built == 1 && length > 0) {
        cvt.buf = converted.data();
        cvt.len = static_cast<int>(length);
        if (SDL_ConvertAudio(&cvt) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        bytes = static_cast<std::size_t>(cvt.len_cvt);
    }
    // The division drops an incomplete last sample: 5 bytes give 2 samples.
    std::vector<std::int16_t> samples(bytes / sizeof(std::int16_t));
    if (!samples.empty())
        std::memcpy(samples.data(), converted.data(), samples.size() * sizeof(std::int16_t));
    return std::make_shared<const AudioClip>(std::move(name), spec.channels, static_cast<int>(spec.freq), std::move(samples));
}

std::shared_ptr<const AudioClip> AudioFileDecoder::DecodeOgg(
    const std::filesystem::path& file, std::string name, std::string& error)
{
    OggVorbis_File vorbis {};
    if (ov_fopen(file.c_str(), &vorbis) != 0) {
        error = "not an Ogg Vorbis file";
        return nullptr;
    }
    // Declared only after a successful open, since a failed ov_fopen leaves nothing to clear.
    struct Clear {
        OggVorbis_File* file;
        ~Clear() { ov_clear(file); }
    } clear { &vorbis };

    const vorbis_info* info = ov_info(&vorbis, -1);
    if (info == nullptr || info->channels <= 0 || info->rate <= 0 || info->rate > std::numeric_limits<int>::max()) {
        error = "the Ogg Vorbis stream has no usable format";
        return nullptr;
    }
    const int channels = info->channels;
    const long rate = info->rate;
    std::vector<std::int16_t> samples;
    // Counts frames over the whole file, so 1000 stereo frames reserve 2000 samples. It is
    // negative when the stream cannot seek; the vector then simply grows as it is filled.
    const ogg_int64_t total = ov_pcm_total(&vorbis, -1);
    if (total > 0)
        samples.reserve(static_cast<std::size_t>(total) * static_cast<std::size_t>(channels));

    constexpr int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    char chunk[8192];
    for (;;) {
        int section = 0;
        const long read = ov_read(&vorbis, chunk, sizeof chunk, bigEndian, 2, 1, &section);
        if (read == 0)
            break;
        // A gap in the data counts as an error too, and the samples decoded so far are given up.
        if (read < 0) {
            error = "the Ogg Vorbis data is damaged";
            return nullptr;
        }
        const vorbis_info* link = ov_info(&vorbis, section);
        if (link == nullptr || link->channels != channels || link->rate != rate) {
            // A chained stream that changes format: keep the part we can play as one clip.
            break;
        }
        const std::size_t count = static_cast<std::size_t>(read) / sizeof(std::int16_t);
        const std::size_t at = samples.size();
        samples.resize(at + count);
        std::memcpy(samples.data() + at, chunk, count * sizeof(std::int16_t));
    }
    return std::make_shared<const AudioClip>(std::move(name), channels, static_cast<int>(rate), std::move(samples));
}

} // namespace Engine
