/*
 * Shows frames on the real screen in one of three ways. Frames go into an 8-bit back buffer that
 * is copied, or stretched, to the screen at frame end; or into two video pages that are flipped;
 * or straight onto the screen. Open makes the bitmaps the choice needs and reports back what it
 * actually got. Target and PointerBitmap follow the mode and the current page. Each way applies a
 * scheduled palette when the picture changes on screen: before drawing for direct drawing, before
 * the copy for the back buffer, and after the flip for pages. BeginFrame and EndFrame must come in
 * pairs, since they acquire and release the same target.
 */
#include "platform/display/screen_presenter.h"

#include <allegro.h>
#include <allegro/internal/aintern.h>

#include "platform/display/display_state.h"
#include "platform/display/palettes.h"
#include "ground/settings/settings.h"

namespace {

constexpr int kBackBufferColour = 49;
constexpr int kFlipRetryMilliseconds = 40;

void WaitForRetraceIfWanted()
{
    // Waits for the retrace only when the library's own vsync flag is set.
    if (_wait_for_vsync) vsync();
}

} // namespace

ResultCode ScreenPresenter::Open(PresentationChoice& choice)
{
    // Closing first frees the bitmaps of any earlier Open, so Open can be called again.
    Close();
    doubleBuffer_ = choice.doubleBuffer;
    pageFlip_ = choice.pageFlip;
    stretch_ = choice.stretch;
    current_ = 0;
    const int screenDepth = bitmap_color_depth(screen);

    if (doubleBuffer_) {
        backBuffer_ = create_bitmap_ex(InternalDepth, InternalWidth, InternalHeight);
        if (!backBuffer_) return ERR_GENERAL;
        // A screen of another depth needs an intermediate buffer of that depth, because stretching
        // does not convert depths.
        if (stretch_ && screenDepth != 8) {
            convertBuffer_ = create_bitmap_ex(screenDepth, InternalWidth, InternalHeight);
            if (!convertBuffer_) {
                Close();
                return ERR_GENERAL;
            }
        }
        clear_to_color(backBuffer_, kBackBufferColour);
        // The back buffer takes precedence over page flipping.
        pageFlip_ = false;
    } else if (pageFlip_) {
        pages_[0] = create_video_bitmap(SCREEN_W, SCREEN_H);
        pages_[1] = create_video_bitmap(SCREEN_W, SCREEN_H);
        if (!pages_[0] || !pages_[1]) {
            // Not an error: frames go straight to the screen instead.
            for (BITMAP*& page : pages_) {
                if (page) destroy_bitmap(page);
                page = nullptr;
            }
            pageFlip_ = false;
        }
    }
    // Reports what was actually set up, so the caller sees when page flipping fell back to direct
    // drawing.
    choice.doubleBuffer = doubleBuffer_;
    choice.pageFlip = pageFlip_;
    return RESULT_OK;
}

void ScreenPresenter::Close()
{
    for (BITMAP*& page : pages_) {
        if (page) destroy_bitmap(page);
        page = nullptr;
    }
    if (convertBuffer_) destroy_bitmap(convertBuffer_);
    convertBuffer_ = nullptr;
    if (backBuffer_) destroy_bitmap(backBuffer_);
    backBuffer_ = nullptr;
}

BITMAP* ScreenPresenter::Target() const
{
    if (doubleBuffer_) return backBuffer_;
    if (pageFlip_) return pages_[1 - current_];
    return screen;
}

BITMAP* ScreenPresenter::PointerBitmap() const { return pageFlip_ ? pages_[current_] : screen; }

bool ScreenPresenter::HidesPointerWhileDrawing() const
{
    return !settings::forcedisablemousescare && !Presentation.hardwareCursor;
}

void ScreenPresenter::BeginFrame()
{
    // With direct drawing the picture changes while it is drawn, so the retrace wait, the palette
    // change and hiding the pointer all happen before drawing starts.
    if (!doubleBuffer_ && !pageFlip_) {
        WaitForRetraceIfWanted();
        AdvancePaletteCountdown();
        if (HidesPointerWhileDrawing()) scare_mouse();
    }
    if (!settings::forcedisableacquire) acquire_bitmap(Target());
}

void ScreenPresenter::CopyBackBufferToScreen()
{
    if (!stretch_) {
        blit(backBuffer_, screen, 0, 0, 0, 0, InternalWidth, InternalHeight);
    } else if (!convertBuffer_) {
        stretch_blit(backBuffer_, screen, 0, 0, InternalWidth, InternalHeight, 0, 0, SCREEN_W, SCREEN_H);
    } else {
        // stretch_blit needs equal depths: convert first, then stretch.
        blit(backBuffer_, convertBuffer_, 0, 0, 0, 0, InternalWidth, InternalHeight);
        stretch_blit(convertBuffer_, screen, 0, 0, InternalWidth, InternalHeight, 0, 0, SCREEN_W, SCREEN_H);
    }
}

void ScreenPresenter::EndFrame()
{
    if (!settings::forcedisableacquire) release_bitmap(Target());

    if (doubleBuffer_) {
        WaitForRetraceIfWanted();
        AdvancePaletteCountdown();
        const bool hide = HidesPointerWhileDrawing();
        if (hide) scare_mouse();
        acquire_bitmap(screen);
        CopyBackBufferToScreen();
        release_bitmap(screen);
        if (hide) unscare_mouse();
    } else if (pageFlip_) {
        const int next = 1 - current_;
        // A flip the library refuses is retried once after 40 ms.
        if (show_video_bitmap(pages_[next]) != 0) {
            rest(kFlipRetryMilliseconds);
            show_video_bitmap(pages_[next]);
        }
        AdvancePaletteCountdown();
        // The software pointer moves onto the page now shown.
        if (!Presentation.hardwareCursor) show_mouse(pages_[next]);
        // The shown page becomes current, so Target gives the other page for the next frame.
        current_ = next;
    } else if (HidesPointerWhileDrawing()) {
        unscare_mouse();
    }
}
