// The changes the game makes to a prepared tune while it plays: its tempo
// follows the level speed, and a channel's pitch can drift.
#pragma once

#include <array>
#include <cstdint>

#include "ground/settings/settings.h"
#include "audio/music/tune_preparation.h"

// tempoMin at speed 10 up to tempoMax at speed 180, in beats per minute;
// kept where three bytes of microseconds per beat can say it.
int TempoForSpeed(const TuneSettings& tune, int speed);

// The data of a tempo meta event for bpm, most significant byte first.
std::array<std::uint8_t, 3> TempoBytes(int bpm);

// Puts bpm into the tune's tempo event when it has exactly one, so that the
// loop's restart keeps the tempo; returns the event's three bytes.
std::array<std::uint8_t, 3> WriteTempo(PreparedTune& tune, int bpm);

// (value + shift) modulo 16384: pitch bends wrap around at the ends.
int WrapPitchBend(std::int64_t value);

// Shifts every pitch-bend event of channel in the first track that uses the
// channel by shift.
void ShiftChannelBends(PreparedTune& tune, int channel, std::int64_t shift);
