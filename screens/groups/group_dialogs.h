// The two dialogs of playing a group: "Choose a level in this group" with its
// password field, and "Play Level" with the level's parameters. Both are the
// game library's own dialogs in the front end's colours.
#pragma once

#include <cstddef>
#include <string>

struct Level;
struct LevelGroup;

// The longest password the construction set stores; the field takes more
// when a remembered password is longer.
constexpr int kPasswordFieldCharacters = 39;

// True for "Play group" (or Enter in the field), false for "Cancel" or Esc.
// *password is the field's text before and after.
bool RunPasswordDialog(const LevelGroup& group, std::string* password);
// True for "Play level", false for "Back to title-screen" or Esc.
bool RunLevelDialog(const LevelGroup& group, std::size_t position);

// The value texts of the level dialog ("3:00" for a time limit of 180
// seconds; the duck constipation only for a level with a ducks' eggs tap).
struct LevelDialogValues {
    std::string chickensAtStart, targetChickens, releaseDelay, duckConstipation, timeLimit, levelSpeed,
        maxEggs, hatchTime, layTime, superfowlLayTime;
};
LevelDialogValues LevelValues(const Level& level);
// "Level %u of %u in group \"%s\"".
std::string LevelOfGroupLine(const LevelGroup& group, std::size_t position);
