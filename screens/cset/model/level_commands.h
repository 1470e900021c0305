// The group menu's commands on the levels of the group: new, delete, clear
// and select level, add borders and crop. Each returns 0 or a negative code
// (out of memory) for ReportEditorError; a failure leaves the group whole.
#pragma once

#include "ground/errors/result.h"
#include "screens/cset/model/editor_prompts.h"

struct EditorState;

ResultCode NewLevelCommand(EditorState& state, EditorPrompts& prompts);
ResultCode DeleteLevelCommand(EditorState& state, EditorPrompts& prompts);
ResultCode ClearLevelCommand(EditorState& state, EditorPrompts& prompts);
ResultCode SelectLevelCommand(EditorState& state, EditorPrompts& prompts);
ResultCode AddBordersCommand(EditorState& state, EditorPrompts& prompts);
ResultCode CropCommand(EditorState& state, EditorPrompts& prompts);

constexpr int kMinCropSide = 3;
