/*
 * Drawing helpers on palette-indexed images where index 0 means transparent: copying, mirroring,
 * frame stacking and cutting, clipped pixel, line and disc drawing, colour remapping and
 * outlining. plot does the clipping, and drawOver, line and fillDisc all go through it, so drawing
 * partly or wholly outside an image is dropped rather than written.
 */
#include "tools/assetgen/lib/sprites/sprites_draw.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace assetgen {

void drawOver(IndexedImage& to, const IndexedImage& from, int x, int y)
{
    for (int sy = 0; sy < from.height; ++sy)
        for (int sx = 0; sx < from.width; ++sx) {
            const std::uint8_t c = from.at(sx, sy);
            // Transparent source pixels are skipped, so whatever lies underneath shows through.
            if (c != 0) plot(to, x + sx, y + sy, c);
        }
}

IndexedImage mirrored(const IndexedImage& image)
{
    IndexedImage out(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) out.set(image.width - 1 - x, y, image.at(x, y));
    return out;
}

IndexedImage stackFrames(const std::vector<IndexedImage>& frames)
{
    if (frames.empty()) throw std::logic_error("no frames to stack");
    const int w = frames.front().width, h = frames.front().height;
    // The output height is frame height times frame count; frame i starts at row i * h.
    IndexedImage out(w, h * static_cast<int>(frames.size()));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Every frame must match the first one's size.
        if (frames[i].width != w || frames[i].height != h) throw std::logic_error("frames differ in size");
        drawOver(out, frames[i], 0, h * static_cast<int>(i));
    }
    return out;
}

IndexedImage frameOf(const IndexedImage& picture, int count, int index)
{
    // Integer division: a 30-row picture with count 4 gives 7-row frames, and its last 2 rows are
    // never read.
    const int h = picture.height / count;
    IndexedImage out(picture.width, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < picture.width; ++x) out.set(x, y, picture.at(x, index * h + y));
    return out;
}

void plot(IndexedImage& image, int x, int y, std::uint8_t colour)
{
    if (x >= 0 && y >= 0 && x < image.width && y < image.height) image.set(x, y, colour);
}

void line(IndexedImage& image, int x0, int y0, int x1, int y1, std::uint8_t colour)
{
    // Bresenham's line for all octants: err tracks the distance from the ideal line, dy is kept
    // negative, and each step moves in x, in y or in both. Both endpoints are drawn.
    const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        plot(image, x0, y0, colour);
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void fillDisc(IndexedImage& image, double cx, double cy, double radius, std::uint8_t colour)
{
    for (int y = static_cast<int>(std::floor(cy - radius)); y <= static_cast<int>(std::ceil(cy + radius)); ++y)
        for (int x = static_cast<int>(std::floor(cx - radius)); x <= static_cast<int>(std::ceil(cx + radius)); ++x) {
            // A pixel is filled when its centre (x + 0.5, y + 0.5) lies within the radius, so a
            // disc centred on a pixel corner comes out symmetric.
            const double ddx = x + 0.5 - cx, ddy = y + 0.5 - cy;
            if (ddx * ddx + ddy * ddy <= radius * radius) plot(image, x, y, colour);
        }
}

ColourMap identityColourMap()
{
    ColourMap map{};
    for (int i = 0; i < 256; ++i) map[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return map;
}

void mapBlock(ColourMap& map, int from, int to)
{
    // Example: mapBlock(map, 128, 160) sends 128..135 to 160..167; from + 7 and to + 7 must stay
    // below 256.
    for (int k = 0; k < 8; ++k) map[static_cast<std::size_t>(from + k)] = static_cast<std::uint8_t>(to + k);
}

IndexedImage recoloured(const IndexedImage& image, const ColourMap& map)
{
    IndexedImage out = image;
    // Index 0 stays 0 whatever map[0] holds, so transparency survives any map.
    for (auto& p : out.pixels) p = p == 0 ? 0 : map[p];
    return out;
}

IndexedImage outlined(const IndexedImage& image, std::uint8_t colour)
{
    // Neighbours are read from the unchanged input, so new outline pixels do not seed more outline
    // and the outline stays one pixel thick.
    IndexedImage out = image;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y) != 0) continue;
            // Only left, right, up and down neighbours count, so a pixel touching the figure only
            // diagonally stays transparent.
            const bool touches = (x > 0 && image.at(x - 1, y)) || (x + 1 < image.width && image.at(x + 1, y)) ||
                                 (y > 0 && image.at(x, y - 1)) || (y + 1 < image.height && image.at(x, y + 1));
            if (touches) out.set(x, y, colour);
        }
    return out;
}

}  // namespace assetgen
