// Quoted texts of the level text format. Level and group texts are bytes of
// any value, so anything that is not plain printable ASCII is escaped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// "..." with \\ \" \n \t and \xHH for every other byte outside 0x20..0x7E.
std::string QuoteText(std::string_view text);

// The same text cut after each newline, one quoted piece per line, so that
// long messages read as they will be shown. Never empty.
std::vector<std::string> QuoteTextLines(std::string_view text);

// Reads one quoted piece at the start of `source`; *consumed tells how many
// characters it took. An error text instead when it is malformed.
struct UnquoteResult {
    std::string text;
    std::size_t consumed = 0;
    std::string error; // empty on success
};
UnquoteResult UnquoteText(std::string_view source);
