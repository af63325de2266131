#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace Engine {

void TextureCache::SetRenderer(SDL_Renderer* value)
{
    Clear();
    renderer = value;
}

SDL_Texture* TextureCache::Get(const PicturePtr& shared)
{
    const Picture& picture = *shared;
    auto found = textures.find(&picture);
    if (found != textures.end()) {
        // An expired owner means a new picture at a freed one's address.
        if (!found->second.owner.expired())
            return found->second.texture;
        if (found->second.texture != nullptr)
            SDL_DestroyTexture(found->second.texture);
        textures.erase(found);
    }
    Entry entry;
    entry.owner = shared;
    const auto& pixels = picture.Pixels();
    const std::size_t expected = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4U;
    if (renderer != nullptr && pixels.size() == expected) {
        entry.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, picture.Width(), picture.Height());
        if (entry.texture != nullptr && SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), picture.Width() * 4) == 0) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            picture.ReleasePixels();
        } else {
            Log::Warning("Cannot make a texture for the picture \"" + picture.Name() + "\": " + SDL_GetError());
            if (entry.texture != nullptr)
                SDL_DestroyTexture(entry.texture);
            entry.texture = nullptr;
        }
    } else if (renderer != nullptr) {
        Log::Warning("The picture \"" + picture.Name() + "\" has no pixels to make a texture from");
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

void TextureCache::Evict()
{
    for (auto it = textures.begin(); it != textures.end();) {
        if (it->second.owner.expired()) {
            if (it->second.texture != nullptr)
                SDL_DestroyTexture(it->second.texture);
            it = textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::ReadBack(const Entry& entry)
{
    const PicturePtr picture = entry.owner.lock();
    if (picture == nullptr || picture->HasPixels() || entry.texture == nullptr || renderer == nullptr)
        return;
    // Drawn unblended into a target of its own size, then read: the exact pixels, alpha
    // included, on every renderer that has target textures (software and OpenGL do).
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, picture->Width(), picture->Height());
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(picture->Width()) * static_cast<std::size_t>(picture->Height()) * 4U);
    bool read = false;
    if (target != nullptr && SDL_SetRenderTarget(renderer, target) == 0) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(entry.texture, 255);
        read = SDL_RenderCopy(renderer, entry.texture, nullptr, nullptr) == 0
            && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), picture->Width() * 4) == 0;
        SDL_SetRenderTarget(renderer, previousTarget);
    }
    if (target != nullptr)
        SDL_DestroyTexture(target);
    if (read)
        picture->RestorePixels(std::move(pixels));
    else
        Log::Warning("Cannot keep the picture \"" + picture->Name() + "\" when its texture goes: " + SDL_GetError());
}

void TextureCache::Clear()
{
    for (auto& [picture, entry] : textures) {
        ReadBack(entry);
        if (entry.texture != nullptr)
            SDL_DestroyTexture(entry.texture);
    }
    textures.clear();
    if (white != nullptr)
        SDL_DestroyTexture(white);
    white = nullptr;
}

} // namespace Engine
