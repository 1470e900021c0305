/*
 * Converts level and group texts to and from the quoted form of the text format. QuoteText escapes
 * backslash, double quote, newline, tab and every byte outside printable ASCII, and UnquoteText
 * reverses exactly those escapes. QuoteTextLines splits long texts into one quoted piece per line
 * for writing.
 */
#include "tools/coopla-tool/level_text/level_text_strings.h"

#include "ground/text_format.h"

namespace {

// Returns -1 for any character that is not a hexadecimal digit, which the \x escape treats as an
// error.
int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string QuoteText(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        // The unsigned copy keeps bytes above 0x7F positive, so they are caught by the range test
        // and printed as exactly two hex digits, for example "\xE9".
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\\') quoted += "\\\\";
        else if (c == '"') quoted += "\\\"";
        else if (c == '\n') quoted += "\\n";
        else if (c == '\t') quoted += "\\t";
        else if (byte < 0x20 || byte > 0x7E) quoted += FormatText("\\x%02X", byte);
        else quoted += c;
    }
    return quoted + "\"";
}

// Each piece keeps its own newline, so "a\nb" gives "a\n" and "b" as two quoted pieces; a trailing
// newline adds no empty piece, and an empty text gives a single "".
std::vector<std::string> QuoteTextLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline + 1;
        lines.push_back(QuoteText(text.substr(start, end - start)));
        start = end;
    }
    if (lines.empty()) lines.push_back(QuoteText(""));
    return lines;
}

// On success, consumed counts both quotes, and anything after the closing quote is left for the
// caller.
UnquoteResult UnquoteText(std::string_view source)
{
    UnquoteResult result;
    if (source.empty() || source.front() != '"') {
        result.error = "a text must start with a double quote";
        return result;
    }
    for (std::size_t i = 1; i < source.size(); ++i) {
        const char c = source[i];
        if (c == '"') {
            result.consumed = i + 1;
            return result;
        }
        if (c != '\\') {
            result.text += c;
            continue;
        }
        // A backslash as the last character ends the loop and is reported as a missing closing
        // quote.
        if (++i == source.size()) break;
        switch (source[i]) {
        case '\\': result.text += '\\'; break;
        case '"': result.text += '"'; break;
        case 'n': result.text += '\n'; break;
        case 't': result.text += '\t'; break;
        case 'x': {
            // Each digit is bounds-checked before it is read, so a short "\x4" at the end is
            // reported as an error.
            const int high = i + 1 < source.size() ? HexValue(source[i + 1]) : -1;
            const int low = i + 2 < source.size() ? HexValue(source[i + 2]) : -1;
            if (high < 0 || low < 0) {
                result.error = "\\x must be followed by two hexadecimal digits";
                return result;
            }
            // Two digits make one byte, for example "\x4A" gives 4 * 16 + 10 = 74.
            result.text += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default:
            result.error = FormatText("unknown escape \\%c (use \\\\ \\\" \\n \\t or \\xHH)", source[i]);
            return result;
        }
    }
    result.error = "the text has no closing double quote";
    return result;
}
