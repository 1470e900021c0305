/*
 * Keeps components on a DList and walks it for every bulk operation: lookup, counting, layout,
 * showing, enabling, invalidating, input dispatch, drawing and tooltips. Members are GuiComponents
 * linked through their ListNode base, so guiComponentOf is a plain downcast, and each member's
 * owner points back at its list. guiListRemove unlinks a member and clears its owner, and
 * guiListDestroy depends on every destroy handler doing that. Tooltip passes also go down into the
 * children of windows among the members.
 */
#include "screens/gui/gui_list.h"

#include "screens/gui/gui_component.h"
#include "screens/gui/windows/gui_window.h"

// Valid only for nodes that are GuiComponents, never the list's sentinel.
GuiComponent* guiComponentOf(ListNode* node) { return static_cast<GuiComponent*>(node); }

namespace {

// A member's neighbour, or nullptr where the sentinel stands.
GuiComponent* Neighbour(const GuiComponentList* list, ListNode* node)
{
    // The sentinel is never visited, so asking for it yields nullptr. Each lookup walks the list
    // from the front.
    GuiComponent* found = nullptr;
    list->members.Visit([&](ListNode* member) {
        if (member == node) found = guiComponentOf(member);
        return found == nullptr;
    });
    return found;
}

} // namespace

namespace {
void TakeMembers(GuiComponentList* to, GuiComponentList* from)
{
    // Each re-append sets the member's owner to the new list. from keeps its instance and ends up
    // empty.
    to->owner = from->owner;
    to->instance = from->instance;
    to->lastActivated = from->lastActivated;
    while (GuiComponent* member = guiListFirst(from)) {
        guiListRemove(from, member);
        guiListAppend(to, member);
    }
    from->owner = nullptr;
    from->lastActivated = nullptr;
}
} // namespace

GuiComponentList::GuiComponentList(GuiComponentList&& other) noexcept { TakeMembers(this, &other); }

GuiComponentList& GuiComponentList::operator=(GuiComponentList&& other) noexcept
{
    if (this != &other) {
        // The old members are destroyed before the new ones arrive.
        guiListDestroy(this);
        TakeMembers(this, &other);
    }
    return *this;
}

void guiListInit(GuiComponentList* list, GuiInstance* instance)
{
    list->owner = nullptr;
    // Clears the links without destroying members, so use it only on a list that holds none.
    list->members.Clear();
    list->lastActivated = nullptr;
    list->instance = instance;
}

void guiListDestroy(GuiComponentList* list)
{
    list->lastActivated = nullptr;
    // Each destroy unlinks its own member; take them from the front.
    while (GuiComponent* first = guiListFirst(list)) guiDestroyComponent(first);
}

void guiListAppend(GuiComponentList* list, GuiComponent* component)
{
    // Only sets owner; nothing here removes the component from a list it is already in.
    list->members.Append(component);
    component->owner = list;
}

void guiListRemove(GuiComponentList* list, GuiComponent* component)
{
    // nullptr and components of another list are ignored.
    if (!component || component->owner != list) return;
    // Neighbours are relinked only when both links exist; the component's own links and owner are
    // cleared either way.
    if (component->prev && component->next) {
        component->prev->next = component->next;
        component->next->prev = component->prev;
    }
    component->prev = component->next = nullptr;
    component->owner = nullptr;
    // Keeps lastActivated from pointing at a component that is no longer in the list.
    if (list->lastActivated == component) list->lastActivated = nullptr;
}

GuiComponent* guiListFirst(const GuiComponentList* list)
{
    ListNode* first = list->members.Nth(0);
    return first ? guiComponentOf(first) : nullptr;
}

GuiComponent* guiListNth(const GuiComponentList* list, std::size_t n)
{
    ListNode* node = list->members.Nth(n);
    return node ? guiComponentOf(node) : nullptr;
}

std::size_t guiListCount(const GuiComponentList* list)
{
    // A full walk every call, so the cost grows with the list.
    std::size_t count = 0;
    guiListForEach(list, [&](GuiComponent*) {
        ++count;
        return true;
    });
    return count;
}

GuiComponent* guiListNext(const GuiComponentList* list, const GuiComponent* component)
{
    if (!component || component->owner != list) return nullptr;
    return Neighbour(list, component->next);
}

