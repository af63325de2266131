#pragma once

#include "engine/ui/TextAnchor.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Text;

// The labels' pictures: each label laid out (wrapped at its rectangle's width, <b> runs in
// the bold face, lines aligned as the label says) into one white texture that the renderer
// tints. A label is laid out again only when its text, size, width or alignment changed.
class TextCache {
public:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Changes whenever the picture does, so that the renderer sees a new label.
        std::uint64_t version = 0;
    };

    // Throws InvalidOperationException naming the file when a face cannot be opened.
    TextCache(const std::filesystem::path& regularFace, const std::filesystem::path& boldFace);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    void SetRenderer(SDL_Renderer* value);
    // `boxWidth` in pixels: where lines wrap. Null for an empty label.
    const Label* Get(const Text& text, int pixelSize, int boxWidth, std::uint64_t frame);
    void Evict(std::uint64_t olderThan);
    void Clear();

private:
    struct Entry {
        std::string text;
        int pixelSize = 0;
        int boxWidth = 0;
        TextAnchor alignment = TextAnchor::UpperLeft;
        Label label;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Face(bool bold, int pixelSize);
    void Build(const Text& text, Entry& entry);

    std::filesystem::path regularPath;
    std::filesystem::path boldPath;
    std::unordered_map<int, TTF_Font*> regularFaces;
    std::unordered_map<int, TTF_Font*> boldFaces;
    std::unordered_map<const Text*, Entry> labels;
    SDL_Renderer* renderer = nullptr;
    std::uint64_t lastVersion = 0;
};

} // namespace Engine
