// The construction set's lines of the debug overlay (Tab held), after the
// display lines: the pointer's square, the current object, the view, the
// selection, the carried picture, the last laid pipe, the undo ring, the
// level and group, the change marker and the function keys.
#pragma once

#include <string>
#include <vector>

struct EditorState;

struct CsetDebugInputs {
    int mouseCol = 0, mouseRow = 0;
    int viewX = 0, viewY = 0;
    int carriedX = 0, carriedY = 0;
    bool f1 = false, f2 = false, f3 = false;
    int keyShifts = 0;
};

std::vector<std::string> CsetDebugLines(const EditorState& state, const CsetDebugInputs& inputs);
