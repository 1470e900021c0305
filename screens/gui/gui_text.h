// Text for message windows and tooltips: wrapped to a width, drawn justified.
#pragma once

#include <string>
#include <vector>

struct BITMAP;
struct FONT;

struct GuiWrappedLine {
    std::string text;
    bool endsParagraph = false; // drawn left-aligned, not justified
};

struct GuiWrappedText {
    std::vector<GuiWrappedLine> lines;
    int widest = 0; // pixels
};

// Words break at spaces; CR or LF force a break; a word wider than the line
// breaks where it overflows.
GuiWrappedText guiWrapText(FONT* font, const std::string& text, int width);

// Lines one below the other from (x, y): a line that continues its paragraph
// is stretched to width (at most width / 2 of added space), a paragraph's last
// line is left-aligned.
void guiDrawWrappedText(BITMAP* target, FONT* font, const GuiWrappedText& text, int x, int y, int width, int colour,
                        int background);
