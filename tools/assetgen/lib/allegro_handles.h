#pragma once

#include <allegro.h>

#include <memory>
#include <stdexcept>

namespace assetgen {

// Owning handles for the library's datafiles and bitmaps.
struct DatafileDeleter {
    void operator()(DATAFILE* d) const { unload_datafile(d); }
};
using DatafilePtr = std::unique_ptr<DATAFILE, DatafileDeleter>;

struct BitmapDeleter {
    void operator()(BITMAP* b) const { destroy_bitmap(b); }
};
using BitmapPtr = std::unique_ptr<BITMAP, BitmapDeleter>;

// An 8-bit memory bitmap cleared to colour.
inline BitmapPtr makeBitmap(int w, int h, int colour)
{
    BitmapPtr bmp(create_bitmap_ex(8, w, h));
    if (!bmp) throw std::runtime_error("cannot create a bitmap");
    clear_to_color(bmp.get(), colour);
    return bmp;
}

} // namespace assetgen