GuiComponent* guiListPrevious(const GuiComponentList* list, const GuiComponent* component)
{
    if (!component || component->owner != list) return nullptr;
    return Neighbour(list, component->prev);
}

Rect guiListBoundingBox(const GuiComponentList* list)
{
    Rect box;
    bool any = false;
    guiListForEach(list, [&](GuiComponent* member) {
        // Shortcuts are left out. The first other member seeds the box and later ones are joined
        // with RectUnion; with none, a default Rect is returned.
        if (member->kind == kGuiShortcut) return true;
        box = any ? RectUnion(box, member->rect) : member->rect;
        any = true;
        return true;
    });
    return box;
}

void guiListShift(GuiComponentList* list, int dx, int dy)
{
    guiListForEach(list, [&](GuiComponent* member) {
        // Subtracts, so dx 5 moves a member at x 12 to 7. The members' own children are not moved.
        member->rect.x -= dx;
        member->rect.y -= dy;
        return true;
    });
}

void guiListSetShown(GuiComponentList* list, bool shown)
{
    guiListForEach(list, [&](GuiComponent* member) {
        // Sets only the members' own flag; their children are untouched.
        member->shown = shown;
        return true;
    });
}

void guiListEnableAll(GuiComponentList* list)
{
    guiListForEach(list, [](GuiComponent* member) {
        guiEnable(member);
        return true;
    });
}

void guiListInvalidate(GuiComponentList* list)
{
    guiListForEach(list, [](GuiComponent* member) {
        guiInvalidate(member, 0);
        return true;
    });
}

ResultCode guiListDispatchInput(GuiComponentList* list, GuiComponent** activatedOut, void* userArgument,
                                int elapsedTicks)
{
    // Cleared first, so it stays nullptr when no member reports an activation.
    if (activatedOut) *activatedOut = nullptr;
    ResultCode result = RESULT_OK;
    guiListForEach(list, [&](GuiComponent* member) {
        // A member with no input handler leaves result unchanged. A negative result ends the walk
        // and is returned, and the members after it are skipped.
        if (member->handlers->input) result = member->handlers->input(member, activatedOut, userArgument, elapsedTicks);
        return result >= 0;
    });
    return result;
}

void guiListDraw(GuiComponentList* list)
{
    guiListForEach(list, [](GuiComponent* member) {
        guiDrawComponent(member);
        return true;
    });
}

namespace {
// Members' tooltips, and those of the controls in windows among them (a panel
// that is a window shows its buttons' tooltips too).
template <typename Step> void ForEachWithTooltip(GuiComponentList* list, Step&& step)
{
    guiListForEach(list, [&](GuiComponent* member) {
        // A window's children are visited before the window itself, to any depth, so a nested
        // control's tooltip is handled before its window's.
        if (GuiWindow* window = guiAsWindow(member); window && window->children)
            ForEachWithTooltip(window->children, step);
        step(member);
        return true;
    });
}

template <typename Step> void ForEachTooltip(GuiComponentList* list, Step&& step)
{
    ForEachWithTooltip(list, [&](GuiComponent* member) {
        // Only members that have an open tooltip window.
        if (member->tooltipWindow) step(member->tooltipWindow);
    });
}
} // namespace

void guiListRemoveTooltips(GuiComponentList* list)
{
    ForEachWithTooltip(list, [](GuiComponent* member) { guiRemoveTooltip(member); });
}

void guiListSaveTooltipBackgrounds(GuiComponentList* list)
{
    // Each pass sends one flag through the tooltip's draw handler. Saving has to come after the
    // controls are drawn and before the tooltips, as in guiHostDraw.
    ForEachTooltip(list, [](GuiWindow* tooltip) { tooltip->handlers->draw(tooltip, kGuiSaveBackground); });
}

void guiListDrawTooltips(GuiComponentList* list)
{
    ForEachTooltip(list, [](GuiWindow* tooltip) { tooltip->handlers->draw(tooltip, kGuiDraw); });
}

void guiListRestoreTooltipBackgrounds(GuiComponentList* list)
{
    ForEachTooltip(list, [](GuiWindow* tooltip) { tooltip->handlers->draw(tooltip, kGuiRestoreBackground); });
}
