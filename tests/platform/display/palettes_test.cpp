/*
 * Checks when palettes take effect. A scheduled palette becomes current only when EndFrame shows
 * the frame, with one page or two, and a palette whose data was never handed over is never set.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include "platform/display/frame_presenter.h"
#include "platform/display/palettes.h"

namespace {

class PalettesTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        ResetPalettes();
        PALETTE colours;
        // A ramp of 64 reds is handed to Standard and FrontFirst only; TearDown hands back
        // nullptr, so no data outlives the test.
        for (int i = 0; i < PAL_SIZE; ++i) colours[i] = RGB{static_cast<unsigned char>(i / 4), 0, 0, 0};
        SetPaletteData(PaletteStandard, colours);
        SetPaletteData(PaletteFrontFirst, colours);
    }
    void TearDown() override
    {
        SetFramePresenter(nullptr);
        SetPaletteData(PaletteStandard, nullptr);
        SetPaletteData(PaletteFrontFirst, nullptr);
        ResetPalettes();
    }
};

TEST_P(PalettesTest, AScheduledPaletteIsSetWhenTheNextFrameIsShownNotWhenItIsDrawn)
{
    MemoryPresenter presenter(GetParam());
    SetFramePresenter(&presenter);
    ApplyPalette(PaletteStandard);
    SchedulePalette(PaletteFrontFirst);
    BeginFrame();
    EXPECT_EQ(CurrentPalette(), PaletteStandard);
    EndFrame();
    EXPECT_EQ(CurrentPalette(), PaletteFrontFirst);
}

INSTANTIATE_TEST_SUITE_P(Pages, PalettesTest, testing::Values(1, 2));

TEST(Palettes, APaletteNobodyHandedOverIsNeverSet)
{
    ResetPalettes();
    // FrontSecond has no data, so advancing the countdown leaves no palette current.
    SchedulePalette(PaletteFrontSecond);
    AdvancePaletteCountdown();
    EXPECT_EQ(CurrentPalette(), PaletteNone);
}

} // namespace
