/*
 * Turns a label's styled runs into words with pixel positions, using SDL_ttf to measure them.
 * Layout rounds the request to pixels and looks up the label's entry; Build runs only when the
 * entry no longer matches, cutting the text into pieces, filling lines and aligning them. Measure
 * takes the same path and divides the result back into UI units. Faces are opened once per size
 * and kept; Layout stamps entries with the sweep count, by which Sweep finds the stale ones.
 */
#include "engine/text/TextLayout.h"

#include "base/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstalledService.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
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

// Points into Build's piece list, which must not grow or move while lines exist.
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

// The scale of the root UI surface the label is drawn on: pixels per UI unit.
float SurfaceScale(const Text& label)
{
    // Climbs to the object just below the top of the hierarchy, or stays on the label's own object
    // when it has no parent; a Canvas is looked for only there.
    GameObject* top = &label.Object();
    while (top->Parent() != nullptr && top->Parent()->Parent() != nullptr)
        top = top->Parent();
    Canvas* surface = top->GetComponent<Canvas>();
    if (surface == nullptr)
        return 1.0F;
    surface->Refresh();
    return surface->ScaleFactor();
}

std::filesystem::path AssetsRoot()
{
    const Resources* resources = Resources::CurrentIfMade();
    return resources != nullptr ? resources->Root() : Resources::ResolveRoot({});
}

} // namespace

TextLayout::MappedFile::MappedFile(const std::filesystem::path& file)
{
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    struct stat facts {};
    // Mapping zero bytes fails, and SDL takes the length as an int, so files outside that range
    // stay unmapped and Face opens them by path.
    if (::fstat(descriptor, &facts) == 0 && facts.st_size > 0 && facts.st_size <= std::numeric_limits<int>::max()) {
        void* mapped = ::mmap(nullptr, static_cast<std::size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
        if (mapped != MAP_FAILED) {
            // The mapping stays valid after the descriptor is closed below.
            data = mapped;
            size = static_cast<std::size_t>(facts.st_size);
        }
    }
    ::close(descriptor);
}

TextLayout::MappedFile::~MappedFile()
{
    if (data != nullptr)
        ::munmap(data, size);
}

// The members are initialised in declaration order, so files is ready before the two mappings read
// their paths from it.
TextLayout::TextLayout(const FontFiles& fonts)
    : files(fonts)
    , regularFile(files.regular)
    , boldFile(files.bold)
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        throw Base::InvalidOperationException(std::string("Cannot start the font renderer: ") + TTF_GetError());
    // Opened now, so that a missing face is reported at start-up, not on the first label.
    if (Face(false, 16) == nullptr)
        throw Base::InvalidOperationException("Cannot open the font " + files.regular.string() + ": " + TTF_GetError());
    if (Face(true, 16) == nullptr)
        throw Base::InvalidOperationException("Cannot open the font " + files.bold.string() + ": " + TTF_GetError());
}

// The fonts are closed in the body, before the mapped files they read from are unmapped as
// members.
TextLayout::~TextLayout()
{
    InstalledService<TextLayout>::Forget(this);
    for (auto& [size, font] : regularFaces)
        TTF_CloseFont(font);
    for (auto& [size, font] : boldFaces)
        TTF_CloseFont(font);
}

TTF_Font* TextLayout::Face(bool bold, int pixelSize)
{
    auto& faces = bold ? boldFaces : regularFaces;
    auto found = faces.find(pixelSize);
    if (found != faces.end())
        return found->second;
    // A file that could not be mapped is opened as a file (which then says what is wrong).
    const MappedFile& mapped = bold ? boldFile : regularFile;
    // The 1 makes SDL_ttf free the stream with the font; the mapped bytes stay ours.
    TTF_Font* font = mapped.Data() != nullptr
        ? TTF_OpenFontRW(SDL_RWFromConstMem(mapped.Data(), static_cast<int>(mapped.Size())), 1, pixelSize)
        : TTF_OpenFont((bold ? files.bold : files.regular).c_str(), pixelSize);
    if (font != nullptr)
        faces.emplace(pixelSize, font);
    return font;
}

