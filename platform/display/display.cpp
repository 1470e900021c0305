/*
 * Brings graphics up and down. InitGraphics registers the error texts, sets the screen mode and
 * installs display-switch hooks. It then opens the screen presenter, takes the palette and fonts
 * from the global datafile, shows a wait screen, builds and installs the colour-remap map, marks
 * every dirty cell, starts magnified text and shows the pointer; later steps rely on earlier ones.
 * ShutdownGraphics undoes these steps and gives back the library font. All state lives in
 * gGraphics.
 */
#include "platform/display/display.h"

#include <allegro.h>
#include <cstring>

#include "platform/display/colour_remap.h"
#include "platform/display/dirty_cells.h"
#include "platform/display/display_state.h"
#include "ground/errors/error_registry.h"
#include "platform/display/frame_presenter.h"
#include "platform/display/magnified_text.h"
#include "platform/display/palettes.h"
#include "platform/display/presentation_choice.h"
#include "platform/loop/process_hooks.h"
#include "platform/display/screen_presenter.h"
#include "ground/settings/settings.h"
#include "platform/loop/setup_general.h"

namespace {

constexpr int kProgressY = InternalHeight / 2;
constexpr int kCentreX = InternalWidth / 2;

struct GraphicsState {
    ScreenPresenter presenter;
    bool switchInHook = false;
    bool switchOutHook = false;
    bool pointerShown = false;
    FONT* libraryFont = nullptr; // the library's own default font, given back at shutdown
    // The pixel width of the last progress text, so the next ShowProgress call can blank it; 0
    // means there is nothing to blank.
    int progressWidth = 0;
};

GraphicsState gGraphics;

void RemoveSwitchHooks()
{
    // Only hooks recorded as installed are removed, so calling this twice is harmless.
    if (gGraphics.switchInHook) remove_display_switch_callback(DisplaySwitchInHook);
    if (gGraphics.switchOutHook) remove_display_switch_callback(DisplaySwitchOutHook);
    gGraphics.switchInHook = gGraphics.switchOutHook = false;
}

ResultCode InstallSwitchHooks()
{
    // If the second hook fails, the first stays recorded, so the next RemoveSwitchHooks still
    // removes it.
    if (set_display_switch_callback(SWITCH_IN, DisplaySwitchInHook) != 0) return ERR_GENERAL;
    gGraphics.switchInHook = true;
    if (set_display_switch_callback(SWITCH_OUT, DisplaySwitchOutHook) != 0) return ERR_GENERAL;
    gGraphics.switchOutHook = true;
    return RESULT_OK;
}

ResultCode SetScreenMode(int& multiplier)
{
    int desktopDepth = desktop_color_depth();
    const bool useDesktopDepth = settings::gfxoverridecolourdepthwithdesktopcolourdepth != 0;
    const int depth = ChooseColourDepth(useDesktopDepth, desktopDepth, settings::gfxcolourdepthtouse);
    // Tells ScreenModeFailure whether the depth came from gfxcolourdepthtouse, so the failure can
    // name that setting.
    const bool depthFromSetting = !useDesktopDepth && settings::gfxcolourdepthtouse != 0;
    // The multiplier is set before any failure check, so the caller and the error text see it even
    // when the mode is refused.
    multiplier = EffectiveMultiplier(settings::iswindowed, settings::windowedmodesizemultiplier);
    if (!UsableColourDepth(depth)) return ScreenModeFailure(multiplier, depth, depthFromSetting);
    // Page flipping is requested only when double buffering is off.
    const bool pageFlipWanted = settings::pageflip && !settings::doublebuffer;
    const ScreenRequest request = ChooseScreenRequest(settings::iswindowed, multiplier, depth, pageFlipWanted);
    if (!ScreenRequestFits(request)) return ScreenModeFailure(multiplier, depth, depthFromSetting);

    set_color_depth(request.depth);
    if (set_gfx_mode(request.card, request.width, request.height, 0, request.virtualHeight) == 0) return RESULT_OK;
    // When a virtual height was asked for and refused, the same mode is tried once more without
    // one.
    if (request.virtualHeight != 0 &&
        set_gfx_mode(request.card, request.width, request.height, 0, 0) == 0)
        return RESULT_OK;
    return ScreenModeFailure(multiplier, depth, depthFromSetting);
}

// Looks for DAT_END up to the index, so an index past the end of the datafile is never read. A
// null datafile has no objects.
bool HasObject(const DATAFILE* data, int index, int type)
{
    if (!data) return false;
    for (int i = 0; i <= index; ++i)
        if (data[i].type == DAT_END) return false;
    return data[index].type == type;
}

// The standard palette and the fonts of the global datafile.
ResultCode TakeOverGlobalObjects()
{
    DATAFILE* data = GlobalDatafile();
    if (!HasObject(data, GlobalPalette, DAT_PALETTE) || !HasObject(data, GlobalSecondFont, DAT_FONT) ||
        !HasObject(data, GlobalMainFont, DAT_FONT) || !HasObject(data, GlobalNumberFont, DAT_FONT))
        return ERR_GRAPHICS;

    PALETTE standard;
    // The palette is copied so that the shadow entries change this copy, not the datafile's
    // object.
    std::memcpy(standard, data[GlobalPalette].dat, sizeof standard);
    // Before the palette is first set, so that the screen gets the shadow
    // colours too, not only the colour-remap map.
    ApplyShadowEntries(standard);
    SetPaletteData(PaletteStandard, standard);

    SetDisplayFonts(static_cast<FONT*>(data[GlobalSecondFont].dat), static_cast<FONT*>(data[GlobalMainFont].dat),
                    static_cast<FONT*>(data[GlobalNumberFont].dat));
    // The library's font is saved for ShutdownGraphics before font is pointed at the datafile's
    // main font.
    gGraphics.libraryFont = font;
    font = MainFont();
    if (CurrentPalette() != PaletteStandard) ApplyPalette(PaletteStandard);
    return RESULT_OK;
}

void ShowPleaseWait()
{
    // The text is drawn once per page, so every page shows it whichever is displayed.
    for (int page = 0; page < PageCount(); ++page) {
        BeginFrame();
        clear_to_color(DrawTarget, settings::black);
        textout_centre_ex(DrawTarget, font, "Please wait...", kCentreX, kProgressY - text_height(font),
                          settings::white, -1);
        EndFrame();
    }
}

void ShowPointer()
{
    // If the OS cursor cannot be shown, the setting is cleared and the software pointer is used
    // from then on.
    if (settings::attempttousehardwarecursor && show_os_cursor(MOUSE_CURSOR_ARROW) != 0)
        settings::attempttousehardwarecursor = 0;
    Presentation.hardwareCursor = settings::attempttousehardwarecursor != 0;
    if (Presentation.hardwareCursor) return;
    // The pointer is drawn on the presenter's pointer bitmap, and pointerShown makes
    // ShutdownGraphics hide it.
    show_mouse(gGraphics.presenter.PointerBitmap());
    gGraphics.pointerShown = true;
}

} // namespace

