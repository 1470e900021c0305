// One undo step for a block command (delete, cut, the pastes): the squares of
// the rectangle as they were and the corner bits of the ring of squares
// around it, which the command may have changed too.
#pragma once

#include "level/model/level.h"
#include "screens/cset/model/undo_buffer.h"

struct EditorState;

struct BlockUndo {
    int x = 0, y = 0;          // the rectangle's first square
    int width = 0, height = 0;
    int ringX = 0, ringY = 0;  // the rectangle and its ring, clipped to the level
    Level ring;                // squares of that area as they were
};

// The step for a command about to change the rectangle; ERR_NO_MEMORY when
// its copy cannot be had.
ResultCode TakeBlockUndoStep(const EditorState& state, int x, int y, int width, int height, UndoStep* step);
// Undo and redo of such a step: the rectangle's squares and the ring's corner
// bits go back, and the step keeps the present in their place.
void ExchangeBlockUndoStep(EditorState& state, UndoStep& step);
