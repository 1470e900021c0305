/*
 * Tests for tune control. TempoForSpeed maps a level speed onto a tune's tempo range; TempoBytes
 * encodes a tempo for a MIDI tempo event. WriteTempo patches a lone tempo event in place,
 * WrapPitchBend keeps bend values in range, and ShiftChannelBends moves a channel's existing
 * bends. The tunes used here are built by PrepareTune from small hand-made tracks.
 */
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "ground/settings/settings.h"
#include "audio/music/tune_control.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct TempoCase {
    int tune;
    int speed;
    int bpm;
};

class TempoForSpeedTest : public testing::TestWithParam<TempoCase> {};

TEST_P(TempoForSpeedTest, FollowsTheLevelSpeedBetweenTheTunesTwoTempos)
{
    const TempoCase& c = GetParam();
    EXPECT_EQ(TempoForSpeed(DefaultTuneSettings(c.tune), c.speed), c.bpm);
}

// Speed runs from 10 to 180, and the tempo moves linearly between the tune's two tempos, with
// integer division rounding down. For tune 1 at speed 95: 70 + 85 * 350 / 170 = 245. For tune 2:
// 36 + 85 * 139 / 170 = 105.
INSTANTIATE_TEST_SUITE_P(Speeds, TempoForSpeedTest,
                         testing::Values(TempoCase{1, 10, 70}, TempoCase{1, 95, 245}, TempoCase{1, 180, 420},
                                         TempoCase{2, 10, 36}, TempoCase{2, 95, 105}, TempoCase{2, 180, 175},
                                         TempoCase{0, 95, 120}),
                         [](const testing::TestParamInfo<TempoCase>& info) {
                             // The names look like "Tune1Speed95"; each tune and speed pair
                             // appears once, so the names are unique.
                             return "Tune" + std::to_string(info.param.tune) + "Speed" +
                                    std::to_string(info.param.speed);
                         });

TEST(TempoForSpeed, ReversedTemposSlowDownAsTheSpeedRises)
{
    TuneSettings t = DefaultTuneSettings(1);
    t.tempoMin = 200;
    t.tempoMax = 30;
    // The same formula holds when tempoMin is above tempoMax, so the tempo falls as the speed
    // rises.
    EXPECT_EQ(TempoForSpeed(t, 95), 115); // 200 - 85 * 170 / 170
}

TEST(TempoForSpeed, ATempoOfZeroStillFitsATempoEvent)
{
    TuneSettings t = DefaultTuneSettings(1);
    t.tempoMin = 0;
    t.tempoMax = 0;
    // Even a range of 0 must give a positive tempo, so the microseconds-per-beat division has a
    // non-zero divisor and the result fits three bytes.
    const int bpm = TempoForSpeed(t, 10);
    EXPECT_GT(bpm, 0);
    const std::array<std::uint8_t, 3> bytes = TempoBytes(bpm);
    EXPECT_LE((bytes[0] << 16) | (bytes[1] << 8) | bytes[2], 0xFFFFFF);
}

TEST(TempoBytes, AreMicrosecondsPerBeatMostSignificantFirst)
{
    // The bytes are 60,000,000 / bpm, rounded down, written big-endian: 60,000,000 / 245 =
    // 244897.96 becomes 244897.
    EXPECT_EQ(TempoBytes(120), (std::array<std::uint8_t, 3>{0x07, 0xA1, 0x20})); // 500000
    EXPECT_EQ(TempoBytes(245), (std::array<std::uint8_t, 3>{0x03, 0xBC, 0xA1})); // 244897
}

// One track holds `count` identical tempo events and an end-of-track event, prepared with a bend
// range of 2.
PreparedTune TuneWithTempoEvents(int count)
{
    // Delta 0, tempo meta event of length 3, value 500000, which is 120 bpm.
    const Bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
    Bytes track;
    for (int i = 0; i < count; ++i) track.insert(track.end(), tempo.begin(), tempo.end());
    track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
    const std::span<const std::uint8_t> spans[] = {track};
    return PrepareTune(spans, 2);
}

TEST(WriteTempo, OverwritesASingleTempoEventSoThatTheLoopKeepsIt)
{
    PreparedTune tune = TuneWithTempoEvents(1);
    WriteTempo(tune, 245);
    // Bytes 4 to 6 are the tempo value, after the delta, the meta marker, the type and the length.
    EXPECT_EQ(Bytes(tune.tracks[0].begin() + 4, tune.tracks[0].begin() + 7), (Bytes{0x03, 0xBC, 0xA1}));
}

