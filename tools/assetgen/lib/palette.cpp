#include "tools/assetgen/lib/palette.h"

#include <algorithm>

namespace assetgen {

std::uint8_t to6Bit(int value8)
{
    value8 = std::clamp(value8, 0, 255);
    return static_cast<std::uint8_t>((value8 * 63 + 127) / 255);
}

std::uint8_t to8Bit(std::uint8_t value6)
{
    // Replicate the top bits so that 63 becomes 255 and 0 stays 0.
    return static_cast<std::uint8_t>((value6 << 2) | (value6 >> 4));
}

}  // namespace assetgen
