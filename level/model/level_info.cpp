/*
 * Formats the fixed-wording lines of the level debug overlay and the info box text through
 * FormatText. Unset optional texts are shown as empty strings. Numbers are padded to fixed widths
 * (%3d, %5d), and several lines end with a space.
 */
#include "level/model/level_info.h"

#include "ground/text_format.h"
#include "level/model/level_group.h"

std::string LevelNameLine(const Level& level)
{
    return FormatText("Level name: %s", level.name.value_or("").c_str());
}

std::string LevelSizeLine(const Level& level)
{
    // Width and height are cast to int for %3d; a side of four digits or more widens the line.
    return FormatText("Level size: X:%3d, Y:%3d ", static_cast<int>(level.width), static_cast<int>(level.height));
}

std::string GroupTextLine(const LevelGroup& group)
{
    return FormatText("Group text: %s", group.text.value_or("").c_str());
}

std::string LevelsInGroupLine(const LevelGroup& group)
{
    return FormatText("Levels in group: %u ", static_cast<unsigned>(LevelCount(group)));
}

std::string CurrentLevelLine(const LevelGroup& group)
{
    const int position = PositionOf(group, group.current);
    // A null or foreign current pointer shows kNoCurrentLevelNumber. Otherwise the zero-based
    // index is shown, so the first level reads 0.
    const unsigned number = position < 0 ? kNoCurrentLevelNumber : static_cast<unsigned>(position);
    return FormatText("Current level # in group: %u ", number);
}

std::string DrawnLevelWindowLine(int viewX, int viewY)
{
    return FormatText("DrawnLevelWindow: X:%5d, Y:%5d", viewX, viewY);
}

std::string ScreenSquareLine(int squareX, int squareY)
{
    return FormatText("Screensquare 0,0 is levelsquare: X:%3d, Y:%3d ", squareX, squareY);
}

std::string LevelInfoText(const Level& level)
{
    return FormatText("Name: %s\nPassword: %s\nBy: %s\n\n%s", level.name.value_or("").c_str(),
                      level.password.value_or("").c_str(), level.author.value_or("").c_str(),
                      level.text.value_or("").c_str());
}
