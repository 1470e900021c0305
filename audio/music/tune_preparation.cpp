/*
 * Copies each source track event by event, writing an explicit status byte for every event. On the
 * way it records, per channel, which programs, volumes, pans, bend-range settings and pitch bends
 * appear, and where the first tempo event lies. Bends are rescaled from the song's range to a
 * common range, the song's single range event is rewritten to that range, and an extra track
 * supplies defaults for whatever no track set. ChannelState is shared by the copiers of all
 * tracks, so RPN selections and the song range carry from one track to the next, in track order.
 */
#include "audio/music/tune_preparation.h"

#include <algorithm>

#include "audio/music/midi_events.h"

namespace {

constexpr std::uint8_t kControllerDataEntry = 6;
constexpr std::uint8_t kControllerVolume = 7;
constexpr std::uint8_t kControllerPan = 10;
constexpr std::uint8_t kControllerRpnLsb = 100;
constexpr std::uint8_t kControllerRpnMsb = 101;
constexpr std::uint8_t kMetaTempo = 0x51;
constexpr int kStandardBendRange = 2;

// What the copies of all tracks learn about each channel along the way.
struct ChannelState {
    // 127/127 means no RPN is selected, so data entries before any RPN selection are not counted
    // as range events.
    std::uint8_t rpnMsb = 127;
    std::uint8_t rpnLsb = 127;
    int songRange = kStandardBendRange;  // the song's own range, from its only range event
};

class TrackCopier {
public:
    // out_ refers to this track's vector inside the tune, so the copier writes straight into the
    // PreparedTune; the tracks must already be sized.
    TrackCopier(PreparedTune& tune, int trackIndex, int range, std::array<ChannelState, kMidiChannels>& state)
        : tune_(tune), track_(trackIndex), range_(range), state_(state),
          out_(tune.tracks[static_cast<std::size_t>(trackIndex)])
    {
    }

    void Copy(std::span<const std::uint8_t> source)
    {
        // Reserved as an estimate; each event that relied on running status gains a byte in the
        // copy.
        out_.reserve(source.size() * 2);
        std::size_t pos = 0;
        std::uint8_t runningStatus = 0;
        while (pos < source.size()) {
            const std::size_t deltaStart = pos;
            std::uint32_t delta = 0;
            // A delta that runs off the end, or one with nothing after it, ends the copy; the
            // events already copied stay.
            if (!ReadVarLen(source, pos, delta) || pos >= source.size()) break;
            const std::size_t deltaEnd = pos;
            std::uint8_t status = source[pos];
            if (status & 0x80) {
                ++pos;
                // Sysex and meta events are copied but do not replace the running status, so a
                // channel event after them still repeats the earlier status.
                if (SetsRunningStatus(status)) runningStatus = status;
            } else if (runningStatus) {
                status = runningStatus;
            } else {
                break; // data where a status belongs and nothing to repeat: the rest is unreadable
            }
            const std::ptrdiff_t dataLength = MeasureEventData(source, pos, status);
            if (dataLength < 0) break; // an event cut off by the end of the track

            // The delta bytes are copied as they are and the status is written even where the
            // source relied on running status: 90 3C 40 followed by 3E 40 becomes 90 3C 40
            // followed by 90 3E 40 (deltas aside).
            out_.insert(out_.end(), source.begin() + static_cast<std::ptrdiff_t>(deltaStart),
                        source.begin() + static_cast<std::ptrdiff_t>(deltaEnd));
            out_.push_back(status);
            // dataAt indexes the copy, so every recorded position points into the prepared track,
            // not the source.
            const std::size_t dataAt = out_.size();
            out_.insert(out_.end(), source.begin() + static_cast<std::ptrdiff_t>(pos),
                        source.begin() + static_cast<std::ptrdiff_t>(pos) + dataLength);
            pos += static_cast<std::size_t>(dataLength);
            Record(status, dataAt, static_cast<std::size_t>(dataLength));
        }
    }

private:
    void Record(std::uint8_t status, std::size_t dataAt, std::size_t dataLength)
    {
        // Channel messages are 0x80-0xEF, with the channel in the low nibble; of the rest, only
        // the tempo meta event is looked at.
        if (status < 0xF0) {
            const int channel = status & 0x0F;
            tune_.channelUse[static_cast<std::size_t>(track_)] |= static_cast<std::uint16_t>(1u << channel);
            RecordChannelMessage(status & 0xF0, channel, dataAt);
        } else if (status == 0xFF && dataLength >= 2 && out_[dataAt] == kMetaTempo) {
            RecordTempo(dataAt, dataLength);
        }
    }

    void RecordChannelMessage(int kind, int channel, std::size_t dataAt)
    {
        TuneChannel& ch = tune_.channels[static_cast<std::size_t>(channel)];
        ChannelState& st = state_[static_cast<std::size_t>(channel)];
        switch (kind) {
        case 0xB0: {
            // A control change always has two data bytes, so both reads stay inside the event.
            const std::uint8_t controller = out_[dataAt];
            const std::uint8_t value = out_[dataAt + 1];
            if (controller == kControllerRpnMsb) st.rpnMsb = value;
            if (controller == kControllerRpnLsb) st.rpnLsb = value;
            if (controller == kControllerVolume) ch.hasVolume = true;
            if (controller == kControllerPan) ch.hasPan = true;
            // A data entry counts as a range event only while RPN 0/0 is selected; only the first
            // one's value and position are kept, and later ones just raise the count.
            if (controller == kControllerDataEntry && st.rpnMsb == 0 && st.rpnLsb == 0) {
                if (ch.rangeEvents == 0) {
                    ch.firstRange = TrackPosition{track_, dataAt + 1};
                    st.songRange = value;
                }
                ++ch.rangeEvents;
            }
            break;
        }
        case 0xC0:
            ch.hasProgram = true;
            break;
        case 0xE0:
            RescaleBend(ch, st, dataAt);
            break;
        default:
            break;
        }
    }

