/*
 * Each record routine serves both directions by passing each field's address to a FieldStream
 * call, so the field order is defined once. Version checks decide which fields an older file holds
 * and fill the others with defaults. The writer passes kPmgVersion, so every branch that reads a
 * field is taken. LevelRecord runs the texts, Parameters, Size, Placement and Squares in file
 * order, and GroupHead covers the group's fields that come before the levels.
 */
#include "level/pmg/pmg_records.h"

#include "level/pmg/pmg_conversion.h"

namespace {


ResultCode Text(std::optional<std::string>& text, FieldStream& s)
{
    // When writing, a missing text goes out as empty; when reading, the value starts empty before
    // the field is read into it.
    std::string value = s.writing ? text.value_or("") : std::string();
    const ResultCode code = FieldString(&value, s);
    // A text cut short is kept as far as it was read.
    if (!s.writing) text = std::move(value);
    return code;
}

ResultCode Parameter(Level& level, LevelParameter p, FieldStream& s)
{
    return FieldU16(&level.parameters[static_cast<std::size_t>(p)], s);
}

void SetParameter(Level& level, LevelParameter p, std::uint16_t value)
{
    level.parameters[static_cast<std::size_t>(p)] = value;
}

// Returns from the enclosing routine with the first negative code. The do-while makes it one
// statement, so it works as the body of an unbraced if or else.
#define PMG_TRY(expression)                                                                                          \
    do {                                                                                                             \
        const ResultCode pmgCode = (expression);                                                                     \
        if (pmgCode < 0) return pmgCode;                                                                             \
    } while (0)

ResultCode Parameters(Level& level, FieldStream& s, std::uint16_t version)
{
    // Version 0 stores no parameters, so every one takes its default from LimitsOf.
    if (version == 0) {
        for (int p = 0; p < kLevelParameterCount; ++p)
            SetParameter(level, static_cast<LevelParameter>(p), LimitsOf(static_cast<LevelParameter>(p)).defaultValue);
    } else {
        PMG_TRY(Parameter(level, ChickensAtStart, s));
        PMG_TRY(Parameter(level, TargetChickens, s));
        if (version >= 5) PMG_TRY(Parameter(level, ChickenReleaseDelay, s));
        else SetParameter(level, ChickenReleaseDelay, LimitsOf(ChickenReleaseDelay).defaultValue);
        PMG_TRY(Parameter(level, DuckConstipation, s));
        PMG_TRY(Parameter(level, TimeLimit, s));
        // Parameters from LevelSpeed to the end of the enum are read only from version 6 on, in
        // enum order, so the enum order is the file order.
        for (int p = LevelSpeed; p < kLevelParameterCount; ++p) {
            if (version >= 6) PMG_TRY(Parameter(level, static_cast<LevelParameter>(p), s));
            else SetParameter(level, static_cast<LevelParameter>(p), LimitsOf(static_cast<LevelParameter>(p)).defaultValue);
        }
    }
    if (version >= 7) {
        PMG_TRY(FieldU8(&level.tune, s));
        for (std::int32_t& keys : level.keys) PMG_TRY(FieldS32(&keys, s));
        PMG_TRY(FieldU32(&level.spritePoolSize, s));
    } else {
        level.tune = 0;
        level.keys = {0, 0, 0, 0};
        level.spritePoolSize = version == 6 ? 2048 : 1024;
    }
    return RESULT_OK;
}

ResultCode Placement(Level& level, FieldStream& s, std::uint16_t version)
{
    if (version >= 7) {
        PMG_TRY(FieldS32(&level.startViewX, s));
        PMG_TRY(FieldS32(&level.startViewY, s));
        PMG_TRY(FieldS8(&level.initialBoardOffset, s));
        PMG_TRY(FieldS8(&level.newBoardOffset, s));
        return FieldU8(&level.reserved, s);
    }
    level.startViewX = 0;
    level.startViewY = 0;
    level.initialBoardOffset = 9;
    level.newBoardOffset = 5;
    level.reserved = 0;
    return RESULT_OK;
}

ResultCode Size(Level& level, FieldStream& s)
{
    // A level is written only when its grid matches width times height, so the squares written
    // later agree with the size written here.
    if (s.writing && (!level.HasGrid() || level.grid.size() != static_cast<std::size_t>(level.width) * level.height))
        return ERR_SANITY;
    PMG_TRY(FieldU32(&level.width, s));
    return FieldU32(&level.height, s);
}

// Sizes beyond the editor's limit cannot come from a sound file; refusing
// them keeps a damaged file from asking for gigabytes.
ResultCode MakeGridForReading(Level& level)
{
    if (level.width == 0 || level.height == 0) return ERR_SANITY;
    if (level.width > kMaxLevelSide || level.height > kMaxLevelSide) return ERR_PMG_CORRUPT;
    return CreateGrid(level, level.width, level.height);
}

ResultCode WriteSquare(const LevelSquare& square, FieldStream& s)
{
    for (const TileLayer& layer : square.layers) {
        std::uint8_t tile = static_cast<std::uint8_t>(layer.tile);
        std::uint8_t type = static_cast<std::uint8_t>(layer.type);
        PMG_TRY(FieldU8(&tile, s));
        PMG_TRY(FieldU8(&type, s));
    }
    // Only the four corner bits are written, and tile, type and obstacle are cut to their low
    // byte, which is the field width in the file.
    std::uint8_t corners = static_cast<std::uint8_t>(square.corners & kCornerBits);
    std::uint8_t obstacle = static_cast<std::uint8_t>(square.obstacle);
    PMG_TRY(FieldU8(&corners, s));
    return FieldU8(&obstacle, s);
}

// Values the game would use as indexes must be in range, whatever the file
// says. A value out of range becomes the empty tile, type 0 or no obstacle and
// reading goes on, so one damaged byte does not cost the rest of the group.
// Values in range are never touched. Returns whether anything was changed.
bool MendSquare(LevelSquare& square)
{
    bool mended = false;
    for (TileLayer& layer : square.layers) {
        // An unplaceable tile clears its type as well, so the type check is skipped for that
        // layer.
        if (!IsPlaceableTile(layer.tile)) {
            layer.tile = kEmptyTile;
            layer.type = 0;
            mended = true;
        } else if (layer.type > 3) {
            layer.type = 0;
            mended = true;
        }
    }
    if (square.obstacle > kLastObstacle) {
        square.obstacle = 0;
        mended = true;
    }
    return mended;
}

ResultCode ReadSquare(LevelSquare& square, FieldStream& s, std::uint16_t version, std::uint32_t* squaresMended)
{
    // The square is decoded into a local copy and assigned only after every byte was read, so a
    // short read leaves the grid square unchanged.
    LevelSquare read;
    for (TileLayer& layer : read.layers) {
        std::uint8_t tile = 0;
        std::uint8_t type = 0;
        PMG_TRY(FieldU8(&tile, s));
        // Before version 3 there is no type byte, so every layer keeps type 0.
        if (version >= 3) PMG_TRY(FieldU8(&type, s));
        std::uint32_t t = tile;
        // A raw tile byte of 0 gets type 0, whatever type byte follows it.
        std::uint32_t y = tile == 0 ? 0 : type;
        ConvertOldTile(version, &t, &y);
        layer.tile = static_cast<TileIndex>(t);
        layer.type = y;
    }
    if (version >= 1) {
        std::uint8_t corners = 0;
        PMG_TRY(FieldU8(&corners, s));
        read.corners = corners & kCornerBits;
    }
    if (version >= 2) {
        std::uint8_t obstacle = 0;
        PMG_TRY(FieldU8(&obstacle, s));
        // Obstacle conversion needs the topmost layer's tile after conversion, which is why the
        // layers are read first; an empty square passes kEmptyTile.
        const int top = TopmostLayer(read);
        const TileIndex topTile = top == kNoLayer ? kEmptyTile : read.layers[static_cast<std::size_t>(top)].tile;
        read.obstacle = ConvertOldObstacle(version, obstacle, topTile);
    }
    if (MendSquare(read) && squaresMended) ++*squaresMended;
    square = read;
    return RESULT_OK;
}

ResultCode Squares(Level& level, FieldStream& s, std::uint16_t version, std::uint32_t* squaresMended)
{
    // Reading makes the grid from the width and height that Size has just read; writing uses the
    // grid as it stands.
    if (!s.writing) PMG_TRY(MakeGridForReading(level));
    for (LevelSquare& square : level.grid)
        PMG_TRY(s.writing ? WriteSquare(square, s) : ReadSquare(square, s, version, squaresMended));
    return RESULT_OK;
}

} // namespace

