#pragma once

#include "engine/core/Picture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace Engine {

// A picture's size in pixels.
struct PictureSize {
    int width = 0;
    int height = 0;
    bool operator==(const PictureSize&) const = default;
};

// Decodes a PNG file into a Picture a slice of rows at a time, so that a large picture can
// be spread over several frames. Whatever the file's colour type and depth, the picture has
// 8-bit RGBA pixels.
//
// Given a size limit, a picture larger than the limit in both directions comes out reduced
// to the smallest size of its own shape that still covers the limit, each pixel the average
// of the area it stands for: a background drawn over a 1280 by 720 window needs no more
// pixels than that. Rows are reduced as they are read, so the full-size picture is never
// held (except for interlaced files, which arrive in passes over the whole picture).
//
// A file that is not a PNG, is damaged, or is larger than MaximumSide or MaximumPixels gives no picture
// and a warning in the log; the size is checked in the header, before anything is
// allocated for the pixels.
class PictureDecoder {
public:
    using Size = PictureSize;

    // 8192 by 4096: four times a full HD background, 128 MB of pixels.
    static constexpr std::int64_t MaximumPixels = 8192LL * 4096LL;
    // No side longer than this, whatever the other.
    static constexpr int MaximumSide = 8192;

    // Where a failure's warning goes: to the log at once, or kept for Warning(), for a
    // decoder on a worker thread (the log is the main thread's).
    enum class Warnings { Log, Keep };

    // Opens the file and reads its header (failures end the decoder at once). A limit of
    // 0 by 0 keeps the native size.
    PictureDecoder(const std::filesystem::path& file, std::string name, Size limit = {}, Warnings warnings = Warnings::Log);
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Reads rows until `pixelBudget` pixels of the file were read, at least one row;
    // returns the pixels read (0 once done).
    std::int64_t Step(std::int64_t pixelBudget);
    // Reads the rest.
    void Finish();
    [[nodiscard]] bool IsDone() const { return state == nullptr; }
    // Once done: the picture, or null when the file could not be decoded.
    [[nodiscard]] const PicturePtr& Result() const { return result; }
    // With Warnings::Keep, the warning of a failure, else empty.
    [[nodiscard]] const std::string& Warning() const { return warning; }

    // The size a picture of `native` size is decoded to under `limit`.
    [[nodiscard]] static Size ReducedSize(Size native, Size limit);

private:
    struct State;
    void Fail(const std::string& reason);
    void Complete();

    std::filesystem::path file;
    std::string name;
    Size limit;
    Warnings warnings;
    std::string warning;
    std::unique_ptr<State> state;
    PicturePtr result;
};

} // namespace Engine