TEST(WriteTempo, LeavesATuneWithSeveralTempoChangesAsItIs)
{
    PreparedTune tune = TuneWithTempoEvents(2);
    const Bytes before = tune.tracks[0];
    // With several tempo events, the encoded bytes are still returned but the track is left
    // unchanged.
    EXPECT_EQ(WriteTempo(tune, 245), (std::array<std::uint8_t, 3>{0x03, 0xBC, 0xA1}));
    EXPECT_EQ(tune.tracks[0], before);
}

TEST(PitchDrift, WrapsAroundAtBothEnds)
{
    // Bend values wrap modulo 16384: 16500 gives 116, -200 gives 16184, and 8192 + 3 * 16384 gives
    // 8192.
    EXPECT_EQ(WrapPitchBend(16383 + 1), 0);
    EXPECT_EQ(WrapPitchBend(16000 + 500), 116);
    EXPECT_EQ(WrapPitchBend(100 - 300), 16184);
    EXPECT_EQ(WrapPitchBend(8192 + 3 * 16384), 8192);
}

TEST(PitchDrift, ShiftsTheSongsOwnBendsOfThatChannelOnly)
{
    // Two bends on channel 2, at the top and at the centre, and one on channel 5. Each bend value
    // has its low 7 bits first.
    const Bytes track = {0x00, 0xE2, 0x7F, 0x7F, 0x00, 0xE2, 0x00, 0x40, 0x00, 0xE5, 0x00, 0x40,
                         0x00, 0xFF, 0x2F, 0x00};
    const std::span<const std::uint8_t> spans[] = {track};
    PreparedTune tune = PrepareTune(spans, 2);
    ShiftChannelBends(tune, 2, 10);
    const Bytes& t = tune.tracks[0];
    EXPECT_EQ(t[2] | (t[3] << 7), 9);          // 16383 + 10 wraps to 9
    EXPECT_EQ(t[6] | (t[7] << 7), 8192 + 10);
    EXPECT_EQ(t[10] | (t[11] << 7), 8192);     // channel 5 untouched
}

struct DriftCase {
    const char* name;
    Bytes first;  // the first track
    Bytes second; // the second; both end with end-of-track added here
    int firstBend, secondBend; // after a drift of 10; -1: the track has no bend
};

class DriftTracks : public testing::TestWithParam<DriftCase> {};

// The song's bends drift with the channel only in the first track that uses
// the channel.
TEST_P(DriftTracks, OnlyTheFirstTrackOnTheChannelDrifts)
{
    const DriftCase& c = GetParam();
    Bytes first = c.first;
    Bytes second = c.second;
    for (Bytes* t : {&first, &second}) t->insert(t->end(), {0x00, 0xFF, 0x2F, 0x00});
    const std::span<const std::uint8_t> spans[] = {first, second};
    PreparedTune tune = PrepareTune(spans, 2);
    ShiftChannelBends(tune, 2, 10);
    // Finds the first channel-2 bend status from index 1 on and decodes the 14-bit value after it;
    // returns -1 when the track has none.
    const auto bendOf = [&](int track) {
        const Bytes& t = tune.tracks[static_cast<std::size_t>(track)];
        for (std::size_t i = 1; i + 2 < t.size(); ++i)
            if (t[i] == 0xE2) return t[i + 1] | (t[i + 2] << 7);
        return -1;
    };
    EXPECT_EQ(bendOf(0), c.firstBend);
    EXPECT_EQ(bendOf(1), c.secondBend);
}

// Any channel-2 event makes a track the channel's first user. In "firstPlaysNotesOnly", a
// notes-only first track keeps the second track's bend from drifting; in "firstOnAnotherChannel",
// the first track uses channel 5, so the second track's bend drifts to 8202.
INSTANTIATE_TEST_SUITE_P(
    Tracks, DriftTracks,
    testing::Values(DriftCase{"bothBend", {0x00, 0xE2, 0x00, 0x40}, {0x00, 0xE2, 0x00, 0x40}, 8202, 8192},
                    DriftCase{"firstPlaysNotesOnly", {0x00, 0x92, 0x3C, 0x40}, {0x00, 0xE2, 0x00, 0x40}, -1, 8192},
                    DriftCase{"firstOnAnotherChannel", {0x00, 0x95, 0x3C, 0x40}, {0x00, 0xE2, 0x00, 0x40}, -1, 8202}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
