/*
 * Serialises a list of DatafileObject values into an Allegro datafile and writes it to disk whole.
 * writeDatafile builds the body in memory: the datafile magic, the object count, then for each
 * object its properties, its type code and its payload. writeObject renders each payload into a
 * buffer of its own through inMemory and wraps those bytes with AppendChunk. The body then gets
 * the packed or unpacked file magic, is LZSS-compressed when packed, and goes to writeOutputFile.
 * Failures are thrown as runtime_error, and writeDatafile puts the path in front of the message.
 */
#include "tools/assetgen/lib/datafile_writer.h"

#include <allegro.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "ground/files/memory_packfile.h"
#include "ground/files/packfile_chunk.h"
#include "tools/assetgen/lib/output_file.h"

namespace assetgen {

namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what);
}

// What write puts into a packfile, as bytes.
template <typename Write>
std::string inMemory(Write write)
{
    std::string bytes;
    PACKFILE* f = OpenStringForWriting(&bytes);
    if (!f) fail("out of memory");
    // If write throws, the packfile is still closed before the exception is passed on, so the
    // string's packfile is not left open.
    try {
        write(f);
    } catch (...) {
        pack_fclose(f);
        throw;
    }
    // The error flag is read before pack_fclose because the handle is gone after closing; any
    // write error on the string is reported as out of memory.
    const bool failed = pack_ferror(f);
    pack_fclose(f);
    if (failed) fail("out of memory");
    return bytes;
}

void checkWord(long value, const char* what)
{
    // The range -32768..65535 accepts values meant as signed or as unsigned 16-bit words, such as
    // a width of 640 or the bits of a stereo 16-bit sample, -16.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::uint16_t>::max())
        fail(std::string(what) + " does not fit in 16 bits: " + std::to_string(value));
}

void putWord(PACKFILE* f, long value, const char* what)
{
    checkWord(value, what);
    // Masking keeps the low 16 bits, so -16 is written as 0xFFF0, the two's-complement word that
    // reads back as -16 when taken as signed.
    pack_mputw(static_cast<int>(value & 0xFFFF), f);
}

void putBytes(PACKFILE* f, const void* data, std::size_t size)
{
    // Empty buffers return before pack_fwrite, so the data pointer of an empty vector or string is
    // never passed on.
    if (size == 0) return;
    if (pack_fwrite(data, static_cast<long>(size), f) != static_cast<long>(size)) fail("short write");
}

// BMP: depth, width, height, then the 8-bit pixels row by row.
void writeBitmap(PACKFILE* f, const IndexedImage& image)
{
    if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
        fail("bitmap pixel count does not match its size");
    putWord(f, 8, "bitmap depth");
    putWord(f, image.width, "bitmap width");
    putWord(f, image.height, "bitmap height");
    putBytes(f, image.pixels.data(), image.pixels.size());
}

// PAL: 256 entries of red, green, blue (0-63) and a pad byte.
void writePalette(PACKFILE* f, const Palette& palette)
{
    for (const Rgb6& c : palette) {
        if (c.r > 63 || c.g > 63 || c.b > 63) fail("palette component above 63");
        pack_putc(c.r, f);
        pack_putc(c.g, f);
        pack_putc(c.b, f);
        pack_putc(0, f);
    }
}

// FONT in the 3.9+ layout (size 0): ranges of 1-bit glyphs, rows padded to
// whole bytes, leftmost pixel in the top bit.
void writeFont(PACKFILE* f, const MonoFont& font)
{
    if (font.ranges.empty()) fail("a font needs at least one range");
    putWord(f, 0, "font size");
    putWord(f, static_cast<long>(font.ranges.size()), "font range count");
    for (const MonoFontRange& range : font.ranges) {
        if (range.glyphs.empty()) fail("empty font range");
        pack_putc(1, f);
        pack_mputl(static_cast<long>(range.first), f);
        pack_mputl(static_cast<long>(range.last()), f);
        for (const MonoGlyph& g : range.glyphs) {
            if (g.pixels.size() != static_cast<std::size_t>(g.width) * g.height)
                fail("glyph pixel count does not match its size");
            putWord(f, g.width, "glyph width");
            putWord(f, g.height, "glyph height");
            // Each row takes whole bytes: a width of 5 gives 1 byte and a width of 9 gives 2, and
            // pixel x = 9 sets bit 0x80 >> 1 = 0x40 of row[1].
            const int stride = (g.width + 7) / 8;
            std::vector<std::uint8_t> row(static_cast<std::size_t>(stride));
            for (int y = 0; y < g.height; ++y) {
                // The row is cleared for each line because ink bits are OR'd in and would
                // otherwise carry over from the row above.
                std::fill(row.begin(), row.end(), 0);
                for (int x = 0; x < g.width; ++x)
                    if (g.ink(x, y)) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
                putBytes(f, row.data(), row.size());
            }
        }
    }
}

