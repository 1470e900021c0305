// How much the group changed since it was last saved or loaded, as the
// window title and the panel's change marker show it.
#pragma once

#include <string>

struct EditorState;

// "" unchanged, "+" slightly, "*" changed, "*!" drastically, "?" otherwise.
const char* ChangeMarker(int changeLevel);
// "Coopla constructionset - <group name><marker>"
std::string EditorWindowTitle(const EditorState& state);

// Commands only raise the change level; saving and loading set it.
void RaiseChangeLevel(EditorState& state, int atLeast);
void SetChangeLevel(EditorState& state, int level);
