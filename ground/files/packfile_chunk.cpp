/*
 * Writes and reads chunks in the library's chunk layout entirely in memory. AppendChunk can pack
 * the body with PackLzss, which writes through a memory packfile, and then appends the two size
 * words and the bytes. OpenChunkForReading reads the header from a parent packfile. It then wraps
 * a ChunkBody in a memory packfile through OpenByteSource; the ChunkBody pulls stored or
 * LZSS-unpacked bytes from the parent a block at a time.
 */
#include "ground/files/packfile_chunk.h"

#include <allegro.h>
#include <climits>
#include <cstdint>
#include <memory>
#include <new>

#include "ground/files/memory_packfile.h"

namespace {

void AppendWord(std::uint32_t word, std::string* out)
{
    // Most significant byte first: 0x0000012C becomes the bytes 0x00, 0x00, 0x01, 0x2C.
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<char>((word >> shift) & 0xFF));
}

// The body of a chunk: stored bytes or LZSS-packed ones, taken from the
// parent a block at a time.
class ChunkBody : public ByteSource {
public:
    ChunkBody(PACKFILE* parent, LZSS_UNPACK_DATA* unpack, std::int64_t size)
        : parent_(parent), unpack_(unpack), remaining_(size)
    {
    }
    ~ChunkBody() override
    {
        if (unpack_) free_lzss_unpack_data(unpack_);
    }
    ChunkBody(const ChunkBody&) = delete;
    ChunkBody& operator=(const ChunkBody&) = delete;

    int Next() override
    {
        // The buffer is refilled only once it is used up.
        if (position_ == length_ && !Fill()) return EOF;
        return buffer_[position_++];
    }
    // The stream is at its end only when the buffer is used up and no bytes are still owed.
    bool AtEnd() const override { return position_ == length_ && remaining_ <= 0; }
    bool Failed() const override { return pack_ferror(parent_) != 0; }

private:
    bool Fill()
    {
        if (remaining_ <= 0) return false;
        const int wanted = remaining_ < static_cast<std::int64_t>(sizeof buffer_) ? static_cast<int>(remaining_)
                                                                                  : static_cast<int>(sizeof buffer_);
        // wanted counts unpacked bytes for either source, so remaining_ follows the unpacked size
        // from the header.
        const long got = unpack_ ? lzss_read(parent_, unpack_, wanted, buffer_) : pack_fread(buffer_, wanted, parent_);
        if (got <= 0) {
            remaining_ = 0; // the parent ended early
            return false;
        }
        remaining_ -= got;
        position_ = 0;
        length_ = static_cast<int>(got);
        return true;
    }

    PACKFILE* parent_;
    LZSS_UNPACK_DATA* unpack_; // null for a chunk stored as it is
    std::int64_t remaining_;   // unpacked bytes not yet taken from the parent
    unsigned char buffer_[4096];
    int position_ = 0;
    int length_ = 0;
};

} // namespace

ResultCode PackLzss(const std::string& body, std::string* packed)
{
    // The library's packer takes an int length.
    if (body.size() > INT_MAX) return ERR_OVERFLOW;
    LZSS_PACK_DATA* state = create_lzss_pack_data();
    if (!state) return ERR_NO_MEMORY;
    PACKFILE* sink = OpenStringForWriting(packed);
    if (!sink) {
        free_lzss_pack_data(state);
        return ERR_NO_MEMORY;
    }
    // The packer takes a writable buffer but does not change it.
    std::string copy;
    // The copy lets the const input be handed over as the packer's writable buffer. A copy that
    // cannot be made is reported before anything is packed.
    try {
        copy = body;
    } catch (const std::bad_alloc&) {
        pack_fclose(sink);
        free_lzss_pack_data(state);
        return ERR_NO_MEMORY;
    }
    // The whole body is packed in one call, with the final flag set because no more data follows.
    const int failed = lzss_write(sink, state, static_cast<int>(copy.size()),
                                  reinterpret_cast<unsigned char*>(copy.data()), TRUE);
    const bool sinkFailed = pack_ferror(sink);
    pack_fclose(sink);
    free_lzss_pack_data(state);
    return failed || sinkFailed ? ERR_NO_MEMORY : RESULT_OK;
}

ResultCode AppendChunk(const std::string& body, bool packed, std::string* out)
{
    if (body.size() > INT_MAX) return ERR_OVERFLOW;
    try {
        std::string stored;
        if (packed) {
            const ResultCode code = PackLzss(body, &stored);
            if (code < 0) return code;
        }
        const std::string& bytes = packed ? stored : body;
        const std::int32_t unpacked = static_cast<std::int32_t>(body.size());
        AppendWord(static_cast<std::uint32_t>(bytes.size()), out);
        // A 10-byte body packed into 7 bytes gets the header words 7 and -10. Stored unpacked, it
        // gets 10 and 10.
        AppendWord(static_cast<std::uint32_t>(packed ? -unpacked : unpacked), out);
        out->append(bytes);
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    return RESULT_OK;
}

ResultCode OpenChunkForReading(PACKFILE* file, PACKFILE** chunk)
{
    *chunk = nullptr;
    // The stored size is not needed: the chunk simply ends where the file does.
    unsigned char header[8];
    // Only the unpacked-size word, in bytes 4 to 7, decides both whether the body is packed and
    // how long it is.
    if (pack_fread(header, sizeof header, file) != static_cast<long>(sizeof header)) return ERR_IO_EOF;
    const std::uint32_t unpacked = static_cast<std::uint32_t>(header[4]) << 24 |
                                   static_cast<std::uint32_t>(header[5]) << 16 |
                                   static_cast<std::uint32_t>(header[6]) << 8 | header[7];
    const std::int32_t size = static_cast<std::int32_t>(unpacked);
    LZSS_UNPACK_DATA* unpack = nullptr;
    if (size < 0 && !(unpack = create_lzss_unpack_data())) return ERR_NO_MEMORY;
    std::unique_ptr<ByteSource> body(
        new (std::nothrow) ChunkBody(file, unpack, size < 0 ? -static_cast<std::int64_t>(size) : size));
    if (!body) {
        if (unpack) free_lzss_unpack_data(unpack);
        return ERR_NO_MEMORY;
    }
    *chunk = OpenByteSource(std::move(body));
    if (!*chunk) return ERR_NO_MEMORY;
    return RESULT_OK;
}
