/*
 * Checks that SavePcx writes an 8-bit picture and palette that the library's PCX loader reads back
 * pixel for pixel, and that writing to a full device or a missing directory gives a negative code.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <memory>

#include "ground/files/loaders.h"
#include "tests/support/temp_dir.h"

namespace {

struct BitmapDeleter {
    void operator()(BITMAP* bitmap) const { destroy_bitmap(bitmap); }
};
using Bitmap = std::unique_ptr<BITMAP, BitmapDeleter>;

TEST(SavePcx, WritesAPictureThatLoadsBack)
{
    TempDir dir;
    Bitmap picture(create_bitmap_ex(8, 5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) putpixel(picture.get(), x, y, x * 10 + y);
    PALETTE palette{};
    for (int i = 0; i < PAL_SIZE; ++i) palette[i] = {static_cast<unsigned char>(i / 4), 1, 2, 0};
    const std::string path = dir.File("picture.pcx");
    ASSERT_EQ(SavePcx(picture.get(), path, palette), RESULT_OK);
    PALETTE read{};
    Bitmap loaded(load_pcx(path.c_str(), read));
    ASSERT_TRUE(loaded);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(getpixel(loaded.get(), x, y), x * 10 + y);
    // Entry 200 was set to 200 / 4 = 50, so its red component must survive the round trip.
    EXPECT_EQ(read[200].r, 50);
}

TEST(SavePcx, AFailedWriteIsAFailure)
{
    TempDir dir;
    Bitmap picture(create_bitmap_ex(8, 2, 2));
    clear_bitmap(picture.get());
    PALETTE palette{};
    // Whatever the two failing saves print on stdout is captured and thrown away.
    testing::internal::CaptureStdout();
    EXPECT_LT(SavePcx(picture.get(), "/dev/full", palette), 0);
    EXPECT_LT(SavePcx(picture.get(), dir.File("missing/picture.pcx"), palette), 0);
    testing::internal::GetCapturedStdout();
}

} // namespace
