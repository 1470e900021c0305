/*
 * TakeCsetData checks the construction set's datafile and then takes pointers to its bitmaps into
 * a CsetData. It checks the object count, and each object's type, colour depth and minimum size.
 * TestFrames then cuts each Test strip of that data into equal sub-bitmaps, using the frame counts
 * in the timings. Frame looks up a frame by number, wrapping. Frames are replaced by each Cut, and
 * they are released by Free or by the destructor.
 */
#include "screens/cset/cset_data.h"

#include <algorithm>
#include <allegro.h>

namespace {

// Returns null unless the entry is an 8-bit bitmap with data that is at least minWidth by
// minHeight.
BITMAP* BitmapAt(const DATAFILE* datafile, int object, int minWidth, int minHeight)
{
    const DATAFILE& entry = datafile[object];
    if (entry.type != DAT_BITMAP || !entry.dat) return nullptr;
    auto* bitmap = static_cast<BITMAP*>(entry.dat);
    if (bitmap_color_depth(bitmap) != 8 || bitmap->w < minWidth || bitmap->h < minHeight) return nullptr;
    return bitmap;
}

} // namespace

ResultCode TakeCsetData(const DATAFILE* datafile, CsetData* data)
{
    if (!datafile || !data) return ERR_SANITY;
    // Every index up to kCount must come before the terminating DAT_END entry. Otherwise reading
    // datafile[i] below would run past the array.
    for (int i = 0; i < cset_objects::kCount; ++i)
        if (datafile[i].type == DAT_END) return ERR_SANITY;
    // The bitmaps are gathered in a local and copied to *data only when all checks pass, so a
    // failure leaves *data untouched.
    CsetData taken;
    taken.panel = BitmapAt(datafile, cset_objects::kPanel, 640, kCsetPanelHeight);
    taken.groupMenu = BitmapAt(datafile, cset_objects::kGroupMenu, kGroupMenuMinWidth, kGroupMenuMinHeight);
    taken.blockMenu = BitmapAt(datafile, cset_objects::kBlockMenu, kBlockMenuMinWidth, kBlockMenuMinHeight);
    taken.eraser = BitmapAt(datafile, cset_objects::kEraser, kCarriedSize, kCarriedSize);
    taken.randomTile = BitmapAt(datafile, cset_objects::kRandomTile, kCarriedSize, kCarriedSize);
    if (!taken.panel || !taken.groupMenu || !taken.blockMenu || !taken.eraser || !taken.randomTile) return ERR_SANITY;
    for (int s = 0; s < kTestStripCount; ++s) {
        BITMAP*& strip = taken.testStrips[static_cast<std::size_t>(s)];
        // A strip only has to be non-empty. Its frame count is applied when Cut runs.
        strip = BitmapAt(datafile, cset_objects::kFirstTestStrip + s, 1, 1);
        if (!strip) return ERR_SANITY;
    }
    *data = taken;
    return RESULT_OK;
}

TestFrames::~TestFrames() { Free(); }

void TestFrames::Free()
{
    for (auto& strip : frames_) {
        for (BITMAP* frame : strip) destroy_bitmap(frame);
        strip.clear();
    }
}

ResultCode TestFrames::Cut(const CsetData& data, const TestStripTimings& timings)
{
    // The earlier frames are freed first, so Cut can run again with new timings.
    Free();
    for (int s = 0; s < kTestStripCount; ++s) {
        BITMAP* strip = data.testStrips[static_cast<std::size_t>(s)];
        if (!strip) return ERR_SANITY;
        // More frames than rows would give frames of no height.
        const int count = std::clamp(timings.strips[s].frames, 1, strip->h);
        const int height = strip->h / count;
        for (int i = 0; i < count; ++i) {
            BITMAP* frame = create_sub_bitmap(strip, 0, i * height, strip->w, height);
            if (!frame) {
                // On failure all strips are freed, not just this one, so there is never a partial
                // set.
                Free();
                return ERR_NO_MEMORY;
            }
            frames_[static_cast<std::size_t>(s)].push_back(frame);
        }
    }
    return RESULT_OK;
}

BITMAP* TestFrames::Frame(TestStrip strip, int frame) const
{
    const auto& frames = frames_[strip];
    if (frames.empty()) return nullptr;
    const int count = static_cast<int>(frames.size());
    // The double modulo wraps negative numbers too. With 4 frames, frame -1 gives ((-1 % 4) + 4) %
    // 4 = 3, and frame 5 gives 1.
    return frames[static_cast<std::size_t>(((frame % count) + count) % count)];
}
