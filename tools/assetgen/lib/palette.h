#pragma once

#include <array>
#include <cstdint>

namespace assetgen {

// One palette entry with 6-bit components (0-63), the way Allegro keeps them.
struct Rgb6 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    bool operator==(const Rgb6&) const = default;
};

using Palette = std::array<Rgb6, 256>;

// 8-bit component (0-255) to the nearest 6-bit one, and back for pictures.
std::uint8_t to6Bit(int value8);
std::uint8_t to8Bit(std::uint8_t value6);

}  // namespace assetgen
