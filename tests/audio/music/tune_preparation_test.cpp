/*
 * Tests for PrepareTune. It copies source tracks with running status written out and cut-off or
 * status-less data ending a copy. It rescales the song's pitch bends from the song's range to the
 * requested one and rewrites the song's single range event to announce that range. Where a track
 * slot is free, it appends a track that sets up whatever the song leaves unset on each channel. It
 * also records tempo events and which channels each track uses. ExplicitEvents reads a prepared
 * track back as events so the copy can be checked event by event.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

#include "audio/music/midi_events.h"
#include "audio/music/tune_preparation.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

PreparedTune Prepare(const std::vector<Bytes>& tracks, int range)
{
    // The spans point into `tracks`, which outlives the call.
    std::vector<std::span<const std::uint8_t>> spans(tracks.begin(), tracks.end());
    return PrepareTune(spans, range);
}

struct Event {
    std::uint32_t delta;
    std::uint8_t status;
    Bytes data;
};

// Reads a prepared track back, insisting on an explicit status byte per event.
std::vector<Event> ExplicitEvents(const Bytes& track)
{
    std::vector<Event> events;
    std::size_t pos = 0;
    while (pos < track.size()) {
        Event e;
        // ReadVarLen moves `pos` past the delta.
        EXPECT_TRUE(ReadVarLen(track, pos, e.delta));
        e.status = track.at(pos++);
        // A byte without the high bit here means running status survived in the copy.
        EXPECT_TRUE(e.status & 0x80) << "event " << events.size() << " has no status byte";
        // The length depends on the status, and a negative value means the data does not fit in
        // the track, which ends the read.
        const std::ptrdiff_t length = MeasureEventData(track, pos, e.status);
        EXPECT_GE(length, 0);
        if (length < 0) break;
        e.data.assign(track.begin() + static_cast<std::ptrdiff_t>(pos),
                      track.begin() + static_cast<std::ptrdiff_t>(pos) + length);
        pos += static_cast<std::size_t>(length);
        events.push_back(e);
    }
    return events;
}

// Low 7 bits first, then the high 7: {0x00, 0x40} is 8192.
int BendValue(const Bytes& data) { return data[0] | (data[1] << 7); }

const Bytes kEndOfTrack = {0x00, 0xFF, 0x2F, 0x00};

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(TunePreparation, RunningStatusIsWrittenOutWithTheRightLength)
{
    // Note on, two more notes in running status (one after a two-byte delta),
    // a program change and a running-status program change, the end.
    const Bytes source = Concat({{0x00, 0x90, 60, 100, 0x10, 64, 100, 0x81, 0x00, 67, 100},
                                 {0x00, 0xC1, 5, 0x00, 6},
                                 kEndOfTrack});
    const PreparedTune tune = Prepare({source}, 2);
    ASSERT_EQ(tune.sourceTrackCount, 1);
    const Bytes& copy = tune.tracks[0];
    // Three status bytes are added: two for the running-status notes and one for the
    // running-status program change.
    EXPECT_EQ(copy.size(), source.size() + 3);
    const std::vector<Event> events = ExplicitEvents(copy);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[1].status, 0x90);
    // The two-byte delta 0x81 0x00 reads as 1 * 128 + 0 = 128.
    EXPECT_EQ(events[2].delta, 128u);
    EXPECT_EQ(events[2].status, 0x90);
    EXPECT_EQ(events[2].data, (Bytes{67, 100}));
    EXPECT_EQ(events[4].status, 0xC1);
    EXPECT_EQ(events[4].data, Bytes{6});
}

TEST(TunePreparation, MetaAndSysexEventsNeitherTakeNorBreakRunningStatus)
{
    const Bytes source = Concat({{0x00, 0x90, 60, 100},
                                 {0x00, 0xFF, 0x01, 0x02, 'h', 'i'},
                                 {0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7},
                                 {0x00, 60, 0},
                                 kEndOfTrack});
    // Note-on, text meta, sysex, the running-status note and end of track. The running-status note
    // still gets 0x90, so neither the meta event nor the sysex reset it.
    const std::vector<Event> events = ExplicitEvents(Prepare({source}, 2).tracks[0]);
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[1].data, (Bytes{0x01, 0x02, 'h', 'i'}));
    EXPECT_EQ(events[2].data, (Bytes{0x03, 0x7E, 0x7F, 0xF7}));
    EXPECT_EQ(events[3].status, 0x90);
    EXPECT_EQ(events[3].data, (Bytes{60, 0}));
}

TEST(TunePreparation, AnEventCutOffByTheEndOfTheTrackIsDropped)
{
    const Bytes source = {0x00, 0x90, 60, 100, 0x00, 0x90, 62};
    // The second note has only one of its two data bytes, so the whole event is left out.
    EXPECT_EQ(Prepare({source}, 2).tracks[0], (Bytes{0x00, 0x90, 60, 100}));
}

TEST(TunePreparation, DataWithoutAnyStatusBeforeItEndsTheCopy)
{
    const Bytes source = {0x00, 60, 100, 0x00, 0x90, 60, 100};
    // The first event has no status, so the copy stops there and the valid note after it is lost
    // as well.
    EXPECT_TRUE(Prepare({source}, 2).tracks[0].empty());
}

struct BendCase {
    const char* name;
    Bytes songRangeEvents;  // RPN selection and data entry, or nothing
    int songBend;
    int pitchBendRange;
    int expected;
};

class PitchBendRescaling : public testing::TestWithParam<BendCase> {};

TEST_P(PitchBendRescaling, SongBendsAreScaledToTheCommonRange)
{
    const BendCase& c = GetParam();
    // A bend on channel 3, low 7 bits first.
    const Bytes bend = {0x00, 0xE3, static_cast<std::uint8_t>(c.songBend & 0x7F),
                        static_cast<std::uint8_t>(c.songBend >> 7)};
    const PreparedTune tune = Prepare({Concat({c.songRangeEvents, bend, kEndOfTrack})}, c.pitchBendRange);
    const std::vector<Event> events = ExplicitEvents(tune.tracks[0]);
    ASSERT_GE(events.size(), 2u);
    // The last event is end of track, so the bend is the one before it.
    EXPECT_EQ(BendValue(events[events.size() - 2].data), c.expected);
    EXPECT_TRUE(tune.channels[3].hasPitchBends);
    // Only the channel that bends is flagged.
    EXPECT_FALSE(tune.channels[2].hasPitchBends);
}

// RPN 0/0 selected on channel 3, then data entry 12: the pitch bend range of 12 semitones.
const Bytes kRange12 = {0x00, 0xB3, 101, 0, 0x00, 0xB3, 100, 0, 0x00, 0xB3, 6, 12};
// A second data entry makes two range events; the rescaling cases then treat the song as using 2
// semitones.
const Bytes kRangeTwice = Concat({kRange12, {0x00, 0xB3, 6, 4}});

// A song without a range event counts as 2 semitones. Worked cases: 12288 is 4096 above centre,
// and 4096 * 2 / 12 = 682 gives 8874; 682 * 12 / 2 = 4092 gives 8192 + 4092. Results are clamped
// to 0 to 16383, and a requested range of 0 counts as 2, so nothing changes.
INSTANTIATE_TEST_SUITE_P(
    Cases, PitchBendRescaling,
    testing::Values(BendCase{"QuarterUpInATwoSemitoneSongWithRange12", {}, 12288, 12, 8874},
                    BendCase{"TheSameRangeChangesNothing", {}, 12288, 2, 12288},
                    BendCase{"CentreStaysCentre", kRange12, 8192, 2, 8192},
                    BendCase{"SongRangeComesFromItsOnlyRangeEvent", kRange12, 8192 + 682, 2, 8192 + 4092},
                    BendCase{"TooFarUpIsHeldAtTheTop", kRange12, 16383, 2, 16383},
                    BendCase{"TooFarDownIsHeldAtTheBottom", kRange12, 0, 2, 0},
                    BendCase{"TwoRangeEventsMeanTheStandardRange", kRangeTwice, 12288, 12, 8874},
                    BendCase{"ARangeOfZeroIsTakenAsTwo", {}, 12288, 0, 12288}),
    [](const testing::TestParamInfo<BendCase>& info) { return info.param.name; });

TEST(TunePreparation, TheSongsOwnRangeEventAnnouncesTheCommonRange)
{
    const PreparedTune tune = Prepare({Concat({kRange12, kEndOfTrack})}, 2);
    const TuneChannel& ch = tune.channels[3];
    EXPECT_EQ(ch.rangeEvents, 1);
    ASSERT_EQ(ch.firstRange.track, 0);
    // The data-entry value of the song's range event now holds the requested range, 2, in place of
    // 12.
    EXPECT_EQ(tune.tracks[0][ch.firstRange.offset], 2);
}

TEST(TunePreparation, DataEntryForAnotherParameterIsNoRangeEvent)
{
    const Bytes other = {0x00, 0xB3, 101, 0, 0x00, 0xB3, 100, 1, 0x00, 0xB3, 6, 64};
    const PreparedTune tune = Prepare({Concat({other, kEndOfTrack})}, 2);
    EXPECT_EQ(tune.channels[3].rangeEvents, 0);
    // RPN 0/1 is not the bend range, so its data byte, 64 at offset 11, is copied unchanged.
    EXPECT_EQ(tune.tracks[0][11], 64);
}

std::vector<Event> ChannelEvents(const std::vector<Event>& events, int channel)
{
    std::vector<Event> out;
    // Channel events are statuses below 0xF0, and their low nibble is the channel.
    for (const Event& e : events)
        if (e.status < 0xF0 && (e.status & 0x0F) == channel) out.push_back(e);
    return out;
}

TEST(TunePreparation, TheExtraTrackSetsUpEveryChannelTheSongLeavesAlone)
{
    // The song only plays notes on channel 0, so every channel gets the full set-up with range 12.
    const PreparedTune tune = Prepare({Concat({{0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}, kEndOfTrack})}, 12);
    ASSERT_TRUE(tune.hasExtraTrack);
    ASSERT_EQ(tune.tracks.size(), 2u);
    const std::vector<Event> events = ExplicitEvents(tune.tracks[1]);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().status, 0xFF);
    EXPECT_EQ(events.back().data, (Bytes{0x2F, 0x00}));
    for (const Event& e : events) EXPECT_EQ(e.delta, 0u);
    // Each channel gets six events at delta 0: program 0, then controllers for volume 100, pan 64,
    // RPN 0/0 and a data entry of the requested range.
    for (int c = 0; c < kMidiChannels; ++c) {
        const std::vector<Event> ch = ChannelEvents(events, c);
        ASSERT_EQ(ch.size(), 6u) << "channel " << c;
        const auto control = static_cast<std::uint8_t>(0xB0 | c);
        EXPECT_EQ(ch[0].status, 0xC0 | c);
        EXPECT_EQ(ch[0].data, Bytes{0});
        const Bytes expected[] = {{7, 100}, {10, 64}, {101, 0}, {100, 0}, {6, 12}};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ch[static_cast<std::size_t>(i + 1)].status, control) << "channel " << c;
            EXPECT_EQ(ch[static_cast<std::size_t>(i + 1)].data, expected[i]) << "channel " << c;
        }
    }
}

TEST(TunePreparation, TheExtraTrackLeavesWhatTheSongSetsItself)
{
    // Channel 4 sets its own program, volume and pan, while kRange12 gives channel 3 its own
    // range; the extra track fills in only the rest.
    const Bytes song = Concat({{0x00, 0xC4, 40, 0x00, 0xB4, 7, 90, 0x00, 0xB4, 10, 30}, kRange12, kEndOfTrack});
    const PreparedTune tune = Prepare({song}, 2);
    const std::vector<Event> extra = ExplicitEvents(tune.tracks.back());
    const std::vector<Event> ch4 = ChannelEvents(extra, 4);
    ASSERT_EQ(ch4.size(), 3u); // only the range: RPN 0/0 and its data entry
    EXPECT_EQ(ch4[0].data, (Bytes{101, 0}));
    const std::vector<Event> ch3 = ChannelEvents(extra, 3);
    ASSERT_EQ(ch3.size(), 3u); // program, volume, pan; the range is the song's
    EXPECT_EQ(ch3[0].status, 0xC3);
}

TEST(TunePreparation, ThirtyTwoTracksLeaveNoRoomForTheExtraTrack)
{
    // Every track slot is taken, each by an end-of-track-only track, so no extra track is added.
    std::vector<Bytes> tracks(kMidiTrackLimit, kEndOfTrack);
    const PreparedTune tune = Prepare(tracks, 2);
    EXPECT_FALSE(tune.hasExtraTrack);
    EXPECT_EQ(tune.tracks.size(), static_cast<std::size_t>(kMidiTrackLimit));
}

TEST(TunePreparation, TempoEventsAreFoundAndCounted)
{
    const Bytes conductor = Concat({{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}, kEndOfTrack});
    const Bytes notes = Concat({{0x00, 0x95, 60, 100, 0x60, 0x85, 60, 0}, kEndOfTrack});
    // The conductor is the second track, so the tempo event is found in track 1.
    PreparedTune tune = Prepare({notes, conductor}, 2);
    EXPECT_EQ(tune.tempoEvents, 1);
    EXPECT_EQ(tune.tempoData.track, 1);
    // tempoData addresses the first byte of the tempo value.
    EXPECT_EQ(TuneByte(tune, tune.tempoData), 0x07);
    // channelUse holds one bitmask per track: the note track uses channel 5, giving bit 5, and the
    // conductor uses no channel.
    EXPECT_EQ(tune.channelUse[0], 1u << 5);
    EXPECT_EQ(tune.channelUse[1], 0u);
    // Tempo events are counted across all tracks.
    EXPECT_EQ(Prepare({conductor, conductor}, 2).tempoEvents, 2);
}

} // namespace
