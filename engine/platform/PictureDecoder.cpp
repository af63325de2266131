#include "engine/platform/PictureDecoder.h"

#include "engine/core/Log.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <vector>

namespace Engine {

namespace {

// Averages the rows of a picture, given top to bottom, into a smaller picture: every output
// pixel is the mean of the source area it covers (fractions of pixels at its edges count by
// their share), with colours weighted by alpha so that clear pixels lend no colour. Source
// rows are summed down into one full-width row per output row, which is then averaged
// across once: a few multiply-adds per source pixel.
class AreaReducer {
public:
    AreaReducer(PictureDecoder::Size from, PictureDecoder::Size to, std::vector<std::uint8_t>& target)
        : in(from)
        , out(to)
        , pixels(&target)
        , rowHeight(static_cast<double>(from.height) / to.height)
        , sum(static_cast<std::size_t>(from.width) * 4U)
    {
        const double step = static_cast<double>(from.width) / to.width;
        spans.reserve(static_cast<std::size_t>(to.width));
        for (int x = 0; x < to.width; ++x) {
            const double start = x * step;
            const double end = x + 1 == to.width ? from.width : (x + 1) * step;
            Span span;
            span.first = static_cast<int>(std::floor(start));
            span.last = std::min(from.width - 1, static_cast<int>(std::ceil(end)) - 1);
            span.width = static_cast<float>(end - start);
            if (span.first == span.last) {
                span.firstWeight = span.width;
                span.lastWeight = 0.0F;
            } else {
                span.firstWeight = static_cast<float>(span.first + 1 - start);
                span.lastWeight = static_cast<float>(end - span.last);
            }
            spans.push_back(span);
        }
    }

    void AddRow(const std::uint8_t* source)
    {
        const double top = y;
        const double bottom = y + 1.0;
        ++y;
        while (next < out.height) {
            const double start = next * rowHeight;
            const double end = next + 1 == out.height ? in.height : (next + 1) * rowHeight;
            const auto share = static_cast<float>(std::min(bottom, end) - std::max(top, start));
            if (share > 0.0F)
                Accumulate(source, share);
            if (bottom < end)
                return;
            Emit(static_cast<float>(end - start));
            ++next;
        }
    }

private:
    struct Span {
        int first = 0;
        int last = 0;
        float firstWeight = 0.0F;
        float lastWeight = 0.0F;
        float width = 0.0F;
    };

    // Adds `share` of a source row: colours times alpha (from 0 to 1), and alpha.
    void Accumulate(const std::uint8_t* source, float share)
    {
        const float scale = share * (1.0F / 255.0F);
        const std::size_t count = sum.size();
        // The four channels alike (the last times `scale` alone), so that they go as one
        // vector operation.
        float* total = sum.data();
        for (std::size_t i = 0; i < count; i += 4) {
            const float alpha = static_cast<float>(source[i + 3]) * scale;
            total[i] += static_cast<float>(source[i]) * alpha;
            total[i + 1] += static_cast<float>(source[i + 1]) * alpha;
            total[i + 2] += static_cast<float>(source[i + 2]) * alpha;
            total[i + 3] += static_cast<float>(source[i + 3]) * scale;
        }
    }

    // Rounded to the nearest byte (values are never negative).
    static std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::min(value, 255.0F) + 0.5F); }

    // The summed row, averaged across into output row `next`; the sums start again.
    void Emit(float height)
    {
        const std::size_t rowBytes = static_cast<std::size_t>(out.width) * 4U;
        pixels->resize((static_cast<std::size_t>(next) + 1U) * rowBytes);
        std::uint8_t* target = pixels->data() + static_cast<std::size_t>(next) * rowBytes;
        for (std::size_t x = 0; x < spans.size(); ++x) {
            const Span& span = spans[x];
            std::array<float, 4> total {};
            for (int i = span.first; i <= span.last; ++i) {
                const float weight = i == span.first ? span.firstWeight : (i == span.last ? span.lastWeight : 1.0F);
                const float* s = &sum[static_cast<std::size_t>(i) * 4U];
                for (std::size_t c = 0; c < 4; ++c)
                    total[c] += s[c] * weight;
            }
            std::uint8_t* p = target + x * 4U;
            const float colour = total[3] > 0.0F ? 1.0F / total[3] : 0.0F;
            for (std::size_t c = 0; c < 3; ++c)
                p[c] = ToByte(total[c] * colour);
            p[3] = ToByte(total[3] / (span.width * height) * 255.0F);
        }
        std::fill(sum.begin(), sum.end(), 0.0F);
    }

