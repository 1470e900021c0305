#include <allegro.h>
#include <cerrno>
#include <new>

#include "ground/errors/error_registry.h"
#include "level/pmg/pmg_conversion.h"
#include "level/pmg/pmg_file.h"
#include "level/pmg/pmg_records.h"

namespace {

// A failure the library reports without an errno must still be a failure.
ResultCode FileFailure(ResultCode fallback)
{
    const ResultCode code = ErrnoToResult();
    return code < 0 ? code : fallback;
}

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
    if (header->version < kPmgVersion) return RESULT_OK;
    code = FieldU16(&header->scheme, s);
    if (code < 0) return code;
    result->compressionScheme = header->scheme;
    if (header->scheme > 1) return ERR_PMG_COMPRESSION;
    code = FieldU16(&header->levelCount, s);
    if (code < 0) return code;
    return FieldU16(&header->groupWord, s);
}

ResultCode ReadBody(FieldStream& s, const Header& header, LevelGroup& group)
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
        group.levels.push_back(std::move(level));
        code = LevelRecord(*reading, s, header.version);
        if (code < 0) return code;
    }
    if (header.version >= 1) {
        std::uint8_t current = 0;
        code = FieldU8(&current, s);
        if (code < 0) return code;
        group.current = LevelAt(group, current);
    }
    if (!group.current) group.current = FirstLevel(group);
    return RESULT_OK;
}

} // namespace

ResultCode ReadLevelGroup(const std::string& path, PmgReadResult* result)
{
    if (!result || result->group) return ERR_SANITY;
    *result = PmgReadResult{};
    errno = 0;
    PACKFILE* file = pack_fopen(path.c_str(), F_READ);
    if (!file) return FileFailure(ERR_IO);

    FieldStream s{file, false};
    Header header;
    ResultCode code = ReadHeader(s, result, &header);
    if (code < 0) {
        pack_fclose(file);
        return code;
    }
    errno = 0;
    PACKFILE* chunk = pack_fopen_chunk(file, header.scheme == 1);
    if (!chunk) {
        code = FileFailure(ERR_IO_EOF);
        pack_fclose(file);
        return code;
    }
    s.file = chunk;
    try {
        result->group.reset(new LevelGroup);
        code = ReadBody(s, header, *result->group);
    } catch (const std::bad_alloc&) {
        code = ERR_NO_MEMORY;
    }
    if (result->group && !result->group->current) result->group->current = FirstLevel(*result->group);

    // Both closes run on the error path too.
    errno = 0;
    PACKFILE* parent = pack_fclose_chunk(chunk);
    if (code >= 0 && !parent) code = FileFailure(ERR_IO);
    errno = 0;
    const int closed = pack_fclose(parent ? parent : file);
    if (code >= 0 && closed != 0) code = FileFailure(ERR_IO_EOF);
    return code;
}
