// PMG level-group files as bytes in memory: the file functions of pmg_file.h
// read a whole file and write a whole file through these, and tests and
// fuzzers use them without files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "ground/errors/result.h"
#include "level/pmg/pmg_file.h"

// A group file larger than this is refused unread: 255 levels of the largest
// size with every text at its longest stay well below it.
constexpr std::size_t kMaxPmgFileSize = std::size_t{64} << 20;

// The same as ReadLevelGroup, from size bytes at data.
ResultCode ReadLevelGroupBytes(const void* data, std::size_t size, PmgReadResult* result);

// The file WriteLevelGroupWithScheme writes, into *bytes. Fails without a
// byte when the group cannot be written (too many levels, a text or the
// group data too long).
ResultCode EncodeLevelGroup(const LevelGroup& group, std::uint16_t scheme, std::string* bytes);
