#include "engine/sdl/TextureCache.h"

#include "engine/core/Log.h"

#include <SDL.h>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace Engine {

namespace {

// Frames a new size must be drawn running before a copy no longer drawn is remade at it.
constexpr std::uint64_t SettleFrames = 8;
// Copies not drawn for this many frames are freed.
constexpr std::uint64_t KeepFrames = 120;
// Larger copies would cost more memory than scaling each frame costs time.
constexpr int MaxCopySide = 8192;
constexpr long long MaxCopyPixels = 16LL * 1024 * 1024;

// Textures hold the window's own pixel order, so that the software renderer blits them
// through its fast paths (a plain copy, or its SIMD blend) instead of reordering each pixel.
constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_ARGB8888;

// Gives the whole pages of [begin, end) back to the system: their bytes read as zeros
// from then on. Only for memory about to be freed.
void GiveBack(std::uint8_t* begin, std::uint8_t* end)
{
#if defined(__linux__)
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(begin) + page - 1) & ~(page - 1);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(end) & ~(page - 1);
    if (last > first)
        madvise(reinterpret_cast<void*>(first), last - first, MADV_DONTNEED);
#else
    (void)begin;
    (void)end;
#endif
}

// Fills a texture of width by height from RGBA bytes. With `consumed` (the same bytes,
// about to be freed), the rows already in the texture are given back as it goes, so that
// a window-sized background is not held twice over while it goes up.
bool Upload(SDL_Texture* texture, const std::uint8_t* rgba, int width, int height, std::uint8_t* consumed = nullptr)
{
    // In bands of rows: a whole converted copy would add its size again to the peak of
    // loading, beside the decoded pixels and the texture.
    constexpr std::size_t BandBytes = 256U * 1024U;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4U;
    const int bandRows = std::clamp(static_cast<int>(BandBytes / std::max<std::size_t>(rowBytes, 1U)), 1, std::max(height, 1));
    std::vector<std::uint8_t> ordered(rowBytes * static_cast<std::size_t>(bandRows));
    for (int y = 0; y < height; y += bandRows) {
        const int rows = std::min(bandRows, height - y);
        const SDL_Rect band { 0, y, width, rows };
        const std::size_t from = rowBytes * static_cast<std::size_t>(y);
        if (SDL_ConvertPixels(width, rows, SDL_PIXELFORMAT_ABGR8888, rgba + from, static_cast<int>(rowBytes), TextureFormat,
                ordered.data(), static_cast<int>(rowBytes)) != 0
            || SDL_UpdateTexture(texture, &band, ordered.data(), static_cast<int>(rowBytes)) != 0)
            return false;
        if (consumed != nullptr)
            GiveBack(consumed, consumed + from + rowBytes * static_cast<std::size_t>(rows));
    }
    return true;
}

// The largest rectangle of opaque pixels about the middle of width by height RGBA bytes
// (rows of opaque runs through the middle column, the best span of them); empty when it
// is under half the picture, as then splitting the blit would not pay.
PixelBox OpaqueCore(const std::vector<std::uint8_t>& pixels, int width, int height)
{
    const int middle = width / 2;
    std::vector<int> left(static_cast<std::size_t>(height), 0);
    std::vector<int> right(static_cast<std::size_t>(height), 0);
    const auto opaque = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U + 3U] == 255; };
    for (int y = 0; y < height; ++y) {
        int l = middle;
        int r = middle;
        if (opaque(middle, y)) {
            while (l > 0 && opaque(l - 1, y))
                --l;
            while (r < width && opaque(r, y))
                ++r;
        }
        left[static_cast<std::size_t>(y)] = l;
        right[static_cast<std::size_t>(y)] = r;
    }
    PixelBox best;
    for (int top = 0; top < height; ++top) {
        int l = 0;
        int r = width;
        for (int bottom = top; bottom < height; ++bottom) {
            l = std::max(l, left[static_cast<std::size_t>(bottom)]);
            r = std::min(r, right[static_cast<std::size_t>(bottom)]);
            if (r <= l)
                break;
            if ((r - l) * (bottom + 1 - top) > best.w * best.h)
                best = { l, top, r - l, bottom + 1 - top };
        }
    }
    return 2 * best.w * best.h >= width * height ? best : PixelBox {};
}

// Whether every pixel of RGBA bytes has full alpha.
bool IsOpaque(const std::vector<std::uint8_t>& pixels)
{
    for (std::size_t i = 3; i < pixels.size(); i += 4) {
        if (pixels[i] != 255)
            return false;
    }
    return true;
}

