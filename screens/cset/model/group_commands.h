// The group menu's commands on the group as a whole: new, load, merge, save,
// save as, split and exit, with the question to save unsaved changes first.
// Each returns 0 or a negative code (out of memory) for ReportEditorError;
// refusals and questions go through the prompts and leave the group as it was.
#pragma once

#include "ground/errors/result.h"
#include "screens/cset/model/editor_prompts.h"

struct EditorState;

// Whether the group has changes worth asking about (choosing another level
// alone is not, while donotprompttosaveunsavedwhengroupchangedslightly is on).
bool GroupHasUnsavedChanges(const EditorState& state);

enum class SaveReason { Exit = 1, Load = 2, NewGroup = 3 };
// True to go on (saved, nothing to save, or the user chose not to save);
// false to abandon. A save that was cancelled or failed is never taken for done.
bool AskToSaveChanges(EditorState& state, EditorPrompts& prompts, SaveReason reason);

// 0 only when the group was written; RESULT_NOT_PERFORMED when cancelled,
// refused or failed (after its message); negative for an error.
ResultCode SaveGroupCommand(EditorState& state, EditorPrompts& prompts, bool saveAs);

ResultCode NewGroupCommand(EditorState& state, EditorPrompts& prompts);
ResultCode LoadGroupCommand(EditorState& state, EditorPrompts& prompts, bool merge);
ResultCode SplitGroupCommand(EditorState& state, EditorPrompts& prompts);
// Before a test play: with savegroupbeforetest on and unsaved changes, the
// group is saved first; false (no test) when that save was cancelled or failed.
bool SaveBeforeTest(EditorState& state, EditorPrompts& prompts);
// True when the construction set should finish.
bool ExitCommand(EditorState& state, EditorPrompts& prompts);

// Whether two paths name the same file: the same name ignoring case, or the
// same file once both are made canonical.
bool SameGroupFile(const std::string& a, const std::string& b);
