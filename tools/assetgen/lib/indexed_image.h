/*
 * An 8-bit picture held as palette indices, with the size and the pixels in one value type.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// An 8-bit picture of palette indices, row by row.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    IndexedImage() = default;
    // Holds w * h pixels, all set to fill; the default of 0 is the transparent index.
    IndexedImage(int w, int h, std::uint8_t fill = 0)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

    // Row-major: (x, y) is at y * width + x. There is no bounds check.
    std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    void set(int x, int y, std::uint8_t index) { pixels[static_cast<std::size_t>(y) * width + x] = index; }

    // Two pictures are equal only when the width, the height and every pixel match.
    bool operator==(const IndexedImage&) const = default;
};

}  // namespace assetgen
