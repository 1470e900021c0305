// The construction set refuses a cpcset.dat that lacks what it draws, and
// cuts the Test strips by the settings' frame counts.
#include <allegro.h>
#include <gtest/gtest.h>

#include <vector>

#include "screens/cset/cset_data.h"

namespace {

// A datafile in memory: the nine pictures at the sizes the generator makes.
class FakeCsetDatafile {
public:
    // Fills the entries in cset_objects order, one 8-bit bitmap per object, then adds a DAT_END
    // entry that ends the list. The sizes table must have exactly kCount rows.
    FakeCsetDatafile()
    {
        const int sizes[cset_objects::kCount][2] = {{640, 64}, {127, 184}, {80, 172}, {32, 32}, {32, 32},
                                                   {32, 128}, {32, 128}, {32, 64},  {32, 64}};
        for (const auto& size : sizes) Add(create_bitmap_ex(8, size[0], size[1]));
        entries_.push_back(DATAFILE{nullptr, DAT_END, 0, nullptr});
    }
    // Frees every bitmap ever added, including ones swapped in by Replace and the ones they
    // displaced.
    ~FakeCsetDatafile()
    {
        for (BITMAP* b : bitmaps_) destroy_bitmap(b);
    }
    DATAFILE* Get() { return entries_.data(); }
    // The displaced bitmap stays in bitmaps_, so it is still freed by the destructor.
    void Replace(int object, BITMAP* bitmap)
    {
        bitmaps_.push_back(bitmap);
        entries_[static_cast<std::size_t>(object)].dat = bitmap;
    }
    // Turns that entry into the terminator, so the datafile seems to end early.
    void EndAt(int object) { entries_[static_cast<std::size_t>(object)].type = DAT_END; }

private:
    void Add(BITMAP* bitmap)
    {
        bitmaps_.push_back(bitmap);
        entries_.push_back(DATAFILE{bitmap, DAT_BITMAP, 0, nullptr});
    }
    std::vector<BITMAP*> bitmaps_;
    std::vector<DATAFILE> entries_;
};

TEST(CsetData, TheWholeFileIsTaken)
{
    FakeCsetDatafile file;
    CsetData data;
    ASSERT_EQ(TakeCsetData(file.Get(), &data), RESULT_OK);
    EXPECT_EQ(data.panel->w, 640);
    EXPECT_EQ(data.testStrips[kChangeToUnreadyStrip]->h, 64);
}

TEST(CsetData, AShortFileOrASmallPictureIsRefused)
{
    FakeCsetDatafile shortFile;
    // Ending at the last object leaves only eight pictures.
    shortFile.EndAt(cset_objects::kCount - 1);
    CsetData data;
    EXPECT_EQ(TakeCsetData(shortFile.Get(), &data), ERR_SANITY);
    FakeCsetDatafile smallPanel;
    // One pixel narrower than the 640 the panel needs.
    smallPanel.Replace(cset_objects::kPanel, create_bitmap_ex(8, 639, 64));
    EXPECT_EQ(TakeCsetData(smallPanel.Get(), &data), ERR_SANITY);
    FakeCsetDatafile deepEraser;
    // Right size but 16-bit instead of 8-bit.
    deepEraser.Replace(cset_objects::kEraser, create_bitmap_ex(16, 32, 32));
    EXPECT_EQ(TakeCsetData(deepEraser.Get(), &data), ERR_SANITY);
}

TEST(CsetData, StripsAreCutByTheFrameCounts)
{
    FakeCsetDatafile file;
    CsetData data;
    ASSERT_EQ(TakeCsetData(file.Get(), &data), RESULT_OK);
    TestStripTimings timings;
    timings.strips[kReadyStrip] = {4, 4};
    timings.strips[kUnreadyStrip] = {4, 8};
    timings.strips[kChangeToReadyStrip] = {2, 4};
    timings.strips[kChangeToUnreadyStrip] = {500, 1}; // more frames than rows
    TestFrames frames;
    // With four frames from the 128-row ready strip each frame is 32 rows high. The 500 asked of
    // the 64-row strip are capped at 64 frames of one row each.
    ASSERT_EQ(frames.Cut(data, timings), RESULT_OK);
    EXPECT_EQ(frames.Count(kReadyStrip), 4);
    EXPECT_EQ(frames.Frame(kReadyStrip, 1)->h, 32);
    // Frame 5 of four is frame 1, since 5 mod 4 is 1.
    EXPECT_EQ(frames.Frame(kReadyStrip, 5), frames.Frame(kReadyStrip, 1)) << "frame numbers wrap";
    EXPECT_EQ(frames.Count(kChangeToUnreadyStrip), 64);
    EXPECT_EQ(frames.Frame(kChangeToUnreadyStrip, 0)->h, 1);
}

} // namespace