BITMAP* ShownScreen()
{
    // Falls back to the library's screen when the presenter has no pointer bitmap.
    BITMAP* shown = gGraphics.presenter.PointerBitmap();
    return shown ? shown : screen;
}

ResultCode InitGraphics()
{
    // Error texts are registered first, so every later failure has a message.
    ResultCode result = RegisterError(ERR_GRAPHICS, "Graphics subsystem failure.");
    if (result < 0) return result;
    result = RegisterError(ERR_GRAPHICS_MULTIPLIER,
                           "Graphics subsystem failure. The window of the size that the setting "
                           "\"windowedmodesizemultiplier\" asks for could not be opened.");
    if (result < 0) return result;
    result = RegisterError(ERR_GRAPHICS_DEPTH, "Graphics subsystem failure. The colour depth that the setting "
                                               "\"gfxcolourdepthtouse\" asks for cannot be used.");
    if (result < 0) return result;

    // Hooks left by an earlier InitGraphics are removed before the mode changes.
    RemoveSwitchHooks();
    int multiplier = 1;
    result = SetScreenMode(multiplier);
    if (result < 0) return result;

    result = InstallSwitchHooks();
    if (result < 0) return result;
    set_window_title(kWindowTitle);

    PresentationChoice choice =
        ChoosePresentation(settings::doublebuffer != 0, settings::pageflip != 0, is_windowed_mode() != 0, multiplier,
                           bitmap_color_depth(screen));
    // The presenter must be open before anything below draws or counts pages.
    result = gGraphics.presenter.Open(choice);
    if (result < 0) return result;
    Presentation.doubleBuffer = choice.doubleBuffer;
    Presentation.pageFlip = choice.pageFlip;
    Presentation.stretch = choice.stretch;
    // Dirty cells are switched on whatever presentation is chosen.
    Presentation.dirtyCellsOn = true;
    WindowScale = choice.windowScale;
    SetFramePresenter(&gGraphics.presenter);

    result = TakeOverGlobalObjects();
    if (result < 0) return result;
    ShowPleaseWait();

    // The map is built after TakeOverGlobalObjects has added the shadow entries, so it matches the
    // palette on screen.
    BuildColourRemapMap(PaletteData(PaletteStandard), ColourRemapMap());
    color_map = ColourRemapMap();

    // Marked after the presenter opens, because MarkCells uses its page count.
    MarkAllCells();
    result = InitMagnifiedText();
    if (result < 0) return result;

    ShowPointer();
    return RESULT_OK;
}

void ShutdownGraphics()
{
    // The pointer is hidden before the presenter that owns its bitmap is closed.
    if (gGraphics.pointerShown) show_mouse(nullptr);
    gGraphics.pointerShown = false;
    RemoveSwitchHooks();
    ShutdownMagnifiedText();
    // color_map is cleared only if it still points to our map.
    if (color_map == ColourRemapMap()) color_map = nullptr;
    // The fonts belong to the global datafile, which is unloaded after us.
    if (gGraphics.libraryFont) font = gGraphics.libraryFont;
    gGraphics.libraryFont = nullptr;
    SetDisplayFonts(nullptr, nullptr, nullptr);
    SetFramePresenter(nullptr);
    gGraphics.presenter.Close();
    WindowScale = 1;
    gGraphics.progressWidth = 0;
}

void ShowProgress(const char* text)
{
    // Does nothing before a presenter is set, or without text.
    if (!text || !CurrentFramePresenter()) return;
    const int height = text_height(font);
    for (int page = 0; page < PageCount(); ++page) {
        BeginFrame();
        // The previous text is blanked with a black box of its width, centred like the text, so a
        // shorter text leaves no trace.
        if (gGraphics.progressWidth > 0) {
            const int left = kCentreX - gGraphics.progressWidth / 2;
            rectfill(DrawTarget, left, kProgressY, left + gGraphics.progressWidth - 1, kProgressY + height - 1,
                     settings::black);
        }
        textout_centre_ex(DrawTarget, font, text, kCentreX, kProgressY, settings::white, -1);
        EndFrame();
    }
    // Saved after all pages are drawn. Every page got the same text, so any page can blank it next
    // time.
    gGraphics.progressWidth = text_length(font, text);
}
