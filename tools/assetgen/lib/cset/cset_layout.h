#pragma once

#include <string>
#include <vector>

namespace assetgen {

// The object layout of cpcset.dat, the construction set's pictures. The
// editor takes the objects by position; docs/construction-set.md shows the
// same table and the panel they make.
enum CsetObject {
    kCsetPanel = 0,          // the panel, 640 x 64 at (0, 416)
    kCsetGroupMenu = 1,      // the face of the group menu
    kCsetBlockMenu = 2,      // the face of the block menu
    kCsetEraser = 3,         // the carried pictures, 32 x 32
    kCsetRandomTile = 4,
    kCsetTestReady = 5,      // the Test button's strips: frames of 32 x 32
    kCsetTestUnready = 6,    // stacked top to bottom
    kCsetTestToReady = 7,
    kCsetTestToUnready = 8,
    kCsetObjectCount = 9
};

constexpr int kCsetPanelTop = 416;
constexpr int kCsetPanelWidth = 640;
constexpr int kCsetPanelHeight = 64;
constexpr int kCsetCarriedSize = 32;
constexpr int kTestFrameSize = 32;
// Frames of the four strips, as the default settings cut them (the frame
// count comes first in the settings apdcsetanimtest...).
constexpr int kTestStripFrames[4] = {4, 4, 2, 2};
constexpr int kGroupMenuWidth = 127, kGroupMenuHeight = 184;
constexpr int kBlockMenuWidth = 80, kBlockMenuHeight = 172;

// A panel control: its rectangle on the screen and how far its face sits in
// (2 for push buttons, 4 for toggles and radio buttons).
struct CsetControlPlace {
    const char* name;
    int x, y, w, h;
    int inset;
    bool ownFace; // the editor draws this face; the panel shows a well
};
// The 28 buttons of the panel, in the editor's list order.
const std::vector<CsetControlPlace>& csetControlPlaces();

// A button of a menu face: its rectangle in the face and its label.
struct CsetMenuButton {
    const char* name;
    int x, y, w, h;
};
const std::vector<CsetMenuButton>& groupMenuButtons();
const std::vector<CsetMenuButton>& blockMenuButtons();

// Where the status lines go: the well under them is copied back before each
// line is written.
constexpr int kStatusX = 212, kStatusFirstY = 462, kStatusLines = 3, kStatusLineStep = 6;
constexpr int kStatusWellX0 = 209, kStatusWellX1 = 344, kStatusWellY0 = 460, kStatusWellY1 = 479;
// The change marker's picture.
constexpr int kMarkerX = 608, kMarkerY = 470, kMarkerW = 16, kMarkerH = 8;

struct CsetObjectInfo {
    std::string name;
    int width = 0;
    int height = 0;
};
// Name and size of every object, in order.
const std::vector<CsetObjectInfo>& csetLayout();

}  // namespace assetgen
