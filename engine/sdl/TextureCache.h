#pragma once

#include "engine/core/Picture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

// One texture per picture, made on first use and kept while the picture lives. Pictures
// are immutable, so a texture never needs updating. The texture becomes the picture's one
// copy: once it is made, the picture's pixels in memory are released, and they are read
// back from the texture before it goes while the picture still lives (a new renderer after
// a resize, the backend closing), so the picture can be uploaded again. A picture is
// therefore drawn by one renderer at a time. The texture of a picture that is gone is
// filled with the next picture of its size (a theme's new background, its new tiles), which
// spares making new textures while the old ones are still being let go.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Textures belong to one renderer: a new renderer starts an empty cache.
    void SetRenderer(SDL_Renderer* value);
    struct Texture {
        // Null when the picture has no pixels or the texture cannot be made (logged once).
        SDL_Texture* texture = nullptr;
        // Differs from every earlier filling of any texture, so that a texture filled again
        // (or a new one at a freed one's address) counts as a change of what is drawn.
        std::uint64_t version = 0;
        // Every pixel of the picture is opaque.
        bool opaque = false;
    };
    Texture Get(const PicturePtr& picture);
    // A 1 by 1 white texture, for rotated plain rectangles.
    SDL_Texture* White();
    // Frees the textures of pictures that are gone.
    void Evict();
    void Clear();

private:
    struct Entry {
        std::weak_ptr<const Picture> owner;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        bool opaque = false;
    };
    // A texture of this size whose picture is gone, taken out of the cache; else a new one.
    SDL_Texture* TextureOfSize(int width, int height);
    // Puts a living picture's pixels back from its texture.
    void ReadBack(const Entry& entry);

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Picture*, Entry> textures;
    // While Get makes a texture: one of the right size freed from the entry it replaces.
    SDL_Texture* spare = nullptr;
    std::uint64_t fillings = 0;
    SDL_Texture* white = nullptr;
};

} // namespace Engine
