#pragma once

#include "engine/audio/AudioClip.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// Decodes sound files to PCM: WAV through SDL's own loader, Ogg Vorbis through
// libvorbisfile. Neither needs an open sound device.
class AudioFileDecoder {
public:
    // The clip in `file`, named `name`; none with the reason in `error` when it cannot be read.
    static std::shared_ptr<const AudioClip> DecodeWav(
        const std::filesystem::path& file, std::string name, std::string& error);
    static std::shared_ptr<const AudioClip> DecodeOgg(
        const std::filesystem::path& file, std::string name, std::string& error);
};

} // namespace Engine
