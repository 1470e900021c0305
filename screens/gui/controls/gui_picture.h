// A picture: a bitmap on screen, shown or owned. Hover starts its tooltip
// countdown; it is never pressed or clicked.
#pragma once

#include "screens/gui/gui_component.h"

struct GuiPicture : GuiComponent {
    BITMAP* displayed = nullptr;
    BITMAP* own = nullptr; // made and freed by the picture; displayed when set
};

// copy: an own bitmap of copyWidth x copyHeight with source's top-left corner
// blitted in (source may be nullptr); else source itself is shown, not owned.
ResultCode guiCreatePicture(GuiPicture** out, GuiInstance* instance, const Rect& rect, BITMAP* source, bool copy,
                            int copyWidth, int copyHeight, const char* tooltipText = nullptr,
                            GuiDropHandler dropHandler = nullptr, int flags = 0);
// Into the own bitmap when there is one, else shown as it is. Redraws.
void guiPictureSetBitmap(GuiPicture* picture, BITMAP* bitmap);
BITMAP* guiPictureGetBitmap(const GuiPicture* picture);
void guiPictureSetState(GuiPicture* picture, std::uint32_t flags);