// SAMP: bits (negative for stereo), frequency, frames, then the data; Allegro
// keeps 16-bit samples unsigned and reads them little-endian.
void writeSample(PACKFILE* f, const Sample& s)
{
    if (s.bits != 8 && s.bits != 16) fail("samples are 8 or 16 bits");
    const std::size_t values = s.bits == 8 ? s.data8.size() : s.data16.size();
    if (s.stereo && values % 2 != 0) fail("stereo sample with an odd number of values");
    putWord(f, s.stereo ? -s.bits : s.bits, "sample bits");
    putWord(f, s.frequency, "sample frequency");
    // The count is frames, not values: a stereo sample of 100 values writes 50.
    pack_mputl(static_cast<long>(s.frames()), f);
    if (s.bits == 8) {
        putBytes(f, s.data8.data(), s.data8.size());
    } else {
        // XOR with 0x8000 flips the sign bit, turning signed values into offset unsigned ones:
        // -32768 becomes 0, 0 becomes 0x8000 and 32767 becomes 0xFFFF; pack_iputw writes the low
        // byte first.
        for (std::int16_t v : s.data16) pack_iputw(static_cast<std::uint16_t>(v) ^ 0x8000, f);
    }
}

// MIDI: beat divisions, then 32 tracks each as length and bytes.
void writeMidi(PACKFILE* f, const Midi& midi)
{
    putWord(f, midi.divisions, "MIDI divisions");
    for (const auto& track : midi.tracks) {
        // All 32 tracks are written; an empty track is just a length of 0 with no bytes after it.
        pack_mputl(static_cast<long>(track.size()), f);
        putBytes(f, track.data(), track.size());
    }
}

void writePayload(PACKFILE* f, const Payload& payload)
{
    struct Write {
        PACKFILE* f;
        void operator()(const IndexedImage& v) const { writeBitmap(f, v); }
        void operator()(const Palette& v) const { writePalette(f, v); }
        void operator()(const MonoFont& v) const { writeFont(f, v); }
        void operator()(const Sample& v) const { writeSample(f, v); }
        void operator()(const Midi& v) const { writeMidi(f, v); }
        void operator()(const RawData& v) const { putBytes(f, v.bytes.data(), v.bytes.size()); }
    };
    std::visit(Write{f}, payload);
}

void writeProperty(PACKFILE* f, std::uint32_t id, const std::string& value)
{
    // Each property is the property marker, its id, the value's length, then the value's bytes
    // with no terminator.
    pack_mputl(static_cast<long>(DAT_PROPERTY), f);
    pack_mputl(static_cast<long>(id), f);
    pack_mputl(static_cast<long>(value.size()), f);
    putBytes(f, value.data(), value.size());
}

void writeObject(PACKFILE* f, const DatafileObject& object)
{
    // The name always goes first; a second NAME among the properties is refused, so each object
    // carries exactly one name.
    writeProperty(f, fourCC("NAME"), object.name);
    for (const Property& p : object.properties) {
        if (p.id == fourCC("NAME")) fail("object " + object.name + " names itself twice");
        writeProperty(f, p.id, p.value);
    }
    pack_mputl(static_cast<long>(object.type()), f);
    // The payload is rendered to a buffer of its own first, so AppendChunk gets the finished bytes
    // to wrap as the chunk that follows the type code.
    const std::string payload = inMemory([&](PACKFILE* chunk) { writePayload(chunk, object.payload); });
    std::string chunk;
    if (AppendChunk(payload, false, &chunk) < 0) fail("out of memory for object " + object.name);
    putBytes(f, chunk.data(), chunk.size());
}

void putMagic(std::string& out, std::uint32_t magic)
{
    // The magic goes out high byte first, the same byte order pack_mputl uses for the words inside
    // the body.
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((magic >> shift) & 0xFF));
}

}  // namespace

// The file is made in memory, in the library's layout (packed files and
// chunks as pack_fopen makes them), and written whole.
void writeDatafile(const std::filesystem::path& path, const std::vector<DatafileObject>& objects, Packing packing)
{
    std::string body;
    try {
        body = inMemory([&](PACKFILE* f) {
            pack_mputl(static_cast<long>(DAT_MAGIC), f);
            pack_mputl(static_cast<long>(objects.size()), f);
            for (const DatafileObject& object : objects) writeObject(f, object);
        });
    } catch (const std::exception& e) {
        // Errors from building the body reach the caller with the file's path in front, so a
        // failure in one of many datafiles can be told apart.
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    std::string file;
    // writeOutputFile is reached only after the whole body and its compression have succeeded, so
    // a failure anywhere earlier writes nothing to path.
    if (packing == Packing::Packed) {
        putMagic(file, F_PACK_MAGIC);
        if (PackLzss(body, &file) < 0) throw std::runtime_error(path.string() + ": out of memory");
    } else {
        putMagic(file, F_NOPACK_MAGIC);
        file += body;
    }
    writeOutputFile(path, file);
}

}  // namespace assetgen
