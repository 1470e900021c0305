// The end of a level on screen: while the end countdown runs, the play area
// outside a circle round the screen's centre turns black, and the circle
// closes in over the last second.
#pragma once

struct BITMAP;
struct LevelClock;

// (end countdown x 400 - tick accumulator x 400 / 60 - 400) / (level speed - 1)
// pixels, with the level speed the clock runs at (kept within 10-180), so a
// level file's own value can never divide by zero. Below 0: all black.
int CloseDownRadius(const LevelClock& clock);
// Paints the play area of target outside the circle while the countdown
// runs, and all of it once the level has ended (its message stands over it).
void DrawCloseDown(BITMAP* target, const LevelClock& clock, bool ended);