    // Song bends are meant for the song's range; the player uses range_.
    void RescaleBend(TuneChannel& ch, const ChannelState& st, std::size_t dataAt)
    {
        // Only with exactly one range event so far is the song's range used; before it, or once
        // there are several, the standard 2 applies.
        const int songRange = ch.rangeEvents == 1 ? st.songRange : kStandardBendRange;
        const int bend = out_[dataAt] | (out_[dataAt + 1] << 7);
        // The distance from the centre is scaled by songRange / range_ and clamped: bend 12288
        // with song range 2 and range 4 gives 4096 * 2 / 4 + 8192 = 10240. range_ is at least 1
        // from EffectivePitchBendRange.
        const int scaled =
            std::clamp((bend - kPitchBendCentre) * songRange / range_ + kPitchBendCentre, 0, 16383);
        out_[dataAt] = static_cast<std::uint8_t>(scaled & 0x7F);
        out_[dataAt + 1] = static_cast<std::uint8_t>(scaled >> 7);
        ch.hasPitchBends = true;
        // The positions of every bend, across all tracks, are kept for ShiftChannelBends.
        ch.bends.push_back(TrackPosition{track_, dataAt});
    }

    void RecordTempo(std::size_t dataAt, std::size_t dataLength)
    {
        // Type byte, count 3, three bytes of microseconds per beat.
        if (dataLength != 5 || out_[dataAt + 1] != 3) return;
        // Only the first tempo event's position is kept; the count lets WriteTempo act only when
        // the tune has exactly one.
        if (tune_.tempoEvents == 0) tune_.tempoData = TrackPosition{track_, dataAt + 2};
        ++tune_.tempoEvents;
    }

    PreparedTune& tune_;
    int track_;
    int range_;
    std::array<ChannelState, kMidiChannels>& state_;
    // Refers into tune_.tracks, and is used only during the single Copy call that PrepareTune
    // makes on each copier.
    std::vector<std::uint8_t>& out_;
};

// Program 0, volume 100, pan 64 and the common bend range, each for the
// channels whose song does not set it, all at the very start.
std::vector<std::uint8_t> ExtraTrack(const PreparedTune& tune, int range)
{
    std::vector<std::uint8_t> t;
    auto event = [&t](std::initializer_list<std::uint8_t> bytes) {
        t.push_back(0); // delta time
        t.insert(t.end(), bytes);
    };
    for (int c = 0; c < kMidiChannels; ++c) {
        const TuneChannel& ch = tune.channels[static_cast<std::size_t>(c)];
        const auto control = static_cast<std::uint8_t>(0xB0 | c);
        if (!ch.hasProgram) event({static_cast<std::uint8_t>(0xC0 | c), 0});
        if (!ch.hasVolume) event({control, kControllerVolume, 100});
        if (!ch.hasPan) event({control, kControllerPan, 64});
        // A channel with no range event gets RPN 0/0 selected and its data entry set to range, so
        // that its bends, which were scaled to range, sound as meant.
        if (ch.rangeEvents == 0) {
            event({control, kControllerRpnMsb, 0});
            event({control, kControllerRpnLsb, 0});
            event({control, kControllerDataEntry, static_cast<std::uint8_t>(range)});
        }
    }
    // An end-of-track meta event closes the extra track.
    event({0xFF, 0x2F, 0x00});
    return t;
}

} // namespace

int EffectivePitchBendRange(int pitchBendRange)
{
    // Negative values fall back to 2 as well.
    if (pitchBendRange <= 0) return kStandardBendRange;
    return std::min(pitchBendRange, 127);
}

PreparedTune PrepareTune(std::span<const std::span<const std::uint8_t>> sourceTracks, int pitchBendRange)
{
    const int range = EffectivePitchBendRange(pitchBendRange);
    PreparedTune tune;
    // Tracks beyond 32 are dropped.
    const std::size_t count = std::min<std::size_t>(sourceTracks.size(), kMidiTrackLimit);
    tune.sourceTrackCount = static_cast<int>(count);
    tune.tracks.resize(count);
    std::array<ChannelState, kMidiChannels> state{};
    // Tracks are copied in order with one shared state, so an RPN selected in one track applies to
    // data entries in later tracks.
    for (std::size_t i = 0; i < count; ++i)
        TrackCopier(tune, static_cast<int>(i), range, state).Copy(sourceTracks[i]);

    // A song's own range event now has to announce the range its bends were
    // scaled to; with more than one the song changes range itself.
    for (TuneChannel& ch : tune.channels)
        if (ch.rangeEvents == 1) TuneByte(tune, ch.firstRange) = static_cast<std::uint8_t>(range);

    // The extra track is added only when a track is left over, so a 32-track tune gets no
    // defaults.
    if (count < kMidiTrackLimit) {
        tune.tracks.push_back(ExtraTrack(tune, range));
        tune.hasExtraTrack = true;
    }
    return tune;
}

std::uint8_t& TuneByte(PreparedTune& tune, const TrackPosition& at)
{
    // Not bounds-checked: at must be a position recorded during preparation.
    return tune.tracks[static_cast<std::size_t>(at.track)][at.offset];
}
