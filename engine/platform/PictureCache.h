#pragma once

#include "engine/core/Picture.h"
#include "engine/platform/PictureDecoder.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

// The pictures loaded so far, by resource path, so that a path is decoded once and its
// picture shared by everything that shows it. Entries are weak: a picture is freed with
// its last holder (the images showing it, the set a theme keeps), and the next load of its
// path decodes it again. A decode under way is shared the same way, so a path asked for
// twice while it loads is read once.
class PictureCache {
public:
    using Size = PictureDecoder::Size;

    // The picture of `path` while something holds it; else null.
    [[nodiscard]] PicturePtr Find(std::string_view path) const;
    // The decode of `path` from `file`: the one under way while someone waits on it, else a
    // new one.
    [[nodiscard]] std::shared_ptr<PictureDecoder> Decode(std::string_view path, const std::filesystem::path& file,
        std::string name, Size limit);
    // For a finished decoder of `path` (from Decode, or made elsewhere): its picture (null
    // when it failed), kept for the path.
    PicturePtr Keep(std::string_view path, const PictureDecoder& decoder);

    // Pictures still held by someone.
    [[nodiscard]] std::size_t Count() const;

private:
    struct Entry {
        std::weak_ptr<const Picture> picture;
        std::weak_ptr<PictureDecoder> decoding;
    };
    // Forgets entries whose picture and decode are both gone.
    void Prune();

    std::map<std::string, Entry, std::less<>> entries;
    std::size_t pruneAt = 64;
};

} // namespace Engine
