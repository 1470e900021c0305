/*
 * Decodes a PMG file held in memory. The uncompressed header is read straight from the bytes, and
 * the body is then read from a chunk opened on the same stream right after it. The group is
 * allocated before the body is read and is kept on failure, so the caller receives whatever levels
 * were reached. ReadLevelGroup only loads the whole file and hands its bytes here.
 */
#include <allegro.h>
#include <new>

#include "ground/files/memory_packfile.h"
#include "ground/files/packfile_chunk.h"
#include "ground/files/whole_file.h"
#include "level/pmg/pmg_bytes.h"
#include "level/pmg/pmg_conversion.h"
#include "level/pmg/pmg_file.h"
#include "level/pmg/pmg_records.h"

namespace {

struct Header {
    std::uint16_t version = 0;
    std::uint16_t scheme = 0;
    std::uint16_t levelCount = 0;
    std::uint16_t groupWord = 0;
};

ResultCode ReadHeader(FieldStream& s, PmgReadResult* result, Header* header)
{
    char magic[2] = {0, 0};
    ResultCode code = FieldChar2(magic, s);
    if (code < 0) return code;
    if (magic[0] != 'p' || magic[1] != 'M') return ERR_PMG_INVALID;
    code = FieldU16(&header->version, s);
    if (code < 0) return code;
    result->version = header->version;
    if (header->version > kPmgVersion) return ERR_PMG_FUTURE_VERSION;
    // Headers older than the current version end here; their group word and level count come
    // later, from GroupHead.
    if (header->version < kPmgVersion) return RESULT_OK;
    code = FieldU16(&header->scheme, s);
    if (code < 0) return code;
    result->compressionScheme = header->scheme;
    if (header->scheme > 1) return ERR_PMG_COMPRESSION;
    code = FieldU16(&header->levelCount, s);
    if (code < 0) return code;
    return FieldU16(&header->groupWord, s);
}

ResultCode ReadBody(FieldStream& s, const Header& header, LevelGroup& group, std::uint32_t* squaresMended)
{
    std::uint32_t levelCount = header.levelCount;
    if (header.version >= kPmgVersion) group.groupWord = header.groupWord;
    ResultCode code = GroupHead(group, s, header.version, &levelCount);
    if (code < 0) return code;
    // No sound group holds more; a count beyond that is damage, not levels.
    if (levelCount > kMaxLevelsInGroup) return ERR_PMG_CORRUPT;
    for (std::uint32_t i = 0; i < levelCount; ++i) {
        std::unique_ptr<Level> level(new Level);
        Level* reading = level.get();
        // Ownership moves to the group before the read. Reading goes on through the raw pointer,
        // which stays valid because the vector holds the unique_ptr, not the Level itself.
        group.levels.push_back(std::move(level));
        code = LevelRecord(*reading, s, header.version, squaresMended);
        if (code < 0) return code;
    }
    if (header.version >= 1) {
        std::uint8_t current = 0;
        code = FieldU8(&current, s);
        if (code < 0) return code;
        group.current = LevelAt(group, current);
    }
    // Version 0 stores no current position; any path that left current null ends on the first
    // level.
    if (!group.current) group.current = FirstLevel(group);
    return RESULT_OK;
}

} // namespace

ResultCode ReadLevelGroupBytes(const void* data, std::size_t size, PmgReadResult* result)
{
    // A result that already owns a group is refused rather than overwritten.
    if (!result || result->group) return ERR_SANITY;
    *result = PmgReadResult{};
    PACKFILE* file = OpenBytesForReading(data, size);
    if (!file) return ERR_NO_MEMORY;

    FieldStream s{file, false};
    Header header;
    ResultCode code = ReadHeader(s, result, &header);
    PACKFILE* chunk = nullptr;
    if (code >= 0) code = OpenChunkForReading(file, &chunk);
    if (code < 0) {
        pack_fclose(file);
        return code;
    }
    s.file = chunk;
    try {
        result->group.reset(new LevelGroup);
        code = ReadBody(s, header, *result->group, &result->squaresMended);
    } catch (const std::bad_alloc&) {
        code = ERR_NO_MEMORY;
    }
    // This is repeated after ReadBody because a failure or a bad_alloc can return before ReadBody
    // sets current, so a partial group gets the same fallback.
    if (result->group && !result->group->current) result->group->current = FirstLevel(*result->group);
    pack_fclose(chunk);
    pack_fclose(file);
    // Only a read that reached the end gives the warning; a hard error takes priority over mended
    // squares.
    if (code >= 0 && result->squaresMended > 0) code = WARN_SALVAGED;
    return code;
}

ResultCode ReadLevelGroup(const std::string& path, PmgReadResult* result)
{
    if (!result || result->group) return ERR_SANITY;
    *result = PmgReadResult{};
    std::string bytes;
    const ResultCode code = ReadWholeFile(path, kMaxPmgFileSize, &bytes);
    if (code < 0) return code;
    return ReadLevelGroupBytes(bytes.data(), bytes.size(), result);
}
