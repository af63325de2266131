#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace Engine {

void TextureCache::SetRenderer(SDL_Renderer* value)
{
    Clear();
    renderer = value;
}

SDL_Texture* TextureCache::Get(const PicturePtr& shared, std::uint64_t frame)
{
    const Picture& picture = *shared;
    auto found = textures.find(&picture);
    if (found != textures.end()) {
        // An expired owner means a new picture at a freed one's address.
        if (!found->second.owner.expired()) {
            found->second.lastUsed = frame;
            return found->second.texture;
        }
        if (found->second.texture != nullptr)
            SDL_DestroyTexture(found->second.texture);
        textures.erase(found);
    }
    Entry entry;
    entry.owner = shared;
    entry.lastUsed = frame;
    const auto& pixels = picture.Pixels();
    const std::size_t expected = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4U;
    if (renderer != nullptr && picture.Width() > 0 && picture.Height() > 0 && pixels.size() == expected) {
        entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height());
        if (entry.texture != nullptr) {
            SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), picture.Width() * 4);
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        } else {
            Log::Warning("Cannot make a texture for the picture \"" + picture.Name() + "\": " + SDL_GetError());
        }
    }
    // Kept even without a texture, so that the failure is logged once, not every frame.
    return textures.emplace(&picture, std::move(entry)).first->second.texture;
}

SDL_Texture* TextureCache::White()
{
    if (white == nullptr && renderer != nullptr) {
        const Uint32 pixel = 0xFFFFFFFFU;
        white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
        if (white != nullptr) {
            SDL_UpdateTexture(white, nullptr, &pixel, 4);
            SDL_SetTextureBlendMode(white, SDL_BLENDMODE_BLEND);
        }
    }
    return white;
}

void TextureCache::Evict(std::uint64_t olderThan)
{
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.lastUsed < olderThan) {
            if (it->second.texture != nullptr)
                SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear()
{
    for (auto& [picture, entry] : textures) {
        if (entry.texture != nullptr)
            SDL_DestroyTexture(entry.texture);
    }
    textures.clear();
    if (white != nullptr)
        SDL_DestroyTexture(white);
    white = nullptr;
}

} // namespace Engine
