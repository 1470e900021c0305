// The construction set's pictures from datfiles/cpcset.dat
// (docs/construction-set.md lays the file out). The file is checked before a
// picture is taken from it, and the Test button's strips are cut into their
// frames by the counts of the settings.
#pragma once

#include <array>
#include <vector>

#include "ground/errors/result.h"
#include "screens/cset/model/test_animation.h"

struct BITMAP;
struct DATAFILE;

namespace cset_objects {
constexpr int kPanel = 0;
constexpr int kGroupMenu = 1;
constexpr int kBlockMenu = 2;
constexpr int kEraser = 3;
constexpr int kRandomTile = 4;
constexpr int kFirstTestStrip = 5; // ready, unready, change to ready, change to unready
constexpr int kCount = 9;
} // namespace cset_objects

constexpr int kCsetPanelTop = 416;
constexpr int kCsetPanelHeight = 64;
constexpr int kCarriedSize = 32;
// What the menus' buttons need of their faces.
constexpr int kGroupMenuMinWidth = 124, kGroupMenuMinHeight = 181;
constexpr int kBlockMenuMinWidth = 77, kBlockMenuMinHeight = 169;

struct CsetData {
    BITMAP* panel = nullptr;
    BITMAP* groupMenu = nullptr;
    BITMAP* blockMenu = nullptr;
    BITMAP* eraser = nullptr;
    BITMAP* randomTile = nullptr;
    std::array<BITMAP*, kTestStripCount> testStrips{};
};

// ERR_SANITY unless the datafile holds the nine objects, each an 8-bit
// bitmap at least as big as the editor uses it.
ResultCode TakeCsetData(const DATAFILE* datafile, CsetData* data);

// The frames of the four strips: each strip cut top to bottom into its
// frame count of equal frames (at most one per row of the strip).
class TestFrames {
public:
    TestFrames() = default;
    ~TestFrames();
    TestFrames(const TestFrames&) = delete;
    TestFrames& operator=(const TestFrames&) = delete;

    ResultCode Cut(const CsetData& data, const TestStripTimings& timings);
    void Free();
    // The frame shown for a strip and frame number (wrapping), or null.
    BITMAP* Frame(TestStrip strip, int frame) const;
    int Count(TestStrip strip) const { return static_cast<int>(frames_[strip].size()); }

private:
    std::array<std::vector<BITMAP*>, kTestStripCount> frames_;
};
