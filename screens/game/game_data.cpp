/*
 * Takes the panel, the 16 counter icons, the panel picture and the nine control strips out of a
 * loaded datafile. Each one is checked by PaletteBitmapAt against a minimum size. Everything is
 * gathered into a local GameData and copied to data only once all of it succeeds, so a failure
 * leaves data as it was.
 */
#include "screens/game/game_data.h"

#include <allegro.h>

#include "ground/files/datafile_check.h"

namespace {

constexpr int kPanelWidth = 640;
constexpr int kPanelHeight = 64;
constexpr int kIconWidth = 20;
constexpr int kIconHeight = 24;

} // namespace

ResultCode TakeGameData(const DATAFILE* datafile, GameData* data)
{
    if (!data || !HoldsObjects(datafile, game_objects::kCount)) return ERR_SANITY;
    GameData taken;
    taken.panel = PaletteBitmapAt(datafile, game_objects::kPanel, kPanelWidth, kPanelHeight);
    if (!taken.panel) return ERR_SANITY;
    // Icon slot n is filled from object kFirstCounterIcon + n - 1, so slot 1 takes object 1 and
    // slot 16 takes object 16. Slot 0 stays null.
    for (int icon = 1; icon <= game_objects::kCounterIconCount; ++icon) {
        taken.icons[static_cast<std::size_t>(icon)] =
            PaletteBitmapAt(datafile, game_objects::kFirstCounterIcon + icon - 1, kIconWidth, kIconHeight);
        if (!taken.icons[static_cast<std::size_t>(icon)]) return ERR_SANITY;
    }
    taken.panelPicture = PaletteBitmapAt(datafile, game_objects::kPanelPicture, 1, 1);
    if (!taken.panelPicture) return ERR_SANITY;
    for (int c = 0; c < kGameControlCount; ++c) {
        BITMAP*& strip = taken.strips[static_cast<std::size_t>(c)];
        // Each strip must be at least 1 x 3, matching the three looks a control's strip holds.
        strip = PaletteBitmapAt(datafile, game_objects::kFirstControlStrip + c, 1, 3);
        if (!strip) return ERR_SANITY;
    }
    *data = taken;
    return RESULT_OK;
}
