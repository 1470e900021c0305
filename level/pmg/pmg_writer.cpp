/*
 * Builds a version-7 PMG file in memory and then writes it. The header and the body are each
 * written into their own string through a FieldStream, and the body is appended to the header as a
 * chunk, packed or not according to the scheme. Only the finished bytes reach the file, so nothing
 * is written to disk when encoding fails.
 */
#include <allegro.h>
#include <new>

#include "ground/files/memory_packfile.h"
#include "ground/files/packfile_chunk.h"
#include "ground/files/safe_write.h"
#include "ground/settings/settings.h"
#include "level/pmg/pmg_bytes.h"
#include "level/pmg/pmg_conversion.h"
#include "level/pmg/pmg_file.h"
#include "level/pmg/pmg_records.h"

namespace {

ResultCode WriteHeader(FieldStream& s, const LevelGroup& group, std::uint16_t scheme)
{
    char magic[2] = {'p', 'M'};
    std::uint16_t version = kPmgVersion;
    std::uint16_t levelCount = static_cast<std::uint16_t>(group.levels.size());
    // Only the low 16 bits of the group word fit in the header.
    std::uint16_t groupWord = static_cast<std::uint16_t>(group.groupWord & 0xFFFF);
    ResultCode code = FieldChar2(magic, s);
    if (code >= 0) code = FieldU16(&version, s);
    if (code >= 0) code = FieldU16(&scheme, s);
    if (code >= 0) code = FieldU16(&levelCount, s);
    if (code >= 0) code = FieldU16(&groupWord, s);
    return code;
}

ResultCode WriteBody(FieldStream& s, const LevelGroup& group)
{
    // The records serve both directions; writing leaves them untouched.
    LevelGroup& record = const_cast<LevelGroup&>(group);
    std::uint32_t unusedCount = 0;
    // At kPmgVersion, GroupHead neither reads nor sets the count; the header carries it instead.
    ResultCode code = GroupHead(record, s, kPmgVersion, &unusedCount);
    for (const std::unique_ptr<Level>& level : group.levels) {
        // The check sits at the top of the loop, so a failed group head or level stops before the
        // next level is written.
        if (code < 0) return code;
        code = LevelRecord(*level, s, kPmgVersion);
    }
    if (code < 0) return code;
    const int position = PositionOf(group, CurrentLevel(group));
    // A current level that PositionOf cannot place (a negative result) is stored as position 0.
    std::uint8_t current = static_cast<std::uint8_t>(position < 0 ? 0 : position);
    return FieldU8(&current, s);
}

// Runs write with a field stream into *bytes.
template <typename Write>
ResultCode WriteInto(std::string* bytes, Write write)
{
    PACKFILE* file = OpenStringForWriting(bytes);
    if (!file) return ERR_NO_MEMORY;
    FieldStream s{file, true};
    ResultCode code = write(s);
    // Memory only fails for want of memory.
    if (code >= 0 && pack_ferror(file)) code = ERR_NO_MEMORY;
    pack_fclose(file);
    return code;
}

} // namespace

ResultCode EncodeLevelGroup(const LevelGroup& group, std::uint16_t scheme, std::string* bytes)
{
    bytes->clear();
    // The current level is stored in one byte, and a reader refuses more.
    if (group.levels.size() > kMaxLevelsInGroup || group.data.size() > kMaxGroupData) return ERR_OVERFLOW;
    // This keeps an unknown scheme out of the header; the chunk is packed only for scheme 1.
    if (scheme > 1) scheme = 0;
    std::string header, body;
    ResultCode code = WriteInto(&header, [&](FieldStream& s) { return WriteHeader(s, group, scheme); });
    if (code >= 0) code = WriteInto(&body, [&](FieldStream& s) { return WriteBody(s, group); });
    if (code >= 0) code = AppendChunk(body, scheme == 1, &header);
    if (code < 0) return code;
    // The result is moved in only after every step succeeded, so *bytes stays empty after any
    // failure.
    try {
        *bytes = std::move(header);
    } catch (const std::bad_alloc&) {
        return ERR_NO_MEMORY;
    }
    return RESULT_OK;
}

ResultCode WriteLevelGroupWithScheme(const std::string& path, const LevelGroup& group, std::uint16_t scheme)
{
    std::string bytes;
    const ResultCode code = EncodeLevelGroup(group, scheme, &bytes);
    if (code < 0) return code;
    return WriteFileSafely(path, bytes);
}

ResultCode WriteLevelGroup(const std::string& path, const LevelGroup& group)
{
    return WriteLevelGroupWithScheme(path, group, settings::compressionschemetouseforsaving);
}
