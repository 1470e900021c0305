// Getting frames onto the real screen: straight to the screen, through a
// memory back buffer (stretched and colour-converted when needed), or by
// flipping two video pages.
#pragma once

#include "platform/display/frame_presenter.h"
#include "platform/display/presentation_choice.h"
#include "ground/errors/result.h"

class ScreenPresenter final : public FramePresenter {
public:
    // Needs a graphics mode. Makes the buffers or pages of the chosen way;
    // pages that cannot be made fall back to drawing straight to the screen,
    // which choice.pageFlip then reports.
    ResultCode Open(PresentationChoice& choice);
    void Close();

    int PageCount() const override { return pageFlip_ ? 2 : 1; }
    int CurrentPage() const override { return current_; }
    BITMAP* Target() const override;
    void BeginFrame() override;
    void EndFrame() override;

    // Where the library's pointer belongs: the shown page, or the screen.
    BITMAP* PointerBitmap() const;

private:
    bool HidesPointerWhileDrawing() const;
    void CopyBackBufferToScreen();

    bool doubleBuffer_ = false;
    bool pageFlip_ = false;
    bool stretch_ = false;
    BITMAP* backBuffer_ = nullptr;
    BITMAP* convertBuffer_ = nullptr;
    BITMAP* pages_[2] = {};
    int current_ = 0;
};
