/*
 * Reads the individual property texts carried by a tile: the eight-character EXIT mask, signed
 * decimals, and EXTn exits checked against the direction range.
 */
#include "level/tiles/tile_properties.h"

#include <cctype>

ResultCode ParseExitProperty(const std::string& text, ExitMask* mask)
{
    if (text.size() != 8) return ERR_SANITY;
    ExitMask value = 0;
    for (char c : text) {
        if (c != '0' && c != '1') return ERR_SANITY;
        // The first character lands in the highest of the eight bits. For example, "10000000"
        // gives 0x80 and "00000001" gives 1.
        value = (value << 1) | static_cast<ExitMask>(c - '0');
    }
    *mask = value;
    return RESULT_OK;
}

std::int32_t ParseDecimalProperty(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    std::int64_t value = 0;
    // Reading stops at the first non-digit, so "12x" gives 12, and "" or "-" gives 0.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Clamping inside the loop keeps long digit strings from overflowing, so the result stays
        // within ±2147483647.
        if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

ResultCode ParseExitOfEntryProperty(const std::string& text, Direction* exit)
{
    const std::int32_t value = ParseDecimalProperty(text);
    // Only exactly -1 means no exit. Any other value goes through IsDirection before it is stored.
    if (value == -1) {
        *exit = NoDirection;
        return RESULT_OK;
    }
    if (!IsDirection(value)) return ERR_SANITY;
    *exit = value;
    return RESULT_OK;
}
