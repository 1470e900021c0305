// Undo and redo of single-square edits: a fixed ring of steps. Each step
// holds a square as it was, the corner bits its vertical neighbours share
// with it, and the editor marks of that moment; undoing and redoing exchange
// a step with the present, so one slot serves both ways.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "ground/errors/result.h"
#include "level/model/level_square.h"
#include "screens/cset/model/editor_records.h"

struct BlockUndo;

struct UndoStep {
    LevelSquare square;
    // A block command's step: the rectangle as it was, instead of one square.
    std::shared_ptr<BlockUndo> block;
    int x = 0;
    int y = 0;
    CornerFlags neighbourCorners = 0; // bits 2 and 3 from above, 0 and 1 from below
    SquareArea selection;
    int selectedLayer = 127;
    LastLaidPipe lastLaid;
    Direction dirOfPrev = NoDirection;
};

struct UndoBuffer {
    std::unique_ptr<UndoStep[]> steps;
    std::uint32_t size = 0; // 0: no undo at all
    std::uint32_t start = 0;
    std::uint32_t index = 0;
    std::uint32_t end = 0;
    bool isFull = false;
    bool isEmpty = true;
};

// The bytes `count` steps of `stepSize` take, or false when that does not fit
// a size_t (so an allocation never gets a wrapped-round size).
bool UndoBytes(std::uint64_t count, std::size_t stepSize, std::size_t* bytes);
// A buffer of `size` steps; size 0 gives a buffer that never holds a step.
// ERR_NO_MEMORY when the steps cannot be had (buffer left empty).
ResultCode AllocateUndoBuffer(UndoBuffer& buffer, std::uint32_t size);
void FreeUndoBuffer(UndoBuffer& buffer);

void PushUndoStep(UndoBuffer& buffer, const UndoStep& step);
void EmptyUndoBuffer(UndoBuffer& buffer);
// The slot the next undo takes back, or null when there is nothing to undo;
// the buffer has moved on as the undo does.
UndoStep* StepToUndo(UndoBuffer& buffer);
// Likewise for redo; the buffer moves on once the step was exchanged (call
// FinishRedo).
UndoStep* StepToRedo(UndoBuffer& buffer);
void FinishRedo(UndoBuffer& buffer);
