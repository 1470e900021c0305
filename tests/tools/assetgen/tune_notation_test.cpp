/*
 * Tests the tune text notation parser. Each case wraps a line of note tokens in a fixed header and
 * a one-track body, parses it with parseTune, and checks the timed MIDI events by their tick and
 * bytes. Sounding notes are picked out as note-ons with a velocity above zero. The error cases
 * check only that the message begins with the file name passed in, followed by a colon.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tools/assetgen/lib/music/tune_notation.h"

using namespace assetgen;

namespace {

// The header gives 96 ticks per quarter (c4/q moves the next note to tick 96) and one bar of four
// quarters. So every track body here must add up to exactly 384 ticks.
const char* const kHeader = "title Test\ntempo 120\ndivision 96\nmeter 4\nbars 1\n";

// Only the note-on events that sound (velocity above 0).
std::vector<TimedEvent> noteOns(const TuneTrack& track)
{
    std::vector<TimedEvent> on;
    for (const TimedEvent& e : track.events)
        if ((e.bytes[0] & 0xF0) == 0x90 && e.bytes[2] > 0) on.push_back(e);
    return on;
}

// The default track line puts the track on channel 0 with no other settings. The body is then
// closed with "end".
Tune parseTrack(const std::string& tokens, const std::string& trackLine = "track T channel 0")
{
    return parseTune(std::string(kHeader) + trackLine + "\n" + tokens + "\nend\n", "test.txt");
}

TEST(TuneNotation, NotesDurationsAndRestsLandOnTheirTicks)
{
    // c4/q gives key 60 at tick 0. d#4/e gives 63 at tick 96. eb4 has no duration, so it keeps the
    // eighth and sounds 63 at 96+48=144. r/h fills the bar: 144+48+192=384.
    const Tune t = parseTrack("c4/q d#4/e eb4 r/h");
    const std::vector<TimedEvent> on = noteOns(t.tracks[0]);
    ASSERT_EQ(on.size(), 3u);
    EXPECT_EQ(on[0].bytes[1], 60);
    EXPECT_EQ(on[1].bytes[1], 63);
    EXPECT_EQ(on[2].bytes[1], 63);
    EXPECT_EQ(on[1].tick, 96u);
    EXPECT_EQ(on[2].tick, 144u);
}

TEST(TuneNotation, DottedAndTripletDurations)
{
    // c4/q. lasts 144, so c4/e starts at 144 and ends at 192. c4/t then lasts 32, so the next note
    // starts at 224. The two bare notes keep that 32, putting c4/q at 288; 288+96 ends the bar at
    // 384.
    const Tune t = parseTrack("c4/q. c4/e c4/t c4 c4 c4/q");
    const std::vector<TimedEvent> on = noteOns(t.tracks[0]);
    ASSERT_EQ(on.size(), 6u);
    EXPECT_EQ(on[1].tick, 144u);
    EXPECT_EQ(on[3].tick, 224u);
    EXPECT_EQ(on[5].tick, 288u);
}

TEST(TuneNotation, GateShortensTheNoteAndATieLengthensIt)
{
    // The note sounds for half of its first quarter because of gate:50, then ~/q adds a whole
    // quarter. That leaves only a note-on and a note-off, and the rest fills to 384.
    const Tune t = parseTrack("gate:50 c4/q ~/q r/h");
    const std::vector<TimedEvent>& e = t.tracks[0].events;
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[1].tick, 48u + 96u);  // half of the first quarter, then the whole tie
    EXPECT_EQ(e[1].bytes[2], 0);
}

TEST(TuneNotation, ChordsDrumNamesVelocityAndPatternsWithTransposition)
{
    // Channel 9 gives status 0x99. kick sounds key 36 at velocity 70. The pattern's c4+e4 chord is
    // raised by 2 to 62 and 66 and played twice, at ticks 96 and 192. snare sounds 38 at 288,
    // giving six note-ons.
    const Tune t = parseTune(std::string(kHeader) +
                                 "pattern p\n c4+e4/q\nend\n"
                                 "track T channel 9\n v70 kick/q play p +2 x2 snare/q\nend\n",
                             "test.txt");
    const std::vector<TimedEvent> on = noteOns(t.tracks[0]);
    ASSERT_EQ(on.size(), 6u);
    EXPECT_EQ(on[0].bytes, (std::vector<std::uint8_t>{0x99, 36, 70}));
    EXPECT_EQ(on[1].bytes[1], 62);
    EXPECT_EQ(on[2].bytes[1], 66);
    EXPECT_EQ(on[3].tick, 192u);
    EXPECT_EQ(on[5].bytes[1], 38);
}

TEST(TuneNotation, TheTrackLineSetsProgramVolumePanAndBendRange)
{
    // The events expected are: program change 0xC3, controller 7 (volume), controller 10 (pan),
    // then 101/100 selecting registered parameter 0 and data entry 6 setting the bend range to 12.
    // At least a note-on and its off follow.
    const Tune t = parseTrack("c4/w", "track T channel 3 program 65 volume 90 pan 30 bendrange 12");
    const std::vector<TimedEvent>& e = t.tracks[0].events;
    ASSERT_GE(e.size(), 7u);
    EXPECT_EQ(e[0].bytes, (std::vector<std::uint8_t>{0xC3, 65}));
    EXPECT_EQ(e[1].bytes, (std::vector<std::uint8_t>{0xB3, 7, 90}));
    EXPECT_EQ(e[2].bytes, (std::vector<std::uint8_t>{0xB3, 10, 30}));
    EXPECT_EQ(e[3].bytes, (std::vector<std::uint8_t>{0xB3, 101, 0}));
    EXPECT_EQ(e[4].bytes, (std::vector<std::uint8_t>{0xB3, 100, 0}));
    EXPECT_EQ(e[5].bytes, (std::vector<std::uint8_t>{0xB3, 6, 12}));
}

TEST(TuneNotation, BendsAreInSemitonesOfTheTracksRangeAndComeBeforeTheNote)
{
    // With a range of 12 semitones, a bend of -1 is 8192/12 ≈ 682.7 below centre, rounded to 683.
    // The glide then climbs to the centre value 8192 over nine messages.
    const Tune t = parseTrack("glide:-1:0:e c4/w", "track T channel 0 bendrange 12");
    std::vector<int> bends;
    for (const TimedEvent& e : t.tracks[0].events)
        if (e.bytes[0] == 0xE0) bends.push_back(e.bytes[1] | (e.bytes[2] << 7));
    ASSERT_EQ(bends.size(), 9u);
    EXPECT_EQ(bends.front(), 8192 - 683);
    EXPECT_EQ(bends.back(), 8192);
    EXPECT_EQ(t.tracks[0].events.back().bytes[2], 0);  // the note's end is last
}

// name becomes the test name suffix. tokens and trackLine are passed to parseTrack.
struct BadTune {
    const char* name;
    const char* tokens;
    const char* trackLine;
};

class TuneNotationErrors : public testing::TestWithParam<BadTune> {};

TEST_P(TuneNotationErrors, AreReportedWithTheLine)
{
    try {
        parseTrack(GetParam().tokens, GetParam().trackLine);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        // Only the "test.txt:" prefix is checked, not what follows it.
        EXPECT_NE(std::string(e.what()).find("test.txt:"), std::string::npos) << e.what();
    }
}

// TrackTooShort fills 192 of 384 ticks and TrackTooLong fills 480. Channel 16 lies beyond 0–15 and
// program 128 beyond 0–127. The bend case has no bendrange on its track line.
INSTANTIATE_TEST_SUITE_P(
    Cases, TuneNotationErrors,
    testing::Values(BadTune{"TrackTooShort", "c4/h", "track T channel 0"},
                    BadTune{"TrackTooLong", "c4/w c4/q", "track T channel 0"},
                    BadTune{"BarLineInsideABar", "c4/h | c4/h", "track T channel 0"},
                    BadTune{"NotANote", "h4/w", "track T channel 0"},
                    BadTune{"UnknownPattern", "play nothing", "track T channel 0"},
                    BadTune{"BendWithoutRange", "bend:1 c4/w", "track T channel 0"},
                    BadTune{"ChannelOutOfRange", "c4/w", "track T channel 16"},
                    BadTune{"ProgramOutOfRange", "c4/w", "track T channel 0 program 128"}),
    [](const testing::TestParamInfo<BadTune>& info) { return info.param.name; });

}  // namespace
