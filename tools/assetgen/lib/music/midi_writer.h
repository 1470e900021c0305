#pragma once

// Turning a parsed tune into MIDI data: the tracks Allegro keeps in a MIDI
// datafile object, and a standard MIDI file with the same tracks.

#include <cstdint>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"
#include "tools/assetgen/lib/music/tune_notation.h"

namespace assetgen {

// Track 0 holds the title, the meter and the one tempo event; the tune's
// tracks follow. Channel messages use running status, as MIDI files do.
Midi tuneToMidi(const Tune& tune);

// A format 1 standard MIDI file of the same tracks.
std::vector<std::uint8_t> standardMidiFile(const Midi& midi);

void appendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value);

}  // namespace assetgen
