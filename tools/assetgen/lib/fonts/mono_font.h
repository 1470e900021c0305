/*
 * Holds 1-bit fonts as plain data: glyphs are grids with one byte per pixel, ranges group glyphs
 * of consecutive character codes, and a font is a list of ranges searched in order.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

// A 1-bit glyph: pixels row by row, 1 = ink. Its width is also the advance.
struct MonoGlyph {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    MonoGlyph() = default;
    MonoGlyph(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}

    // There is no bounds check: x must be below width and y below height.
    bool ink(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x] != 0; }
    void setInk(int x, int y, bool on = true) { pixels[static_cast<std::size_t>(y) * width + x] = on ? 1 : 0; }

    bool operator==(const MonoGlyph&) const = default;
};

// Consecutive characters starting at `first`.
struct MonoFontRange {
    std::uint32_t first = 0;
    std::vector<MonoGlyph> glyphs;

    // On an empty range this yields first - 1.
    std::uint32_t last() const { return first + static_cast<std::uint32_t>(glyphs.size()) - 1; }
};

struct MonoFont {
    std::vector<MonoFontRange> ranges;

    const MonoGlyph* glyph(std::uint32_t ch) const
    {
        for (const auto& r : ranges)
            if (ch >= r.first && ch - r.first < r.glyphs.size()) return &r.glyphs[ch - r.first];
        return nullptr;
    }

    int height() const
    {
        // The tallest glyph of every range, or 0 for a font without glyphs.
        int h = 0;
        for (const auto& r : ranges)
            for (const auto& g : r.glyphs) h = g.height > h ? g.height : h;
        return h;
    }
};

}  // namespace assetgen
