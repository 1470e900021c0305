/*
 * Turns the settings and what the system reports into a colour depth, a screen request and a
 * presentation choice. It also names the setting to blame when the mode cannot be set. Only
 * library constants are read, so each function can be checked with plain values.
 */
#include "platform/display/presentation_choice.h"

#include <algorithm>
#include <allegro.h>

#include "platform/display/display_state.h"

int EffectiveMultiplier(int isWindowed, int multiplierSetting)
{
    // Windowed with setting 3 gives 3. Fullscreen, or a setting above kMaxWindowMultiplier, gives
    // 1, and a setting of 0 or below also becomes 1.
    if (isWindowed != 1 || multiplierSetting > kMaxWindowMultiplier) return 1;
    return std::max(1, multiplierSetting);
}

int ChooseColourDepth(bool useDesktopDepth, int desktopDepth, unsigned depthSetting)
{
    // A desktop that reports 0 or less falls back to 8.
    if (useDesktopDepth) return desktopDepth > 0 ? desktopDepth : 8;
    if (depthSetting > 0x7FFFFFFF) return -1; // never usable, and never mistaken for one that is
    // A setting of 0 means 8 bits.
    return depthSetting == 0 ? 8 : static_cast<int>(depthSetting);
}

bool UsableColourDepth(int depth)
{
    return depth == 8 || depth == 15 || depth == 16 || depth == 24 || depth == 32;
}

ResultCode ScreenModeFailure(int multiplier, int depth, bool depthFromSetting)
{
    if (depthFromSetting && !UsableColourDepth(depth)) return ERR_GRAPHICS_DEPTH;
    // A window many times the size is the likelier cause than a depth the
    // library knows.
    if (multiplier > 1) return ERR_GRAPHICS_MULTIPLIER;
    if (depthFromSetting && depth != 8) return ERR_GRAPHICS_DEPTH;
    return ERR_GRAPHICS;
}

ScreenRequest ChooseScreenRequest(int isWindowed, int multiplier, int depth, bool pageFlipWanted)
{
    ScreenRequest request{GFX_AUTODETECT, InternalWidth, InternalHeight, 0, depth};
    // Any isWindowed other than 0 or 1 leaves the choice to the library, at the unscaled 640x480.
    if (isWindowed == 0) {
        request.card = GFX_AUTODETECT_FULLSCREEN;
    } else if (isWindowed == 1) {
        request.card = GFX_AUTODETECT_WINDOWED;
        request.width = InternalWidth * multiplier;
        request.height = InternalHeight * multiplier;
    }
    // Room for the second video page: a 2x window, 960 high, asks for 1920.
    if (pageFlipWanted) request.virtualHeight = request.height * 2;
    return request;
}

bool ScreenRequestFits(const ScreenRequest& request)
{
    constexpr long long kLargestSide = 32767;
    const long long width = request.width;
    const long long height = std::max(request.height, request.virtualHeight);
    // Rounds up, so depth 15 counts as 2 bytes and 24 as 3.
    const long long bytesPerPixel = (request.depth + 7) / 8;
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide &&
           width * height * bytesPerPixel <= 0x7FFFFFFF;
}

PresentationChoice ChoosePresentation(bool doubleBufferSetting, bool pageFlipSetting, bool windowedDriver,
                                      int multiplier, int screenDepth)
{
    PresentationChoice choice{doubleBufferSetting, pageFlipSetting, false, 1};
    // A 2x window is stretched from a back buffer, and pointer coordinates are divided by 2.
    if (windowedDriver && multiplier != 1) {
        choice.stretch = true;
        choice.doubleBuffer = true;
        choice.windowScale = multiplier;
    }
    // The internal picture is 8-bit, so any other screen depth needs a back buffer to convert it.
    // A back buffer always rules out page flipping.
    if (screenDepth != 8) choice.doubleBuffer = true;
    if (choice.doubleBuffer) choice.pageFlip = false;
    return choice;
}
