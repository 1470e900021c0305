/*
 * Parses a typed decimal number into a 64-bit value that saturates rather than overflows.
 */
#include "screens/cset/model/entry_number.h"

#include <cctype>

namespace {

// Far past every field's range, far from overflowing.
constexpr std::int64_t kHeldLimit = std::int64_t{1} << 40;

} // namespace

std::int64_t ReadEntryNumber(const std::string& entry)
{
    std::size_t i = 0;
    while (i < entry.size() && std::isspace(static_cast<unsigned char>(entry[i]))) ++i;
    bool negative = false;
    if (i < entry.size() && (entry[i] == '+' || entry[i] == '-')) negative = entry[i++] == '-';
    std::int64_t value = 0;
    // Once value reaches kHeldLimit (2^40), further digits are still read but not added, so a long
    // run of nines stops growing near 2^40.
    for (; i < entry.size() && std::isdigit(static_cast<unsigned char>(entry[i])); ++i)
        if (value < kHeldLimit) value = value * 10 + (entry[i] - '0');
    return negative ? -value : value;
}
