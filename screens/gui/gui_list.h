// A list of components: circular, with a sentinel, owning its members. A
// top-level list has no owner; a button's or window's children have one.
#pragma once

#include <cstddef>

#include "ground/dlist.h"
#include "ground/errors/result.h"
#include "ground/rect.h"

struct GuiComponent;
struct GuiInstance;

struct GuiComponentList {
    GuiComponent* owner = nullptr;
    DList members;
    GuiComponent* lastActivated = nullptr; // the component most recently activated through it
    GuiInstance* instance = nullptr;

    GuiComponentList() = default;
    ~GuiComponentList() = default;
    GuiComponentList(const GuiComponentList&) = delete;
    GuiComponentList& operator=(const GuiComponentList&) = delete;
    // Moving takes the members over; moving onto a list destroys its own
    // members first. A list that a window or button owns must not move.
    GuiComponentList(GuiComponentList&& other) noexcept;
    GuiComponentList& operator=(GuiComponentList&& other) noexcept;
};

void guiListInit(GuiComponentList* list, GuiInstance* instance);
// Destroys every member, first to last; the list stays usable and empty.
void guiListDestroy(GuiComponentList* list);
void guiListAppend(GuiComponentList* list, GuiComponent* component);
// Unlinks component from its list without destroying it.
void guiListRemove(GuiComponentList* list, GuiComponent* component);
GuiComponent* guiListFirst(const GuiComponentList* list);
// The n-th member from 0, or nullptr past the end.
GuiComponent* guiListNth(const GuiComponentList* list, std::size_t n);
std::size_t guiListCount(const GuiComponentList* list);
// The member after component in list order, or nullptr at the end.
GuiComponent* guiListNext(const GuiComponentList* list, const GuiComponent* component);
GuiComponent* guiListPrevious(const GuiComponentList* list, const GuiComponent* component);

// Union of the members' rectangles, keyboard shortcuts left out; empty for a
// list without visible members.
Rect guiListBoundingBox(const GuiComponentList* list);
// Subtracts dx, dy from every member's position.
void guiListShift(GuiComponentList* list, int dx, int dy);
void guiListSetShown(GuiComponentList* list, bool shown);
void guiListEnableAll(GuiComponentList* list);
void guiListInvalidate(GuiComponentList* list);
// Every member's input in order; the first failure stops the pass.
ResultCode guiListDispatchInput(GuiComponentList* list, GuiComponent** activatedOut, void* userArgument,
                                int elapsedTicks);
void guiListDraw(GuiComponentList* list);

// Tooltips over a list: its members' and those of the controls in windows
// among them.
void guiListRemoveTooltips(GuiComponentList* list);
void guiListSaveTooltipBackgrounds(GuiComponentList* list);
void guiListDrawTooltips(GuiComponentList* list);
void guiListRestoreTooltipBackgrounds(GuiComponentList* list);

// The component a list node is.
GuiComponent* guiComponentOf(ListNode* node);

// Calls visit(component) for each member in order until it returns false.
template <typename Visit> void guiListForEach(const GuiComponentList* list, Visit&& visit)
{
    list->members.Visit([&](ListNode* node) { return visit(guiComponentOf(node)); });
}
