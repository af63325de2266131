#pragma once

#include "engine/core/Picture.h"
#include "engine/sdl/DirtyRegion.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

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
//
// A renderer that scales on the CPU (the software one) blends a picture far faster unscaled,
// so there a picture drawn at a size keeps a copy scaled once to that size (with an area
// filter) and drawn as it is. The copy follows the size: a picture first drawn gets its copy
// at once, and one whose copy is no longer drawn gets a new one after being drawn at a new
// size for a few frames running (a window resize settling); until then, and while another
// size of it is still drawn (one tile of a face pulsing), it is drawn scaled from its
// texture, so animated sizes do not make copies every frame. A tint is baked into the copy
// too (the blend of a tinted picture is several times slower): the first tint of a part at
// once, each further one (a tile darkened while blocked) once drawn for a few frames
// running, so that a fading tint makes no copies. A picture that can be decoded again (one
// read from a file) is kept there as its copies alone: no full-size texture unless it is
// drawn as it is, its pixels let go at the end of the frame that copied it, a new copy
// decoded afresh, and a copy still to come stood in for by another copy of the part.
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
        // The texture is the asked part already at the asked size: drawn whole, unscaled.
        bool sized = false;
        // The asked tint is in the texture's pixels: drawn untinted.
        bool tinted = false;
        // For a sized copy with clear pixels: a rectangle of it that is all opaque, which
        // is copied rather than blended (empty if none pays).
        PixelBox core {};
    };
    // A colour multiplied into a picture's red, green and blue.
    struct Tint {
        std::uint8_t r = 255;
        std::uint8_t g = 255;
        std::uint8_t b = 255;
        bool operator==(const Tint&) const = default;
        [[nodiscard]] bool IsWhite() const { return r == 255 && g == 255 && b == 255; }
    };
    Texture Get(const PicturePtr& picture);
    // The texture to draw the part `source` of a picture (empty: all of it) at width by
    // height pixels tinted by `tint`: its scaled copy (the tint in it) where the renderer
    // makes them, else its texture.
    Texture Get(const PicturePtr& picture, const PixelBox& source, int width, int height, Tint tint);
    // Whether this renderer's pictures are drawn from copies at their drawn size.
    [[nodiscard]] bool MakesCopies() const { return copies; }
    // A 1 by 1 white texture, for rotated plain rectangles.
    SDL_Texture* White();
    // Ends a frame: frees the textures of pictures that are gone and copies not drawn for a
    // while.
    void Evict();
    // Whether the frame just ended drew a picture stood in for by another, whose own copy
    // comes once it has been drawn so for a few frames more: the window loop keeps drawing
    // until it has, rather than sleeping on the stand-in.
    [[nodiscard]] bool Settling() const { return settling; }
    void Clear();

private:
    // A picture's part scaled to a size, and the size asked for instead lately.
    struct Copy {
        PixelBox source;
        Tint tint;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::uint64_t drawn = 0;
        bool opaque = false;
        PixelBox core {};
        int nextWidth = 0;
        int nextHeight = 0;
        std::uint64_t nextSince = 0;
        std::uint64_t nextDrawn = 0;
        // Making it failed (logged once): the picture is drawn scaled from its texture.
        bool failed = false;
    };
    struct Entry {
        std::weak_ptr<const Picture> owner;
        // Made when first drawn as it is, or, for a picture that cannot be decoded again,
        // when first drawn at all.
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        bool opaque = false;
        // Making the texture failed (logged once).
        bool failed = false;
        std::vector<Copy> copies;
    };
    // The living picture's entry (a new one without a texture).
    Entry& Find(const PicturePtr& picture);
    // Makes the entry's texture if it has none; the picture's pixels are released to it
    // if `release`.
    void MakeTexture(const Picture& picture, Entry& entry, bool release = true);
    // What draws a part whose copy at the asked size is not made yet, for a picture kept
    // as its copies: another copy of the part, else the picture's texture.
    Texture StandIn(const Picture& picture, Entry& entry, const PixelBox& part, Tint tint);
    // Fills `copy` with the picture's part scaled to width by height (its old texture freed);
    // false if it cannot.
    bool MakeCopy(const Picture& picture, const Entry& entry, Copy& copy, int width, int height);
    // The texture's pixels, read through a target of its size (empty if that fails).
    std::vector<std::uint8_t> ReadPixels(SDL_Texture* texture, int width, int height);
    static void DropCopies(Entry& entry);
    // A texture of this size whose picture is gone, taken out of the cache; else a new one.
    SDL_Texture* TextureOfSize(int width, int height);
    // Puts a living picture's pixels back from its texture.
    void ReadBack(const Entry& entry);

    SDL_Renderer* renderer = nullptr;
    std::unordered_map<const Picture*, Entry> textures;
    // Within a frame: the texture of a picture that is gone, replaced at its address by a
    // new one, for the next texture of its size.
    SDL_Texture* spare = nullptr;
    std::uint64_t fillings = 0;
    SDL_Texture* white = nullptr;
    bool copies = false;
    // Frames ended by Evict.
    std::uint64_t frame = 1;
    // A copy that will settle was waited for in this frame, and in the last one ended.
    bool waiting = false;
    bool settling = false;
};

} // namespace Engine
