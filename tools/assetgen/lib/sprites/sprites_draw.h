#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// Small drawing helpers for sprite pictures. Index 0 is transparency
// everywhere: it is never drawn over anything.

// Copies the non-transparent pixels of `from` with its top-left at (x, y),
// clipped to `to`.
void drawOver(IndexedImage& to, const IndexedImage& from, int x, int y);

IndexedImage mirrored(const IndexedImage& image);  // left-right

// Frames of equal size stacked top to bottom, the way the game cuts them.
IndexedImage stackFrames(const std::vector<IndexedImage>& frames);
// Frame `index` of a picture holding `count` frames of equal height.
IndexedImage frameOf(const IndexedImage& picture, int count, int index);

// Sets a pixel when it lies inside the picture.
void plot(IndexedImage& image, int x, int y, std::uint8_t colour);
void line(IndexedImage& image, int x0, int y0, int x1, int y1, std::uint8_t colour);
void fillDisc(IndexedImage& image, double cx, double cy, double radius, std::uint8_t colour);

// Recolours through a table (a map of all 256 entries; 0 stays 0).
using ColourMap = std::array<std::uint8_t, 256>;
ColourMap identityColourMap();
// Moves the 8 entries of block `from` onto the block `to`, shade for shade.
void mapBlock(ColourMap& map, int from, int to);
IndexedImage recoloured(const IndexedImage& image, const ColourMap& map);

// Draws `colour` on every transparent pixel next to (4-neighbour) a drawn one.
IndexedImage outlined(const IndexedImage& image, std::uint8_t colour);

}  // namespace assetgen
