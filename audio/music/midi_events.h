// Reading the events of a MIDI track as the library's player reads them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// A variable-length number at pos: bytes up to and including the first one
// with the top bit clear. Advances pos; false when the track ends first.
bool ReadVarLen(std::span<const std::uint8_t> track, std::size_t& pos, std::uint32_t& value);

// Data bytes after a status byte for the events of fixed length; sysex
// (0xF0, 0xF7) and meta events (0xFF) are measured by MeasureEventData.
int FixedDataLength(std::uint8_t status);

// Length of the data that follows status at pos (for sysex and meta events
// including their count and type bytes), or -1 when it runs past the track.
std::ptrdiff_t MeasureEventData(std::span<const std::uint8_t> track, std::size_t pos, std::uint8_t status);

// Running status carries over channel messages only, never sysex or meta events.
constexpr bool SetsRunningStatus(std::uint8_t status)
{
    return status != 0xF0 && status != 0xF7 && status != 0xFF;
}
