/*
 * Keeps one current presenter and forwards frame calls to it, re-reading DrawTarget after each
 * shown frame because the target may have moved. With no presenter the calls do nothing and report
 * one page, page 0. MemoryPresenter draws into memory bitmaps instead of the screen and advances
 * the palette countdown at every shown frame.
 */
#include "platform/display/frame_presenter.h"

#include <allegro.h>

#include "platform/display/display_state.h"
#include "platform/display/palettes.h"

namespace {
FramePresenter* gPresenter = nullptr;
}

void SetFramePresenter(FramePresenter* presenter)
{
    gPresenter = presenter;
    DrawTarget = presenter ? presenter->Target() : nullptr;
}

FramePresenter* CurrentFramePresenter() { return gPresenter; }

void BeginFrame()
{
    if (gPresenter) gPresenter->BeginFrame();
}

void EndFrame()
{
    if (!gPresenter) return;
    gPresenter->EndFrame();
    DrawTarget = gPresenter->Target();
}

int PageCount() { return gPresenter ? gPresenter->PageCount() : 1; }
int CurrentPage() { return gPresenter ? gPresenter->CurrentPage() : 0; }

// Any count other than 2 becomes 1, so every index into pages_ stays in range.
MemoryPresenter::MemoryPresenter(int pageCount) : pageCount_(pageCount == 2 ? 2 : 1)
{
    for (int i = 0; i < pageCount_; ++i) {
        pages_[i] = create_bitmap_ex(InternalDepth, InternalWidth, InternalHeight);
        if (pages_[i]) clear_bitmap(pages_[i]);
    }
}

MemoryPresenter::~MemoryPresenter()
{
    // Unregisters itself before freeing its pages, which also sets DrawTarget to nullptr.
    if (CurrentFramePresenter() == this) SetFramePresenter(nullptr);
    for (BITMAP* page : pages_)
        if (page) destroy_bitmap(page);
}

void MemoryPresenter::BeginFrame() {}

void MemoryPresenter::EndFrame()
{
    ++framesShown_;
    if (pageCount_ == 2) shown_ = 1 - shown_;
    AdvancePaletteCountdown();
}
