/*
 * Keeps one password string per group slot, in a fixed array that lasts for the program's run.
 * GroupPassword hands out a reference into it, which callers read and overwrite directly.
 */
#include "screens/groups/group_passwords.h"

#include <array>

namespace {

std::array<std::string, kGroupPasswordSlots> gPasswords;

} // namespace

std::string& GroupPassword(int groupNumber)
{
    if (groupNumber < 0 || groupNumber >= kGroupPasswordSlots) groupNumber = 0;
    return gPasswords[static_cast<std::size_t>(groupNumber)];
}

void ForgetGroupPasswords()
{
    for (std::string& password : gPasswords) password.clear();
}
