// One bit per pixel of a sprite frame, set where the frame is not
// transparent, and the exact test whether two frames touch.
#pragma once

#include <cstdint>
#include <vector>

class PixelMask {
public:
    PixelMask() = default;
    // An empty (all clear) mask; sizes below 0 count as 0.
    PixelMask(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Positions outside the mask are ignored by set and read as clear.
    void set(int x, int y, bool on = true);
    bool get(int x, int y) const;

    // 64 pixels of a row from column start on (bit i is column start + i);
    // columns outside the mask are clear. start may be negative.
    std::uint64_t rowBits(int row, int start) const;

private:
    int width_ = 0;
    int height_ = 0;
    int wordsPerRow_ = 0;
    // Row by row, column c in bit c % 64 of word c / 64; bits past the width
    // stay clear so that shifted reads need no masking.
    std::vector<std::uint64_t> words_;
};

// Whether a set pixel of a, its top-left at (ax, ay), lies on a set pixel of
// b at (bx, by).
bool MasksOverlap(const PixelMask& a, int ax, int ay, const PixelMask& b, int bx, int by);
