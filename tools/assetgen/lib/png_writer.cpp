/*
 * Encodes an IndexedImage and a Palette into an 8-bit paletted PNG held in memory, and can then
 * write it to a file. encode drives libpng with a write callback that appends every chunk to a
 * std::string. Any libpng error, including the out-of-memory one raised in appendBytes, jumps back
 * to the setjmp in encode, which frees libpng's structures and returns false. writeIndexedPng
 * turns that false into an exception.
 */
#include "tools/assetgen/lib/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <new>
#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/output_file.h"

namespace assetgen {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    // Out of memory ends the encoding the way libpng ends it on its own errors.
    try {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        // png_error does not return; it jumps to the setjmp in encode, so std::bad_alloc never
        // unwinds through libpng's C frames.
        png_error(png, "out of memory");
    }
}

// Output goes to a string, so there is nothing to flush.
void noFlush(png_structp) {}

// libpng reports errors by longjmp; keep that inside this plain function.
bool encode(std::string* bytes, const IndexedImage& image, const png_color* colours, PngTransparency transparency)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // setjmp returns zero on the first call and non-zero when a libpng error jumps back; both ways
    // of failing free both structures.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, bytes, appendBytes, noFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // All 256 entries are written, so every possible pixel byte names a colour.
    png_set_PLTE(png, info, colours, 256);
    if (transparency == PngTransparency::IndexZero) {
        png_byte alpha = 0;
        // A one-entry tRNS makes only index 0 transparent; later indices stay opaque.
        png_set_tRNS(png, info, &alpha, 1, nullptr);
    }
    png_set_compression_level(png, 9);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
        png_write_row(png, image.pixels.data() + static_cast<std::size_t>(y) * image.width);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool encodeIndexedPng(const IndexedImage& image, const Palette& palette, PngTransparency transparency,
                      std::string* bytes)
{
    png_color colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = png_color{to8Bit(palette[i].r), to8Bit(palette[i].g), to8Bit(palette[i].b)};
    bytes->clear();
    return encode(bytes, image, colours, transparency);
}

void writeIndexedPng(const std::filesystem::path& path, const IndexedImage& image, const Palette& palette,
                     PngTransparency transparency)
{
    std::string bytes;
    if (!encodeIndexedPng(image, palette, transparency, &bytes))
        throw std::runtime_error("cannot encode the picture " + path.string());
    writeOutputFile(path, bytes);
}

}  // namespace assetgen