    PictureDecoder::Size in;
    PictureDecoder::Size out;
    std::vector<std::uint8_t>* pixels;
    double rowHeight;
    std::vector<Span> spans;
    std::vector<float> sum;
    int y = 0;
    int next = 0;
};

[[noreturn]] void OnPngError(png_structp png, png_const_charp message);
void OnPngWarning(png_structp, png_const_charp) { }

} // namespace

struct PictureDecoder::State {
    std::FILE* stream = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::string error;
    Size native;
    Size size;
    int passes = 1;
    int pass = 0;
    int y = 0;
    // The picture being filled: at its final size, or at the native size for an interlaced
    // file that is reduced at the end.
    std::vector<std::uint8_t> pixels;
    bool reduced = false;
    // For a reduced, non-interlaced file: one source row and the rows' reducer.
    std::vector<std::uint8_t> line;
    std::unique_ptr<AreaReducer> reducer;

    ~State()
    {
        if (png != nullptr)
            png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, nullptr);
        if (stream != nullptr)
            std::fclose(stream);
    }
};

namespace {

[[noreturn]] void OnPngError(png_structp png, png_const_charp message)
{
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error != nullptr)
        *error = message;
    png_longjmp(png, 1);
}

// The libpng calls, each alone behind its own setjmp so that a damaged file's long jump
// crosses no C++ object.
bool ReadHeader(png_structp png, png_infop info, std::FILE* stream)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, stream);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    return true;
}

bool SetUpTransforms(png_structp png, png_infop info, int& passes)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    const png_byte colorType = png_get_color_type(png, info);
    const png_byte depth = png_get_bit_depth(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (depth == 16)
        png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8)
        png_set_expand_gray_1_2_4_to_8(png);
    if (transparency)
        png_set_tRNS_to_alpha(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    if ((colorType & PNG_COLOR_MASK_ALPHA) == 0 && !transparency)
        png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return true;
}

bool ReadRow(png_structp png, png_bytep row)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_read_row(png, row, nullptr);
    return true;
}

} // namespace

PictureDecoder::PictureDecoder(const std::filesystem::path& path, std::string pictureName, Size limit, Warnings kept)
    : file(path)
    , name(std::move(pictureName))
    , limit(limit)
    , warnings(kept)
    , state(std::make_unique<State>())
{
    State& s = *state;
    s.stream = std::fopen(file.c_str(), "rb");
    if (s.stream == nullptr) {
        Fail("cannot open the file");
        return;
    }
    std::array<png_byte, 8> signature {};
    if (std::fread(signature.data(), 1, signature.size(), s.stream) != signature.size()
        || png_sig_cmp(signature.data(), 0, signature.size()) != 0) {
        Fail("not a PNG file");
        return;
    }
    s.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &s.error, &OnPngError, &OnPngWarning);
    s.info = s.png != nullptr ? png_create_info_struct(s.png) : nullptr;
    if (s.info == nullptr) {
        Fail("out of memory");
        return;
    }
    if (!ReadHeader(s.png, s.info, s.stream)) {
        Fail(s.error);
        return;
    }
    s.native = { static_cast<int>(png_get_image_width(s.png, s.info)), static_cast<int>(png_get_image_height(s.png, s.info)) };
    if (s.native.width > MaximumSide || s.native.height > MaximumSide
        || static_cast<std::int64_t>(s.native.width) * s.native.height > MaximumPixels) {
        Fail("it is " + std::to_string(s.native.width) + "x" + std::to_string(s.native.height) + ", more than "
            + std::to_string(MaximumSide) + " on a side or " + std::to_string(MaximumPixels) + " pixels in all");
        return;
    }
    if (!SetUpTransforms(s.png, s.info, s.passes)) {
        Fail(s.error);
        return;
    }
    if (png_get_rowbytes(s.png, s.info) != static_cast<std::size_t>(s.native.width) * 4U) {
        Fail("unexpected row layout");
        return;
    }
    s.size = ReducedSize(s.native, limit);
    s.reduced = !(s.size == s.native);
    // Rows read in order grow the picture as they come, so that its memory is first touched
    // then, a slice per step, not all at once here; interlaced passes need all of it.
    if (s.passes > 1)
        s.pixels.resize(static_cast<std::size_t>(s.native.width) * static_cast<std::size_t>(s.native.height) * 4U);
    else
        s.pixels.reserve(static_cast<std::size_t>(s.size.width) * static_cast<std::size_t>(s.size.height) * 4U);
    if (s.reduced && s.passes == 1) {
        s.reducer = std::make_unique<AreaReducer>(s.native, s.size, s.pixels);
        s.line.resize(static_cast<std::size_t>(s.native.width) * 4U);
    }
}

