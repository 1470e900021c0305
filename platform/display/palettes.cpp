/*
 * Stores up to three palettes by id as copies and tracks which one is on screen and which is
 * scheduled. SchedulePalette arms a one-step countdown. The next AdvancePaletteCountdown, called
 * by a presenter, applies the scheduled palette if it differs from the current one.
 */
#include "platform/display/palettes.h"

#include <array>
#include <cstring>

namespace {

constexpr int kPaletteCount = 4; // identifiers 1 to 3; 0 is none

struct PaletteSlot {
    PALETTE colours;
    bool present = false;
};

std::array<PaletteSlot, kPaletteCount> gPalettes;
int gCurrent = PaletteNone;
int gScheduled = PaletteNone;
int gCountdown = 0;

bool ValidId(int id) { return id > PaletteNone && id < kPaletteCount; }

} // namespace

void SetPaletteData(int id, const RGB* palette)
{
    if (!ValidId(id)) return;
    PaletteSlot& slot = gPalettes[id];
    slot.present = palette != nullptr;
    if (palette) std::memcpy(slot.colours, palette, sizeof slot.colours);
}

const RGB* PaletteData(int id) { return ValidId(id) && gPalettes[id].present ? gPalettes[id].colours : nullptr; }

void SchedulePalette(int id)
{
    gScheduled = id;
    gCountdown = 1;
}

int ScheduledPalette() { return gScheduled; }
int CurrentPalette() { return gCurrent; }

void ApplyPalette(int id)
{
    const RGB* colours = PaletteData(id);
    // An id with no data leaves both the screen and the current id unchanged.
    if (!colours) return;
    set_palette(colours);
    gCurrent = id;
}

void AdvancePaletteCountdown()
{
    if (gCountdown <= 0) return;
    // Scheduling the current palette sets nothing. A scheduled id without data is dropped without
    // effect. The countdown is used up in every case.
    if (--gCountdown == 0 && gScheduled != gCurrent) ApplyPalette(gScheduled);
}

void ResetPalettes()
{
    gCurrent = PaletteNone;
    gScheduled = PaletteNone;
    gCountdown = 0;
}
