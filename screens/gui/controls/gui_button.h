// Buttons: push buttons, toggle buttons and radio groups, with an image, a
// three-look strip (normal, hover, pressed from top to bottom) or a text face.
//
// Radio groups: consecutive buttons of one list with toggleMode -1, the same
// click handler and messages 0, 1, 2... in list order. Clicking one turns it on
// and the others off, then calls the handler once with the clicked button.
#pragma once

#include <cstdint>

#include "screens/gui/controls/gui_picture.h"
#include "screens/gui/gui_list.h"

// toggleMode: plain push button, or a toggle with an on/off bevel.
constexpr int kGuiPushButton = 0;
constexpr int kGuiToggleButton = -1;

// State changes beyond the redraw flags.
enum GuiButtonChange : std::uint32_t {
    kGuiSetOn = 0x10000,
    kGuiSetOff = 0x20000,
    kGuiToggle = 0x40000,
};

struct GuiButton : GuiComponent {
    int toggleMode = kGuiPushButton;
    GuiClickHandler clickHandler = nullptr;
    // What the owner reads back: a dialog result, an index in a radio group,
    // or the window that guiOpenWindowClick runs.
    std::intptr_t message = 0;
    GuiPicture* picture = nullptr;   // the face, in children
    GuiComponentList children;       // owned: holds the face
    BITMAP* normalImage = nullptr;   // three looks cut from a strip, or none
    BITMAP* hoverImage = nullptr;
    BITMAP* pressedImage = nullptr;
    bool on = false;
};

// The face shows image (copied or not), 2 pixels in from each edge (4 for a
// toggle).
ResultCode guiCreateImageButton(GuiButton** out, GuiInstance* instance, const Rect& rect, int pointerButton,
                                int toggleMode, GuiClickHandler clickHandler, std::intptr_t message, BITMAP* image,
                                bool copy, int copyWidth, int copyHeight, const char* tooltipText = nullptr,
                                GuiDropHandler dropHandler = nullptr, int flags = 0);
// Sized to a third of the strip plus 4 (8 for a toggle); the strip stays the
// caller's and must outlive the button.
ResultCode guiCreateStripButtonAt(GuiButton** out, GuiInstance* instance, int x, int y, int pointerButton,
                                  int toggleMode, GuiClickHandler clickHandler, std::intptr_t message, BITMAP* strip,
                                  const char* tooltipText = nullptr, GuiDropHandler dropHandler = nullptr,
                                  int flags = 0);
// A face of the text with padding inside a raised bevel; textBackground -1 is
// transparent.
ResultCode guiCreateTextButton(GuiButton** out, GuiInstance* instance, int pointerButton, int toggleMode,
                               GuiClickHandler clickHandler, std::intptr_t message, const char* text, int textColour,
                               int textBackground, int x, int y, int padX, int padY,
                               const char* tooltipText = nullptr, GuiDropHandler dropHandler = nullptr,
                               int flags = 0);

void guiButtonSetImage(GuiButton* button, BITMAP* bitmap);
BITMAP* guiButtonGetImage(const GuiButton* button);
// 2 while the pointer is over it, plus 0x10 for a toggle that is on.
int guiButtonState(const GuiButton* button);
bool guiButtonIsOn(const GuiButton* button);
void guiButtonSetOn(GuiButton* button, bool on);
// Looks, on/off changes (toggles only: else "Bad button-message") and redraws.
ResultCode guiButtonChangeState(GuiButton* button, std::uint32_t flags);
// Asks for the look that matches the state.
void guiButtonRefresh(GuiButton* button, std::uint32_t flags);

// Click handlers: one that only succeeds (buttons that just close their
// dialog), one that runs the window in the button's message as a dialog.
ResultCode guiDoNothingClick(GuiComponent* component, void* userArgument, const GuiClickInfo& click);
ResultCode guiOpenWindowClick(GuiComponent* component, void* userArgument, const GuiClickInfo& click);

// The button behind a component, or nullptr for other kinds.
GuiButton* guiAsButton(GuiComponent* component);
