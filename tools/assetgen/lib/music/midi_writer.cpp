/*
 * Builds MIDI track bytes from a parsed Tune and packs them into a standard MIDI file. tuneToMidi
 * puts a conductor track first and then one note track per tune track, each delta-timed and closed
 * by an end-of-track meta event. standardMidiFile wraps those tracks in an MThd header and MTrk
 * chunks, with big-endian lengths.
 */
#include "tools/assetgen/lib/music/midi_writer.h"

#include <stdexcept>

namespace assetgen {

namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

void put16(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
}

std::vector<std::uint8_t> conductorTrack(const Tune& tune)
{
    std::vector<std::uint8_t> t;
    auto meta = [&t](std::uint32_t delta, std::uint8_t type, const std::vector<std::uint8_t>& data) {
        appendVarLen(t, delta);
        t.push_back(0xFF);
        t.push_back(type);
        appendVarLen(t, static_cast<std::uint32_t>(data.size()));
        t.insert(t.end(), data.begin(), data.end());
    };
    meta(0, 0x03, std::vector<std::uint8_t>(tune.title.begin(), tune.title.end()));
    // Time signature: numerator meter, denominator 2 as a power of two (quarter notes), 24 clocks
    // per click, 8 thirty-seconds per quarter.
    meta(0, 0x58, {static_cast<std::uint8_t>(tune.meter), 2, 24, 8});
    // Microseconds per beat, stored in three bytes; tempo 120 gives 500000 (0x07A120).
    const std::uint32_t perBeat = 60000000u / static_cast<std::uint32_t>(tune.tempo);
    meta(0, 0x51, {static_cast<std::uint8_t>(perBeat >> 16), static_cast<std::uint8_t>(perBeat >> 8),
                   static_cast<std::uint8_t>(perBeat)});
    // This is the track's only non-zero delta, so the end of track lands exactly on the tune's
    // length.
    meta(tune.lengthTicks(), 0x2F, {});
    return t;
}

std::vector<std::uint8_t> noteTrack(const Tune& tune, const TuneTrack& track)
{
    std::vector<std::uint8_t> t;
    std::uint32_t now = 0;
    std::uint8_t running = 0;
    for (const TimedEvent& e : track.events) {
        // Deltas rely on the events being sorted by tick: ticks 0, 96, 96 give deltas 0, 96, 0.
        appendVarLen(t, e.tick - now);
        now = e.tick;
        const std::uint8_t status = e.bytes.front();
        // Running status: a status byte is written only when it differs from the last one, and
        // running starts at 0 so the first event carries it.
        if (status != running) t.push_back(status);
        running = status;
        t.insert(t.end(), e.bytes.begin() + 1, e.bytes.end());
    }
    // parseTune rejects events past the tune's length, so this final delta cannot wrap.
    appendVarLen(t, tune.lengthTicks() - now);
    t.insert(t.end(), {0xFF, 0x2F, 0x00});
    return t;
}

}  // namespace

// Seven bits per byte, most significant group first, with the high bit set on all but the last:
// 200 becomes 0x81 0x48, and 0 becomes one 0x00.
void appendVarLen(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    std::uint8_t bytes[5];
    int n = 0;
    do {
        bytes[n++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value);
    while (n > 0) {
        --n;
        out.push_back(static_cast<std::uint8_t>(bytes[n] | (n ? 0x80 : 0)));
    }
}

Midi tuneToMidi(const Tune& tune)
{
    if (tune.tracks.size() + 1 > 32) throw std::runtime_error("too many tracks");
    Midi midi;
    midi.divisions = tune.division;
    midi.tracks[0] = conductorTrack(tune);
    for (std::size_t i = 0; i < tune.tracks.size(); ++i) midi.tracks[i + 1] = noteTrack(tune, tune.tracks[i]);
    return midi;
}

std::vector<std::uint8_t> standardMidiFile(const Midi& midi)
{
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
    put32(out, 6);
    put16(out, 1);
    // Counts the leading non-empty tracks; the chunk count stops at the first empty slot.
    std::uint32_t count = 0;
    while (count < midi.tracks.size() && !midi.tracks[count].empty()) ++count;
    put16(out, count);
    put16(out, static_cast<std::uint32_t>(midi.divisions));
    for (std::uint32_t i = 0; i < count; ++i) {
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        put32(out, static_cast<std::uint32_t>(midi.tracks[i].size()));
        out.insert(out.end(), midi.tracks[i].begin(), midi.tracks[i].end());
    }
    return out;
}

}  // namespace assetgen
