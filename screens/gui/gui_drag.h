// Drag and drop between components, and dragging windows by their title bars.
#pragma once

#include "ground/errors/result.h"

struct GuiComponent;
struct GuiInstance;

// When a pointer button went down this pass: component becomes the drag source.
void guiDragBegin(GuiComponent* component);
// When a pointer button came up over component while another is the drag
// source and component has a drop handler: the handler's result; else -1.
ResultCode guiDrop(GuiComponent* component);
// Before input dispatch: moves a window dragged by its title bar; Esc puts it
// back where it was and ends the drag.
void guiDragUpdate(GuiInstance* instance);
// After input dispatch: a released button ends the drag.
void guiDragEnd(GuiInstance* instance);
