// The process-wide error registry: every module registers the codes it owns
// with their message texts, and every report looks the text up by code.
#pragma once

#include "result.h"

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
