#pragma once

#include <string>

namespace assetgen {

// Objects of cptiles.dat by position. 0..158 are the placeable tiles (the
// TileIndex), 159..172 pictures without exits, 173..188 the corner overlays
// (173 + corner flags), 189..219 the obstacles. The loader takes them by
// number; docs/tiles.md says what each shows.
constexpr int kTilePictureCount = 220;
constexpr int kFirstDelayCatchPicture = 159;  // 159..162; 163 and 164 are blank
constexpr int kIncubatorChickenPicture = 165;
constexpr int kIncubatorDuckPicture = 166;
constexpr int kIncubatorOverlayPicture = 167;
constexpr int kSplitterOverlayPicture = 168;
constexpr int kDeadEndOverlayPicture = 169;
constexpr int kLockPicture = 170;
constexpr int kChickensTapFeedPicture = 171;
constexpr int kDucksEggsTapFeedPicture = 172;
constexpr int kFirstCornerPicture = 173;
constexpr int kFirstArrowPicture = 189;
constexpr int kFirstSplitterArrowPicture = 197;
constexpr int kBombPicture = 205;
constexpr int kRadioactiveFeedPicture = 206;
constexpr int kSuperfowlPicture = 207;
constexpr int kExtraTimePicture = 208;
constexpr int kSpeedPicture = 209;
constexpr int kKeyPicture = 210;
constexpr int kEggColourPicture = 211;
constexpr int kFirstDuckPicture = 212;

// cptanim.dat: four runs of twelve incubator face frames. The game's frame
// table takes entry 24 * animation + 12 * set + frame from object
// (entry + 24) mod 48, with animation 0 hatching, 1 disappearing and set 0
// chicken, 1 duck (sad).
constexpr int kFaceFrames = 12;
constexpr int kAnimationPictureCount = 48;
int faceObject(int animation, int set, int frame);

struct PictureSize {
    int width;
    int height;
};
// Every tile picture is a square's size; obstacles are drawn at their own.
PictureSize tilePictureSize(int object);

// The NAME each object carries (for people and get_datafile_property).
std::string tilePictureName(int object);

// How far into its square an obstacle picture is drawn, both across and down.
int obstacleInset(int object);

}  // namespace assetgen
