#pragma once

// The text notation the game's tunes are written in (assets/music/*.txt, see
// docs/music.md) and what it turns into: timed MIDI events per track.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct TimedEvent {
    std::uint32_t tick = 0;
    int order = 0;  // at the same tick: set-up first, then note-offs, then note-ons
    std::vector<std::uint8_t> bytes;  // status and data
};

struct TuneTrack {
    std::string name;
    int channel = 0;
    std::vector<TimedEvent> events;  // sorted by tick and order
};

struct Tune {
    std::string title;
    int tempo = 120;      // beats per minute of its one tempo event
    int division = 96;    // ticks per beat
    int meter = 4;        // beats per bar
    int bars = 0;         // every track is exactly this long
    std::vector<TuneTrack> tracks;

    std::uint32_t lengthTicks() const { return static_cast<std::uint32_t>(bars * meter * division); }
    double seconds() const { return bars * meter * 60.0 / tempo; }
};

// Parses a tune; errors name the source and line. Throws std::runtime_error.
Tune parseTune(const std::string& text, const std::string& sourceName);

// The General MIDI drum keys the notation knows by name.
int drumKey(const std::string& name);  // -1 for an unknown name

}  // namespace assetgen
