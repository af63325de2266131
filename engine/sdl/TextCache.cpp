/*
 * Keeps one texture per label, keyed by the label's address, so that text is rasterised again only
 * when its layout version changes. Get looks up or redraws an entry and stamps it with the frame
 * number, which Evict later compares to drop labels no longer asked for. The cache owns the
 * textures, and they depend on the renderer that made them.
 */
#include "engine/sdl/TextCache.h"

#include "engine/core/Log.h"
#include "engine/text/TextLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <string>

namespace Engine {

TextCache::TextCache(TextLayout& text)
    : faces(&text)
{
}

TextCache::~TextCache()
{
    Clear();
}

// Must run while the old renderer still lives: destroying a renderer frees its textures, and Clear
// would then destroy them a second time.
void TextCache::SetRenderer(SDL_Renderer* value)
{
    Clear();
    renderer = value;
}

// Null means there is nothing to draw. A returned pointer is good only until Evict or Clear drops
// its entry.
const TextCache::Label* TextCache::Get(const Text& label, const LaidOutText& laid, std::uint64_t frame)
{
    auto [it, added] = labels.try_emplace(&label);
    Entry& entry = it->second;
    entry.lastUsed = frame;
    if (added || entry.label.version != laid.version)
        Draw(laid, entry.label);
    return entry.label.texture == nullptr ? nullptr : &entry.label;
}

void TextCache::Draw(const LaidOutText& laid, Label& label)
{
    if (label.texture != nullptr)
        SDL_DestroyTexture(label.texture);
    // Emptied before the early returns below, so none leaves a destroyed texture behind. The
    // version is stored even if drawing fails, which keeps Get from retrying every frame.
    label = {};
    label.version = laid.version;
    if (renderer == nullptr || laid.words.empty())
        return;
    TTF_Font* regular = faces->Face(false, laid.pixelSize);
    TTF_Font* bold = faces->Face(true, laid.pixelSize);
    if (regular == nullptr || bold == nullptr)
        return;
    const int width = laid.boxWidth;
    const int height = std::max(laid.Height(), 1);
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr)
        return;
    SDL_FillRect(canvas, nullptr, 0);
    // Colour modulation multiplies, so white glyphs can take on any colour exactly.
    const SDL_Color white { 255, 255, 255, 255 };
    for (const LaidOutText::Word& word : laid.words) {
        SDL_Surface* glyphs = TTF_RenderUTF8_Blended(word.bold ? bold : regular, word.text.c_str(), white);
        if (glyphs == nullptr)
            continue;
        // Copied, not blended: the canvas starts transparent and words do not overlap.
        SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
        SDL_Rect at { word.x, word.line * laid.lineSkip, glyphs->w, glyphs->h };
        SDL_BlitSurface(glyphs, nullptr, canvas, &at);
        SDL_FreeSurface(glyphs);
    }
    label.texture = SDL_CreateTextureFromSurface(renderer, canvas);
    SDL_FreeSurface(canvas);
    if (label.texture == nullptr) {
        Log::Warning(std::string("Cannot make a texture for a label: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
    label.width = width;
    label.height = height;
}

// An entry last used in frame 100 survives Evict(100); one from frame 99 goes.
void TextCache::Evict(std::uint64_t olderThan)
{
    for (auto it = labels.begin(); it != labels.end();) {
        if (it->second.lastUsed < olderThan) {
            if (it->second.label.texture != nullptr)
                SDL_DestroyTexture(it->second.label.texture);
            it = labels.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::Clear()
{
    for (auto& [text, entry] : labels) {
        if (entry.label.texture != nullptr)
            SDL_DestroyTexture(entry.label.texture);
    }
    labels.clear();
}

} // namespace Engine
