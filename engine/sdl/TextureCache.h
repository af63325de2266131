#pragma once

#include "engine/core/Picture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// One texture per picture, made on first use and kept while the picture is drawn. Pictures
// are immutable, so a texture never needs updating; one not drawn for a while is freed.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Textures belong to one renderer: a new renderer starts an empty cache.
    void SetRenderer(SDL_Renderer* value);
    // Null when the picture has no pixels or the texture cannot be made (logged once).
    SDL_Texture* Get(const PicturePtr& picture, std::uint64_t frame);
    // A 1 by 1 white texture, for rotated plain rectangles.
    SDL_Texture* White();
    // Frees the textures not used since `frame`.
    void Evict(std::uint64_t olderThan);
    void Clear();

private:
    struct Entry {
        std::weak_ptr<const Picture> owner;
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
    };

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Picture*, Entry> textures;
    SDL_Texture* white = nullptr;
};

} // namespace Engine
