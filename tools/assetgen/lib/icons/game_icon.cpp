/*
 * Draws the game's icon from the sprite art: the chicken's first walking frame, facing right,
 * centred on a transparent 16-pixel square. For each listed size it blows that square up by a
 * whole factor and writes it as an indexed PNG in the standard palette, with index 0 transparent,
 * under NxN/apps.
 */
#include "tools/assetgen/lib/icons/game_icon.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/palette_source.h"
#include "tools/assetgen/lib/png_writer.h"
#include "tools/assetgen/lib/sprites/sprites_draw.h"
#include "tools/assetgen/lib/sprites/sprites_fowl.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"

namespace assetgen {

namespace {

constexpr int kChickenGroup = 0;
constexpr int kFacingRight = 5;

// The walking chicken's first frame, both feet on the ground, with what is
// drawn of it in the middle of the square.
IndexedImage baseIcon(const TextPictureSet& art)
{
    const IndexedImage chicken = frameOf(drawFowlPicture(art, kChickenGroup, kFacingRight), kWalkFrames, 0);
    // left and top start past the far edge, and right and bottom start at -1, so the first drawn
    // pixel sets all four bounds and an empty frame leaves right at -1.
    int left = chicken.width, right = -1, top = chicken.height, bottom = -1;
    for (int y = 0; y < chicken.height; ++y)
        for (int x = 0; x < chicken.width; ++x)
            if (chicken.at(x, y)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) throw std::runtime_error("the chicken's picture is empty");
    IndexedImage icon(kIconBaseSize, kIconBaseSize);
    // These offsets centre the drawn box, not the whole frame. For a box over x 5..14 (10 wide),
    // (16 - 10) / 2 - 5 = -2, which moves it to x 3..12. With an odd width the spare column goes
    // to the right.
    drawOver(icon, chicken, (kIconBaseSize - (right - left + 1)) / 2 - left,
             (kIconBaseSize - (bottom - top + 1)) / 2 - top);
    return icon;
}

// Nearest-neighbour scaling: each source pixel becomes a scale x scale block.
IndexedImage blownUp(const IndexedImage& image, int scale)
{
    IndexedImage big(image.width * scale, image.height * scale);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) big.set(x, y, image.at(x / scale, y / scale));
    return big;
}

}  // namespace

const std::vector<int>& gameIconSizes()
{
    static const std::vector<int> sizes = {16, 32, 48, 64, 128, 256};
    return sizes;
}

IndexedImage drawGameIcon(const TextPictureSet& art, int size)
{
    // Sizes below 16 fail, and so do sizes that are not multiples of 16, such as 24.
    if (size < kIconBaseSize || size % kIconBaseSize != 0)
        throw std::runtime_error("an icon of " + std::to_string(size) + " pixels is no multiple of " +
                                 std::to_string(kIconBaseSize));
    // For example, 48 gives a scale of 3.
    return blownUp(baseIcon(art), size / kIconBaseSize);
}

void writeGameIcons(const std::filesystem::path& assetsDir, const std::filesystem::path& outputDir)
{
    const TextPictureSet art = loadTextPictureDirectory(assetsDir / "sprites");
    const Palette palette = loadPaletteSource(assetsDir / "palette.txt");
    for (const int size : gameIconSizes()) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path directory = outputDir / name / "apps";
        std::filesystem::create_directories(directory);
        writeIndexedPng(directory / "coopla.png", drawGameIcon(art, size), palette, PngTransparency::IndexZero);
    }
}

}  // namespace assetgen
