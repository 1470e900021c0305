#include "platform/display/presentation_choice.h"

#include <algorithm>
#include <allegro.h>

#include "platform/display/display_state.h"

int EffectiveMultiplier(int isWindowed, int multiplierSetting)
{
    return isWindowed == 1 ? std::max(1, multiplierSetting) : 1;
}

int ChooseColourDepth(bool useDesktopDepth, int desktopDepth, unsigned depthSetting)
{
    if (useDesktopDepth) return desktopDepth > 0 ? desktopDepth : 8;
    return depthSetting == 0 ? 8 : static_cast<int>(depthSetting);
}

ScreenRequest ChooseScreenRequest(int isWindowed, int multiplier, int depth, bool pageFlipWanted)
{
    ScreenRequest request{GFX_AUTODETECT, InternalWidth, InternalHeight, 0, depth};
    if (isWindowed == 0) {
        request.card = GFX_AUTODETECT_FULLSCREEN;
    } else if (isWindowed == 1) {
        request.card = GFX_AUTODETECT_WINDOWED;
        request.width = InternalWidth * multiplier;
        request.height = InternalHeight * multiplier;
    }
    if (pageFlipWanted) request.virtualHeight = request.height * 2;
    return request;
}

PresentationChoice ChoosePresentation(bool doubleBufferSetting, bool pageFlipSetting, bool windowedDriver,
                                      int multiplier, int screenDepth)
{
    PresentationChoice choice{doubleBufferSetting, pageFlipSetting, false, 1};
    if (windowedDriver && multiplier != 1) {
        choice.stretch = true;
        choice.doubleBuffer = true;
        choice.windowScale = multiplier;
    }
    if (screenDepth != 8) choice.doubleBuffer = true;
    if (choice.doubleBuffer) choice.pageFlip = false;
    return choice;
}
