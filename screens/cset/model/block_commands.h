// The block menu's commands on the selected area and the clipboard. Without
// a selection (or a block, for paste, turn and flip) each does nothing and
// says nothing. A refusal is told through the prompts and changes nothing.
// Delete, cut and the pastes are one undo step each, the rectangle as it was.
// Each returns 0, or a negative code (out of memory) for ReportEditorError.
#pragma once

#include "ground/errors/result.h"
#include "level/groups/group_prompts.h"
#include "screens/cset/model/square_block.h"

struct EditorState;

ResultCode DeleteBlockCommand(EditorState& state);
ResultCode CutBlockCommand(EditorState& state);
ResultCode CopyBlockCommand(EditorState& state);
ResultCode PasteBlockCommand(EditorState& state, GroupPrompts& prompts, bool transparent);
ResultCode TurnBlockCommand(EditorState& state, GroupPrompts& prompts, BlockTurn turn);

// The refusals, as the boxes show them.
extern const GroupMessage kBlockOutOfRange;
extern const GroupMessage kBlockCannotOverwrite;
extern const GroupMessage kBlockCannotMerge;
const GroupMessage& BlockCannotTurnMessage(BlockTurn turn);
