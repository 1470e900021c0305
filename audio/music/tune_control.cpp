/*
 * Computes tempo and pitch-bend values and writes them into the byte positions that a prepared
 * tune recorded, for a tempo that follows the level speed and for the pitch drift of channels.
 */
#include "audio/music/tune_control.h"

#include <algorithm>

namespace {

constexpr std::int64_t kMicrosecondsPerMinute = 60000000;
// Slower than this does not fit three bytes of microseconds per beat.
constexpr std::int64_t kSlowestTempo = 4;

} // namespace

int TempoForSpeed(const TuneSettings& tune, int speed)
{
    const std::int64_t low = tune.tempoMin;
    const std::int64_t high = tune.tempoMax;
    // Linear between the two ends: with tempoMin 100 and tempoMax 270, speed 95 gives 100 + 85 *
    // 170 / 170 = 185.
    const std::int64_t tempo = low + (static_cast<std::int64_t>(speed) - 10) * (high - low) / 170;
    return static_cast<int>(std::clamp(tempo, kSlowestTempo, kMicrosecondsPerMinute));
}

std::array<std::uint8_t, 3> TempoBytes(int bpm)
{
    // Microseconds per beat: 120 bpm gives 500000, which becomes the bytes 07 A1 20.
    const std::int64_t perBeat = kMicrosecondsPerMinute / std::clamp<std::int64_t>(bpm, kSlowestTempo,
                                                                                   kMicrosecondsPerMinute);
    return {static_cast<std::uint8_t>((perBeat >> 16) & 0xFF), static_cast<std::uint8_t>((perBeat >> 8) & 0xFF),
            static_cast<std::uint8_t>(perBeat & 0xFF)};
}

std::array<std::uint8_t, 3> WriteTempo(PreparedTune& tune, int bpm)
{
    const std::array<std::uint8_t, 3> bytes = TempoBytes(bpm);
    // With no tempo event or with several, the data is left alone and the bytes are only returned
    // for the live message.
    if (tune.tempoEvents == 1) {
        TrackPosition at = tune.tempoData;
        for (std::uint8_t b : bytes) {
            TuneByte(tune, at) = b;
            ++at.offset;
        }
    }
    return bytes;
}

int WrapPitchBend(std::int64_t value)
{
    // Adding 16384 after the first modulo wraps negatives as well: -1 gives 16383, and 16384 gives
    // 0.
    return static_cast<int>(((value % 16384) + 16384) % 16384);
}

void ShiftChannelBends(PreparedTune& tune, int channel, std::int64_t shift)
{
    if (channel < 0 || channel >= kMidiChannels) return;
    // Only the first track on the channel: a song that doubles a channel over
    // tracks keeps the other tracks' bends as written.
    int first = 0;
    while (first < kMidiTrackLimit && !(tune.channelUse[static_cast<std::size_t>(first)] & (1u << channel))) ++first;
    // first ends at kMidiTrackLimit when no track uses the channel, and then no bend matches.
    for (const TrackPosition& at : tune.channels[static_cast<std::size_t>(channel)].bends) {
        if (at.track != first) continue;
        std::uint8_t& low = TuneByte(tune, at);
        std::uint8_t& high = TuneByte(tune, TrackPosition{at.track, at.offset + 1});
        // Rebuilt from its two 7-bit bytes, shifted and wrapped, then split again into the same
        // two bytes.
        const int bend = WrapPitchBend(low + (high << 7) + shift);
        low = static_cast<std::uint8_t>(bend & 0x7F);
        high = static_cast<std::uint8_t>(bend >> 7);
    }
}
