// The three status lines under the layer buttons and the dotted outlines
// round the selection: what they say and where their dots go, apart from the
// drawing, so that tests read them.
#pragma once

#include <string>
#include <vector>

#include "ground/rect.h"

struct EditorState;

struct StatusLine {
    std::string text;
    bool plain = false; // "NO AREA..." in the dark colour; otherwise the numbers' colour
};

struct StatusTexts {
    StatusLine selection; // at (212, 474)
    StatusLine size;      // at (212, 462)
    StatusLine square;    // at (212, 468)
};

// hex: the debug formats. overLevel: the pointer is over (col, row).
StatusTexts MakeStatusTexts(const EditorState& state, bool overLevel, int col, int row, bool hex);

// One dot of a dotted outline and its place in the eight-colour cycle.
struct OutlineDot {
    int x, y;
    int colour; // 0..7
    bool operator==(const OutlineDot&) const = default;
};
// Two rings of dots on the rectangle's border and one pixel inside it, each
// walked clockwise from its top-left pixel with a dot on every second pixel;
// the colours go on round the cycle from `phase`.
std::vector<OutlineDot> DottedOutline(const Rect& area, int phase);
