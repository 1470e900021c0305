/*
 * Updates the two blocks of status counters and rolls each egg-colour and incubator change into
 * its total. Each increment, and each decrement that changes a value, restarts the counter's
 * highlight from the settings and marks it dirty; counterSet only marks it dirty.
 * advanceCounterHighlights runs the highlights down and marks a counter dirty when its highlight
 * ends. A side or index out of range is ignored, and counterGet returns 0 for it.
 */
#include "simulation/objects/status_counters.h"

#include "ground/settings/settings.h"

namespace {

bool ValidCounter(CounterSide side, int index)
{
    return (side == ChickenSide || side == DuckSide) && index >= 0 && index < kCounterCount;
}

// The total an index rolls up into, or -1.
int TotalOf(int index)
{
    // Indices 4..7 roll into 3 and 9..12 into 8; for example index 10 rolls into 8. A total's own
    // index gives -1, so roll-ups never chain.
    if (index >= kFirstEggColourCount && index < kFirstEggColourCount + kEggColourCount) return kEggsInCirculation;
    if (index >= kFirstIncubatorCount && index < kFirstIncubatorCount + kEggColourCount) return kEggsInIncubators;
    return -1;
}

// False when a decrement found the counter at 0 (nothing changed).
bool Change(StatusCounters& counters, CounterSide side, int index, bool up)
{
    StatusCounter& counter = counters.blocks[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
    if (up) {
        ++counter.value;
    } else if (counter.value > 0) {
        --counter.value;
    } else {
        return false;
    }
    counter.highlight = settings::illuminationcountdownstatusdisplayvalue;
    counter.dirty = true;
    return true;
}

} // namespace

void ResetCounters(StatusCounters& counters) { counters = StatusCounters{}; }

void counterSet(StatusCounters& counters, CounterSide side, int index, std::uint32_t value)
{
    if (!ValidCounter(side, index)) return;
    StatusCounter& counter = counters.blocks[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)];
    counter.value = value;
    counter.dirty = true;
}

void counterIncrement(StatusCounters& counters, CounterSide side, int index)
{
    if (!ValidCounter(side, index)) return;
    Change(counters, side, index, true);
    // The total moves only for a colour or incubator index; changing index 3 or 8 directly leaves
    // every other counter alone.
    if (const int total = TotalOf(index); total >= 0) Change(counters, side, total, true);
}

void counterDecrement(StatusCounters& counters, CounterSide side, int index)
{
    if (!ValidCounter(side, index)) return;
    // The total only follows a change that happened, so it stays the sum.
    if (!Change(counters, side, index, false)) return;
    if (const int total = TotalOf(index); total >= 0) Change(counters, side, total, false);
}

std::uint32_t counterGet(const StatusCounters& counters, CounterSide side, int index)
{
    if (!ValidCounter(side, index)) return 0;
    return counters.blocks[static_cast<std::size_t>(side)][static_cast<std::size_t>(index)].value;
}

std::uint32_t objectsInCirculation(const StatusCounters& counters)
{
    // Only the fowl and egg totals of both sides are summed; the release, still-needed and
    // incubator counters are not part of it.
    return counterGet(counters, ChickenSide, kFowlInCirculation) + counterGet(counters, ChickenSide, kEggsInCirculation) +
           counterGet(counters, DuckSide, kFowlInCirculation) + counterGet(counters, DuckSide, kEggsInCirculation);
}

void advanceCounterHighlights(StatusCounters& counters, std::uint32_t ticks)
{
    for (auto& block : counters.blocks)
        for (StatusCounter& counter : block) {
            if (counter.highlight == 0) continue;
            // Clamping at 0 avoids an unsigned wrap: a highlight of 3 advanced by 5 ticks becomes
            // 0. A counter is marked dirty only on the call where its highlight reaches 0, so it
            // is redrawn once without the highlight.
            counter.highlight = ticks >= counter.highlight ? 0 : counter.highlight - ticks;
            if (counter.highlight == 0) counter.dirty = true;
        }
}
