// What every square-editing command does around its change of the level:
// the undo step taken before, the last laid pipe, the change level and the
// completeness the Test button shows.
#pragma once

#include "screens/cset/model/undo_buffer.h"

struct EditorState;

// The square (x, y) and the editor marks as they are now.
UndoStep TakeUndoStep(const EditorState& state, int x, int y);
// Puts the recorded state in place and leaves the replaced one in the step.
void ExchangeUndoStep(EditorState& state, UndoStep& step);
// The selection, selected layer and last laid pipe of the step.
void RestoreEditorMarks(EditorState& state, const UndoStep& step);

// After a command changed the square of `before`: records the step, raises
// the change level to "changed" and updates the completeness.
void RecordSquareEdit(EditorState& state, const UndoStep& before);
// The last laid pipe becomes layer `layer` of (x, y) as it is now.
void SetLastLaid(EditorState& state, int x, int y, int layer);
void ClearLastLaid(EditorState& state);
// A change of completeness starts the Test button's change strip.
void UpdateCompleteness(EditorState& state);
