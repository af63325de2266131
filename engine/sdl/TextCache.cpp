#include "engine/sdl/TextCache.h"

#include "base/Exceptions.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

// A word or a run of spaces in one style, measured.
struct Piece {
    std::string text;
    bool bold = false;
    bool space = false;
    int width = 0;
};

struct Line {
    std::vector<const Piece*> pieces;
    int width = 0;
};

bool IsHorizontalCenter(TextAnchor a)
{
    return a == TextAnchor::UpperCenter || a == TextAnchor::MiddleCenter || a == TextAnchor::LowerCenter;
}

bool IsRight(TextAnchor a)
{
    return a == TextAnchor::UpperRight || a == TextAnchor::MiddleRight || a == TextAnchor::LowerRight;
}

} // namespace

TextCache::TextCache(const std::filesystem::path& regularFace, const std::filesystem::path& boldFace)
    : regularPath(regularFace)
    , boldPath(boldFace)
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw Base::InvalidOperationException(std::string("Cannot start the font renderer: ") + TTF_GetError());
    // Open both now, so that a missing face is reported at start-up, not on the first label.
    if (Face(false, 16) == nullptr)
        throw Base::InvalidOperationException("Cannot open the font " + regularPath.string() + ": " + TTF_GetError());
    if (Face(true, 16) == nullptr)
        throw Base::InvalidOperationException("Cannot open the font " + boldPath.string() + ": " + TTF_GetError());
}

TextCache::~TextCache()
{
    Clear();
    for (auto& [size, font] : regularFaces)
        TTF_CloseFont(font);
    for (auto& [size, font] : boldFaces)
        TTF_CloseFont(font);
}

void TextCache::SetRenderer(SDL_Renderer* value)
{
    Clear();
    renderer = value;
}

TTF_Font* TextCache::Face(bool bold, int pixelSize)
{
    auto& faces = bold ? boldFaces : regularFaces;
    auto found = faces.find(pixelSize);
    if (found != faces.end())
        return found->second;
    TTF_Font* font = TTF_OpenFont((bold ? boldPath : regularPath).c_str(), pixelSize);
    if (font != nullptr)
        faces.emplace(pixelSize, font);
    return font;
}

const TextCache::Label* TextCache::Get(const Text& text, int pixelSize, int boxWidth, std::uint64_t frame)
{
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto [it, added] = labels.try_emplace(&text);
    Entry& entry = it->second;
    entry.lastUsed = frame;
    if (added || entry.pixelSize != pixelSize || entry.boxWidth != boxWidth || entry.alignment != text.Alignment()
        || entry.text != text.GetText()) {
        entry.text = text.GetText();
        entry.pixelSize = pixelSize;
        entry.boxWidth = boxWidth;
        entry.alignment = text.Alignment();
        Build(text, entry);
    }
    return entry.label.texture == nullptr ? nullptr : &entry.label;
}

void TextCache::Build(const Text& text, Entry& entry)
{
    if (entry.label.texture != nullptr)
        SDL_DestroyTexture(entry.label.texture);
    entry.label = {};
    entry.label.version = ++lastVersion;
    if (renderer == nullptr)
        return;
    TTF_Font* regular = Face(false, entry.pixelSize);
    TTF_Font* bold = Face(true, entry.pixelSize);
    if (regular == nullptr || bold == nullptr)
        return;

    // Words, spaces and line breaks in their styles.
    std::vector<Piece> pieces;
    std::vector<bool> breakAfter;
    for (const TextRun& run : text.Runs()) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                if (!pieces.empty())
                    breakAfter.back() = true;
                else {
                    pieces.push_back({ "", run.bold, true, 0 });
                    breakAfter.push_back(true);
                }
                ++i;
                continue;
            }
            const bool space = c == ' ';
            std::size_t j = i;
            while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == space)
                ++j;
            Piece piece { run.text.substr(i, j - i), run.bold, space, 0 };
            int height = 0;
            TTF_SizeUTF8(run.bold ? bold : regular, piece.text.c_str(), &piece.width, &height);
            pieces.push_back(std::move(piece));
            breakAfter.push_back(false);
            i = j;
        }
    }

    // Greedy wrapping at spaces; a word wider than the box gets a line of its own. Spaces
    // at a wrap are dropped; those after a line break are kept.
    std::vector<Line> lines(1);
    bool wrapped = false;
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        const Piece& piece = pieces[n];
        if (!piece.space && entry.boxWidth > 0 && !lines.back().pieces.empty()
            && lines.back().width + piece.width > entry.boxWidth) {
            Line& full = lines.back();
            while (!full.pieces.empty() && full.pieces.back()->space) {
                full.width -= full.pieces.back()->width;
                full.pieces.pop_back();
            }
            lines.emplace_back();
            wrapped = true;
        }
        if (!(piece.space && wrapped && lines.back().pieces.empty())) {
            lines.back().pieces.push_back(&piece);
            lines.back().width += piece.width;
        }
        if (breakAfter[n]) {
            lines.emplace_back();
            wrapped = false;
        }
    }

    int widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    const int skip = std::max(TTF_FontLineSkip(regular), TTF_FontLineSkip(bold));
    const int width = std::max(entry.boxWidth > 0 ? entry.boxWidth : widest, 1);
    const int height = std::max(skip * static_cast<int>(lines.size()), 1);
    if (widest == 0)
        return;
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (canvas == nullptr)
        return;
    SDL_FillRect(canvas, nullptr, 0);
    const SDL_Color white { 255, 255, 255, 255 };
    int y = 0;
    for (const Line& line : lines) {
        int x = 0;
        if (IsHorizontalCenter(entry.alignment))
            x = (width - line.width) / 2;
        else if (IsRight(entry.alignment))
            x = width - line.width;
        for (const Piece* piece : line.pieces) {
            if (!piece->space && !piece->text.empty()) {
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece->bold ? bold : regular, piece->text.c_str(), white);
                if (glyphs != nullptr) {
                    // Copied, not blended: the canvas starts transparent and pieces do not overlap.
                    SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
                    SDL_Rect at { x, y, glyphs->w, glyphs->h };
                    SDL_BlitSurface(glyphs, nullptr, canvas, &at);
                    SDL_FreeSurface(glyphs);
                }
            }
            x += piece->width;
        }
        y += skip;
    }
    entry.label.texture = SDL_CreateTextureFromSurface(renderer, canvas);
    SDL_FreeSurface(canvas);
    if (entry.label.texture == nullptr) {
        Log::Warning(std::string("Cannot make a texture for a label: ") + SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(entry.label.texture, SDL_BLENDMODE_BLEND);
    entry.label.width = width;
    entry.label.height = height;
}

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
