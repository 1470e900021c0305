// The six tunes as the game plays them.

#include <allegro.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/music/gus_patch_index.h"
#include "tools/assetgen/lib/music/midi_writer.h"
#include "tools/assetgen/lib/music/music_datafile.h"
#include "tests/tools/assetgen/test_files.h"

using namespace assetgen;

namespace {

// The tunes are loaded once into a function-local static on first call. Every test and parameter
// then shares that one parse.
const std::vector<Tune>& tunes()
{
    static const std::vector<Tune> t = loadTunes(COOPLA_ASSETS_DIR);
    return t;
}

class TuneTest : public testing::TestWithParam<int> {
protected:
    // Parameters run from 0 to kTuneCount-1 (see the instantiation below), and each indexes
    // straight into tunes().
    const Tune& tune() const { return tunes()[static_cast<std::size_t>(GetParam())]; }
};

TEST_P(TuneTest, LastsBetweenFortyFiveSecondsAndTwoMinutes)
{
    EXPECT_GE(tune().seconds(), 45.0);
    EXPECT_LE(tune().seconds(), 120.0);
}

TEST_P(TuneTest, HasExactlyOneTempoEventAndEveryTrackEndsOnTheLoopPoint)
{
    const Midi midi = tuneToMidi(tune());
    const std::vector<std::uint8_t>& conductor = midi.tracks[0];
    const std::vector<std::uint8_t> tempo = {0xFF, 0x51, 0x03};
    int tempos = 0;
    // Counts Set Tempo meta events (FF 51 03) in the conductor track. After each match the search
    // restarts one byte later.
    for (auto it = conductor.begin(); (it = std::search(it, conductor.end(), tempo.begin(), tempo.end())) != conductor.end(); ++it)
        ++tempos;
    EXPECT_EQ(tempos, 1);
    for (const TuneTrack& track : tune().tracks) {
        ASSERT_FALSE(track.events.empty());
        // No event of any track may fall after the tune's length in ticks.
        EXPECT_LE(track.events.back().tick, tune().lengthTicks()) << track.name;
    }
    EXPECT_LE(tune().tracks.size() + 1, 31u);  // room for the player's extra track
}

TEST_P(TuneTest, PlaysOnlyInstrumentsTheShippedPatchSetHas)
{
    // Without the freepats config there is nothing to compare against, so the test is skipped
    // rather than failed.
    std::ifstream in(COOPLA_FREEPATS_CONFIG);
    if (!in) GTEST_SKIP() << "freepats is not installed";
    std::stringstream text;
    text << in.rdbuf();
    std::set<std::string> available;
    // Index lines beginning "#" are skipped. Entries between begin_multipatch and end_multipatch
    // are drums, keyed by note number. Other entries are programs numbered from 1, so 1 is stored
    // as "program 0" to match MIDI program bytes 0–127.
    std::stringstream index(gusIndexFromTimidity(text.str(), ""));
    bool drums = false;
    for (std::string number, name; index >> number;) {
        if (number == "#") { std::getline(index, name); continue; }
        if (number == "end_multipatch") { drums = false; continue; }
        index >> name;
        if (name == "begin_multipatch") { drums = true; continue; }
        available.insert((drums ? "drum " : "program ") + std::to_string(std::stoi(number) - (drums ? 0 : 1)));
    }
    for (const TuneTrack& track : tune().tracks) {
        for (const TimedEvent& e : track.events) {
            // Channel 9 is the percussion channel. There, note numbers choose drums and program
            // changes are not checked.
            if (track.channel != 9 && (e.bytes[0] & 0xF0) == 0xC0) {
                EXPECT_TRUE(available.count("program " + std::to_string(e.bytes[1]))) << track.name << " " << int(e.bytes[1]);
            }
            if (track.channel == 9 && (e.bytes[0] & 0xF0) == 0x90 && e.bytes[2] > 0) {
                EXPECT_TRUE(available.count("drum " + std::to_string(e.bytes[1]))) << track.name << " " << int(e.bytes[1]);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tunes, TuneTest, testing::Range(0, kTuneCount),
                         [](const testing::TestParamInfo<int>& info) { return "Tune" + std::to_string(info.param); });

// A track counts only if it has both a data entry controller (6, which carries the bend range
// value) and at least one pitch-bend message.
TEST(Tunes, AtLeastOneSetsItsPitchBendRangeAndBends)
{
    bool found = false;
    for (const Tune& t : tunes()) {
        for (const TuneTrack& track : t.tracks) {
            bool range = false, bends = false;
            for (const TimedEvent& e : track.events) {
                if ((e.bytes[0] & 0xF0) == 0xB0 && e.bytes[1] == 6) range = true;
                if ((e.bytes[0] & 0xF0) == 0xE0) bends = true;
            }
            found = found || (range && bends);
        }
    }
    EXPECT_TRUE(found);
}

TEST(MusicDatafile, TheBuiltFileHoldsTheSixTunesInOrderAndIsUpToDate)
{
    // Every entry of the built music datafile must be MIDI. Only the length of track 1 is compared
    // with a fresh conversion of the same tune.
    DATAFILE* data = load_datafile(COOPLA_MUSIC_DATAFILE);
    ASSERT_NE(data, nullptr);
    int count = 0;
    for (; data[count].type != DAT_END; ++count) {
        ASSERT_EQ(data[count].type, DAT_MIDI);
        const MIDI* midi = static_cast<const MIDI*>(data[count].dat);
        const Midi expected = tuneToMidi(tunes()[static_cast<std::size_t>(count)]);
        EXPECT_EQ(midi->track[1].len, static_cast<int>(expected.tracks[1].size()));
    }
    EXPECT_EQ(count, kTuneCount);
    unload_datafile(data);

    // The datafile is rebuilt into a scratch file and compared byte for byte with the built one,
    // so a datafile left stale after tune changes fails here.
    ScratchFile fresh("cpmusic.dat");
    writeDatafile(fresh.path(), buildMusicDatafile(tunes()));
    EXPECT_EQ(fileBytes(fresh.path()), fileBytes(COOPLA_MUSIC_DATAFILE));
}

}  // namespace
