// What the game relies on in the sprite pictures: creatures centred on the
// path point, facing the direction of their picture, walking, super ones
// looking super, eggs in their colours, and the radioactive recolouring.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tools/assetgen/lib/sprites/sprites_datafile.h"
#include "tools/assetgen/lib/sprites/sprites_draw.h"
#include "tools/assetgen/lib/sprites/sprites_eggs.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"
#include "tools/assetgen/lib/sprites/sprites_radioactive.h"

using namespace assetgen;

namespace {

// Must follow the layout's direction order, because fowl and egg add the direction as an offset,
// and step in the freckle test uses the same order.
enum Dir { UL, UR, DL, DR, L, R, U, D };

const std::vector<IndexedImage>& pictures()
{
    // Drawn once and shared, like the pictures in the datafile test; the helpers below index it by
    // object number.
    static const std::vector<IndexedImage> all = drawSpritePictures(COOPLA_ASSETS_DIR "/sprites");
    return all;
}

const IndexedImage& fowl(int group, int direction)
{
    // Eight directions per group: duck, which is group 2, facing L, which is 4, lands at 2*8+4 =
    // 20 past kSpriteFowl. That agrees with DUCK_L at object 20 in the documented layout, where
    // CHICKEN_UL is 0.
    return pictures()[static_cast<std::size_t>(kSpriteFowl + group * kDirections + direction)];
}

const IndexedImage& egg(int kind, int direction)
{
    // EGG_RED_D at object 47 is 32 + 1*8 + 7 in the documented layout, so kind 1 is red when
    // kSpriteEggs is 32.
    return pictures()[static_cast<std::size_t>(kSpriteEggs + kind * kDirections + direction)];
}

std::vector<IndexedImage> framesOf(const IndexedImage& picture, int count)
{
    std::vector<IndexedImage> frames;
    // Splits a stacked picture into its count frames with frameOf, top frame first.
    for (int i = 0; i < count; ++i) frames.push_back(frameOf(picture, count, i));
    return frames;
}

struct Box {
    // An empty box: the first drawn pixel sets all four sides, and a blank frame keeps these
    // values.
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    // right and bottom are inclusive, so the +1 gives the middle of the covered span: columns 2..5
    // cover 2 to 6, whose centre is 4.
    double centreX() const { return (left + right + 1) / 2.0; }
    double centreY() const { return (top + bottom + 1) / 2.0; }
};

Box boxOf(const IndexedImage& frame)
{
    Box b;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.at(x, y)) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// Mean x of the pixels in [first, last], or -1 without any.
double meanXOf(const IndexedImage& frame, int first, int last)
{
    double sum = 0;
    int n = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.at(x, y) >= first && frame.at(x, y) <= last) {
                // The +0.5 takes each pixel's centre, to match Box's measure and the frame width /
                // 2 middle.
                sum += x + 0.5;
                ++n;
            }
    return n ? sum / n : -1;
}

bool uses(const IndexedImage& image, int first, int last)
{
    // True if any pixel lies in the inclusive index range first..last.
    return std::any_of(image.pixels.begin(), image.pixels.end(), [&](std::uint8_t p) { return p >= first && p <= last; });
}

const char* const kGroupName[kFowlGroups] = {"chicken", "superchicken", "duck", "superduck"};

int framesOfGroup(int group)
{
    // Odd groups, the super ones, use kRunFrames, and even groups use kWalkFrames.
    return group % 2 ? kRunFrames : kWalkFrames;
}

// The hotspot settings put the path point in the middle of the frame's
// width and between rows 4 and 5: the creature's body must be there.
TEST(SpritePictures, FowlAreCentredOnThePathPoint)
{
    for (int g = 0; g < kFowlGroups; ++g)
        for (int d = 0; d < kDirections; ++d)
            for (const IndexedImage& frame : framesOf(fowl(g, d), framesOfGroup(g))) {
                const Box b = boxOf(frame);
                SCOPED_TRACE(std::string(kGroupName[g]) + " " + kDirectionSuffix[d]);
                // Every frame must be centred within a pixel of the middle of its width and of row
                // 5.5, with its lowest drawn row being the frame's last row.
                EXPECT_NEAR(b.centreX(), frame.width / 2.0, 1.0);
                EXPECT_NEAR(b.centreY(), 5.5, 1.0);
                EXPECT_EQ(b.bottom, frame.height - 1) << "feet on the bottom row";
            }
}

