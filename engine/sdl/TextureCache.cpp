#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace Engine {

namespace {

// Whether every pixel of RGBA bytes has full alpha.
bool IsOpaque(const std::vector<std::uint8_t>& pixels)
{
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255)
            return false;
    }
    return true;
}

} // namespace

void TextureCache::SetRenderer(SDL_Renderer* value)
{
    Clear();
    renderer = value;
}

TextureCache::Texture TextureCache::Get(const PicturePtr& shared)
{
    const Picture& picture = *shared;
    auto found = textures.find(&picture);
    if (found != textures.end()) {
        if (!found->second.owner.expired())
            return { found->second.texture, found->second.version, found->second.opaque };
        // A new picture at a freed one's address: the old texture is free to be filled again.
        Entry freed = found->second;
        textures.erase(found);
        if (freed.texture != nullptr) {
            if (freed.width == picture.Width() && freed.height == picture.Height())
                spare = freed.texture;
            else
                SDL_DestroyTexture(freed.texture);
        }
    }
    Entry entry;
    entry.owner = shared;
    entry.width = picture.Width();
    entry.height = picture.Height();
    const auto& pixels = picture.Pixels();
    const std::size_t expected = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4U;
    if (renderer != nullptr && pixels.size() == expected) {
        entry.texture = TextureOfSize(picture.Width(), picture.Height());
        if (entry.texture != nullptr && SDL_UpdateTexture(entry.texture, nullptr, pixels.data(), picture.Width() * 4) == 0) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            entry.version = ++fillings;
            entry.opaque = IsOpaque(pixels);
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
    if (spare != nullptr)
        SDL_DestroyTexture(spare);
    spare = nullptr;
    // Kept even without a texture, so that the failure is logged once, not every frame.
    const Entry& kept = textures.emplace(&picture, std::move(entry)).first->second;
    return { kept.texture, kept.version, kept.opaque };
}

SDL_Texture* TextureCache::TextureOfSize(int width, int height)
{
    if (spare != nullptr) {
        SDL_Texture* texture = spare;
        spare = nullptr;
        return texture;
    }
    for (auto it = textures.begin(); it != textures.end(); ++it) {
        Entry& entry = it->second;
        if (entry.texture != nullptr && entry.width == width && entry.height == height && entry.owner.expired()) {
            SDL_Texture* texture = entry.texture;
            textures.erase(it);
            return texture;
        }
    }
    return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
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
