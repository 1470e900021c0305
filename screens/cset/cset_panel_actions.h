// What the panel's controls, its menus and its keys do: each turns its
// click into calls of the editor's model or of the screen.
#pragma once

#include "screens/gui/gui.h"

// The controls, by PanelControl.
ResultCode OnInformation(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnGroupMenu(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnObjectGroup(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnLayer(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnEraser(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnRandomTile(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnRandomPosition(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnTileTypes(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnTest(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnObstacleCorners(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnBlockMenu(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnUndo(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnRedo(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnSwitchOrTurn(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnFloodFill(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnTurnLeft(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnTurnRight(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnFlipVertically(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnFlipHorizontally(GuiComponent* c, void* user, const GuiClickInfo& click);
// A layer button dropped on another.
ResultCode OnLayerDrop(GuiComponent* target, GuiComponent* source, const GuiClickInfo& click);

// Menu items: the group's message is the item's number; the group comes
// from the menu the item is in.
ResultCode OnObjectItem(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnTileTypeItem(GuiComponent* c, void* user, const GuiClickInfo& click);
// The group menu's and the block menu's commands: their message is their
// place in the menu.
ResultCode OnGroupCommand(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnBlockCommand(GuiComponent* c, void* user, const GuiClickInfo& click);

// Keys that call a function of their own.
ResultCode OnCycleCurrentTypeKey(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnCycleLayerTypeKey(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnSaveLevelImageKey(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnRandomPositionHeldKey(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnKeypadKey(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnViewKey(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnSelectAllKey(GuiComponent* c, void* user, const GuiClickInfo& click);
ResultCode OnEscapeKey(GuiComponent* c, void* user, const GuiClickInfo& click);
