#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "tools/assetgen/lib/indexed_image.h"
#include "tools/assetgen/lib/fonts/mono_font.h"
#include "tools/assetgen/lib/palette.h"

namespace assetgen {

// Four characters packed the way Allegro's DAT_ID does it.
constexpr std::uint32_t fourCC(const char (&id)[5])
{
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(id[0])) << 24) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(id[1])) << 16) |
           (static_cast<std::uint32_t>(static_cast<unsigned char>(id[2])) << 8) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(id[3]));
}

struct Property {
    std::uint32_t id = 0;
    std::string value;
};

// A digital sample. 8-bit data is unsigned (128 = silence), 16-bit data is
// signed; stereo samples interleave left and right.
struct Sample {
    int bits = 8;
    bool stereo = false;
    int frequency = 22050;
    std::vector<std::uint8_t> data8;
    std::vector<std::int16_t> data16;

    // Sample frames (one value per channel each).
    std::size_t frames() const
    {
        const std::size_t values = bits == 8 ? data8.size() : data16.size();
        return stereo ? values / 2 : values;
    }
};

// A MIDI tune as Allegro keeps it: beat divisions and up to 32 tracks of raw
// track data (the bytes inside each MTrk chunk).
struct Midi {
    int divisions = 120;
    std::array<std::vector<std::uint8_t>, 32> tracks;
};

struct RawData {
    std::vector<std::uint8_t> bytes;
};

using Payload = std::variant<IndexedImage, Palette, MonoFont, Sample, Midi, RawData>;

// One datafile object. Properties are written in the order given (code that
// reads properties by position relies on it); the name comes first.
struct DatafileObject {
    std::string name;
    std::vector<Property> properties;
    Payload payload;
    // Type written for RawData payloads; other payloads have their own type.
    std::uint32_t rawType = fourCC("DATA");

    std::uint32_t type() const;
};

DatafileObject bitmapObject(std::string name, IndexedImage image);
DatafileObject paletteObject(std::string name, const Palette& palette);
DatafileObject fontObject(std::string name, MonoFont font);
DatafileObject sampleObject(std::string name, Sample sample);
DatafileObject midiObject(std::string name, Midi midi);
DatafileObject dataObject(std::string name, std::vector<std::uint8_t> bytes, std::uint32_t type = fourCC("DATA"));

}  // namespace assetgen
