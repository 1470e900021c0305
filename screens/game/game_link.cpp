/*
 * Sets up and tears down the game screen's shared resources, which are held in the single
 * file-local gLink. InitGame checks and loads the datafile, takes its pictures and builds the
 * controls list, and ShutdownGame frees them. The two accessors return nullptr until InitGame has
 * run to its end, so after a failed start they stay null while ShutdownGame still frees whatever
 * was made.
 */
#include "screens/game/game_link.h"

#include <allegro.h>

#include "ground/files/datafile_check.h"
#include "ground/files/loaders.h"
#include "platform/display/display.h"
#include "screens/game/game_controls.h"
#include "screens/game/game_data.h"
#include "screens/gui/gui.h"

namespace {

constexpr const char* kGameDatafile = "datfiles/cpgame.dat";

struct GameLink {
    DATAFILE* datafile = nullptr;
    GameData data;
    GuiComponentList controls;
    bool controlsMade = false;
    bool up = false;
};

GameLink gLink;

} // namespace

ResultCode InitGame()
{
    ShowProgress("Loading game data.");
    // A file that ends early is refused before the library's loader sees it.
    int objects = 0;
    const ResultCode outline = CheckDatafileOutline(kGameDatafile, &objects);
    // An end-of-file or sanity result from the outline check refuses the file. Any other negative
    // result falls through to LoadDatafile, and the object count is only trusted when the check
    // succeeded.
    if (outline == ERR_IO_EOF || outline == ERR_SANITY) return outline;
    if (outline >= 0 && objects < game_objects::kCount) return ERR_SANITY;
    if (const ResultCode code = LoadDatafile(kGameDatafile, &gLink.datafile); code < 0) return code;
    if (const ResultCode code = TakeGameData(gLink.datafile, &gLink.data); code < 0) return code;
    GuiInstance* instance = guiNormalInstance();
    if (!instance) return ERR_GUI_NOT_INITIALISED;
    guiListInit(&gLink.controls, instance);
    // Set before the controls are created so that ShutdownGame also destroys a partly filled list.
    gLink.controlsMade = true;
    if (const ResultCode code = CreateGameControls(&gLink.controls, instance, gLink.data); code < 0) return code;
    gLink.up = true;
    return RESULT_OK;
}

void ShutdownGame()
{
    if (gLink.controlsMade) guiListDestroy(&gLink.controls);
    FreeDatafile(gLink.datafile);
    gLink.datafile = nullptr;
    // Clearing the data and both flags lets the accessors return nullptr again and lets InitGame
    // run once more.
    gLink.data = GameData{};
    gLink.controlsMade = false;
    gLink.up = false;
}

const GameData* LoadedGameData() { return gLink.up ? &gLink.data : nullptr; }

GuiComponentList* GameControls() { return gLink.up ? &gLink.controls : nullptr; }
