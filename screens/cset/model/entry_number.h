// Numbers typed into the editor's entry fields.
#pragma once

#include <cstdint>
#include <string>

// A decimal number: leading blanks and a sign allowed, reading stops at the
// first character that is no digit, no digits read as 0. Numbers beyond what
// any field accepts stay beyond it (they are held, not wrapped round).
std::int64_t ReadEntryNumber(const std::string& entry);
