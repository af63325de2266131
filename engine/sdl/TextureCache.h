#pragma once

#include "engine/core/Picture.h"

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
// therefore drawn by one renderer at a time.
class TextureCache {
public:
    TextureCache() = default;
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // Textures belong to one renderer: a new renderer starts an empty cache.
    void SetRenderer(SDL_Renderer* value);
    // Null when the picture has no pixels or the texture cannot be made (logged once).
    SDL_Texture* Get(const PicturePtr& picture);
    // A 1 by 1 white texture, for rotated plain rectangles.
    SDL_Texture* White();
    // Frees the textures of pictures that are gone.
    void Evict();
    void Clear();

private:
    struct Entry {
        std::weak_ptr<const Picture> owner;
        SDL_Texture* texture = nullptr;
    };
    // Puts a living picture's pixels back from its texture.
    void ReadBack(const Entry& entry);

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Picture*, Entry> textures;
    SDL_Texture* white = nullptr;
};

} // namespace Engine