TEST(SpritePictures, EggsAreCentredOnThePathPoint)
{
    for (int e = 0; e < kEggKinds; ++e)
        for (int d = 0; d < kDirections; ++d)
            for (const IndexedImage& frame : framesOf(egg(e, d), kEggRollFrames)) {
                const Box b = boxOf(frame);
                // For the 8 by 7 egg frames of the layout, 4.0 and 3.5 are the exact middle, and
                // only half a pixel of slack is allowed.
                EXPECT_NEAR(b.centreX(), 4.0, 0.5) << e << " " << kDirectionSuffix[d];
                EXPECT_NEAR(b.centreY(), 3.5, 0.5) << e << " " << kDirectionSuffix[d];
            }
}

TEST(SpritePictures, LeftFacingFowlMirrorTheRightFacingOnes)
{
    // Each left-facing picture must be exactly the mirror of its right-facing partner in every
    // group.
    const int pairs[][2] = {{L, R}, {UL, UR}, {DL, DR}};
    for (int g = 0; g < kFowlGroups; ++g)
        for (const auto& pair : pairs)
            EXPECT_EQ(fowl(g, pair[0]), mirrored(fowl(g, pair[1])))
                << kGroupName[g] << " " << kDirectionSuffix[pair[0]];
}

// The head is on the side the fowl walks to; walking down it shows its
// eyes, walking up its back.
TEST(SpritePictures, FowlFaceTheirDirection)
{
    const struct {
        int group;
        int headFirst, headLast;  // comb for chickens, green head for ducks
    } heads[] = {{0, 2, 2}, {1, 2, 2}, {2, 40, 47}, {3, 40, 47}};
    for (const auto& h : heads) {
        for (int d : {UR, DR, R, UL, DL, L}) {
            // Only the first frame is checked. The head's mean x must lie right of the middle for
            // UR, DR and R and left of it otherwise, and -1, meaning no head pixel, stops the
            // test.
            const IndexedImage first = frameOf(fowl(h.group, d), framesOfGroup(h.group), 0);
            const double x = meanXOf(first, h.headFirst, h.headLast);
            ASSERT_GE(x, 0) << kGroupName[h.group] << " " << kDirectionSuffix[d] << " has no head";
            const bool rightward = d == UR || d == DR || d == R;
            if (rightward) EXPECT_GT(x, first.width / 2.0) << kGroupName[h.group] << " " << kDirectionSuffix[d];
            else EXPECT_LT(x, first.width / 2.0) << kGroupName[h.group] << " " << kDirectionSuffix[d];
        }
        // Entry 4 must appear somewhere in the down-facing picture and nowhere in the up-facing
        // one.
        EXPECT_TRUE(uses(fowl(h.group, D), 4, 4)) << kGroupName[h.group] << " walking down shows its eyes";
        EXPECT_FALSE(uses(fowl(h.group, U), 4, 4)) << kGroupName[h.group] << " walking up shows its back";
    }
}

TEST(SpritePictures, FowlMoveTheirLegsFrameByFrame)
{
    for (int g = 0; g < kFowlGroups; ++g)
        for (int d = 0; d < kDirections; ++d) {
            std::set<std::vector<std::uint8_t>> legPoses;
            for (const IndexedImage& frame : framesOf(fowl(g, d), framesOfGroup(g))) {
                // The bottom two rows of a frame are taken as its leg pose, and the set keeps only
                // distinct poses.
                std::vector<std::uint8_t> legs(frame.pixels.end() - 2 * frame.width, frame.pixels.end());
                legPoses.insert(legs);
            }
            // Both feet down, the one lifted, the other lifted at least.
            EXPECT_GE(static_cast<int>(legPoses.size()), g % 2 ? 2 : 3) << kGroupName[g] << " " << kDirectionSuffix[d];
        }
}

TEST(SpritePictures, OnlySuperfowlWearTheCape)
{
    for (int g = 0; g < kFowlGroups; ++g)
        for (int d = 0; d < kDirections; ++d)
            for (const IndexedImage& frame : framesOf(fowl(g, d), framesOfGroup(g)))
                EXPECT_EQ(uses(frame, 80, 87), g % 2 == 1) << kGroupName[g] << " " << kDirectionSuffix[d];
}

TEST(SpritePictures, ChickenEggsAreTheGreenEggInTheirColour)
{
    for (int e = 1; e < 4; ++e) {
        // Kinds 1..3 must be kind 0 with its 8-entry ramp remapped onto their own ramp, and must
        // actually use that ramp; the duck's egg uses none of the ramps.
        ColourMap map = identityColourMap();
        mapBlock(map, kEggColourRamps[0], kEggColourRamps[e]);
        for (int d = 0; d < kDirections; ++d) {
            EXPECT_EQ(egg(e, d), recoloured(egg(0, d), map)) << e << " " << kDirectionSuffix[d];
            EXPECT_TRUE(uses(egg(e, d), kEggColourRamps[e], kEggColourRamps[e] + 7));
        }
    }
    for (int d = 0; d < kDirections; ++d)
        for (int ramp : kEggColourRamps) EXPECT_FALSE(uses(egg(kDuckEggKind, d), ramp, ramp + 7)) << "duck's egg";
}

