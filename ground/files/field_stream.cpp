/*
 * Reads or writes the fields of level-group files through an Allegro packfile, with the direction
 * set by FieldStream::writing, so one routine describes a record both ways. Multi-byte integers
 * are big-endian through the library's Motorola-order calls. Signed fields pass through the
 * unsigned ones by casting, and counts and strings are built on the byte fields. Each library call
 * is preceded by clearing errno, so StreamFailure sees only this call's cause.
 */
#include "ground/files/field_stream.h"

#include <allegro.h>
#include <cerrno>

#include "ground/errors/error_registry.h"

namespace {

// Why a library call on the stream gave its failure marker.
ResultCode StreamFailure(PACKFILE* file)
{
    // End of file is checked first, so a short read is ERR_IO_EOF even when errno is set.
    if (pack_feof(file)) return ERR_IO_EOF;
    if (pack_ferror(file)) {
        // A stream error without an errno must not pass as success.
        ResultCode code = ErrnoToResult();
        return code < 0 ? code : ERR_IO;
    }
    // With neither flag set, the marker is taken as a value and the caller carries on.
    return RESULT_OK;
}

ResultCode PutByte(int byte, FieldStream& s)
{
    errno = 0;
    int written = pack_putc(byte, s.file);
    // pack_putc returns the byte it wrote, so any other result is a failure.
    return (written == EOF || written != byte) ? StreamFailure(s.file) : RESULT_OK;
}

ResultCode GetByte(int* byte, FieldStream& s)
{
    errno = 0;
    int read = pack_getc(s.file);
    // An EOF without the end or error flag falls through and is stored as 0xFF.
    if (read == EOF) {
        ResultCode code = StreamFailure(s.file);
        if (code < 0) return code;
    }
    *byte = read & 0xFF;
    return RESULT_OK;
}

} // namespace

ResultCode FieldU8(std::uint8_t* value, FieldStream& stream)
{
    if (!value || !stream.file) return ERR_SANITY;
    // Writing sends *value unchanged. Reading stores only on success, so a failed read leaves
    // *value as it was.
    if (stream.writing) return PutByte(*value, stream);
    int byte = 0;
    ResultCode code = GetByte(&byte, stream);
    if (code == RESULT_OK) *value = static_cast<std::uint8_t>(byte);
    return code;
}

ResultCode FieldS8(std::int8_t* value, FieldStream& stream)
{
    if (!value) return ERR_SANITY;
    std::uint8_t byte = static_cast<std::uint8_t>(*value);
    ResultCode code = FieldU8(&byte, stream);
    // The signed value travels as its two's-complement byte: -1 is written as 0xFF, and 0xFF reads
    // back as -1.
    if (code == RESULT_OK && !stream.writing) *value = static_cast<std::int8_t>(byte);
    return code;
}

ResultCode FieldU16(std::uint16_t* value, FieldStream& stream)
{
    if (!value || !stream.file) return ERR_SANITY;
    errno = 0;
    if (stream.writing) {
        int written = pack_mputw(*value, stream.file);
        return (written == EOF || written != *value) ? StreamFailure(stream.file) : RESULT_OK;
    }
    int read = pack_mgetw(stream.file);
    if (read == EOF) {
        ResultCode code = StreamFailure(stream.file);
        if (code < 0) return code;
    }
    *value = static_cast<std::uint16_t>(read);
    return RESULT_OK;
}

ResultCode FieldU32(std::uint32_t* value, FieldStream& stream)
{
    if (!value || !stream.file) return ERR_SANITY;
    errno = 0;
    if (stream.writing) {
        const long wanted = static_cast<long>(*value);
        long written = pack_mputl(wanted, stream.file);
        return (written == EOF || written != wanted) ? StreamFailure(stream.file) : RESULT_OK;
    }
    long read = pack_mgetl(stream.file);
    if (read == EOF) {
        ResultCode code = StreamFailure(stream.file);
        if (code < 0) return code;
    }
    *value = static_cast<std::uint32_t>(read);
    return RESULT_OK;
}

ResultCode FieldS32(std::int32_t* value, FieldStream& stream)
{
    if (!value) return ERR_SANITY;
    std::uint32_t word = static_cast<std::uint32_t>(*value);
    ResultCode code = FieldU32(&word, stream);
    if (code == RESULT_OK && !stream.writing) *value = static_cast<std::int32_t>(word);
    return code;
}

ResultCode FieldCount(std::uint32_t* value, FieldStream& stream)
{
    if (!value) return ERR_SANITY;
    if (stream.writing) {
        const std::uint32_t v = *value;
        // Two bytes carry at most 15 bits, hence the kMaxFieldCount limit on writing.
        if (v > kMaxFieldCount) return ERR_OVERFLOW;
        if (v <= 0x7F) {
            std::uint8_t byte = static_cast<std::uint8_t>(v);
            return FieldU8(&byte, stream);
        }
        // The low seven bits go first with the top bit set as a flag, then the rest. For example,
        // 300 is written as 172 and 2, and read back as 2*128 + 44.
        std::uint8_t first = static_cast<std::uint8_t>((v & 0x7F) | 0x80);
        std::uint8_t second = static_cast<std::uint8_t>(v >> 7);
        ResultCode code = FieldU8(&first, stream);
        return code < 0 ? code : FieldU8(&second, stream);
    }
    std::uint8_t first = 0;
    ResultCode code = FieldU8(&first, stream);
    if (code < 0) return code;
    if (!(first & 0x80)) {
        *value = first;
        return RESULT_OK;
    }
    std::uint8_t second = 0;
    code = FieldU8(&second, stream);
    if (code < 0) return code;
    const std::uint32_t v = second * 128u + (first & 0x7Fu);
    if (v > kMaxFieldCount) return ERR_PMG_CORRUPT;
    *value = v;
    return RESULT_OK;
}

ResultCode FieldString(std::string* text, FieldStream& stream)
{
    if (!text) return ERR_SANITY;
    if (stream.writing) {
        // The length is checked before anything is written, so an overlong string leaves the
        // stream untouched.
        if (text->size() > kMaxFieldCount) return ERR_OVERFLOW;
        std::uint32_t length = static_cast<std::uint32_t>(text->size());
        ResultCode code = FieldCount(&length, stream);
        for (std::size_t i = 0; code >= 0 && i < text->size(); ++i) {
            std::int8_t c = static_cast<std::int8_t>((*text)[i]);
            code = FieldS8(&c, stream);
        }
        return code < 0 ? code : RESULT_OK;
    }
    std::uint32_t length = 0;
    ResultCode code = FieldCount(&length, stream);
    if (code < 0) return code;
    text->clear();
    // length is at most kMaxFieldCount here, so the reservation stays small however damaged the
    // file is.
    text->reserve(length);
    for (std::uint32_t i = 0; i < length; ++i) {
        std::int8_t c = 0;
        code = FieldS8(&c, stream);
        if (code < 0) return code;
        text->push_back(static_cast<char>(c));
    }
    return RESULT_OK;
}

ResultCode FieldChar2(char* twoChars, FieldStream& stream)
{
    if (!twoChars) return ERR_SANITY;
    for (int i = 0; i < 2; ++i) {
        std::int8_t c = static_cast<std::int8_t>(twoChars[i]);
        ResultCode code = FieldS8(&c, stream);
        if (code < 0) return code;
        // Each character is stored as soon as it is read, so a failure on the second leaves the
        // first already changed.
        if (!stream.writing) twoChars[i] = static_cast<char>(c);
    }
    return RESULT_OK;
}
