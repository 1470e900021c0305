// The gallery: every control kind in every look (normal, hover, pressed,
// disabled, on), a message box, a title bar and a tooltip, for the normal and
// the error instance side by side. For people checking how the toolkit looks
// (docs/gui.png) and as a debug screen (coopla --gui-gallery).
#pragma once

#include "ground/errors/result.h"

struct BITMAP;
struct GuiInstance;

// Draws the gallery onto target (640 x 480) with the two instances' colours
// and font; the instances are left as they were.
ResultCode guiDrawGallery(BITMAP* target, GuiInstance* normal, GuiInstance* error);

// The gallery as a screen of the running program: Esc or the close button
// ask whether to leave; M shows a message box.
ResultCode RunGuiGallery();

constexpr const char* kGuiGalleryArgument = "--gui-gallery";
