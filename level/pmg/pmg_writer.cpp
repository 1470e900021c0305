#include <allegro.h>
#include <cerrno>

#include "ground/errors/error_registry.h"
#include "ground/settings/settings.h"
#include "level/pmg/pmg_conversion.h"
#include "level/pmg/pmg_file.h"
#include "level/pmg/pmg_records.h"

namespace {

ResultCode FileFailure(ResultCode fallback)
{
    const ResultCode code = ErrnoToResult();
    return code < 0 ? code : fallback;
}

ResultCode WriteBody(FieldStream& s, const LevelGroup& group)
{
    // The records serve both directions; writing leaves them untouched.
    LevelGroup& record = const_cast<LevelGroup&>(group);
    std::uint32_t unusedCount = 0;
    ResultCode code = GroupHead(record, s, kPmgVersion, &unusedCount);
    for (const std::unique_ptr<Level>& level : group.levels) {
        if (code < 0) return code;
        code = LevelRecord(*level, s, kPmgVersion);
    }
    if (code < 0) return code;
    const int position = PositionOf(group, CurrentLevel(group));
    std::uint8_t current = static_cast<std::uint8_t>(position < 0 ? 0 : position);
    return FieldU8(&current, s);
}

} // namespace

ResultCode WriteLevelGroupWithScheme(const std::string& path, const LevelGroup& group, std::uint16_t scheme)
{
    // The current level is stored in one byte, and a reader refuses more.
    if (group.levels.size() > kMaxLevelsInGroup || group.data.size() > kMaxGroupData) return ERR_OVERFLOW;
    if (scheme > 1) scheme = 0;
    errno = 0;
    PACKFILE* file = pack_fopen(path.c_str(), F_WRITE);
    if (!file) return FileFailure(ERR_IO);

    FieldStream s{file, true};
    char magic[2] = {'p', 'M'};
    std::uint16_t version = kPmgVersion;
    std::uint16_t levelCount = static_cast<std::uint16_t>(group.levels.size());
    std::uint16_t groupWord = static_cast<std::uint16_t>(group.groupWord & 0xFFFF);
    ResultCode code = FieldChar2(magic, s);
    if (code >= 0) code = FieldU16(&version, s);
    if (code >= 0) code = FieldU16(&scheme, s);
    if (code >= 0) code = FieldU16(&levelCount, s);
    if (code >= 0) code = FieldU16(&groupWord, s);
    if (code < 0) {
        pack_fclose(file);
        return code;
    }
    errno = 0;
    PACKFILE* chunk = pack_fopen_chunk(file, scheme == 1);
    if (!chunk) {
        code = FileFailure(ERR_IO);
        pack_fclose(file);
        return code;
    }
    s.file = chunk;
    code = WriteBody(s, group);

    errno = 0;
    PACKFILE* parent = pack_fclose_chunk(chunk);
    if (code >= 0 && (!parent || pack_ferror(parent))) code = FileFailure(ERR_IO);
    errno = 0;
    const int closed = pack_fclose(parent ? parent : file);
    if (code >= 0 && closed != 0) code = FileFailure(ERR_IO);
    return code;
}

ResultCode WriteLevelGroup(const std::string& path, const LevelGroup& group)
{
    return WriteLevelGroupWithScheme(path, group, settings::compressionschemetouseforsaving);
}
