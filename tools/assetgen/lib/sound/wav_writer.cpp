/*
 * Serialises a Sample as a 44-byte RIFF/WAVE header followed by the PCM data, with every
 * multi-byte field little-endian, and hands the whole byte string to writeOutputFile in one call.
 */
#include "tools/assetgen/lib/sound/wav_writer.h"

#include <cstdint>
#include <string>

#include "tools/assetgen/lib/output_file.h"

namespace assetgen {

namespace {

// Writes the low 16 bits, low byte first; any higher bits of v are dropped.
void put16(std::string& out, std::uint32_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

void put32(std::string& out, std::uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

void writeWav(const std::filesystem::path& path, const Sample& sample)
{
    const std::uint32_t channels = sample.stereo ? 2 : 1;
    const std::uint32_t bytesPerValue = sample.bits == 16 ? 2 : 1;
    const std::uint32_t values = static_cast<std::uint32_t>(sample.bits == 16 ? sample.data16.size() : sample.data8.size());
    const std::uint32_t dataBytes = values * bytesPerValue;
    std::string out = "RIFF";
    // The RIFF size counts everything after this field: the 36 remaining header bytes plus the
    // data.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, channels);
    put32(out, static_cast<std::uint32_t>(sample.frequency));
    // Byte rate and block align: mono 16-bit at 22050 Hz gives 44100 bytes per second and 2 bytes
    // per frame.
    put32(out, static_cast<std::uint32_t>(sample.frequency) * channels * bytesPerValue);
    put16(out, channels * bytesPerValue);
    put16(out, static_cast<std::uint32_t>(sample.bits));
    out += "data";
    put32(out, dataBytes);
    if (sample.bits == 16) {
        // Each signed value is reinterpreted as unsigned, so its two's-complement bytes are
        // written unchanged.
        for (std::int16_t v : sample.data16) put16(out, static_cast<std::uint16_t>(v));
    } else {
        // 8-bit values are copied as raw bytes.
        out.append(reinterpret_cast<const char*>(sample.data8.data()), sample.data8.size());
    }
    writeOutputFile(path, out);
}

}  // namespace assetgen
