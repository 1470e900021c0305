/*
 * Draws every picture of the tile set in object order, and the 48 incubator face frames.
 * drawPicture sends each object number 0..219 to the drawer for its kind, testing the tile ranges
 * first and the single pictures after. drawTilePictures compares each result with tilePictureSize,
 * so a drawer that returns the wrong size stops generation with a logic_error naming the picture.
 */
#include "tools/assetgen/lib/tiles/tiles_pictures.h"

#include <stdexcept>
#include <string>

#include "tools/assetgen/lib/tiles/tiles_egg_tiles.h"
#include "tools/assetgen/lib/tiles/tiles_faces.h"
#include "tools/assetgen/lib/tiles/tiles_interchanges.h"
#include "tools/assetgen/lib/tiles/tiles_junctions.h"
#include "tools/assetgen/lib/tiles/tiles_layout.h"
#include "tools/assetgen/lib/tiles/tiles_painter.h"
#include "tools/assetgen/lib/tiles/tiles_pipes.h"
#include "tools/assetgen/lib/tiles/tiles_obstacles.h"
#include "tools/assetgen/lib/tiles/tiles_routing.h"
#include "tools/assetgen/lib/tiles/tiles_taps.h"

namespace assetgen {

namespace {

IndexedImage blank(int object)
{
    // An empty picture of exactly the size the layout requires, so the size check after it passes.
    const PictureSize size = tilePictureSize(object);
    return IndexedImage(size.width, size.height);
}

IndexedImage drawPicture(const TileCatalogue& tiles, const TextPictureSet& icons, int object)
{
    if (object >= kFirstPipe && object <= kLastPipe) return drawOrdinaryPipe(tiles, object);
    if (object == kReservedPipe) return drawReservedPipe();
    if (object >= kFirstInterchange && object <= kLastPlainInterchange) return drawInterchange(tiles, object);
    if (object >= kFirstNoci && object <= kLastNoci) return drawNociInterchange(tiles, object);
    if (object == kChickensTap) return drawChickensTap(icons);
    if (object == kDucksEggsTap) return drawDucksEggsTap(icons);
    if (IsColouredNest(object) || IsUncolouredNest(object)) return drawNest(tiles, object);
    if (IsIncubator(object)) return drawIncubatorTile(tiles, object, icons);
    if (IsDelay(object)) return drawDelay(tiles, object, icons);
    if (IsSpacewarp(object)) return drawSpacewarp(tiles, object);
    if (IsSeparator(object)) return drawSeparator(tiles, object);
    if (IsCounter(object)) return drawCounter(tiles, object);
    if (object == kSplitter) return drawSplitter(tiles);
    if (object == kDeadEnd) return drawDeadEnd(tiles);
    if (object == kExit) return drawExit(tiles);
    // Delay catch pictures follow the order of the delay tiles: object 161 is drawn as kFirstDelay
    // + 2.
    if (object >= kFirstDelayCatchPicture && object < kFirstDelayCatchPicture + 4)
        return drawDelayCatch(kFirstDelay + object - kFirstDelayCatchPicture);
    switch (object) {
    case kIncubatorChickenPicture: return drawIncubatorBox(false, icons);
    case kIncubatorDuckPicture: return drawIncubatorBox(true, icons);
    case kIncubatorOverlayPicture: return drawIncubatorOverlay();
    case kSplitterOverlayPicture: return drawSplitterOverlay();
    case kDeadEndOverlayPicture: return drawDeadEndOverlay();
    case kLockPicture: return drawLock();
    case kChickensTapFeedPicture: return drawTapFeed(true);
    case kDucksEggsTapFeedPicture: return drawTapFeed(false);
    }
    // Corner, arrow, splitter arrow and duck pictures take their flags or Direction from their
    // offset in the block, so 191 is arrow Direction 2 and 214 is duck Direction 2.
    if (object >= kFirstCornerPicture && object < kFirstArrowPicture) return drawCornerOverlay(object - kFirstCornerPicture);
    if (object >= kFirstArrowPicture && object < kFirstSplitterArrowPicture) return drawArrow(object - kFirstArrowPicture);
    if (object >= kFirstSplitterArrowPicture && object < kBombPicture)
        return drawSplitterArrow(object - kFirstSplitterArrowPicture);
    if (object >= kBombPicture && object < kFirstDuckPicture) return drawPickup(object, icons);
    if (object >= kFirstDuckPicture && object < kTilePictureCount) return drawDuck(object - kFirstDuckPicture, icons);
    // Tile 0 (the empty square), pictures 163 and 164 and corner value 0.
    return blank(object);
}

}  // namespace

std::vector<IndexedImage> drawTilePictures(const TileCatalogue& tiles, const TextPictureSet& icons)
{
    std::vector<IndexedImage> pictures;
    // Pictures are pushed in order, so each picture's index equals its object number.
    for (int object = 0; object < kTilePictureCount; ++object) {
        IndexedImage picture = drawPicture(tiles, icons, object);
        const PictureSize size = tilePictureSize(object);
        if (picture.width != size.width || picture.height != size.height)
            throw std::logic_error(tilePictureName(object) + " is not " + std::to_string(size.width) + "x" +
                                   std::to_string(size.height));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

std::vector<IndexedImage> drawFacePictures()
{
    // faceObject gives each of the 2 * 2 * 12 = 48 frames its own slot, so every slot is written
    // once. For example, animation 0, set 1, frame 0 has entry 12 and lands in slot 36.
    std::vector<IndexedImage> frames(kAnimationPictureCount);
    for (int animation = 0; animation < 2; ++animation)
        for (int set = 0; set < 2; ++set)
            for (int frame = 0; frame < kFaceFrames; ++frame)
                frames[static_cast<std::size_t>(faceObject(animation, set, frame))] =
                    drawFaceFrame(animation, set, frame);
    return frames;
}

}  // namespace assetgen