PictureDecoder::~PictureDecoder() = default;

std::int64_t PictureDecoder::Step(std::int64_t pixelBudget)
{
    std::int64_t used = 0;
    while (state != nullptr) {
        State& s = *state;
        const std::size_t rowBytes = static_cast<std::size_t>(s.native.width) * 4U;
        const std::size_t at = static_cast<std::size_t>(s.y) * rowBytes;
        if (s.passes == 1 && s.line.empty())
            s.pixels.resize(at + rowBytes);
        png_bytep target = s.line.empty() ? s.pixels.data() + at : s.line.data();
        if (!ReadRow(s.png, target)) {
            Fail(s.error);
            break;
        }
        if (!s.line.empty())
            s.reducer->AddRow(target);
        used += s.native.width;
        if (++s.y == s.native.height) {
            s.y = 0;
            if (++s.pass == s.passes) {
                Complete();
                break;
            }
        }
        if (used >= pixelBudget)
            break;
    }
    return used;
}

void PictureDecoder::Finish()
{
    while (!IsDone())
        Step(std::int64_t { 1 } << 40);
}

void PictureDecoder::Complete()
{
    State& s = *state;
    if (s.reduced && s.passes > 1) {
        // An interlaced file was read whole; reduce it now.
        std::vector<std::uint8_t> native = std::move(s.pixels);
        s.pixels = {};
        s.pixels.reserve(static_cast<std::size_t>(s.size.width) * static_cast<std::size_t>(s.size.height) * 4U);
        AreaReducer reducer(s.native, s.size, s.pixels);
        const std::size_t rowBytes = static_cast<std::size_t>(s.native.width) * 4U;
        for (int y = 0; y < s.native.height; ++y)
            reducer.AddRow(native.data() + static_cast<std::size_t>(y) * rowBytes);
    }
    // Decoding again gives the same pixels, unless the file has changed since.
    Picture::Source again = [file = file, name = name, limit = limit]() -> std::vector<std::uint8_t> {
        PictureDecoder decoder(file, name, limit, Warnings::Keep);
        decoder.Finish();
        return decoder.Result() != nullptr ? decoder.Result()->Pixels() : std::vector<std::uint8_t> {};
    };
    result = std::make_shared<const Picture>(std::move(name), s.size.width, s.size.height, std::move(s.pixels), std::move(again));
    state.reset();
}

void PictureDecoder::Fail(const std::string& reason)
{
    std::string message = "Cannot decode picture " + file.string() + ": " + (reason.empty() ? "damaged file" : reason);
    if (warnings == Warnings::Keep)
        warning = std::move(message);
    else
        Log::Warning(message);
    state.reset();
    result = nullptr;
}

PictureDecoder::Size PictureDecoder::ReducedSize(Size native, Size limit)
{
    if (limit.width <= 0 || limit.height <= 0 || native.width <= 0 || native.height <= 0)
        return native;
    const double scale = std::max(static_cast<double>(limit.width) / native.width, static_cast<double>(limit.height) / native.height);
    if (scale >= 1.0)
        return native;
    return { std::clamp(static_cast<int>(std::lround(native.width * scale)), limit.width, native.width),
        std::clamp(static_cast<int>(std::lround(native.height * scale)), limit.height, native.height) };
}

} // namespace Engine
