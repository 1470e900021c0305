/*
 * Holds the construction set's single screen and its datafile in the file-level gLink, setting
 * them up and tearing them down. InitConstructionSet loads and checks the datafile, then makes the
 * screen's pieces in order. It sets up only when every step succeeded, and RunConstructionSet
 * refuses to run without it. ShutdownConstructionSet frees the pieces and clears up, so a later
 * run returns ERR_SANITY.
 */
#include "screens/cset/cset_link.h"

#include <algorithm>
#include <allegro.h>

#include "ground/files/datafile_check.h"
#include "ground/files/loaders.h"
#include "ground/settings/settings.h"
#include "platform/display/colour_remap.h"
#include "platform/display/display.h"
#include "platform/display/display_state.h"
#include "platform/display/palettes.h"
#include "screens/cset/cset_panel.h"
#include "screens/cset/cset_screen.h"
#include "screens/cset/cset_screen_state.h"
#include "screens/cset/model/block_clipboard.h"

namespace {

constexpr const char* kCsetDatafile = "datfiles/cpcset.dat";

// up becomes true only at the very end of a successful init and false again at shutdown.
struct CsetLink {
    DATAFILE* datafile = nullptr;
    CsetScreen screen;
    bool up = false;
};

CsetLink gLink;

ResultCode MakeCarriedBitmaps(CsetScreen& screen)
{
    // A square carried picture plus one save-under bitmap per underCarried slot, all kCarriedSize
    // across. On failure, bitmaps already made stay in the screen for FreeCarriedBitmaps.
    screen.carriedPicture = create_bitmap_ex(InternalDepth, kCarriedSize, kCarriedSize);
    if (!screen.carriedPicture) return ERR_GENERAL;
    for (SavedUnderCarried& saved : screen.underCarried) {
        saved.pixels = create_bitmap_ex(InternalDepth, kCarriedSize, kCarriedSize);
        if (!saved.pixels) return ERR_GENERAL;
    }
    return RESULT_OK;
}

void FreeCarriedBitmaps(CsetScreen& screen)
{
    if (screen.carriedPicture) destroy_bitmap(screen.carriedPicture);
    screen.carriedPicture = nullptr;
    for (SavedUnderCarried& saved : screen.underCarried) {
        if (saved.pixels) destroy_bitmap(saved.pixels);
        // Each slot is reset to its default, so a second free finds null pixels.
        saved = SavedUnderCarried{};
    }
}

// The carried picture is blended through a map of the standard palette, or
// drawn every other pixel.
void MakeTranslucency(CsetScreen& screen)
{
    // Null here means no blending map, either because blending is switched off or because the
    // standard palette is missing.
    screen.translucency = nullptr;
    const RGB* palette = PaletteData(PaletteStandard);
    if (!settings::carriedobjecttranslucencyuseblendedcolours || !palette) return;
    // The setting is capped at 255: a value of 300 builds the table at level 255.
    const int level = static_cast<int>(std::min<std::uint32_t>(settings::carriedobjecttranslucency, 255));
    BuildTranslucencyTable(palette, level);
    screen.translucency = TranslucencyMap();
}

} // namespace

ResultCode InitConstructionSet()
{
    ShowProgress("Loading construction-set data.");
    int objects = 0;
    const ResultCode outline = CheckDatafileOutline(kCsetDatafile, &objects);
    // End-of-file and sanity errors from the outline check stop the start; other negative results
    // still go on to LoadDatafile.
    if (outline == ERR_IO_EOF || outline == ERR_SANITY) return outline;
    // When the outline was read, a datafile with fewer objects than cset_objects::kCount is
    // refused.
    if (outline >= 0 && objects < cset_objects::kCount) return ERR_SANITY;
    if (const ResultCode code = LoadDatafile(kCsetDatafile, &gLink.datafile); code < 0) return code;
    CsetScreen& screen = gLink.screen;
    if (const ResultCode code = TakeCsetData(gLink.datafile, &screen.data); code < 0) return code;
    screen.editor.testTimings = TestTimingsFromSettings();
    if (const ResultCode code = screen.testFrames.Cut(screen.data, screen.editor.testTimings); code < 0) return code;
    if (const ResultCode code = MakeCarriedBitmaps(screen); code < 0) return code;
    MakeTranslucency(screen);
    GuiInstance* instance = guiNormalInstance();
    // The panel needs the normal GUI instance; without it init fails after the bitmaps are made.
    if (!instance) return ERR_GUI_NOT_INITIALISED;
    if (const ResultCode code = BuildCsetPanel(screen, instance); code < 0) return code;
    // Too many steps for memory fail the start; 0 runs without undo.
    if (const ResultCode code = AllocateUndoBuffer(screen.editor.undo, settings::numundolevels); code < 0) return code;
    gLink.up = true;
    return RESULT_OK;
}

void ShutdownConstructionSet()
{
    CsetScreen& screen = gLink.screen;
    FreeClipboard(screen.editor.clipboard);
    FreeUndoBuffer(screen.editor.undo);
    DestroyCsetPanel(screen);
    FreeCarriedBitmaps(screen);
    screen.translucency = nullptr;
    screen.testFrames.Free();
    screen.data = CsetData{};
    FreeDatafile(gLink.datafile);
    gLink.datafile = nullptr;
    gLink.up = false;
}

ResultCode RunConstructionSet()
{
    if (!gLink.up) return ERR_SANITY;
    return RunCsetScreen(gLink.screen);
}
