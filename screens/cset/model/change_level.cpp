/*
 * Turns the change level into the title's marker. Commands can only raise the level, and only an
 * actual change flags the title for redrawing.
 */
#include "screens/cset/model/change_level.h"

#include "ground/text_format.h"
#include "screens/cset/model/editor_state.h"

const char* ChangeMarker(int changeLevel)
{
    switch (changeLevel) {
    case kUnchanged: return "";
    case kSlightlyChanged: return "+";
    case kChanged: return "*";
    case kDrasticallyChanged: return "*!";
    default: return "?";
    }
}

std::string EditorWindowTitle(const EditorState& state)
{
    // With no group, or a group without a name, the title shows kUntitled.
    const std::string name = state.group ? state.group->name.value_or(kUntitled) : kUntitled;
    return FormatText("Coopla constructionset - %s%s", name.c_str(), ChangeMarker(state.changeLevel));
}

void RaiseChangeLevel(EditorState& state, int atLeast)
{
    // A level already at or above atLeast stays as it is.
    if (state.changeLevel < atLeast) SetChangeLevel(state, atLeast);
}

void SetChangeLevel(EditorState& state, int level)
{
    if (state.changeLevel == level) return;
    state.changeLevel = level;
    state.refresh.title = true;
}
