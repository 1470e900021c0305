/*
 * Keeps undo steps in a fixed ring. `start` is the oldest step and `index` is the slot the next
 * push writes, dividing done steps from undone ones. `end` bounds the steps that can be redone.
 * Pushing writes at `index` and cuts redo off at it; when the ring is full, the oldest step is
 * dropped. Undo moves `index` back, and redo reads the step at `index` until FinishRedo moves it
 * on.
 */
#include "screens/cset/model/undo_buffer.h"

#include <limits>
#include <new>

bool UndoBytes(std::uint64_t count, std::size_t stepSize, std::size_t* bytes)
{
    // A step size of 0 is refused. Otherwise, 3 steps of 100 bytes give 300.
    if (stepSize == 0) return false;
    if (count > std::numeric_limits<std::size_t>::max() / stepSize) return false;
    *bytes = static_cast<std::size_t>(count) * stepSize;
    return true;
}

ResultCode AllocateUndoBuffer(UndoBuffer& buffer, std::uint32_t size)
{
    // Freeing first means any failure below leaves a buffer of size 0.
    FreeUndoBuffer(buffer);
    if (size == 0) return RESULT_OK;
    std::size_t bytes = 0;
    // new[] checks its own product too; the check here names the failure.
    if (!UndoBytes(size, sizeof(UndoStep), &bytes) || bytes > static_cast<std::size_t>(PTRDIFF_MAX))
        return ERR_NO_MEMORY;
    UndoStep* steps = new (std::nothrow) UndoStep[size];
    if (!steps) return ERR_NO_MEMORY;
    buffer.steps.reset(steps);
    buffer.size = size;
    EmptyUndoBuffer(buffer);
    return RESULT_OK;
}

void FreeUndoBuffer(UndoBuffer& buffer)
{
    buffer.steps.reset();
    buffer.size = 0;
    EmptyUndoBuffer(buffer);
}

void EmptyUndoBuffer(UndoBuffer& buffer)
{
    // Forgets all steps but keeps the allocated slots.
    buffer.start = buffer.index = buffer.end = 0;
    buffer.isFull = false;
    buffer.isEmpty = true;
}

void PushUndoStep(UndoBuffer& buffer, const UndoStep& step)
{
    if (buffer.size == 0) return;
    buffer.isEmpty = false;
    buffer.steps[buffer.index] = step;
    // Size 3: after A, B and C, `index` is back at 0 and equals `start`, so the ring is full.
    // Pushing D overwrites A in slot 0 and moves `start` to 1, dropping A.
    if (buffer.isFull) buffer.start = (buffer.start + 1) % buffer.size;
    buffer.index = (buffer.index + 1) % buffer.size;
    buffer.end = buffer.index;
    if (buffer.start == buffer.index) buffer.isFull = true;
}

UndoStep* StepToUndo(UndoBuffer& buffer)
{
    if (buffer.size == 0) return nullptr;
    // `start == index` means empty unless the ring is full, in which case every slot can be
    // undone.
    if (buffer.start == buffer.index && !buffer.isFull) return nullptr;
    buffer.index = buffer.index == 0 ? buffer.size - 1 : buffer.index - 1;
    buffer.isFull = false;
    return &buffer.steps[buffer.index];
}

UndoStep* StepToRedo(UndoBuffer& buffer)
{
    if (buffer.size == 0) return nullptr;
    // With `index == end`, redo is still possible when every step of a full ring was undone.
    // Example: size 3 full at 1, then three undos bring `index` back to 1 with isFull false and
    // isEmpty false.
    if (buffer.index == buffer.end && (buffer.index != buffer.start || buffer.isEmpty || buffer.isFull))
        return nullptr;
    return &buffer.steps[buffer.index];
}

void FinishRedo(UndoBuffer& buffer)
{
    if (buffer.size == 0) return;
    buffer.index = (buffer.index + 1) % buffer.size;
    // Coming back round to `start` means every slot is done again.
    if (buffer.index == buffer.start) buffer.isFull = true;
}
