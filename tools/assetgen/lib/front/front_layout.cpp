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

// One button on its board: where it stands and how much room it has.
struct Placed {
    int object;
    const char* name;
    const char* label;
    Material paint;
    IntCoord at;      // on the board
    int width, height; // the button, strip plus the toolkit's 2 pixels a side
};

constexpr int kFace = 2;         // the toolkit draws a strip 2 pixels in
constexpr int kBoardMargin = 5;  // wood left above and below a plaque

// The buttons of one board share one band of plaque rows, centred on the
// board within what every button's face reaches, so that plaques side by
// side line up whatever their boxes.
void addBoard(std::vector<ButtonSpec>& specs, int boardHeight, std::vector<Placed> buttons)
{
    int top = 0, bottom = boardHeight;
    for (const Placed& b : buttons) {
        top = std::max(top, b.at.y + kFace);
        bottom = std::min(bottom, b.at.y + b.height - kFace);
    }
    const int band = std::min(bottom - top, boardHeight - 2 * kBoardMargin);
    const int bandTop = top + (bottom - top - band) / 2;
    for (const Placed& b : buttons)
        specs.push_back({b.object, b.name, b.label, b.paint, b.width - 2 * kFace, b.height - 2 * kFace,
                         bandTop - (b.at.y + kFace), band});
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
    // A button reaches to the next one (4 pixels apart) or to the board's
    // edge (3 pixels in at the bottom; at the sides as far in as it starts).
    std::vector<ButtonSpec> specs;
    addBoard(specs, b1.height, {{11, "BUTTON_PLAY", "Play", Material::Green, play, b1.width - 2 * play.x,
                                 b1.height - play.y - 3}});
    addBoard(specs, b2.height,
             {{12, "BUTTON_CONSTRUCTION_SET", "Construction set", Material::Blue, cset, sets.x - cset.x - 4,
               b2.height - cset.y - 3},
              {13, "BUTTON_SETTINGS", "Settings", Material::Teal, sets, b2.width - sets.x - 4, b2.height - sets.y - 3}});
    addBoard(specs, b3.height,
             {{14, "BUTTON_CREDITS", "Credits", Material::Purple, cred, about.x - cred.x - 4, b3.height - cred.y - 4},
              {15, "BUTTON_ABOUT", "About", Material::Orange, about, b3.width - about.x - 6, b3.height - about.y - 4}});
    addBoard(specs, b4.height,
             {{16, "BUTTON_HELP", "Help", Material::Gold, help, quit.x - help.x - 4, b4.height - help.y - 4},
              {17, "BUTTON_QUIT", "Quit", Material::Red, quit, b4.width - quit.x - 6, b4.height - quit.y - 4}});
    addBoard(specs, l.backBoard.height, {{19, "BUTTON_BACK", "Back", Material::Pole, back,
                                          l.backBoard.width - 2 * back.x, l.backBoard.height - back.y - 3}});
    addBoard(specs, b2.height,
             {{20, "BUTTON_GROUP_EASY", "Easy", Material::Green, g1, g2.x - g1.x - 4, b2.height - g1.y - 3},
              {21, "BUTTON_GROUP_NICE", "Nice", Material::Blue, g2, b2.width - g2.x - 5, b2.height - g2.y - 3}});
    addBoard(specs, b1.height,
             {{22, "BUTTON_GROUP_OHMY", "OhMy", Material::Orange, g3, g4.x - g3.x - 4, b1.height - g3.y - 3},
              {23, "BUTTON_GROUP_AARGH", "Aaaargh!", Material::Red, g4, b1.width - g4.x - 5, b1.height - g4.y - 3}});
    addBoard(specs, b3.height, {{24, "BUTTON_GROUP_LOGIC", "Logic", Material::Purple, g5, b3.width - 2 * g5.x,
                                 b3.height - g5.y - 4}});
    addBoard(specs, b4.height, {{25, "BUTTON_LOAD_AND_PLAY", "Load your own", Material::Teal, load,
                                 b4.width - 2 * load.x, b4.height - load.y - 4}});
    return specs;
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
