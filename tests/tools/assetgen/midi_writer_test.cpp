/*
 * Checks tuneToMidi, standardMidiFile and appendVarLen on a two-bar tune parsed from the notation.
 * tracks[0] is a conductor track that holds the tempo and lasts the whole tune, the tune's tracks
 * follow in order, and unused slots stay empty. The bytes of standardMidiFile, written to disk,
 * must load through Allegro's load_midi into the very same track bytes and division, so the writer
 * agrees with a standard reader.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tools/assetgen/lib/music/midi_writer.h"
#include "tests/tools/assetgen/test_files.h"
#include "tools/assetgen/lib/music/tune_notation.h"

using namespace assetgen;

namespace {

Tune smallTune()
{
    // 100 beats a minute, 96 ticks a beat, 4 beats a bar, 2 bars; track A plays notes on channel 0
    // and track B drum names on channel 9.
    return parseTune("title Small\ntempo 100\ndivision 96\nmeter 4\nbars 2\n"
                     "track A channel 0 program 5\n c4/q d4 e4 f4 | g4/w |\nend\n"
                     "track B channel 9\n kick/h r | snare/w |\nend\n",
                     "small.txt");
}

TEST(MidiWriter, TheConductorTrackHoldsTheOneTempoEventAndLastsTheWholeTune)
{
    const Midi midi = tuneToMidi(smallTune());
    const std::vector<std::uint8_t>& t = midi.tracks[0];
    // 60000000 / 100 = 600000 = 0x0927C0 microseconds per beat.
    const std::vector<std::uint8_t> tempo = {0xFF, 0x51, 0x03, 0x09, 0x27, 0xC0};
    EXPECT_NE(std::search(t.begin(), t.end(), tempo.begin(), tempo.end()), t.end());
    // End of track after 2 bars of 4 beats of 96 ticks: delta 768 = 0x86 0x00.
    const std::vector<std::uint8_t> end = {0x86, 0x00, 0xFF, 0x2F, 0x00};
    // Comparing the reversed ranges checks that the track ends with exactly these five bytes.
    EXPECT_TRUE(std::equal(end.rbegin(), end.rend(), t.rbegin()));
}

TEST(MidiWriter, NotesUseRunningStatus)
{
    const Midi midi = tuneToMidi(smallTune());
    const std::vector<std::uint8_t>& t = midi.tracks[1];
    // tracks[1] is track A; with running status the note-on byte 0x90 for channel 0 is written
    // once and the later notes leave it out.
    EXPECT_EQ(std::count(t.begin(), t.end(), 0x90), 1);  // one status byte for all its notes
    // Only the conductor, A and B are written, so slot 3 stays empty.
    EXPECT_TRUE(midi.tracks[3].empty());
}

TEST(MidiWriter, AStandardMidiFileLoadsIntoTheSameTracks)
{
    const Midi midi = tuneToMidi(smallTune());
    ScratchFile file("small.mid");
    const std::vector<std::uint8_t> bytes = standardMidiFile(midi);
    std::ofstream(file.path(), std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
    MIDI* loaded = load_midi(file.path().c_str());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->divisions, 96);
    for (int i = 0; i < 3; ++i) {
        // Allegro keeps each track as raw bytes and a length, which must match the writer's track
        // byte for byte.
        ASSERT_EQ(loaded->track[i].len, static_cast<int>(midi.tracks[static_cast<std::size_t>(i)].size()));
        EXPECT_TRUE(std::equal(midi.tracks[static_cast<std::size_t>(i)].begin(),
                               midi.tracks[static_cast<std::size_t>(i)].end(), loaded->track[i].data));
    }
    // Allegro leaves unused track slots without data, matching the empty slot in midi.tracks.
    EXPECT_EQ(loaded->track[3].data, nullptr);
    destroy_midi(loaded);
}

TEST(MidiWriter, VariableLengthNumbers)
{
    std::vector<std::uint8_t> out;
    // Seven bits go in each byte, with the top bit set on every byte but the last: 128 becomes
    // 0x81 0x00, and 0x0FFFFFFF, the largest four-byte value, becomes FF FF FF 7F.
    appendVarLen(out, 0);
    appendVarLen(out, 127);
    appendVarLen(out, 128);
    appendVarLen(out, 0x0FFFFFFF);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0x00, 0x7F, 0x81, 0x00, 0xFF, 0xFF, 0xFF, 0x7F}));
}

}  // namespace
