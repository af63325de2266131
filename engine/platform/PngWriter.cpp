#include "engine/platform/PngWriter.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <system_error>
#include <vector>

namespace Engine {

namespace {

[[noreturn]] void OnPngError(png_structp png, png_const_charp message)
{
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error != nullptr)
        *error = message;
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) { }

// The libpng calls behind their own setjmp, so that a failure's long jump crosses no C++ object.
bool WriteRows(png_structp png, png_infop info, std::FILE* stream, int width, int height, png_bytepp rows)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_init_io(png, stream);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Screenshots are written once and looked at later: a fast compression level is enough.
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

} // namespace

std::string PngWriter::WriteRgb(const std::filesystem::path& file, int width, int height, int stride,
                                std::span<const std::uint8_t> pixels)
{
    if (width <= 0 || height <= 0 || stride < width * 3)
        return "no pixels to write";
    if (pixels.size() < static_cast<std::size_t>(stride) * static_cast<std::size_t>(height - 1) + static_cast<std::size_t>(width) * 3)
        return "fewer pixels than the picture's size";

    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (std::size_t y = 0; y < rows.size(); ++y)
        rows[y] = const_cast<png_bytep>(pixels.data() + y * static_cast<std::size_t>(stride));

    std::FILE* stream = std::fopen(file.c_str(), "wb");
    if (stream == nullptr)
        return std::system_category().message(errno);
    std::string error;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnPngError, OnPngWarning);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    bool written = info != nullptr && WriteRows(png, info, stream, width, height, rows.data());
    if (png != nullptr)
        png_destroy_write_struct(&png, info != nullptr ? &info : nullptr);
    // A full disk shows only when the buffered end of the file is flushed.
    if (std::fclose(stream) != 0 && written) {
        written = false;
        error = std::system_category().message(errno);
    }
    if (written)
        return {};
    // Only a file of our own making goes: a device or a pipe named as the file stays.
    std::error_code ignored;
    if (std::filesystem::is_regular_file(file, ignored))
        std::filesystem::remove(file, ignored);
    return error.empty() ? "cannot write the PNG" : error;
}

} // namespace Engine
