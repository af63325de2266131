/*
 * Ties the pixel buffer to the picture's size: only width x height x 4 bytes are accepted, so an
 * empty buffer means released pixels. Releasing or taking empties the buffer and restoring fills
 * it. Decoding again leaves it as it is.
 */
#include "engine/core/Picture.h"

#include "base/Exceptions.h"

#include <utility>

namespace Engine {

Picture::Picture(std::string name, int width, int height, std::vector<std::uint8_t> pixels, Source source)
    : name(std::move(name))
    , width(width)
    , height(height)
    , pixels(std::move(pixels))
    , source(std::move(source))
{
    // Tested before the casts below, which would turn a negative size into a huge unsigned one.
    if (width <= 0 || height <= 0)
        throw Base::InvalidOperationException("a picture needs a positive size");
    // The plain name would mean the parameter, which has been moved from.
    if (this->pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U)
        throw Base::InvalidOperationException("a picture's pixels must be width x height x 4 bytes");
}

Picture::Rgba Picture::PixelAt(int x, int y) const
{
    if (pixels.empty())
        throw Base::InvalidOperationException("the picture's pixels were released to its texture");
    // In a picture 10 wide, x = 3 and y = 2 give (2 * 10 + 3) * 4 = 92.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U;
    return Rgba { pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3] };
}

void Picture::ReleasePixels() const
{
    // Swapping with an empty vector gives the memory back; clear() would keep it.
    std::vector<std::uint8_t>().swap(pixels);
}

std::vector<std::uint8_t> Picture::TakePixels() const
{
    return std::exchange(pixels, {});
}

std::vector<std::uint8_t> Picture::DecodedPixels() const
{
    if (!pixels.empty() || !source)
        return pixels;
    std::vector<std::uint8_t> decoded = source();
    if (decoded.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U)
        decoded.clear();
    return decoded;
}

void Picture::RestorePixels(std::vector<std::uint8_t> value) const
{
    // Checked before the move, so a refused buffer leaves the current pixels in place.
    if (value.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U)
        throw Base::InvalidOperationException("a picture's pixels must be width x height x 4 bytes");
    pixels = std::move(value);
}

} // namespace Engine
