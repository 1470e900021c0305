/*
 * Helpers that walk a MIDI track's bytes: variable-length numbers, the fixed data lengths of
 * channel and common messages, and the measured length of sysex and meta events, each checked
 * against the end of the track.
 */
#include "audio/music/midi_events.h"

bool ReadVarLen(std::span<const std::uint8_t> track, std::size_t& pos, std::uint32_t& value)
{
    value = 0;
    while (pos < track.size()) {
        const std::uint8_t byte = track[pos++];
        // Seven bits per byte, most significant first: the bytes 0x81 0x00 give 128.
        value = (value << 7) | (byte & 0x7Fu);
        if (!(byte & 0x80)) return true;
    }
    return false;
}

int FixedDataLength(std::uint8_t status)
{
    if (status >= 0x80 && status <= 0xBF) return 2;
    if (status >= 0xC0 && status <= 0xDF) return 1;
    if (status >= 0xE0 && status <= 0xEF) return 2;
    if (status == 0xF2) return 2;
    if (status == 0xF3) return 1;
    return 0;
}

std::ptrdiff_t MeasureEventData(std::span<const std::uint8_t> track, std::size_t pos, std::uint8_t status)
{
    std::size_t end = pos;
    if (status == 0xF0 || status == 0xF7 || status == 0xFF) {
        if (status == 0xFF) {
            if (end >= track.size()) return -1;
            ++end; // meta type
        }
        std::uint32_t count = 0;
        if (!ReadVarLen(track, end, count)) return -1;
        // end may now lie past the track; the single check below turns that into -1 for both kinds
        // of event.
        end += count;
    } else {
        end += static_cast<std::size_t>(FixedDataLength(status));
    }
    if (end > track.size()) return -1;
    return static_cast<std::ptrdiff_t>(end - pos);
}
