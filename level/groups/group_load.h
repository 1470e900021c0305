// Loading a group file for play or editing, explaining every failure and
// offering to salvage a damaged file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ground/errors/result.h"
#include "level/groups/group_prompts.h"
#include "level/model/level_group.h"
#include "level/pmg/pmg_file.h"

struct LoadedGroup {
    std::unique_ptr<LevelGroup> group; // normalised
    std::uint16_t version = 0;         // the PMG version read
};

// *loaded must be empty. Results:
//  0                     the group was read whole;
//  WARN_SALVAGED         a damaged file was salvaged (after the user agreed,
//                        or because squares held values out of range): the
//                        group is usable but may lack data;
//  RESULT_NOT_PERFORMED  failed or abandoned after a message; nothing loaded;
//  negative              the existence test failed (ERR_IO_NOT_FOUND for a
//                        missing file), without a message: ReportLoadFailure.
ResultCode LoadGroup(GroupPrompts& prompts, const std::string& path, bool merge, LoadedGroup* loaded);

// Reads and normalises a group file without questions or salvage: for the
// debug starts that name a file on the command line.
ResultCode ReadGroupQuietly(const std::string& path, PmgReadResult* read);

// The box for a negative result of LoadGroup, so that a file that vanished
// after it was chosen leads back to the choice instead of ending the program.
void ReportLoadFailure(GroupPrompts& prompts, const std::string& path, bool merge, ResultCode code);
