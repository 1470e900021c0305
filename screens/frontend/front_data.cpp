/*
 * Holds the front end's loaded datafile in one pointer and checks a datafile's objects before it
 * is taken over. FrontDatafileProblem must pass before UseFrontDatafile, because the accessors
 * index the held datafile with no checks of their own.
 */
#include "screens/frontend/front_data.h"

#include <allegro.h>

#include "ground/text_format.h"
#include "platform/display/display_state.h"

namespace {

DATAFILE* gFront = nullptr;

bool IsPalette(int object) { return object == FrontPaletteFirst || object == FrontPaletteSecond; }
bool IsStrip(int object)
{
    return (object >= FrontButtonPlay && object <= FrontButtonQuit) ||
           (object >= FrontButtonBack && object <= FrontButtonLoadAndPlay);
}

} // namespace

std::string FrontDatafileProblem(const DATAFILE* datafile)
{
    if (!datafile) return "there is no datafile";
    // Objects are checked in order and the first problem found is returned. Objects past the count
    // are not looked at.
    for (int i = 0; i < FrontObjectCount; ++i) {
        const DATAFILE& object = datafile[i];
        // An end marker before index 34 means there are too few objects.
        if (object.type == DAT_END)
            return FormatText("it holds %d objects where %d are needed", i, static_cast<int>(FrontObjectCount));
        if (!object.dat) return FormatText("object %d is empty", i);
        // Palettes and the credits text are checked for type only; every other object must be an
        // 8-bit bitmap.
        if (IsPalette(i)) {
            if (object.type != DAT_PALETTE) return FormatText("object %d is not a palette", i);
            continue;
        }
        if (i == FrontCreditsText) {
            if (object.type != DAT_DATA) return FormatText("object %d is not the credits text", i);
            continue;
        }
        if (object.type != DAT_BITMAP) return FormatText("object %d is not a picture", i);
        const BITMAP* bmp = static_cast<const BITMAP*>(object.dat);
        if (bitmap_color_depth(const_cast<BITMAP*>(bmp)) != 8) return FormatText("picture %d is not 8-bit", i);
        // The three looks are rows, so a strip needs at least three rows.
        if (IsStrip(i) && bmp->h < 3) return FormatText("button strip %d has no three looks", i);
        if ((i == FrontBackground || i == FrontCreditsBackground) && (bmp->w < InternalWidth || bmp->h < InternalHeight))
            return FormatText("background %d is smaller than the screen", i);
        if (i == FrontFinishedPicture && (bmp->w > kFinishedPictureMaxWidth || bmp->h > kFinishedPictureMaxHeight))
            return FormatText("the finished picture is larger than %dx%d", kFinishedPictureMaxWidth,
                              kFinishedPictureMaxHeight);
    }
    return "";
}

void UseFrontDatafile(DATAFILE* datafile) { gFront = datafile; }
DATAFILE* FrontDatafile() { return gFront; }

BITMAP* FrontBitmap(int object) { return static_cast<BITMAP*>(gFront[object].dat); }

const RGB* FrontPalette(int object) { return static_cast<const RGB*>(gFront[object].dat); }

const char* FrontData(int object, std::size_t* size)
{
    *size = static_cast<std::size_t>(gFront[object].size);
    return static_cast<const char*>(gFront[object].dat);
}
