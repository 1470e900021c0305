// The construction set's report of a command that failed: nothing for 0,
// the advice to save and restart when memory ran out, else the error's text.
#pragma once

#include <optional>
#include <string>

#include "ground/errors/result.h"

// The text of the box, or nothing for code 0.
std::optional<std::string> EditorErrorText(ResultCode code);
void ReportEditorError(ResultCode code);
