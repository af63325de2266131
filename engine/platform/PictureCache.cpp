/*
 * Shares pictures and running decoders by path through weak pointers, so the cache keeps neither
 * alive. Decode does not look for a finished picture; that is Find's part, and Keep records the
 * result once a decoder is done.
 */
#include "engine/platform/PictureCache.h"

#include <algorithm>

namespace Engine {

PicturePtr PictureCache::Find(std::string_view path) const
{
    const auto found = entries.find(path);
    return found != entries.end() ? found->second.picture.lock() : nullptr;
}

std::shared_ptr<PictureDecoder> PictureCache::Decode(std::string_view path, const std::filesystem::path& file,
    std::string name, Size limit)
{
    auto found = entries.find(path);
    if (found == entries.end()) {
        // Pruning comes before the insertion, as a new entry holds nothing yet and would be
        // removed.
        if (entries.size() >= pruneAt)
            Prune();
        found = entries.emplace(std::string(path), Entry {}).first;
    } else if (auto decoding = found->second.decoding.lock()) {
        return decoding;
    }
    auto decoder = std::make_shared<PictureDecoder>(file, std::move(name), limit);
    found->second.decoding = decoder;
    return decoder;
}

PicturePtr PictureCache::Keep(std::string_view path, const PictureDecoder& decoder)
{
    const PicturePtr& picture = decoder.Result();
    auto found = entries.find(path);
    if (found == entries.end()) {
        // A failed decode of an unknown path leaves no entry behind.
        if (picture == nullptr)
            return picture;
        if (entries.size() >= pruneAt)
            Prune();
        found = entries.emplace(std::string(path), Entry {}).first;
    }
    // Cleared on failure too, so the next Decode starts afresh even if someone still holds this
    // decoder.
    found->second.decoding.reset();
    if (picture != nullptr)
        found->second.picture = picture;
    return picture;
}

std::size_t PictureCache::Count() const
{
    return static_cast<std::size_t>(std::count_if(
        entries.begin(), entries.end(), [](const auto& entry) { return !entry.second.picture.expired(); }));
}

// If 100 entries survive, the next pruning waits for 200; if 20 do, it waits for 64.
void PictureCache::Prune()
{
    std::erase_if(entries, [](const auto& entry) { return entry.second.picture.expired() && entry.second.decoding.expired(); });
    // Pruned again once the cache has doubled, so the cost per load stays constant.
    pruneAt = std::max<std::size_t>(64, entries.size() * 2);
}

} // namespace Engine
