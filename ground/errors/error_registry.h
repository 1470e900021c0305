// The process-wide error registry: every module registers the codes it owns
// with their message texts, and every report looks the text up by code.
#pragma once

#include "ground/errors/result.h"

void InitErrorRegistry();
ResultCode RegisterError(ResultCode code, const char* message);
// The registered text, or an "Unknown error" text in a static buffer that the
// next lookup of an unregistered code overwrites.
const char* ErrorText(ResultCode code);
void FreeErrorRegistry();

// Maps the current errno to a file error code (0 stays success).
ResultCode ErrnoToResult();
ResultCode ErrnoValueToResult(int errnoValue);

// Registrations made by the start-up links that own them.
ResultCode RegisterInputErrors();
ResultCode RegisterIoErrors();
ResultCode RegisterGuiErrors();

// Texts of the construction set's report of a failed editing command.
constexpr const char* kEditorErrorTitleButton = "Oh dear";
constexpr const char* kEditorNoMemoryText =
    "The level-editor was not able to perform this task because the memory required for it could not be "
    "allocated.\nIt is recommended that you save the group you are working on, exit Coopla, close all other open "
    "applications and then re-start Coopla.\nIf that fails, re-boot your machine between exiting Coopla and "
    "re-starting. Is that still fails, then consider getting a memory-upgrade for your computer.";
constexpr const char* kEditorErrorFormat = "The The following error occured:\n%s";
