/*
 * Wraps text into lines and draws them. guiWrapText splits the text into paragraphs at CR, LF or
 * CR LF, and WrapParagraph fills each paragraph's lines word by word. It hands any word wider than
 * the width to BreakLongWord, then measures the widest line. guiDrawWrappedText draws the result
 * one line per font height: lines that continue a paragraph are justified, and each paragraph's
 * last line is drawn plain.
 */
#include "screens/gui/gui_text.h"

#include <allegro.h>
#include <algorithm>

namespace {

// An empty string measures 0 without calling the font.
int Width(FONT* font, const std::string& text) { return text.empty() ? 0 : text_length(font, text.c_str()); }

// Splits a word too wide for a line where it overflows, between characters
// (at least one per line, so a line narrower than a character still ends).
void BreakLongWord(FONT* font, const std::string& word, int width, std::vector<GuiWrappedLine>& lines,
                   std::string& line)
{
    std::string piece;
    for (std::size_t at = 0; at < word.size();) {
        // One whole UTF-8 character: a lead byte and its continuation bytes.
        std::size_t end = at + 1;
        while (end < word.size() && (static_cast<unsigned char>(word[end]) & 0xC0) == 0x80) ++end;
        const std::string character = word.substr(at, end - at);
        at = end;
        std::string longer = piece + character;
        // A piece is never empty when pushed, so each line holds at least one character even if
        // that character alone is wider than width.
        if (!piece.empty() && Width(font, longer) > width) {
            lines.push_back({piece, false});
            piece = character;
        } else {
            piece = std::move(longer);
        }
    }
    // The last piece is left in line rather than pushed, so the words after it can still join it.
    line = piece;
}

void WrapParagraph(FONT* font, const std::string& paragraph, int width, std::vector<GuiWrappedLine>& lines)
{
    std::string line;
    std::size_t start = 0;
    // The test uses <= so that the text after the last space is still taken as a word. An empty
    // paragraph gives one empty word, after which start becomes 1 and the loop ends. For "a b":
    // "a" is taken, start becomes 2, then "b" up to the end, start becomes 4, and the line is "a
    // b".
    while (start <= paragraph.size()) {
        std::size_t end = paragraph.find(' ', start);
        if (end == std::string::npos) end = paragraph.size();
        const std::string word = paragraph.substr(start, end - start);
        start = end + 1;
        // Two spaces in a row give an empty word, so the joined line keeps one extra space.
        const std::string joined = line.empty() ? word : line + " " + word;
        if (Width(font, joined) <= width) {
            line = joined;
        } else if (Width(font, word) <= width) {
            lines.push_back({line, false});
            line = word;
        } else {
            if (!line.empty()) lines.push_back({line, false});
            BreakLongWord(font, word, width, lines, line);
        }
    }
    // A blank paragraph still adds one empty line here, so it takes up a line's height when drawn.
    lines.push_back({line, true});
}

} // namespace

GuiWrappedText guiWrapText(FONT* font, const std::string& text, int width)
{
    GuiWrappedText wrapped;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find_first_of("\r\n", start);
        WrapParagraph(font, text.substr(start, end == std::string::npos ? std::string::npos : end - start), width,
                      wrapped.lines);
        if (end == std::string::npos) break;
        // CR LF is one break.
        start = end + ((text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') ? 2 : 1);
    }
    // Measured after wrapping, so the value covers pieces of broken words too.
    for (const GuiWrappedLine& line : wrapped.lines) wrapped.widest = std::max(wrapped.widest, Width(font, line.text));
    return wrapped;
}

void guiDrawWrappedText(BITMAP* target, FONT* font, const GuiWrappedText& text, int x, int y, int width, int colour,
                        int background)
{
    const int height = text_height(font);
    for (const GuiWrappedLine& line : text.lines) {
        if (!line.text.empty()) {
            // A paragraph's last line is usually short, so stretching it would spread its few
            // words across the whole width.
            if (line.endsParagraph)
                textout_ex(target, font, line.text.c_str(), x, y, colour, background);
            else
                textout_justify_ex(target, font, line.text.c_str(), x, x + width, y, width / 2, colour, background);
        }
        // Empty lines are skipped but still move y down, so blank lines keep their space.
        y += height;
    }
}
