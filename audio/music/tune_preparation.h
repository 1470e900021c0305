// Preparing a tune for play: every track is copied so that each event has
// its own status byte, pitch bends are rescaled to one common pitch-bend
// range, and the places that tempo changes and pitch drift rewrite later are
// recorded. Plain bytes in, plain bytes out; the library's MIDI object only
// gets pointed at the copies (see music.cpp).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

constexpr int kMidiTrackLimit = 32;
constexpr int kMidiChannels = 16;
constexpr int kPitchBendCentre = 8192;

// A byte in one of the prepared tracks.
struct TrackPosition {
    int track = -1;
    std::size_t offset = 0;
};

struct TuneChannel {
    int rangeEvents = 0;        // data entries while RPN 0/0 (pitch-bend range) was selected
    TrackPosition firstRange;   // value byte of the first of them
    bool hasPitchBends = false;
    bool hasProgram = false;
    bool hasVolume = false;
    bool hasPan = false;
    std::vector<TrackPosition> bends;  // low byte of every pitch-bend event
};

struct PreparedTune {
    // The copies, in track order; the extra track, when there is one, last.
    std::vector<std::vector<std::uint8_t>> tracks;
    int sourceTrackCount = 0;
    bool hasExtraTrack = false;
    std::array<TuneChannel, kMidiChannels> channels{};
    int tempoEvents = 0;
    TrackPosition tempoData;  // first of the three bytes of the (first) tempo event
    std::array<std::uint16_t, kMidiTrackLimit> channelUse{};  // per track, bit n: channel n
};

// The range that bends are scaled to: pitchbendrange, with 0 taken as the
// MIDI standard's 2 and anything above what a data byte holds cut to 127.
int EffectivePitchBendRange(int pitchBendRange);

// sourceTracks: the tune's tracks up to the first one without data (at most 32).
PreparedTune PrepareTune(std::span<const std::span<const std::uint8_t>> sourceTracks, int pitchBendRange);

// The byte at a position of the prepared tracks.
std::uint8_t& TuneByte(PreparedTune& tune, const TrackPosition& at);