TEST(SpritePictures, EggsRoll)
{
    for (int e = 0; e < kEggKinds; ++e)
        for (int d = 0; d < kDirections; ++d) {
            const auto frames = framesOf(egg(e, d), kEggRollFrames);
            // An immediately called lambda gathers the distinct pixel arrays; at least 6 of the
            // roll frames must differ.
            const std::set<std::vector<std::uint8_t>> distinct = [&] {
                std::set<std::vector<std::uint8_t>> s;
                for (const auto& f : frames) s.insert(f.pixels);
                return s;
            }();
            EXPECT_GE(static_cast<int>(distinct.size()), 6) << e << " " << kDirectionSuffix[d];
        }
}

// Freckles are what changes from frame to frame: each pixel's darkening over
// its lightest shade in the whole roll. From one frame to the next they must
// match better one pixel further along the way the egg rolls than one pixel
// back.
TEST(SpritePictures, EggFrecklesTravelTheWayTheEggRolls)
{
    // One pixel step per direction in Dir order, with y growing downward: UL is (-1, -1) and D is
    // (0, 1).
    const int step[kDirections][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int e : {0, kDuckEggKind})
        for (int d = 0; d < kDirections; ++d) {
            const auto frames = framesOf(egg(e, d), kEggRollFrames);
            const int w = frames[0].width, h = frames[0].height;
            // Per pixel, the lowest non-zero index seen over the whole roll, starting from 255.
            // The freckle below measures how far a pixel's index lies above it, and is 0 outside
            // the frame or where the pixel is transparent.
            std::vector<int> lightest(frames[0].pixels.size(), 255);
            for (const auto& f : frames)
                for (std::size_t i = 0; i < f.pixels.size(); ++i)
                    if (f.pixels[i]) lightest[i] = std::min<int>(lightest[i], f.pixels[i]);
            const auto freckle = [&](const IndexedImage& f, int x, int y) {
                if (x < 0 || y < 0 || x >= w || y >= h) return 0;
                const std::size_t i = static_cast<std::size_t>(y * w + x);
                return f.pixels[i] ? f.pixels[i] - lightest[i] : 0;
            };
            int forward = 0, backward = 0;
            for (int i = 0; i < kEggRollFrames; ++i) {
                const IndexedImage& now = frames[static_cast<std::size_t>(i)];
                const IndexedImage& next = frames[static_cast<std::size_t>((i + 1) % kEggRollFrames)];
                long ahead = 0, behind = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        // ahead pairs the next frame with this one shifted a step forward, and
                        // behind with it shifted a step back; larger products mean a closer match.
                        ahead += freckle(next, x, y) * freckle(now, x - step[d][0], y - step[d][1]);
                        behind += freckle(next, x, y) * freckle(now, x + step[d][0], y + step[d][1]);
                    }
                // Each frame pair, including the wrap from the last frame to the first, votes for
                // one way; a tie votes for neither.
                forward += ahead > behind;
                backward += ahead < behind;
            }
            EXPECT_GT(forward, backward) << "egg kind " << e << " " << kDirectionSuffix[d];
        }
}

TEST(SpritePictures, RadioactiveRecolouringKeepsTheOutlineAndLeavesTheBoards)
{
    for (int frame = 0; frame < 4; ++frame) {
        // For each of the four frames, entry 0 stays 0 and the listed entries stay as they are.
        // The listed feather entries must land in 120..127, and no entry from 1 to 239 may map
        // into 240..255.
        const ColourMap map = radioactiveColourMap(frame);
        EXPECT_EQ(map[0], 0);
        for (int kept : {2, 4, 7, 8, 58, 60, 83, 85, 142, 143}) EXPECT_EQ(map[static_cast<std::size_t>(kept)], kept);
        for (int feather : {160, 162, 131, 137, 43, 75}) {
            EXPECT_GE(map[static_cast<std::size_t>(feather)], 120) << feather;
            EXPECT_LE(map[static_cast<std::size_t>(feather)], 127) << feather;
        }
        for (int i = 1; i < 240; ++i) EXPECT_LT(map[static_cast<std::size_t>(i)], 240);
    }
}

}  // namespace
