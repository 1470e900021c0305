// The boards under a running level with the pipes' shadows on them, drawn
// once when the level starts. Objects move over the same squares again and
// again; composing each square's shadows anew every time it is redrawn
// would cost more than everything else the screen draws.
#pragma once

#include <memory>

#include "ground/errors/result.h"

struct BITMAP;
struct Level;
struct LevelDrawingArt;

class LevelBackground {
public:
    LevelBackground();
    ~LevelBackground();
    LevelBackground(const LevelBackground&) = delete;
    LevelBackground& operator=(const LevelBackground&) = delete;

    // Draws every square's background. With levelbackgrounddraw off there is
    // none (the squares draw their first layer opaquely instead).
    ResultCode Build(const Level& level, const LevelDrawingArt& art);
    void Clear();
    bool HasPicture() const { return picture_ != nullptr; }

    // The shadows that square (x, y) casts fall on squares to its right and
    // below: those are drawn again (after one of its tiles changed).
    void RefreshShadowsOf(const Level& level, const LevelDrawingArt& art, int x, int y);
    // Copies square (x, y)'s background to (px, py) of target.
    void CopySquare(BITMAP* target, int x, int y, int px, int py) const;

private:
    void DrawSquare(const Level& level, const LevelDrawingArt& art, int x, int y);
    BITMAP* picture_ = nullptr;
};
