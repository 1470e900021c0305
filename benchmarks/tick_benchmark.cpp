// How fast the simulation ticks: a busy level of a few hundred fighting
// objects, and a big one of 20,000 chickens walking round rings. Counters:
// ticks per second, and nanoseconds and object-ticks per second over every
// object present in each tick.
#include <benchmark/benchmark.h>

#include "simulation/objects/game_state.h"
#include "simulation/run/level_tick.h"
#include "benchmarks/ring_level.h"

namespace {

void RunTicks(benchmark::State& state, const Level& level, std::uint32_t count, const ObjectKind* kinds,
              int kindCount)
{
    std::unique_ptr<LevelSession> session = StartRingSession(level, count, kinds, kindCount);
    if (!session) {
        state.SkipWithError("the level did not start");
        return;
    }
    std::int64_t ticks = 0;
    std::int64_t objectTicks = 0;
    for (auto _ : state) {
        if (session->ended) {
            // Fights thinned the level out: start it afresh, off the clock.
            state.PauseTiming();
            CloseLevel(*session);
            session = StartRingSession(level, count, kinds, kindCount);
            state.ResumeTiming();
        }
        objectTicks += session->game().objects.count;
        RunSimulationTick(*session);
        ++ticks;
    }
    CloseLevel(*session);
    state.counters["ticks_per_s"] = benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kIsRate);
    state.counters["object_ticks_per_s"] =
        benchmark::Counter(static_cast<double>(objectTicks), benchmark::Counter::kIsRate);
    state.counters["ns_per_object_tick"] = benchmark::Counter(
        static_cast<double>(objectTicks) / 1e9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["objects"] = static_cast<double>(objectTicks) / static_cast<double>(ticks ? ticks : 1);
}

// Chickens, superchickens and ducks on the same rings: the ducks overtake
// and fight, the superchickens overtake too.
void BM_BusyLevel(benchmark::State& state)
{
    static const ObjectKind kinds[] = {kChicken, kSuperChicken, kChicken, kDuck, kRadioactiveChicken};
    const Level level = RingLevel(12, 2048);
    RunTicks(state, level, 200, kinds, 5);
}
BENCHMARK(BM_BusyLevel);

void BM_StressLevel(benchmark::State& state)
{
    static const ObjectKind kinds[] = {kChicken};
    const Level level = RingLevel(128, 32768);
    RunTicks(state, level, 20000, kinds, 1);
}
BENCHMARK(BM_StressLevel);

} // namespace
