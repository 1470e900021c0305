// The common head of every component, its handler table, and the behaviour the
// kinds share: pointer input (hover, press, click on release, tooltip
// countdown), the draw pass with its disabled stipple, enabling and disabling.
#pragma once

#include <cstdint>
#include <string>

#include "ground/dlist.h"
#include "ground/errors/result.h"
#include "ground/rect.h"

struct BITMAP;
struct GuiInstance;
struct GuiComponent;
struct GuiComponentList;
struct GuiWindow;

enum GuiKind { kGuiPicture = 1, kGuiButton = 2, kGuiTitleBar = 3, kGuiWindow = 4, kGuiShortcut = 5 };

// Redraw flags: also the argument of the invalidate handler. The three looks
// exclude each other.
enum GuiRedrawFlag : std::uint32_t {
    kGuiLookPressed = 0x2,
    kGuiLookHover = 0x4,
    kGuiLookNormal = 0x8,
    kGuiDraw = 0x10,
    kGuiRestoreBackground = 0x20,
    kGuiSaveBackground = 0x40,
    kGuiDisabledOn = 0x80,
    kGuiDisabledOff = 0x100,
    kGuiToggleBevel = 0x80000,
};
constexpr std::uint32_t kGuiLooks = kGuiLookPressed | kGuiLookHover | kGuiLookNormal;

// Creation flags of every component.
enum GuiCreationFlag : int {
    kGuiClosesDialog = 1, // activating it closes the dialog it is in
    kGuiMasked = 2,       // its bitmap is drawn with colour 0 left out
};

// What an activate handler is told: the pointer button (0 from a keyboard
// shortcut) and where the pointer was, relative to the component.
struct GuiClickInfo {
    int button = 0;
    int x = 0;
    int y = 0;
};

struct GuiHandlers {
    // Frees the kind record and whatever the kind owns.
    void (*destroy)(GuiComponent* component);
    // The component's action.
    ResultCode (*activate)(GuiComponent* component, void* userArgument, const GuiClickInfo& click);
    // Merges flags into the redraw flags (containers pass it on to children).
    void (*invalidate)(GuiComponent* component, std::uint32_t flags);
    // One pass of input; sets *activatedOut to a component that was activated.
    ResultCode (*input)(GuiComponent* component, GuiComponent** activatedOut, void* userArgument, int elapsedTicks);
    void (*draw)(GuiComponent* component, std::uint32_t flags);
    void (*drawChildren)(GuiComponent* component);
};

// Called when another component is dragged onto this one and released; 0
// swallows the click that the release would have been.
using GuiDropHandler = ResultCode (*)(GuiComponent* target, GuiComponent* source, const GuiClickInfo& click);

// A button's action, a shortcut's function.
using GuiClickHandler = ResultCode (*)(GuiComponent* component, void* userArgument, const GuiClickInfo& click);

// Kind records derive from the head; the list links are the ListNode's.
struct GuiComponent : ListNode {
    GuiComponentList* owner = nullptr; // none until appended
    GuiInstance* instance = nullptr;
    int kind = 0;
    void* kindRecord = nullptr; // the record that begins with this head
    const GuiHandlers* handlers = nullptr;
    bool closesDialog = false;
    Rect rect;               // relative to the owning component, or the screen
    int pointerButton = 0;   // 0 any, 1 first, 2 second, 3 third
    bool masked = false;
    bool hover = false;
    bool pressed = false;    // the operating button is held on it
    int holdCount = 0;       // keyboard shortcuts holding it down
    bool enabled = true;
    bool shown = false;
    bool disabledLook = false;
    std::uint32_t redrawFlags = 0;
    std::uint32_t previousRedrawFlags = 0; // replayed on the other page
    GuiWindow* tooltipWindow = nullptr;
    // Copied, so that what it was made from may change or go.
    std::string tooltipText;
    int tooltipCountdown = 0;
    int grabX = 0;
    int grabY = 0;
    int dragButton = 0;
    GuiDropHandler dropHandler = nullptr;

    virtual ~GuiComponent() = default;
};

// Fills a freshly made head: unlinked, enabled, not shown, no look, no redraw
// flags; flags bit 0 closes the dialog, bit 1 masks. tooltipText may be null.
ResultCode guiInitComponent(GuiComponent* component, int kind, const GuiHandlers* handlers, GuiInstance* instance,
                            const Rect& rect, int pointerButton, const char* tooltipText, GuiDropHandler dropHandler,
                            int flags);
// Removes the tooltip, unlinks the component and frees it (the destroy
// handlers end here).
void guiFreeComponent(GuiComponent* component);
// Destroys one component through its handler (nullptr: nothing).
void guiDestroyComponent(GuiComponent* component);

// Applies redraw flags: looks replace each other, 0x80/0x100 switch the
// disabled look, the rest accumulate until the next draw.
void guiSetState(GuiComponent* component, std::uint32_t flags);
void guiInvalidate(GuiComponent* component, std::uint32_t flags);
void guiEnable(GuiComponent* component);
void guiDisable(GuiComponent* component);
// Its rectangle on the screen.
Rect guiAbsoluteRect(const GuiComponent* component);
// Gives the tooltip text (copied; nullptr or "" for none).
void guiSetTooltipText(GuiComponent* component, const char* text);

// The pointer input of buttons. pictureOnly: entering, leaving and the tooltip
// countdown, never pressed or clicked.
ResultCode guiPointerInput(GuiComponent* component, GuiComponent** activatedOut, void* userArgument, int elapsedTicks,
                           bool pictureOnly = false);
// The countdown alone (pictures and components already hovered).
void guiRunTooltipCountdown(GuiComponent* component, int elapsedTicks);
// Hides and destroys the component's tooltip, if any.
void guiRemoveTooltip(GuiComponent* component);

// Draws the component as its flags ask, then its children, then the stipple.
void guiDrawComponent(GuiComponent* component);
// (column xor row) odd pixels of the rectangle in colour.
void guiStipple(BITMAP* target, const Rect& rect, int colour);

// Nested one-pixel frames inside a rectangle: top row T over the full width,
// bottom row B between the corners, left L and right R from the second row.
struct GuiBevelColours {
    int top, bottom, left, right;
};
void guiDrawBevel(BITMAP* target, const Rect& rect, int frames, const GuiBevelColours& colours);
GuiBevelColours guiRaised(const GuiInstance* instance);
GuiBevelColours guiSunken(const GuiInstance* instance);
GuiBevelColours guiFlat(const GuiInstance* instance);
