// The Test button's animation: a strip that loops while the level is
// complete (ready) or incomplete (unready), and after each change of
// completeness the matching change strip once.
#pragma once

#include <cstdint>

struct AnimParams;

struct StripTiming {
    int frames = 1;
    int ticksPerFrame = 1;
};

// A frame count or ticks per frame of 0 is taken as 1: the strip is cut by
// the count and the countdown must reach 0 again.
StripTiming TimingOf(const AnimParams& params);

enum TestStrip { kReadyStrip, kUnreadyStrip, kChangeToReadyStrip, kChangeToUnreadyStrip, kTestStripCount };

struct TestStripTimings {
    StripTiming strips[kTestStripCount];
};
// The four timings from the settings apdcsetanimtest...
TestStripTimings TestTimingsFromSettings();

struct TestAnimation {
    bool complete = false;
    int frame = 0;
    int countdown = 0;
    bool changing = false;
    bool redraw = false; // the Test picture must be drawn again
};

TestStrip LoopStrip(const TestAnimation& animation);
TestStrip CurrentStrip(const TestAnimation& animation);

// Takes the completeness without an animation (a new level is shown).
void ResetTestAnimation(TestAnimation& animation, bool complete, const TestStripTimings& timings);
// After an edit: a change of completeness starts the change strip.
void NoteCompleteness(TestAnimation& animation, bool complete, const TestStripTimings& timings);
void AdvanceTestAnimation(TestAnimation& animation, int ticks, const TestStripTimings& timings);
