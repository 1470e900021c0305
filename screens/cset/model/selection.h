// The selected area of squares; its first square is "the selected square"
// that the layer-select area shows and the square commands work on.
#pragma once

#include "screens/cset/model/editor_records.h"

struct EditorState;

void SelectArea(EditorState& state, const SquareArea& area);
void SelectSquare(EditorState& state, int x, int y);
void ClearSelection(EditorState& state);
// Ctrl+A.
void SelectWholeLevel(EditorState& state);
// Esc: no selection and no last laid pipe.
void ClearSelectionAndLastLaid(EditorState& state);

// The rectangle spanned by two squares, both included.
SquareArea AreaSpanning(int x0, int y0, int x1, int y1);
