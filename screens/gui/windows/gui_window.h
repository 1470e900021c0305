// Windows: a face bitmap with a list of child components on top. They serve as
// dialogs, pop-up menus, message boxes and tooltips.
#pragma once

#include "screens/gui/gui_component.h"

struct GuiComponentList;

// Window creation flags; callers combine them.
enum GuiWindowFlag : int {
    kGuiCentre = 0x10000,            // x, y are offsets from the centred position
    kGuiPressOutsideCloses = 0x20000, // a pointer press outside closes the dialog
    kGuiRememberBackground = 0x40000, // keeps what lies under it, per page
    kGuiCritical = 0x80000,          // a close request does not close the dialog
    kGuiModal = 0x100000,            // the screens below get neither input nor drawing
    kGuiMaskedFace = 0x200000,
};
// Plain boxes; boxes over a frozen screen; save errors; pop-up menus.
constexpr int kGuiBoxFlags = kGuiCentre;
constexpr int kGuiFrozenBoxFlags = kGuiCentre | kGuiRememberBackground | kGuiModal;
constexpr int kGuiCriticalBoxFlags = kGuiCentre | kGuiCritical;
constexpr int kGuiPopupFlags = kGuiPressOutsideCloses;

constexpr int kGuiPageBuffers = 3;

struct GuiWindow : GuiComponent {
    BITMAP* face = nullptr;
    BITMAP* background[kGuiPageBuffers] = {};
    Rect savedRect[kGuiPageBuffers];
    GuiComponentList* children = nullptr; // the creator's; owned by it
    // As stored: -1/0, and the others 0 or their flag's value.
    int bDlgCreatedBitmap = 0;
    int bPressingButtonOutsideClosesDialog = 0;
    int bCritical = 0;
    int bModal = 0;
    bool maskedFace = false;
};

// The base creation: centring, background buffers, the window owns children
// (which may be nullptr) from now on.
ResultCode guiCreateWindow(GuiWindow** out, GuiComponentList* children, GuiInstance* instance, int x, int y,
                           int width, int height, int flags);
// The face bitmap's size, showing it (not freed with the window).
ResultCode guiCreateWindowWithFace(GuiWindow** out, BITMAP* face, GuiComponentList* children, GuiInstance* instance,
                                   int x, int y, int flags);
// A controlsmedium face inside a raised bevel. Pop-up menus are plain windows.
ResultCode guiCreatePlainWindow(GuiWindow** out, GuiComponentList* children, GuiInstance* instance, int x, int y,
                                int width, int height, int flags);
// Word-wrapped, justified text above the buttons already in children; with a
// title, a title bar is added to children.
ResultCode guiCreateMessageWindow(GuiWindow** out, GuiComponentList* children, const char* text,
                                  GuiInstance* instance, int textColour, int textBackground, int x, int y,
                                  int marginX, int marginY, const char* title, int flags);

void guiShowWindow(GuiWindow* window);
void guiHideWindow(GuiWindow* window);
void guiMoveWindow(GuiWindow* window, int x, int y, bool relative);
void guiRedrawWindow(GuiWindow* window, std::uint32_t flags);
BITMAP* guiWindowFace(const GuiWindow* window);
Rect guiWindowRect(const GuiWindow* window);
// Runs the window as a dialog until it closes; read the result from its
// children's lastActivated.
ResultCode guiRunWindow(GuiWindow* window, void* userArgument);

// The window behind a component, or nullptr for other kinds.
GuiWindow* guiAsWindow(GuiComponent* component);

// The instance callbacks the GUI start installs: show and hide on every page
// (or once on the instance's target without a frame presenter).
void guiPagedShowWindow(GuiWindow* window);
void guiPagedHideWindow(GuiWindow* window);
