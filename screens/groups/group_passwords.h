// The password the player starts each group from next time, remembered for
// the run only: group 0 is one of the player's own, 1 to 5 the standard ones.
#pragma once

#include <string>

constexpr int kGroupPasswordSlots = 6;

// The slot of a group number (numbers out of range share slot 0).
std::string& GroupPassword(int groupNumber);
// Empties every slot (a new run; tests).
void ForgetGroupPasswords();
