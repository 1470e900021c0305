// The status panel: its background with the level's name, the clock, the
// speed number and bar, and the status counters. Each part is drawn only
// when what it shows changed (on every page, when two are flipped).
#pragma once

#include <array>
#include <string>

#include "screens/game/panel_layout.h"

struct BITMAP;
struct GameData;
struct LevelClock;
struct StatusCounters;

// "%4d:%02d" of the remaining minutes and seconds.
std::string ClockText(const LevelClock& clock);
// White; green while extra time drains in, red while time is taken away,
// yellow while both; in the last ten seconds it blinks to redbright (every
// odd half-second, every half-second whose bit 2 is set while one pool
// drains, every odd quarter-second while both do), and it is redbright in
// the last two ticks.
int ClockColour(const LevelClock& clock);

// The speed bar's colour at bar pixel i (0-59).
int SpeedBarColour(const LevelClock& clock, int pixel);

// What a counter display shows: the number's text and its colours.
struct CounterLook {
    std::string text;
    int colour;
    int background;
};
CounterLook CounterLookOf(const StatusCounters& counters, const CounterDisplay& display);

class PanelDrawing {
public:
    // The whole panel is drawn again (a full redraw of the screen).
    void DrawBackground(BITMAP* target, const GameData* data, const std::string& levelName);
    // Each draws only when its picture changed or the background was redrawn.
    void DrawClock(BITMAP* target, const GameData* data, const LevelClock& clock);
    void DrawSpeed(BITMAP* target, const GameData* data, const LevelClock& clock);
    void DrawCounters(BITMAP* target, const GameData* data, StatusCounters& counters);

private:
    // A part already drawn, and on how many more pages it must still be drawn.
    struct Shown {
        std::string key;
        int pagesOwed = 0;
        bool Needs(const std::string& now);
    };
    Shown clock_;
    Shown speed_;
    std::array<int, kCounterDisplayCount> counterPagesOwed_{};
};
