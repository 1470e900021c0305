/*
 * Builds a palette map that is the identity except for the feather ramps, which go to the eight
 * lime shades. Glow is 1 on frames 2, 3, 6, 7 and so on, which moves each shade one step lighter.
 */
#include "simulation/sprites/radioactive_colours.h"

#include <algorithm>

namespace {

constexpr int kLime = 120; // the lime ramp, lightest first
constexpr int kCream = 160;
constexpr int kGreys = 128; // 128..141; 142 and 143 are the outline
constexpr int kBrown = 72;
constexpr int kDuckGreen = 40;
constexpr int kWhite = 1;

} // namespace

ColourMap RadioactiveColourMap(int frame)
{
    ColourMap map{};
    for (int i = 0; i < 256; ++i) map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    const int glow = (frame / 2) % 2;
    // The clamp keeps shades within 0 to 7: shade 0 with glow stays the lightest, and brown's k +
    // 1 = 8 stays the darkest.
    const auto lime = [glow](int shade) { return static_cast<std::uint8_t>(kLime + std::clamp(shade - glow, 0, 7)); };
    for (int k = 0; k < 8; ++k) {
        map[static_cast<std::size_t>(kCream + k)] = lime(k);
        map[static_cast<std::size_t>(kBrown + k)] = lime(k + 1);
        map[static_cast<std::size_t>(kDuckGreen + k)] = lime(k);
    }
    // The fourteen greys share seven lime shades, two each.
    for (int k = 0; k < 14; ++k) map[static_cast<std::size_t>(kGreys + k)] = lime(k / 2);
    map[kWhite] = lime(0);
    return map;
}
