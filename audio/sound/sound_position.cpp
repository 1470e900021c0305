#include "audio/sound/sound_position.h"

#include <algorithm>
#include <allegro.h>
#include <cstdint>

namespace {

constexpr std::int64_t kWidth = 640;
constexpr std::int64_t kHeight = 480;
// Past this (in units of 1024 squared pixels) the whole number no longer fits
// a 16.16 value; farther sources play as quietly as one this far away.
constexpr std::int64_t kFarthest = 32767;
// Keeps the squares below from overflowing; far beyond kFarthest anyway.
constexpr std::int64_t kDistanceLimit = 1 << 20;

std::int64_t OutsideDistance(std::int64_t v, std::int64_t size)
{
    if (v < 0) return std::min(-v, kDistanceLimit);
    if (v >= size - 1) return std::min(v - (size - 1), kDistanceLimit);
    return 0;
}

} // namespace

SoundPlacement PlaceSound(int volume, int x, int y)
{
    const std::int64_t dx = OutsideDistance(x, kWidth);
    const std::int64_t dy = OutsideDistance(y, kHeight);
    std::int64_t squares = (dx * dx + dy * dy) / 1024;
    if (squares > kFarthest) squares = kFarthest;

    // volume / (1 + 2 * distance / width), in 16.16 as the game always did it.
    int placedVolume = volume;
    const std::int64_t f = fixsqrt(itofix(static_cast<int>(squares)));
    if (f != 0) {
        const std::int64_t h = (64 * f + 65536 * kWidth) / kWidth;
        const std::int64_t l = (std::int64_t{1} << 32) / h;
        placedVolume = static_cast<int>((volume * l + 32768) >> 16);
    }

    int pan;
    if (x < 0) {
        pan = 0;
    } else if (x >= kWidth) {
        pan = 255;
    } else {
        pan = static_cast<int>(x * 255 / (kWidth - 1));
    }
    return SoundPlacement{placedVolume, pan};
}
