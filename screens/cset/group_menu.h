// The group menu's thirteen commands, in menu order, as the panel runs them.
#pragma once

#include "ground/errors/result.h"

struct CsetScreen;

enum GroupMenuCommand {
    kNewGroupCommand,
    kLoadGroupCommand,
    kMergeGroupCommand,
    kSaveGroupCommand,
    kSaveGroupAsCommand,
    kSplitGroupCommand,
    kNewLevelCommand,
    kDeleteLevelCommand,
    kClearLevelCommand,
    kSelectLevelCommand,
    kAddBordersCommand,
    kCropLevelCommand,
    kExitCsetCommand,
};

// Runs the command; an out-of-memory failure is reported with
// ReportEditorError and the editor goes on with its group. Exit finishes the
// construction set's mode once the user agreed. Always 0.
ResultCode RunGroupMenuCommand(CsetScreen& screen, int command);
