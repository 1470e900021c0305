// The debug overlay that the mode on top draws while Tab is held: how the
// display works and what the pointer does.
#pragma once

struct ScreenModeNode;

void DrawDisplayInfo();
void DrawPointerInfo();

// Draws the display lines from (32, y), and the pointer lines after them when
// asked, if node is on top and Tab is held.
void DrawDebugOverlayIfWanted(const ScreenModeNode* node, int y, bool pointerLines);
