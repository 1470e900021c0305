/*
 * Creates and configures toolkit instances, and turns palette indices into colours of the screen's
 * depth.
 */
#include "screens/gui/gui_instance.h"

#include <allegro.h>
#include <new>

#include "platform/display/display_state.h"
#include "platform/display/palettes.h"

ResultCode guiCreateInstance(GuiInstance** out)
{
    if (!out) return ERR_SANITY;
    // A non-null *out is refused, so an existing instance is never overwritten. The nothrow new
    // turns a failed allocation into ERR_NO_MEMORY.
    if (*out) return ERR_POINTER_OCCUPIED;
    *out = new (std::nothrow) GuiInstance{};
    return *out ? RESULT_OK : ERR_NO_MEMORY;
}

void guiDestroyInstance(GuiInstance* instance) { delete instance; }

void guiSetTarget(GuiInstance* instance, BITMAP* target) { instance->target = target; }

void guiSetPages(GuiInstance* instance, int pageCount, int pageIndex)
{
    // Any count other than 2 becomes one page, and any index other than 1 becomes 0: pageCount 3
    // gives 1.
    instance->pageCount = pageCount == 2 ? 2 : 1;
    instance->pageIndex = pageIndex == 1 ? 1 : 0;
}

void guiSetColours(GuiInstance* instance, const GuiColours& colours) { instance->colours = colours; }
void guiSetFont(GuiInstance* instance, FONT* font) { instance->font = font; }

int guiScreenWidth() { return InternalWidth; }
int guiScreenHeight() { return InternalHeight; }

int guiColourIndexToColour(int index, const RGB* palette)
{
    if (!screen || bitmap_color_depth(screen) == 8) return index;
    if (!palette) palette = PaletteData(PaletteStandard);
    if (!palette || index < 0 || index > 255) return index;
    const RGB& entry = palette[index];
    // Allegro palette components run from 0 to 63, so multiplying by 4 gives 0 to 252 for makecol:
    // 63 becomes 252.
    return makecol(entry.r * 4, entry.g * 4, entry.b * 4);
}
