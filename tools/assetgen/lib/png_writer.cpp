#include "tools/assetgen/lib/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {

// libpng reports errors by longjmp; keep that inside this plain function.
bool encode(std::FILE* file, const IndexedImage& image, const png_color* colours, PngTransparency transparency)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, colours, 256);
    if (transparency == PngTransparency::IndexZero) {
        png_byte alpha = 0;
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

void writeIndexedPng(const std::filesystem::path& path, const IndexedImage& image, const Palette& palette,
                     PngTransparency transparency)
{
    png_color colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = png_color{to8Bit(palette[i].r), to8Bit(palette[i].g), to8Bit(palette[i].b)};

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) throw std::runtime_error("cannot create " + path.string());
    const bool encoded = encode(file, image, colours, transparency);
    const bool closed = std::fclose(file) == 0;
    if (!encoded || !closed) {
        std::filesystem::remove(path);
        throw std::runtime_error("cannot write " + path.string());
    }
}

}  // namespace assetgen
