/*
 * Runs the Test button's animation as a small state machine. A loop strip is chosen by
 * completeness, and after completeness flips, a change strip plays once. Timings are read from the
 * settings. A countdown of ticks decides when the frame advances. When a change strip ends, the
 * animation falls back to the loop strip at frame 0.
 */
#include "screens/cset/model/test_animation.h"

#include "ground/settings/settings.h"

namespace {

// 0 becomes 1 and values above INT_MAX become INT_MAX, so the cast never yields zero or a negative
// count; 0xFFFFFFFF gives 0x7FFFFFFF.
int AtLeastOne(std::uint32_t value) { return value == 0 ? 1 : value > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(value); }

int TicksOf(const TestStripTimings& timings, TestStrip strip) { return timings.strips[strip].ticksPerFrame; }

} // namespace

StripTiming TimingOf(const AnimParams& params) { return {AtLeastOne(params.frames), AtLeastOne(params.ticksPerFrame)}; }

TestStripTimings TestTimingsFromSettings()
{
    TestStripTimings timings;
    timings.strips[kReadyStrip] = TimingOf(settings::apdcsetanimtestready);
    timings.strips[kUnreadyStrip] = TimingOf(settings::apdcsetanimtestunready);
    timings.strips[kChangeToReadyStrip] = TimingOf(settings::apdcsetanimtestchange2ready);
    timings.strips[kChangeToUnreadyStrip] = TimingOf(settings::apdcsetanimtestchange2unready);
    return timings;
}

TestStrip LoopStrip(const TestAnimation& animation) { return animation.complete ? kReadyStrip : kUnreadyStrip; }

TestStrip CurrentStrip(const TestAnimation& animation)
{
    // While changing, the strip leads toward the new completeness: becoming complete plays
    // kChangeToReadyStrip.
    if (!animation.changing) return LoopStrip(animation);
    return animation.complete ? kChangeToReadyStrip : kChangeToUnreadyStrip;
}

void ResetTestAnimation(TestAnimation& animation, bool complete, const TestStripTimings& timings)
{
    animation.complete = complete;
    animation.changing = false;
    animation.frame = 0;
    animation.countdown = TicksOf(timings, LoopStrip(animation));
    animation.redraw = true;
}

void NoteCompleteness(TestAnimation& animation, bool complete, const TestStripTimings& timings)
{
    // An unchanged completeness leaves a running strip alone; a flip restarts at frame 0, even in
    // the middle of a change strip.
    if (complete == animation.complete) return;
    animation.complete = complete;
    animation.changing = true;
    animation.frame = 0;
    animation.countdown = TicksOf(timings, CurrentStrip(animation));
    animation.redraw = true;
}

void AdvanceTestAnimation(TestAnimation& animation, int ticks, const TestStripTimings& timings)
{
    // A frame advances on the tick that finds the countdown at 0, and the reload is then
    // decremented on that tick. With ticksPerFrame 2, frame 0 shows for ticks 1 and 2, frame 1
    // appears on tick 3, and so on, so every frame lasts ticksPerFrame ticks.
    for (int tick = 0; tick < ticks; ++tick) {
        if (animation.countdown <= 0) {
            ++animation.frame;
            // The frame count is checked against the strip still playing. Passing the end of a
            // change strip ends `changing`, and passing the end of a loop strip just wraps it.
            if (animation.frame >= timings.strips[CurrentStrip(animation)].frames) {
                animation.frame = 0;
                animation.changing = false;
                animation.countdown = TicksOf(timings, LoopStrip(animation));
            } else {
                animation.countdown = TicksOf(timings, CurrentStrip(animation));
            }
            animation.redraw = true;
        }
        --animation.countdown;
    }
}
