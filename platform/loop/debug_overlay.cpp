/*
 * Prints the debug overlay through the debug text writer. The display lines give the frame rate,
 * refresh rate, driver, presentation flags, sizes and pointer-hiding settings. The pointer lines
 * give the snapshot and the results of the button queries. Modes call only
 * DrawDebugOverlayIfWanted, which limits the overlay to the top mode while Tab is held and sets
 * where the text starts.
 */
#include "platform/loop/debug_overlay.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include "platform/display/debug_text.h"
#include "platform/display/display_state.h"
#include "platform/input/input_state.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "ground/settings/settings.h"

namespace {

constexpr int kOverlayX = 32;

// The driver's four-character identifier, or "auto" without a driver.
void DriverName(char (&name)[5])
{
    // The id holds four characters with the first in the highest byte, so character i is shifted
    // by 24 - 8i. Any byte outside 32..126 is shown as '?'.
    const int id = gfx_driver ? gfx_driver->id : 0;
    if (id == 0) {
        ustrzcpy(name, sizeof name, "auto");
        return;
    }
    for (int i = 0; i < 4; ++i) {
        const char c = static_cast<char>((id >> (24 - 8 * i)) & 0xFF);
        name[i] = c >= 32 && c < 127 ? c : '?';
    }
    name[4] = 0;
}

} // namespace

void DrawDisplayInfo()
{
    const bool measuring = settings::enablefpsmeasurement != 0;
    const int pending = PendingTicks.load();
    // Without measurement the rate is simulated from the pending ticks as 60 / (pending + 1); for
    // example, 2 pending gives 20. The guard keeps the divisor at least 1.
    DebugPrintf("%s FPS:%5d  Target-time:%4d", measuring ? "Average" : "Simulated",
                measuring ? MeasuredFps() : 60 / (pending + 1 > 0 ? pending + 1 : 1), pending);

    const int refresh = gfx_driver ? get_refresh_rate() : 0;
    if (refresh != 0)
        DebugPrintf("Refresh rate: %3dHz, _wait_for_vsync: %d", refresh, _wait_for_vsync);
    else
        DebugPrintf("Refresh rate cannot be determined");

    char driver[5];
    DriverName(driver);
    DebugPrintf("%s:  DB: %d, PF: %d, DR: %d.", driver, Presentation.doubleBuffer, Presentation.pageFlip,
                Presentation.dirtyCellsOn);

    const bool windowed = gfx_driver && gfx_driver->windowed;
    int desktopW = 0, desktopH = 0;
    // A failed desktop query (non-zero return) shows 0 by 0; without a system driver neither the
    // size nor the depth is asked.
    if (system_driver && get_desktop_resolution(&desktopW, &desktopH) != 0) desktopW = desktopH = 0;
    const int desktopDepth = system_driver ? desktop_color_depth() : 0;
    DebugPrintf("Coopla: %dx%d %dbpp (%s). %s: %dx%d %dbpp. Internal: %dx%d %dbpp.", SCREEN_W, SCREEN_H,
                screen ? bitmap_color_depth(screen) : 0, windowed ? "windowed" : "fullscreen",
                windowed ? "Desktop" : "'Desktop'", desktopW, desktopH, desktopDepth, InternalWidth, InternalHeight,
                InternalDepth);

    DebugPrintf("Disable mouse_scare(): %d, Disable acquire_bitmap(): %d", settings::forcedisablemousescare,
                settings::forcedisableacquire);

    // The value shown is worked out here: it is true when double buffering, page flipping, the
    // forced setting or a hardware cursor is on.
    const bool pointerNeverHidden = Presentation.doubleBuffer || Presentation.pageFlip ||
                                    settings::forcedisablemousescare || Presentation.hardwareCursor;
    DebugPrintf("GFX_caps: %X, HW-Cursor: %d, cpDISABLEMOUSESCARE(): %d", gfx_capabilities,
                Presentation.hardwareCursor, pointerNeverHidden);
    DebugPrintf("midi_pos: %ld", static_cast<long>(midi_pos));
}

void DrawPointerInfo()
{
    const PointerState& p = Pointer();
    DebugPrintf("Mouse: Pos: X:%5d, Y:%5d, Z:%5d   Mickey: X:%5d, Y:%5d, Z:%5d, mouse_b:%X", p.x, p.y, p.z,
                p.mickeyX, p.mickeyY, p.wheelDelta, static_cast<unsigned>(p.rawButtons));
    DebugPrintf("zpPDButton...: HeldDown(0):%d, HeldUp(1):%d, Pressed(0):%d, Released(0):%d, StateFlags:%08X",
                ButtonHeldDown(0), ButtonHeldUp(1), ButtonPressed(0), ButtonReleased(0),
                static_cast<unsigned>(PointerStateFlags()));
}

void DrawDebugOverlayIfWanted(const ScreenModeNode* node, int y, bool pointerLines)
{
    // Only the top mode prints, so modes stacked below it do not print the overlay again.
    if (node != TopScreenMode() || !KeyHeldDown(KEY_TAB)) return;
    SetDebugX(kOverlayX);
    SetDebugY(y);
    DrawDisplayInfo();
    // The exit transition asks for the display lines only.
    if (pointerLines) DrawPointerInfo();
}
