/*
 * Keeps the running screen modes as a doubly linked stack with gTop on top. RunScreenMode pushes a
 * node, calls Enter, runs the main loop until the node is finished, then calls Leave and pops it.
 * The Call helpers treat a missing handler as success, and the Below helpers forward to the mode
 * underneath so overlays keep it running. The dirty flags and ComputeRedraw decide each frame
 * whether a mode redraws; with two pages a dirty mark carries over one extra frame.
 */
#include "platform/loop/screen_mode.h"

#include <new>

#include "platform/display/frame_presenter.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/process_hooks.h"

namespace {

ScreenModeNode* gTop = nullptr;

void Pop(ScreenModeNode* node)
{
    // Pop is meant for the top node: gTop becomes whatever lies below node.
    gTop = node->below;
    if (gTop) gTop->above = nullptr;
    delete node;
}

} // namespace

ResultCode RunScreenMode(const ScreenMode* mode, void* argument)
{
    if (!mode) return ERR_SANITY;
    // A failed allocation yields nullptr instead of throwing, which becomes ERR_NO_MEMORY.
    ScreenModeNode* node = new (std::nothrow) ScreenModeNode{};
    if (!node) return ERR_NO_MEMORY;
    node->mode = mode;
    node->argument = argument;
    node->below = gTop;
    if (gTop) gTop->above = node;
    gTop = node;

    ResultCode result = CallEnter(node);
    // A failed Enter, or a failed loop, pops the node without calling Leave; Leave runs only after
    // a clean finish.
    if (result < 0) {
        Pop(node);
        return result;
    }
    result = RunLoop(node);
    if (result < 0) {
        Pop(node);
        return result;
    }
    CallLeave(node);
    Pop(node);
    return RESULT_OK;
}

ScreenModeNode* TopScreenMode() { return gTop; }

void LeaveNothing(ScreenModeNode*) {}
ResultCode TickNothing(ScreenModeNode*) { return RESULT_OK; }

ResultCode TickBelow(ScreenModeNode* node)
{
    // Once the overlay is finished, it stops ticking the mode below.
    if (node->finished || !node->below) return RESULT_OK;
    const ResultCode result = CallTick(node->below);
    return result < 0 ? result : RESULT_OK;
}

ResultCode PreDrawBelow(ScreenModeNode* node)
{
    if (!node->below) return RESULT_OK;
    const ResultCode result = CallPreDraw(node->below);
    return result < 0 ? result : RESULT_OK;
}

ResultCode CallEnter(ScreenModeNode* node) { return node->mode->Enter ? node->mode->Enter(node) : RESULT_OK; }
void CallLeave(ScreenModeNode* node)
{
    if (node->mode->Leave) node->mode->Leave(node);
}
ResultCode CallTick(ScreenModeNode* node) { return node->mode->Tick ? node->mode->Tick(node) : RESULT_OK; }
ResultCode CallUpdate(ScreenModeNode* node, int ticks)
{
    return node->mode->Update ? node->mode->Update(node, ticks) : RESULT_OK;
}
ResultCode CallPreDraw(ScreenModeNode* node) { return node->mode->PreDraw ? node->mode->PreDraw(node) : RESULT_OK; }
ResultCode CallDraw(ScreenModeNode* node) { return node->mode->Draw ? node->mode->Draw(node) : RESULT_OK; }

void MarkDirty(ScreenModeNode* node) { node->dirty = -1; }

void MarkBelowDirty(ScreenModeNode* node)
{
    for (ScreenModeNode* n = node->below; n; n = n->below) n->dirty = -1;
}

void MarkAboveDirty(ScreenModeNode* node)
{
    for (ScreenModeNode* n = node->above; n; n = n->above) n->dirty = -1;
}

void ComputeRedraw(ScreenModeNode* node)
{
    if (PageCount() == 2) {
        // With two pages, both must be redrawn. Trace: dirty -1 with carry 0 redraws fresh and
        // sets carry to -1. The next frame (dirty 0, carry -1) redraws the other page, not fresh,
        // and clears carry. The frame after that redraws nothing.
        if (node->dirty || node->dirtyCarry) {
            node->redrawNow = -1;
            node->redrawFresh = node->dirty;
            node->dirtyCarry = node->dirty;
            node->dirty = 0;
            return;
        }
    } else if (node->dirty) {
        // With one page, a dirty node redraws once, always fresh.
        node->redrawNow = -1;
        node->redrawFresh = -1;
        node->dirty = 0;
        return;
    }
    node->redrawNow = 0;
    node->redrawFresh = 0;
}

bool RedrawNow(const ScreenModeNode* node) { return node->redrawNow != 0; }
bool RedrawFresh(const ScreenModeNode* node) { return node->redrawFresh != 0; }

bool IsOverlayMode(const ScreenModeNode* node) { return node && (node->mode->traits & kOverlayMode); }

void ResetPendingTicks() { PendingTicks.store(0); }
