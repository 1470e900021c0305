// Frames are drawn into DrawTarget between BeginFrame and EndFrame; a
// presenter decides how they reach the screen. The real screen has its own
// presenter; tests and tools use the memory presenter below.
#pragma once

struct BITMAP;

class FramePresenter {
public:
    virtual ~FramePresenter() = default;
    // 2 when two pages are flipped, else 1.
    virtual int PageCount() const = 0;
    // The page being shown (0 or 1).
    virtual int CurrentPage() const = 0;
    // The bitmap the next frame is drawn into.
    virtual BITMAP* Target() const = 0;
    virtual void BeginFrame() = 0;
    // Shows the frame; Target() may change.
    virtual void EndFrame() = 0;
};

// The presenter in use; DrawTarget follows its Target(). nullptr: none.
void SetFramePresenter(FramePresenter* presenter);
FramePresenter* CurrentFramePresenter();

void BeginFrame();
void EndFrame();
int PageCount();
int CurrentPage();

// Draws into memory bitmaps of the internal size: one, or two used in turn as
// pages. Palettes change when a frame is shown, as on the screen.
class MemoryPresenter final : public FramePresenter {
public:
    explicit MemoryPresenter(int pageCount = 1);
    ~MemoryPresenter() override;
    MemoryPresenter(const MemoryPresenter&) = delete;
    MemoryPresenter& operator=(const MemoryPresenter&) = delete;

    int PageCount() const override { return pageCount_; }
    int CurrentPage() const override { return shown_; }
    BITMAP* Target() const override { return pages_[pageCount_ == 2 ? 1 - shown_ : 0]; }
    void BeginFrame() override;
    void EndFrame() override;

    BITMAP* Page(int index) const { return pages_[index]; }
    BITMAP* ShownPage() const { return pages_[shown_]; }
    int FramesShown() const { return framesShown_; }

private:
    int pageCount_;
    BITMAP* pages_[2] = {};
    int shown_ = 0;
    int framesShown_ = 0;
};
