/*
 * Builds every cpfront.dat object into a vector indexed by the front object constants. Each slot
 * holds a palette, a rendered bitmap or the credits text. The title-screen pictures and button
 * strips are rendered with frontRamps, and the finished picture and credits background with
 * creditsRamps. A picture using a material missing from its ramps makes render throw. A final pass
 * throws if any slot was never filled.
 */
#include "tools/assetgen/lib/front/front_datafile.h"

#include <stdexcept>

#include "tools/assetgen/lib/front/front_boards.h"
#include "tools/assetgen/lib/front/front_buttons.h"
#include "tools/assetgen/lib/front/front_credits.h"
#include "tools/assetgen/lib/front/front_layout.h"
#include "tools/assetgen/lib/front/front_scene.h"
#include "tools/assetgen/lib/front/front_superfowl.h"

namespace assetgen {

std::vector<DatafileObject> buildFrontDatafile(const FontFiles& fonts)
{
    const FrontLayout& layout = frontLayout();
    const MaterialRamps& first = frontRamps();
    const MaterialRamps& second = creditsRamps();
    std::vector<DatafileObject> objects(kFrontObjectCount);
    // Each object is stored at a fixed index, so the order of these calls does not change the
    // datafile's layout.
    auto picture = [&](int object, const char* name, const Canvas& canvas, const MaterialRamps& ramps) {
        objects[object] = bitmapObject(name, render(canvas, ramps));
    };
    objects[kFrontPalette] = paletteObject("FRONT_PALETTE", frontPalette());
    picture(kFrontBackground, "TITLE_BACKGROUND", drawTitleBackground(layout), first);
    picture(kFrontLogo, "COOPLA_LOGO", drawLogo(logoSize(), fonts), first);
    picture(kFrontBoardMain, "BOARD_MAIN", drawBoard(layout.mainBoard, 0x11u), first);
    picture(kFrontBoardMaker, "BOARD_MAKER", drawMakerBoard(layout.makerBoard, fonts), first);
    picture(kFrontBoardBack, "BOARD_BACK", drawBoard(layout.backBoard, 0x55u), first);
    static const char* const kBoardNames[kBoardNumbers] = {"BOARD_1", "BOARD_2", "BOARD_3", "BOARD_4"};
    for (int i = 0; i < kBoardNumbers; ++i)
        picture(kFrontBoard1 + i, kBoardNames[i], drawBoard(layout.numberedBoard[i], 0x100u + 17 * i), first);
    picture(kFrontCover, "BOARD_COVER", drawCover(layout), first);
    for (const ButtonSpec& spec : buttonSpecs())
        objects[spec.object] = bitmapObject(spec.name, render(drawButtonStrip(spec, fonts), first));
    picture(kFrontSelectPicture, "SELECT_GROUP_PICTURE", drawSelectPicture(selectPictureSize(), fonts), first);
    picture(kFrontSuperchicken, "SUPERCHICKEN", drawSuperchicken(), first);
    picture(kFrontSuperduck, "SUPERDUCK", drawSuperduck(), first);
    picture(kFrontChickenEgg, "SUPERCHICKEN_EGG", drawChickenEgg(), first);
    picture(kFrontDuckEgg, "SUPERDUCK_EGG", drawDuckEgg(), first);
    objects[kFrontCreditsPalette] = paletteObject("CREDITS_PALETTE", creditsPalette());
    picture(kFrontFinishedPicture, "GROUP_FINISHED_PICTURE", drawFinishedPicture(fonts), second);
    picture(kFrontCreditsBackground, "CREDITS_BACKGROUND", drawCreditsBackground(), second);
    const std::string text = creditsText();
    // The credits text is stored byte for byte, with no terminator added.
    objects[kFrontCreditsText] = dataObject("CREDITS_TEXT", std::vector<std::uint8_t>(text.begin(), text.end()));
    // A slot left with an empty name was never assigned, and the error names its index.
    for (int i = 0; i < kFrontObjectCount; ++i)
        if (objects[i].name.empty()) throw std::logic_error("cpfront.dat object " + std::to_string(i) + " not made");
    return objects;
}

}  // namespace assetgen
