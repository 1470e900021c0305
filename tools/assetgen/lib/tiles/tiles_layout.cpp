/*
 * Maps each object number 0..219 of the tile picture set to a kind, a pixel size, a NAME and an
 * obstacle inset, and places each incubator face frame in the 48-slot animation set.
 * tilePictureName goes through kindOf, whose table of ranges covers 0..219 without gaps. So names
 * and sizes both throw out_of_range for any number outside that span.
 */
#include "tools/assetgen/lib/tiles/tiles_layout.h"

#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {

const char* kindOf(int object)
{
    struct Range {
        int first, last;
        const char* kind;
    };
    // Ranges are inclusive at both ends and do not overlap, so at most one matches any number.
    static constexpr Range kRanges[] = {
        {0, 0, "EMPTY"},
        {1, 28, "PIPE"},
        {29, 29, "PIPE_RESERVED"},
        {30, 45, "INTERCHANGE_FORK"},
        {46, 77, "INTERCHANGE_POINTS"},
        {78, 109, "NOCI"},
        {110, 110, "CHICKENS_TAP"},
        {111, 111, "DUCKS_EGGS_TAP"},
        {112, 115, "NEST_COLOURED"},
        {116, 119, "NEST_UNCOLOURED"},
        {120, 123, "INCUBATOR"},
        {124, 127, "DELAY"},
        {128, 135, "SPACEWARP"},
        {136, 143, "SEPARATOR2"},
        {144, 151, "SEPARATOR5"},
        {152, 155, "COUNTER"},
        {156, 156, "SPLITTER"},
        {157, 157, "DEAD_END"},
        {158, 158, "EXIT"},
        {159, 162, "DELAY_CATCH"},
        {163, 164, "FREE"},
        {165, 165, "INCUBATOR_CHICKEN_MODE"},
        {166, 166, "INCUBATOR_DUCK_MODE"},
        {167, 167, "INCUBATOR_OVERLAY"},
        {168, 168, "SPLITTER_OVERLAY"},
        {169, 169, "DEAD_END_OVERLAY"},
        {170, 170, "LOCK"},
        {171, 171, "CHICKENS_TAP_FEED"},
        {172, 172, "DUCKS_EGGS_TAP_FEED"},
        {173, 188, "CORNERS"},
        {189, 196, "ARROW"},
        {197, 204, "SPLITTER_ARROW"},
        {205, 205, "BOMB"},
        {206, 206, "RADIOACTIVE_FEED"},
        {207, 207, "SUPERFOWL"},
        {208, 208, "EXTRA_TIME"},
        {209, 209, "SPEED"},
        {210, 210, "KEY"},
        {211, 211, "EGG_COLOUR"},
        {212, 219, "DUCK"},
    };
    for (const Range& r : kRanges)
        if (object >= r.first && object <= r.last) return r.kind;
    throw std::out_of_range("no tile picture " + std::to_string(object));
}

}  // namespace

int faceObject(int animation, int set, int frame)
{
    // Example: animation 1, set 0, frame 3 gives entry 24 + 0 + 3 = 27, and (27 + 24) mod 48 = 3.
    // So animation 0 fills slots 24..47 and animation 1 fills slots 0..23, each slot once.
    const int entry = 2 * kFaceFrames * animation + kFaceFrames * set + frame;
    return (entry + 2 * kFaceFrames) % kAnimationPictureCount;
}

PictureSize tilePictureSize(int object)
{
    if (object < 0 || object >= kTilePictureCount) throw std::out_of_range("no tile picture " + std::to_string(object));
    // Below 189 every picture is a full 32 by 32 square. Arrows are 16, splitter arrows and the
    // egg colour are 8, and the other pickups and the ducks are 12.
    if (object < kFirstArrowPicture) return {32, 32};
    if (object < kFirstSplitterArrowPicture) return {16, 16};
    if (object < kBombPicture) return {8, 8};
    if (object == kEggColourPicture) return {8, 8};
    return {12, 12};
}

std::string tilePictureName(int object)
{
    char name[40];
    // The longest kind, INCUBATOR_CHICKEN_MODE, with its three-digit suffix is 26 characters,
    // within the 40-byte buffer; object 7 becomes PIPE_007.
    std::snprintf(name, sizeof name, "%s_%03d", kindOf(object), object);
    return name;
}

int obstacleInset(int object)
{
    // Each inset centres the obstacle on the 32-pixel square: (32 - 16) / 2 = 8 for arrows, (32 -
    // 8) / 2 = 12 for splitter arrows and the egg colour, and (32 - 12) / 2 = 10 for the rest.
    if (object >= kFirstArrowPicture && object < kFirstSplitterArrowPicture) return 8;
    if (object >= kFirstSplitterArrowPicture && object < kBombPicture) return 12;
    if (object == kEggColourPicture) return 12;
    return 10;
}

}  // namespace assetgen
