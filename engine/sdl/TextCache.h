#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace Engine {

class Text;
class TextLayout;
struct LaidOutText;

// The labels' pictures: each label's layout drawn into one white texture that the
// renderer tints. A label is drawn again only when its layout changed.
class TextCache {
public:
    struct Label {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // The layout's version, so that the renderer sees a new label.
        std::uint64_t version = 0;
    };

    // The faces come from `text`, which must outlive the cache.
    explicit TextCache(TextLayout& text);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    void SetRenderer(SDL_Renderer* value);
    // The picture of `label`'s layout `laid`; null when there is nothing to draw.
    const Label* Get(const Text& label, const LaidOutText& laid, std::uint64_t frame);
    void Evict(std::uint64_t olderThan);
    void Clear();

private:
    struct Entry {
        Label label;
        std::uint64_t lastUsed = 0;
    };

    void Draw(const LaidOutText& laid, Label& label);

    TextLayout* faces;
    std::unordered_map<const Text*, Entry> labels;
    SDL_Renderer* renderer = nullptr;
};

} // namespace Engine