const LaidOutText& TextLayout::Layout(const Text& label, float scale, float boxWidth)
{
    const int pixelSize = std::clamp(static_cast<int>(std::lround(label.FontSize() * scale)), 1, 1000);
    const int box = std::max(static_cast<int>(std::lround(boxWidth * scale)), 0);
    auto [it, added] = labels.try_emplace(&label);
    Entry& entry = it->second;
    entry.lastSweep = sweeps;
    // Compares rounded pixels, so a scale change too small to alter them keeps the layout and its
    // version.
    if (added || entry.layout.pixelSize != pixelSize || entry.boxWidth != box || entry.alignment != label.Alignment()
        || entry.text != label.GetText()) {
        entry.text = label.GetText();
        entry.alignment = label.Alignment();
        entry.boxWidth = box;
        entry.layout.pixelSize = pixelSize;
        Build(label, entry);
    }
    return entry.layout;
}

TextMetrics TextLayout::Measure(const Text& label)
{
    const float scale = SurfaceScale(label);
    const LaidOutText& laid = Layout(label, scale, label.Transform().LocalRect().width);
    return { laid.lineCount, static_cast<float>(laid.width) / scale, static_cast<float>(laid.Height()) / scale };
}

void TextLayout::Build(const Text& label, Entry& entry)
{
    LaidOutText& out = entry.layout;
    out.words.clear();
    out.lineCount = 0;
    out.width = 0;
    out.boxWidth = 0;
    out.lineSkip = 0;
    // One counter serves every label, so two layouts made here never share a version.
    out.version = ++lastVersion;
    TTF_Font* regular = Face(false, out.pixelSize);
    TTF_Font* bold = Face(true, out.pixelSize);
    if (regular == nullptr || bold == nullptr)
        return;
    out.lineSkip = std::max(TTF_FontLineSkip(regular), TTF_FontLineSkip(bold));

    // Words, spaces and line breaks in their styles.
    std::vector<Piece> pieces;
    // Kept in step with pieces: one flag for each, telling whether a new line follows it.
    std::vector<bool> breakAfter;
    for (const TextRun& run : label.Runs()) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                if (!pieces.empty())
                    breakAfter.back() = true;
                else {
                    // A break at the very start has no piece to mark, so an empty one carries it.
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
    if (pieces.empty())
        return;

    std::vector<Line> lines(1);
    bool wrapped = false;
    for (std::size_t n = 0; n < pieces.size(); ++n) {
        const Piece& piece = pieces[n];
        // Only a word can wrap, and never on an empty line, so an overlong word still gets placed.
        // In a box of 100, a line of 60 and a space of 5 cannot take a word of 40 (105): the space
        // is dropped, leaving 60, and the word starts the next line.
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

    for (const Line& line : lines)
        out.width = std::max(out.width, line.width);
    out.lineCount = static_cast<int>(lines.size());
    // Without a wrapping width the widest line is the box: centred lines of 80 and 50 start at 0
    // and 15.
    out.boxWidth = std::max(entry.boxWidth > 0 ? entry.boxWidth : out.width, 1);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const Line& line = lines[n];
        int x = 0;
        // A line wider than the box gets a negative x: 140 in a box of 100 starts at -20 centred
        // and at -40 aligned right.
        if (IsHorizontalCenter(entry.alignment))
            x = (out.boxWidth - line.width) / 2;
        else if (IsRight(entry.alignment))
            x = out.boxWidth - line.width;
        for (const Piece* piece : line.pieces) {
            if (!piece->space && !piece->text.empty())
                out.words.push_back({ piece->text, piece->bold, x, static_cast<int>(n) });
            x += piece->width;
        }
    }
}

void TextLayout::Sweep()
{
    // A label laid out while sweeps is 4 survives the sweep that makes it 5 and goes in the next
    // one unless laid out again. Counting up first would drop every entry.
    std::erase_if(labels, [this](const auto& item) { return item.second.lastSweep < sweeps; });
    ++sweeps;
}

TextLayout& TextLayout::Current()
{
    if (auto* installed = InstalledService<TextLayout>::Get())
        return *installed;
    // Made only when nothing is installed; if the constructor throws, the next call tries again.
    static TextLayout builtIn(FontFiles::Find(AssetsRoot()));
    return builtIn;
}

TextLayout* TextLayout::SetCurrent(TextLayout* layout)
{
    return InstalledService<TextLayout>::Install(layout);
}

} // namespace Engine
