#include "tools/assetgen/lib/front/front_layout.h"

#include <algorithm>

#include "ground/settings/settings.h"

namespace assetgen {

namespace {

// A board is centred on the pole: its left edge's offset from the pole is
// half its width.
int widthFromOffset(const IntCoord& position) { return -2 * position.x; }

FrontLayout buildLayout()
{
    ResetSettingsToDefaults();
    using namespace settings;
    FrontLayout l{};
    l.poleCentreX = frontendpolecentrex;
    l.boardStartY = frontendboardyposstart;
    l.coverX = frontendboardcoverpos.x;
    l.coverY = frontendboardcoverpos.y;
    l.chickenX = frontendsuperchickenposend.x;
    l.chickenY = frontendsuperchickenposend.y;
    l.duckX = frontendsuperduckposend.x;
    l.duckY = frontendsuperduckposend.y;
    // Heights: from one board's resting place to the next one's, less a gap
    // through which the pole shows.
    l.mainBoard = {widthFromOffset(frontendboardmainpos), frontendboardvelmarlogopos.y - frontendboardmainpos.y - 2};
    l.makerBoard = {widthFromOffset(frontendboardvelmarlogopos),
                    frontendboardplaypos.y - frontendboardvelmarlogopos.y - 2};
    l.backBoard = {widthFromOffset(frontendboardbackpos),
                   frontendboardlevelgroups1pos.y - frontendboardbackpos.y - 2};
    // A numbered board serves one board of each set: it is as narrow as the
    // narrower of the two and as low as the lower gap.
    l.numberedBoard[0] = {std::min(widthFromOffset(frontendboardplaypos), widthFromOffset(frontendboardlevelgroups2pos)),
                          std::min(frontendboardcsetsettingspos.y - frontendboardplaypos.y,
                                   frontendboardlevelgroups3pos.y - frontendboardlevelgroups2pos.y) - 2};
    l.numberedBoard[1] = {std::min(widthFromOffset(frontendboardcsetsettingspos),
                                   widthFromOffset(frontendboardlevelgroups1pos)),
                          std::min(frontendboardcreditsaboutpos.y - frontendboardcsetsettingspos.y,
                                   frontendboardlevelgroups2pos.y - frontendboardlevelgroups1pos.y) - 2};
    l.numberedBoard[2] = {std::min(widthFromOffset(frontendboardcreditsaboutpos),
                                   widthFromOffset(frontendboardlevelgroups3pos)),
                          std::min(frontendboardhelpquitpos.y - frontendboardcreditsaboutpos.y,
                                   frontendboardlevelgroups4pos.y - frontendboardlevelgroups3pos.y) - 2};
    // The last board has nothing below it but the superfowl's heads.
    l.numberedBoard[3] = {std::min(widthFromOffset(frontendboardhelpquitpos),
                                   widthFromOffset(frontendboardlevelgroups4pos)),
                          50};
    l.mainBoardTop = frontendboardmainpos.y;
    l.logoX = frontendboardmaincooplalogooffset.x;
    l.logoY = frontendboardmaincooplalogooffset.y;
    l.selectPictureX = frontendboardselectlevelimgoffset.x;
    l.selectPictureY = frontendboardselectlevelimgoffset.y;
    return l;
}

// Fits a button of the board at (x, y) on it with the given margins; the
// button is the strip plus 2 pixels on each side.
ButtonSpec fitted(int object, std::string name, std::string label, Material paint, int width, int height)
{
    return {object, std::move(name), std::move(label), paint, width - 4, height - 4};
}

std::vector<ButtonSpec> buildButtons()
{
    const FrontLayout& l = frontLayout();
    using namespace settings;
    const PictureSize b1 = l.numberedBoard[0], b2 = l.numberedBoard[1], b3 = l.numberedBoard[2],
                      b4 = l.numberedBoard[3];
    const auto& play = frontendboardplaybuttonplay;
    const auto& cset = frontendboardcsetsettingsbuttoncset;
    const auto& sets = frontendboardcsetsettingsbuttonsettings;
    const auto& cred = frontendboardcreditsaboutbuttoncredits;
    const auto& about = frontendboardcreditsaboutbuttonabout;
    const auto& help = frontendboardhelpquitbuttonhelp;
    const auto& quit = frontendboardhelpquitbuttonquit;
    const auto& back = frontendboardbackbuttonbackpos;
    const auto& g1 = frontendboardlevelgroupsbuttongroup1;
    const auto& g2 = frontendboardlevelgroupsbuttongroup2;
    const auto& g3 = frontendboardlevelgroupsbuttongroup3;
    const auto& g4 = frontendboardlevelgroupsbuttongroup4;
    const auto& g5 = frontendboardlevelgroupsbuttongroup5;
    const auto& load = frontendboardlevelgroupsbuttongrouploadandplay;
    return {
        fitted(11, "BUTTON_PLAY", "Play", Material::Green, b1.width - 2 * play.x, b1.height - play.y - 3),
        fitted(12, "BUTTON_CONSTRUCTION_SET", "Construction set", Material::Blue, sets.x - cset.x - 4,
               b2.height - cset.y - 3),
        fitted(13, "BUTTON_SETTINGS", "Settings", Material::Teal, b2.width - sets.x - 4, b2.height - sets.y - 3),
        fitted(14, "BUTTON_CREDITS", "Credits", Material::Purple, about.x - cred.x - 4, b3.height - cred.y - 4),
        fitted(15, "BUTTON_ABOUT", "About", Material::Orange, b3.width - about.x - 6, b3.height - about.y - 4),
        fitted(16, "BUTTON_HELP", "Help", Material::Gold, quit.x - help.x - 4, b4.height - help.y - 4),
        fitted(17, "BUTTON_QUIT", "Quit", Material::Red, b4.width - quit.x - 6, b4.height - quit.y - 4),
        fitted(19, "BUTTON_BACK", "Back", Material::Pole, l.backBoard.width - 2 * back.x, l.backBoard.height - back.y - 3),
        fitted(20, "BUTTON_GROUP_EASY", "Easy", Material::Green, g2.x - g1.x - 4, b2.height - g1.y - 3),
        fitted(21, "BUTTON_GROUP_NICE", "Nice", Material::Blue, b2.width - g2.x - 5, b2.height - g2.y - 3),
        fitted(22, "BUTTON_GROUP_OHMY", "OhMy", Material::Orange, g4.x - g3.x - 4, b1.height - g3.y - 3),
        fitted(23, "BUTTON_GROUP_AARGH", "Aaaargh!", Material::Red, b1.width - g4.x - 5, b1.height - g4.y - 3),
        fitted(24, "BUTTON_GROUP_LOGIC", "Logic", Material::Purple, b3.width - 2 * g5.x, b3.height - g5.y - 4),
        fitted(25, "BUTTON_LOAD_AND_PLAY", "Load your own", Material::Teal, b4.width - 2 * load.x,
               b4.height - load.y - 4),
    };
}

}  // namespace

const FrontLayout& frontLayout()
{
    static const FrontLayout layout = buildLayout();
    return layout;
}

const std::vector<ButtonSpec>& buttonSpecs()
{
    static const std::vector<ButtonSpec> specs = buildButtons();
    return specs;
}

PictureSize logoSize()
{
    const FrontLayout& l = frontLayout();
    return {l.mainBoard.width - 2 * l.logoX, l.mainBoard.height - l.logoY - 2};
}

PictureSize selectPictureSize()
{
    const FrontLayout& l = frontLayout();
    return {l.mainBoard.width - 2 * l.selectPictureX, l.mainBoard.height - l.selectPictureY - 6};
}

}  // namespace assetgen
