/*
 * Stores a frame's opaque pixels as 64-bit words per row and tests two masks for overlap one
 * 64-column chunk at a time. rowBits reads 64 columns from any start, joining two words when
 * needed. MasksOverlap walks the rectangle the two masks share and ANDs their chunks.
 */
#include "simulation/sprites/pixel_mask.h"

#include <algorithm>

PixelMask::PixelMask(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), wordsPerRow_((width_ + 63) / 64),
      words_(static_cast<std::size_t>(wordsPerRow_) * static_cast<std::size_t>(height_), 0)
{
}

void PixelMask::set(int x, int y, bool on)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Column 70 is bit 6 of word 1 in its row.
    std::uint64_t& word = words_[static_cast<std::size_t>(y * wordsPerRow_ + x / 64)];
    const std::uint64_t bit = std::uint64_t{1} << (x % 64);
    word = on ? (word | bit) : (word & ~bit);
}

bool PixelMask::get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    return (words_[static_cast<std::size_t>(y * wordsPerRow_ + x / 64)] >> (x % 64)) & 1u;
}

std::uint64_t PixelMask::rowBits(int row, int start) const
{
    if (row < 0 || row >= height_ || start >= width_ || start <= -64) return 0;
    const std::uint64_t* words = &words_[static_cast<std::size_t>(row * wordsPerRow_)];
    // With start -3, column 0 lands in bit 3 and bits 0 to 2 read clear. The guard against -64 and
    // below keeps the shift under 64.
    if (start < 0) return words[0] << -start;
    const int index = start / 64;
    const int shift = start % 64;
    std::uint64_t bits = words[index] >> shift;
    // With start 70, bits 6 to 63 of word 1 are topped up by the low 6 bits of word 2. Shift 0 is
    // skipped because a shift by 64 is undefined.
    if (shift != 0 && index + 1 < wordsPerRow_) bits |= words[index + 1] << (64 - shift);
    return bits;
}

bool MasksOverlap(const PixelMask& a, int ax, int ay, const PixelMask& b, int bx, int by)
{
    const int top = std::max(ay, by);
    const int bottom = std::min(ay + a.height(), by + b.height());
    const int left = std::max(ax, bx);
    const int right = std::min(ax + a.width(), bx + b.width());
    if (top >= bottom || left >= right) return false;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; x += 64)
            if (a.rowBits(y - ay, x - ax) & b.rowBits(y - by, x - bx)) return true;
    return false;
}
