#include "tools/assetgen/lib/sprites/sprites_radioactive.h"

#include <algorithm>

namespace assetgen {

ColourMap radioactiveColourMap(int frame)
{
    ColourMap map = identityColourMap();
    const int glow = (frame / 2) % 2;  // 1: one shade lighter
    const auto lime = [glow](int shade) { return static_cast<std::uint8_t>(120 + std::clamp(shade - glow, 0, 7)); };
    for (int k = 0; k < 8; ++k) {
        map[static_cast<std::size_t>(160 + k)] = lime(k);      // cream and white feathers
        map[static_cast<std::size_t>(72 + k)] = lime(k + 1);   // brown breast
        map[static_cast<std::size_t>(40 + k)] = lime(k);       // the duck's green head
    }
    for (int k = 0; k < 14; ++k)  // greys, but not the two darkest (outline)
        map[static_cast<std::size_t>(128 + k)] = lime(k / 2);
    map[1] = lime(0);
    return map;
}

void recolourRadioactive(BITMAP* bmp, int frame)
{
    const ColourMap map = radioactiveColourMap(frame);
    for (int y = 0; y < bmp->h; ++y)
        for (int x = 0; x < bmp->w; ++x) putpixel(bmp, x, y, map[static_cast<std::size_t>(getpixel(bmp, x, y))]);
}

}  // namespace assetgen
