#pragma once

#include "engine/text/FontFiles.h"
#include "engine/text/LaidOutText.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/TextAnchor.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Text;

// Measures and wraps labels: greedy wrapping at spaces (a word wider than the box gets a
// line of its own; spaces at a wrap are dropped, those after a line break kept), <b> runs
// in the bold face, lines aligned left, centred or right. Needs no display, so headless
// tests ask it what a window would show. Each label's layout is kept and made again only
// when its text, size, width or alignment changed, so steady frames measure nothing.
class TextLayout {
public:
    // Throws InvalidOperationException naming the file when a face cannot be opened.
    explicit TextLayout(const FontFiles& fonts);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    // The label at `scale` window pixels per UI unit, its lines wrapping at `boxWidth` UI
    // units (none at 0). The reference holds until the next call for the same label.
    const LaidOutText& Layout(const Text& label, float scale, float boxWidth);
    // The label as its root UI surface draws it (at that surface's scale, wrapping at the
    // label's own width), in the label's UI units.
    [[nodiscard]] TextMetrics Measure(const Text& label);

    // The face to draw a layout's words in; null when it cannot be opened at that size.
    TTF_Font* Face(bool bold, int pixelSize);
    // Forgets the layouts of labels not laid out since the last sweep, so that destroyed
    // labels do not pile up; a renderer sweeps every few seconds.
    void Sweep();

    // The one installed last, else one over FontFiles::Find of the current assets folder,
    // made on first use (which throws when there are no faces).
    static TextLayout& Current();
    // Installs `layout` (not owned; nullptr goes back to the built-in one); returns the
    // previous one.
    static TextLayout* SetCurrent(TextLayout* layout);

private:
    struct Entry {
        std::string text;
        TextAnchor alignment = TextAnchor::UpperLeft;
        int boxWidth = 0;
        std::uint64_t lastSweep = 0;
        LaidOutText layout;
    };

    // A face's file mapped into memory: a face opens from it in half the time it takes to
    // open from the file, and only the pages the faces read take memory.
    class MappedFile {
    public:
        explicit MappedFile(const std::filesystem::path& file);
        ~MappedFile();
        MappedFile(const MappedFile&) = delete;
        MappedFile& operator=(const MappedFile&) = delete;
        // Null when the file could not be mapped.
        [[nodiscard]] const void* Data() const { return data; }
        [[nodiscard]] std::size_t Size() const { return size; }

    private:
        void* data = nullptr;
        std::size_t size = 0;
    };

    void Build(const Text& label, Entry& entry);

    FontFiles files;
    MappedFile regularFile;
    MappedFile boldFile;
    std::unordered_map<int, TTF_Font*> regularFaces;
    std::unordered_map<int, TTF_Font*> boldFaces;
    std::unordered_map<const Text*, Entry> labels;
    std::uint64_t sweeps = 0;
    std::uint64_t lastVersion = 0;
};

} // namespace Engine
