/*
 * Checks a settings text before the configuration reader gets it. SequenceLength measures one
 * well-formed UTF-8 sequence, and SettingsTextProblem walks the whole text with it. The walk
 * refuses a text that is too large, holds a NUL byte or a bad sequence, or has an over-long line
 * with multi-byte characters. Only the first problem found is reported, as a short message with a
 * 1-based byte or line number.
 */
#include "ground/settings/settings_text.h"

#include "ground/text_format.h"

namespace {

// The length of the well-formed UTF-8 sequence at text[at] (RFC 3629: at most
// four bytes, no overlong forms, no surrogates, nothing above U+10FFFF), or 0.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Four lead bytes narrow this range: E0 and F0 raise the low end to shut out overlong forms,
    // ED lowers the high end to shut out surrogates, and F4 lowers it to stop above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is invalid, and this is checked before any byte
    // past at is read.
    if (text.size() - at < length) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

} // namespace

std::string SettingsTextProblem(std::string_view text)
{
    if (text.size() > kMaxSettingsFileSize)
        return FormatText("larger than %zu bytes", kMaxSettingsFileSize);
    std::size_t line = 1, lineStart = 0;
    bool lineHasWideCharacters = false;
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '\0') return FormatText("a NUL byte at byte %zu", at + 1);
        const std::size_t length = SequenceLength(text, at);
        if (length == 0) return FormatText("invalid UTF-8 at byte %zu", at + 1);
        lineHasWideCharacters = lineHasWideCharacters || length > 1;
        at += length;
        // A line ends before a CR or LF, or at the end of the text. For example, 300 bytes holding
        // one two-byte character are refused, while 300 ASCII bytes pass.
        const bool lineEnds = at == text.size() || text[at] == '\n' || text[at] == '\r';
        if (lineEnds && lineHasWideCharacters && at - lineStart > kMaxWideSettingsLineBytes)
            return FormatText("line %zu is longer than %zu bytes and holds characters beyond ASCII", line,
                              kMaxWideSettingsLineBytes);
        // Only LF starts a new line, so CRLF counts once. A lone CR does not reset lineStart, so
        // text separated only by CRs is measured as one line.
        if (at < text.size() && text[at] == '\n') {
            ++line;
            lineStart = at + 1;
            lineHasWideCharacters = false;
        }
    }
    return {};
}
