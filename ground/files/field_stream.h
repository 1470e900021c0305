// Typed fields of the level-group files. One routine per record serves both
// directions: each operation writes the value when the stream writes and
// reads into it when the stream reads.
#pragma once

#include <cstdint>
#include <string>

#include "ground/errors/result.h"

struct PACKFILE;

struct FieldStream {
    PACKFILE* file = nullptr;
    bool writing = false;
};

constexpr std::uint32_t kMaxFieldCount = 32767;

ResultCode FieldU8(std::uint8_t* value, FieldStream& stream);
ResultCode FieldS8(std::int8_t* value, FieldStream& stream);
ResultCode FieldU16(std::uint16_t* value, FieldStream& stream);
ResultCode FieldS32(std::int32_t* value, FieldStream& stream);
ResultCode FieldU32(std::uint32_t* value, FieldStream& stream);
// 0-127 in one byte, up to 32767 in two.
ResultCode FieldCount(std::uint32_t* value, FieldStream& stream);
// Length as a count, then the characters without a terminator. A read that
// fails part-way leaves the characters read so far in the text.
ResultCode FieldString(std::string* text, FieldStream& stream);
ResultCode FieldChar2(char* twoChars, FieldStream& stream);