ResultCode LevelRecord(Level& level, FieldStream& s, std::uint16_t version, std::uint32_t* squaresMended)
{
    // Fields are handled in file order. Version 0 lacks the author and files before version 7 lack
    // the finished message, so those are set to empty.
    PMG_TRY(Text(level.name, s));
    if (version >= 1) PMG_TRY(Text(level.author, s));
    else level.author = "";
    PMG_TRY(Text(level.password, s));
    PMG_TRY(Text(level.text, s));
    if (version >= 7) PMG_TRY(Text(level.finishedMessage, s));
    else level.finishedMessage = "";
    PMG_TRY(Parameters(level, s, version));
    PMG_TRY(Size(level, s));
    PMG_TRY(Placement(level, s, version));
    return Squares(level, s, version, squaresMended);
}

ResultCode GroupHead(LevelGroup& group, FieldStream& s, std::uint16_t version, std::uint32_t* levelCount)
{
    if (version >= 1) {
        PMG_TRY(Text(group.name, s));
        PMG_TRY(Text(group.author, s));
    } else {
        group.name = kUntitled;
        group.author = "";
    }
    PMG_TRY(Text(group.text, s));
    PMG_TRY(Text(group.password, s));
    if (version >= 7) {
        PMG_TRY(Text(group.finishedMessage, s));
        // The group data is a count followed by that many bytes; reading reserves the stated
        // length before the loop.
        std::uint32_t length = s.writing ? static_cast<std::uint32_t>(group.data.size()) : 0;
        PMG_TRY(FieldCount(&length, s));
        if (!s.writing) {
            group.dataLength = length;
            group.data.clear();
            group.data.reserve(length);
        }
        for (std::uint32_t i = 0; i < length; ++i) {
            std::uint8_t byte = s.writing ? group.data[i] : 0;
            PMG_TRY(FieldU8(&byte, s));
            if (!s.writing) group.data.push_back(byte);
        }
        return RESULT_OK;
    }
    group.finishedMessage = kDefaultGroupFinishedMessage;
    group.dataLength = 0;
    group.data.clear();
    if (version >= 3) {
        std::uint32_t word = 0;
        PMG_TRY(FieldU32(&word, s));
        group.groupWord = word;
    } else {
        // Files before version 3 store no group word, so they get 1.
        group.groupWord = 1;
    }
    std::uint32_t count = 0;
    PMG_TRY(FieldU32(&count, s));
    *levelCount = count & 0xFFFF;
    return RESULT_OK;
}
