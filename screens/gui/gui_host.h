// What a screen mode that shows a list of components does with it, so that
// every screen drives the toolkit the same way:
//   Enter:   (apply its colour scheme) guiHostEnter
//   Update:  guiHostInput with the pass's tick count, while on top
//   PreDraw: guiHostErase (tooltips off the picture)
//   Draw:    draw the screen, then guiHostDraw (controls, then tooltips)
//   Leave:   guiHostLeave
#pragma once

#include "ground/errors/result.h"

struct GuiComponent;
struct GuiComponentList;

// Clears the drag, shows and invalidates the list.
void guiHostEnter(GuiComponentList* list);
// Drag update, input dispatch, drag end; after an activation the input
// snapshot is read again, so nothing else in this pass sees the same press.
ResultCode guiHostInput(GuiComponentList* list, GuiComponent** activatedOut, void* userArgument, int elapsedTicks);
void guiHostErase(GuiComponentList* list);
// fullRedraw: the whole screen was redrawn, so every component is too.
void guiHostDraw(GuiComponentList* list, bool fullRedraw);
void guiHostLeave(GuiComponentList* list);