// How much of each source pixel along one axis falls into each destination pixel: the
// destination pixel d covers [start + d * step, start + (d + 1) * step) of the source.
struct Taps {
    std::vector<int> first;
    std::vector<int> count;
    std::vector<float> weights;
    std::vector<std::size_t> offset;
};

Taps AreaTaps(int start, int length, int size)
{
    Taps taps;
    taps.first.resize(static_cast<std::size_t>(size));
    taps.count.resize(static_cast<std::size_t>(size));
    taps.offset.resize(static_cast<std::size_t>(size));
    const double step = static_cast<double>(length) / static_cast<double>(size);
    for (int d = 0; d < size; ++d) {
        const double from = start + d * step;
        const double to = start + (d + 1) * step;
        const int first = static_cast<int>(std::floor(from));
        const int last = std::min(static_cast<int>(std::ceil(to)), start + length) - 1;
        const auto index = static_cast<std::size_t>(d);
        taps.first[index] = first;
        taps.count[index] = last - first + 1;
        taps.offset[index] = taps.weights.size();
        for (int s = first; s <= last; ++s) {
            const double covered = std::min(to, s + 1.0) - std::max(from, static_cast<double>(s));
            taps.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return taps;
}

// The part `source` of straight-alpha RGBA pixels `stride` wide, scaled to width by height
// by averaging the area each new pixel covers. Colours are weighed by their alpha, so clear
// pixels lend no colour to the edges of what they surround.
std::vector<std::uint8_t> Scaled(const std::vector<std::uint8_t>& pixels, int stride, const PixelBox& source, int width, int height,
    const TextureCache::Tint& tint)
{
    // A picture one pixel across (or down), stretched: a gradient. Its columns (or rows)
    // are all alike, so one is worked out and repeated.
    if (source.w == 1 && width > 1) {
        const std::vector<std::uint8_t> column = Scaled(pixels, stride, source, 1, height, tint);
        std::vector<std::uint8_t> result(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = result.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4U;
            for (int x = 0; x < width; ++x)
                std::memcpy(row + static_cast<std::size_t>(x) * 4U, column.data() + static_cast<std::size_t>(y) * 4U, 4U);
        }
        return result;
    }
    if (source.h == 1 && height > 1) {
        const std::vector<std::uint8_t> line = Scaled(pixels, stride, source, width, 1, tint);
        std::vector<std::uint8_t> result(static_cast<std::size_t>(height) * line.size());
        for (int y = 0; y < height; ++y)
            std::memcpy(result.data() + static_cast<std::size_t>(y) * line.size(), line.data(), line.size());
        return result;
    }
    const float mix[3] = { tint.r / 255.0F, tint.g / 255.0F, tint.b / 255.0F };
    const Taps across = AreaTaps(source.x, source.w, width);
    const Taps down = AreaTaps(source.y, source.h, height);
    // Premultiplied rows of the source part, each already scaled across.
    std::vector<float> rows(static_cast<std::size_t>(source.h) * static_cast<std::size_t>(width) * 4U);
    for (int y = 0; y < source.h; ++y) {
        const std::uint8_t* row = pixels.data() + (static_cast<std::size_t>(source.y + y) * static_cast<std::size_t>(stride)) * 4U;
        float* out = rows.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4U;
        for (int x = 0; x < width; ++x) {
            const auto index = static_cast<std::size_t>(x);
            float r = 0.0F, g = 0.0F, b = 0.0F, a = 0.0F;
            for (int k = 0; k < across.count[index]; ++k) {
                const std::uint8_t* p = row + static_cast<std::size_t>(across.first[index] + k) * 4U;
                const float weight = across.weights[across.offset[index] + static_cast<std::size_t>(k)] * static_cast<float>(p[3]);
                r += weight * p[0];
                g += weight * p[1];
                b += weight * p[2];
                a += weight;
            }
            out[index * 4U] = r;
            out[index * 4U + 1U] = g;
            out[index * 4U + 2U] = b;
            out[index * 4U + 3U] = a;
        }
    }
    std::vector<std::uint8_t> result(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    for (int y = 0; y < height; ++y) {
        const auto index = static_cast<std::size_t>(y);
        std::uint8_t* out = result.data() + index * static_cast<std::size_t>(width) * 4U;
        for (int x = 0; x < width; ++x) {
            float sum[4] = { 0.0F, 0.0F, 0.0F, 0.0F };
            for (int k = 0; k < down.count[index]; ++k) {
                const float weight = down.weights[down.offset[index] + static_cast<std::size_t>(k)];
                const float* p = rows.data() + (static_cast<std::size_t>(down.first[index] - source.y + k) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U;
                for (int c = 0; c < 4; ++c)
                    sum[c] += weight * p[c];
            }
            std::uint8_t* pixel = out + static_cast<std::size_t>(x) * 4U;
            const float alpha = sum[3];
            // Rounded by adding a half: every value is clamped to 0..255 first.
            const float unweigh = alpha > 0.0F ? 1.0F / alpha : 0.0F;
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<std::uint8_t>(std::clamp(sum[c] * unweigh * mix[c], 0.0F, 255.0F) + 0.5F);
            pixel[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0F, 255.0F) + 0.5F);
        }
    }
    return result;
}

} // namespace

void TextureCache::SetRenderer(SDL_Renderer* value)
{
    Clear();
    renderer = value;
    // Only a renderer that blits on the CPU gains from copies; a GPU scales for free.
    SDL_RendererInfo info;
    copies = value != nullptr && SDL_GetRendererInfo(value, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

TextureCache::Texture TextureCache::Get(const PicturePtr& picture)
{
    Entry& entry = Find(picture);
    MakeTexture(*picture, entry);
    return { entry.texture, entry.version, entry.opaque };
}

TextureCache::Texture TextureCache::Get(const PicturePtr& shared, const PixelBox& source, int width, int height, Tint tint)
{
    const Picture& picture = *shared;
    if (!copies || width <= 0 || height <= 0 || width > MaxCopySide || height > MaxCopySide
        || static_cast<long long>(width) * height > MaxCopyPixels)
        return Get(shared);
    Entry& entry = Find(shared);
    // A picture that can be decoded again is kept as its copies alone, unless it is drawn
    // as it is: its full-size texture would only be read to make new copies.
    const bool copiesOnly = picture.CanDecodeAgain();
    const PixelBox whole { 0, 0, picture.Width(), picture.Height() };
    const PixelBox part = source.IsEmpty() ? whole : source.Intersection(whole);
    // Drawn whole at its own size, the picture is its own copy.
    if (part == whole && width == picture.Width() && height == picture.Height() && tint.IsWhite()) {
        MakeTexture(picture, entry);
        return { entry.texture, entry.version, entry.opaque, entry.texture != nullptr };
    }
    // Its pixels stay until the copy is made from them.
    if (!copiesOnly)
        MakeTexture(picture, entry, false);
    Texture result { entry.texture, entry.version, entry.opaque };
    if ((entry.texture != nullptr || copiesOnly) && !part.IsEmpty()) {
        const bool firstOfPart = std::none_of(entry.copies.begin(), entry.copies.end(), [&](const Copy& c) { return c.source == part; });
        auto copy = std::find_if(entry.copies.begin(), entry.copies.end(), [&](const Copy& c) { return c.source == part && c.tint == tint; });
        if (copy == entry.copies.end()) {
            entry.copies.push_back(Copy { part, tint });
            copy = entry.copies.end() - 1;
        }
        bool ready = copy->texture != nullptr && copy->width == width && copy->height == height;
        if (!ready && !copy->failed) {
            if (copy->nextWidth != width || copy->nextHeight != height || copy->nextDrawn + 1 < frame) {
                copy->nextWidth = width;
                copy->nextHeight = height;
                copy->nextSince = frame;
            }
            copy->nextDrawn = frame;
            // A part's first copy is made at once; a copy still drawn, or a size or a further
            // tint not yet settled, waits.
            const bool settled = copy->drawn + 1 < frame && frame - copy->nextSince >= SettleFrames;
            if ((copy->texture == nullptr && firstOfPart) || settled) {
                ready = MakeCopy(picture, entry, *copy, width, height);
                copy->failed = !ready;
            }
            // Not drawn at its own size any more, it settles if drawn so for a few frames.
            if (!ready && !copy->failed && copy->drawn + 1 < frame)
                waiting = true;
        }
        if (ready) {
            copy->drawn = frame;
            result = { copy->texture, copy->version, copy->opaque, true, true, copy->core };
            // Copied whole, it is done with its pixels now (a picture drawn by parts keeps
            // them to the frame's end).
            if (copiesOnly && part == whole && picture.HasPixels())
                picture.ReleasePixels();
        } else if (entry.texture == nullptr) {
            result = StandIn(picture, entry, part, tint);
        }
    }
    if (entry.texture != nullptr && picture.HasPixels())
        picture.ReleasePixels();
    return result;
}

TextureCache::Texture TextureCache::StandIn(const Picture& picture, Entry& entry, const PixelBox& part, Tint tint)
{
    // Another size of the part, scaled: with its tint, or untinted to be tinted as drawn.
    for (const bool sameTint : { true, false }) {
        for (const Copy& copy : entry.copies) {
            if (copy.texture != nullptr && copy.source == part && (sameTint ? copy.tint == tint : copy.tint.IsWhite()))
                return { copy.texture, copy.version, copy.opaque, false, sameTint };
        }
    }
    MakeTexture(picture, entry);
    return { entry.texture, entry.version, entry.opaque };
}

TextureCache::Entry& TextureCache::Find(const PicturePtr& shared)
{
    const Picture& picture = *shared;
    auto found = textures.find(&picture);
    if (found != textures.end()) {
        if (!found->second.owner.expired())
            return found->second;
        // A new picture at a freed one's address: the old texture is free to be filled again.
        Entry freed = std::move(found->second);
        textures.erase(found);
        DropCopies(freed);
        if (freed.texture != nullptr) {
            if (spare != nullptr)
                SDL_DestroyTexture(spare);
            spare = freed.texture;
        }
    }
    Entry entry;
    entry.owner = shared;
    entry.width = picture.Width();
    entry.height = picture.Height();
    return textures.emplace(&picture, std::move(entry)).first->second;
}

void TextureCache::MakeTexture(const Picture& picture, Entry& entry, bool release)
{
    if (entry.texture != nullptr || entry.failed || renderer == nullptr)
        return;
    // Pixels this texture may use up as it goes up: decoded afresh, or a picture's that
    // can be decoded again and is released to its texture anyway.
    std::vector<std::uint8_t> owned;
    if (!picture.HasPixels())
        owned = picture.DecodedPixels();
    else if (release && picture.CanDecodeAgain())
        owned = picture.TakePixels();
    const bool consume = !owned.empty();
    const std::vector<std::uint8_t>& pixels = consume ? owned : picture.Pixels();
    const std::size_t expected = static_cast<std::size_t>(picture.Width()) * static_cast<std::size_t>(picture.Height()) * 4U;
    entry.failed = true;
    if (pixels.size() != expected) {
        Log::Warning("The picture \"" + picture.Name() + "\" has no pixels to make a texture from");
        return;
    }
    const bool opaque = IsOpaque(pixels);
    entry.texture = TextureOfSize(picture.Width(), picture.Height());
    if (entry.texture != nullptr
        && Upload(entry.texture, pixels.data(), picture.Width(), picture.Height(), consume ? owned.data() : nullptr)) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        entry.version = ++fillings;
        entry.opaque = opaque;
        entry.failed = false;
        // The texture is the picture's one copy from now on.
        if (release && picture.HasPixels())
            picture.ReleasePixels();
    } else {
        Log::Warning("Cannot make a texture for the picture \"" + picture.Name() + "\": " + SDL_GetError());
        if (entry.texture != nullptr)
            SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
}

bool TextureCache::MakeCopy(const Picture& picture, const Entry& entry, Copy& copy, int width, int height)
{
    std::vector<std::uint8_t> read;
    const std::vector<std::uint8_t>* pixels = &picture.Pixels();
    if (!picture.HasPixels()) {
        read = entry.texture != nullptr ? ReadPixels(entry.texture, picture.Width(), picture.Height()) : picture.DecodedPixels();
        pixels = &read;
    }
    SDL_Texture* texture = nullptr;
    if (!pixels->empty()) {
        const std::vector<std::uint8_t> scaled = Scaled(*pixels, picture.Width(), copy.source, width, height, copy.tint);
        texture = SDL_CreateTexture(renderer, TextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
        if (texture != nullptr && Upload(texture, scaled.data(), width, height)) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            copy.opaque = IsOpaque(scaled);
            copy.core = copy.opaque ? PixelBox {} : OpaqueCore(scaled, width, height);
        } else if (texture != nullptr) {
            SDL_DestroyTexture(texture);
            texture = nullptr;
        }
    }
    if (texture == nullptr) {
        Log::Warning("Cannot make a copy of the picture \"" + picture.Name() + "\" at " + std::to_string(width) + " by "
            + std::to_string(height) + ": " + SDL_GetError());
        return false;
    }
    if (copy.texture != nullptr)
        SDL_DestroyTexture(copy.texture);
    copy.texture = texture;
    copy.width = width;
    copy.height = height;
    copy.version = ++fillings;
    return true;
}

void TextureCache::DropCopies(Entry& entry)
{
    for (const Copy& copy : entry.copies) {
        if (copy.texture != nullptr)
            SDL_DestroyTexture(copy.texture);
    }
    entry.copies.clear();
}

SDL_Texture* TextureCache::TextureOfSize(int width, int height)
{
    if (spare != nullptr) {
        SDL_Texture* texture = spare;
        spare = nullptr;
        int w = 0;
        int h = 0;
        if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width && h == height)
            return texture;
        SDL_DestroyTexture(texture);
    }
    for (auto it = textures.begin(); it != textures.end(); ++it) {
        Entry& entry = it->second;
        if (entry.texture != nullptr && entry.width == width && entry.height == height && entry.owner.expired()) {
            SDL_Texture* texture = entry.texture;
            DropCopies(entry);
            textures.erase(it);
            return texture;
        }
    }
    return SDL_CreateTexture(renderer, TextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
}

SDL_Texture* TextureCache::White()
{
    if (white == nullptr && renderer != nullptr) {
        const Uint32 pixel = 0xFFFFFFFFU;
        white = SDL_CreateTexture(renderer, TextureFormat, SDL_TEXTUREACCESS_STATIC, 1, 1);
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
        Entry& entry = it->second;
        if (entry.owner.expired()) {
            DropCopies(entry);
            if (entry.texture != nullptr)
                SDL_DestroyTexture(entry.texture);
            it = textures.erase(it);
            continue;
        }
        // Kept as its copies, a picture that can be decoded again needs its pixels no more:
        // let go at the frame's end, so that all its parts drawn in the frame were copied.
        if (entry.texture == nullptr && !entry.copies.empty()) {
            const PicturePtr picture = entry.owner.lock();
            if (picture->HasPixels() && picture->CanDecodeAgain())
                picture->ReleasePixels();
        }
        for (auto copy = entry.copies.begin(); copy != entry.copies.end();) {
            const std::uint64_t last = std::max(copy->drawn, copy->nextDrawn);
            if (last + KeepFrames < frame) {
                if (copy->texture != nullptr)
                    SDL_DestroyTexture(copy->texture);
                copy = entry.copies.erase(copy);
            } else {
                ++copy;
            }
        }
        ++it;
    }
    if (spare != nullptr)
        SDL_DestroyTexture(spare);
    spare = nullptr;
    settling = waiting;
    waiting = false;
    ++frame;
}

std::vector<std::uint8_t> TextureCache::ReadPixels(SDL_Texture* texture, int width, int height)
{
    // Drawn unblended into a target of its own size, then read: the exact pixels, alpha
    // included, on every renderer that has target textures (software and OpenGL do).
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
    bool read = false;
    if (target != nullptr && SDL_SetRenderTarget(renderer, target) == 0) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        read = SDL_RenderCopy(renderer, texture, nullptr, nullptr) == 0
            && SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width * 4) == 0;
        SDL_SetRenderTarget(renderer, previousTarget);
    }
    if (target != nullptr)
        SDL_DestroyTexture(target);
    if (!read)
        pixels.clear();
    return pixels;
}

void TextureCache::ReadBack(const Entry& entry)
{
    const PicturePtr picture = entry.owner.lock();
    if (picture == nullptr || picture->HasPixels() || entry.texture == nullptr || renderer == nullptr)
        return;
    std::vector<std::uint8_t> pixels = ReadPixels(entry.texture, picture->Width(), picture->Height());
    if (!pixels.empty())
        picture->RestorePixels(std::move(pixels));
    else
        Log::Warning("Cannot keep the picture \"" + picture->Name() + "\" when its texture goes: " + SDL_GetError());
}

void TextureCache::Clear()
{
    for (auto& [picture, entry] : textures) {
        ReadBack(entry);
        DropCopies(entry);
        if (entry.texture != nullptr)
            SDL_DestroyTexture(entry.texture);
    }
    textures.clear();
    if (white != nullptr)
        SDL_DestroyTexture(white);
    white = nullptr;
}

} // namespace Engine
