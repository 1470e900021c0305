/*
 * Links the front end into start-up. InitFrontend loads cpfront.dat into gLoaded, which this file
 * owns. StartFrontend checks it, takes it over, hands both palettes to the palette store and makes
 * the title controls. StopFrontend undoes the start, and ShutdownFrontend also frees gLoaded.
 */
#include "screens/frontend/frontend.h"

#include <allegro.h>

#include "ground/errors/user_messages.h"
#include "ground/files/loaders.h"
#include "ground/text_format.h"
#include "platform/display/display.h"
#include "platform/display/palettes.h"
#include "screens/frontend/front_data.h"

namespace {

DATAFILE* gLoaded = nullptr;

} // namespace

ResultCode StartFrontend(DATAFILE* datafile)
{
    // Every object the screens read must be there with its type before use.
    const std::string problem = FrontDatafileProblem(datafile);
    // A datafile that fails the check is reported and never taken over.
    if (!problem.empty()) {
        ShowMessageBox({BoxInstance::Error, "Oh dear!", "ERROR!", kBoxCentre,
                        FormatText("The datafile \"%s\" does not fit this version of Coopla: %s.",
                                   kFrontDatafilePath, problem.c_str())});
        return ERR_GENERAL;
    }
    UseFrontDatafile(datafile);
    SetPaletteData(PaletteFrontFirst, FrontPalette(FrontPaletteFirst));
    SetPaletteData(PaletteFrontSecond, FrontPalette(FrontPaletteSecond));
    return CreateTitleControls();
}

void StopFrontend()
{
    DestroyTitleControls();
    // The palettes are cleared only when a datafile was in use.
    if (FrontDatafile()) {
        SetPaletteData(PaletteFrontFirst, nullptr);
        SetPaletteData(PaletteFrontSecond, nullptr);
    }
    UseFrontDatafile(nullptr);
}

ResultCode InitFrontend()
{
    ShowProgress("Loading front-end data.");
    const ResultCode result = LoadDatafile(kFrontDatafilePath, &gLoaded);
    if (result < 0) return result;
    return StartFrontend(gLoaded);
}

void ShutdownFrontend()
{
    StopFrontend();
    FreeDatafile(gLoaded);
    gLoaded = nullptr;
}
