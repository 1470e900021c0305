// The front end up on a memory page: the GUI link, a front-end datafile made
// in memory (small pictures, the real layout of objects), fake devices and a
// fake clock whose sleeps run a script, so whole screens run headless.
#pragma once

#include <allegro.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ground/settings/settings.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/display/palettes.h"
#include "platform/input/input_state.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/frontend/front_data.h"
#include "screens/frontend/frontend.h"
#include "screens/gui/gui_core.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_raw_input.h"

// The superchicken's picture is opaque except for a transparent hole at
// kChickenHoleX, kChickenHoleY (picture coordinates, inside its egg rectangle).
constexpr int kChickenHoleX = 100;
constexpr int kChickenHoleY = 60;

// A cpfront.dat in memory: every object of its type, the pictures small.
class FakeFrontDatafile {
public:
    FakeFrontDatafile() : FakeFrontDatafile(std::string(34 * 40, 'x')) {}
    explicit FakeFrontDatafile(const std::string& creditsText) : text_(creditsText)
    {
        objects_.resize(FrontObjectCount + 1);
        for (int i = 0; i < FrontObjectCount; ++i) {
            if (i == FrontPaletteFirst || i == FrontPaletteSecond) {
                Set(i, palettes_[i == FrontPaletteFirst ? 0 : 1], DAT_PALETTE, sizeof(PALETTE));
            } else if (i == FrontCreditsText) {
                Set(i, text_.data(), DAT_DATA, static_cast<long>(text_.size()));
            } else {
                Set(i, MakePicture(i), DAT_BITMAP, 0);
            }
        }
        objects_[FrontObjectCount].type = DAT_END;
    }
    ~FakeFrontDatafile()
    {
        for (BITMAP* b : bitmaps_) destroy_bitmap(b);
    }
    FakeFrontDatafile(const FakeFrontDatafile&) = delete;
    FakeFrontDatafile& operator=(const FakeFrontDatafile&) = delete;

    DATAFILE* Get() { return objects_.data(); }
    // Replaces object i (the fake keeps owning what it made).
    void Replace(int i, void* dat, int type, long size) { Set(i, dat, type, size); }
    void EndAt(int count) { objects_[static_cast<std::size_t>(count)] = DATAFILE{nullptr, DAT_END, 0, nullptr}; }
    BITMAP* Picture(int w, int h, int colour)
    {
        BITMAP* b = create_bitmap_ex(8, w, h);
        clear_to_color(b, colour);
        bitmaps_.push_back(b);
        return b;
    }

private:
    void Set(int i, void* dat, int type, long size) { objects_[static_cast<std::size_t>(i)] = DATAFILE{dat, type, size, nullptr}; }
    BITMAP* MakePicture(int object)
    {
        switch (object) {
        case FrontBackground:
        case FrontCreditsBackground: return Picture(640, 480, 3);
        case FrontSuperchicken: {
            BITMAP* b = Picture(140, 128, 5);
            putpixel(b, kChickenHoleX, kChickenHoleY, 0);
            return b;
        }
        case FrontSuperduck: return Picture(96, 100, 6);
        case FrontFinishedPicture: {
            BITMAP* b = Picture(120, 60, 15);
            rectfill(b, 0, 0, 59, 59, 7);
            return b;
        }
        default:
            if ((object >= FrontButtonPlay && object <= FrontButtonQuit) ||
                (object >= FrontButtonBack && object <= FrontButtonLoadAndPlay))
                return Picture(40, 3 * 16, 9);
            return Picture(120, 36, 4);
        }
    }

    std::string text_;
    PALETTE palettes_[2] = {};
    std::vector<DATAFILE> objects_;
    std::vector<BITMAP*> bitmaps_;
};

class FrontFixture : public testing::Test {
protected:
    FrontFixture()
    {
        ResetSettingsToDefaults();
        settings::fastexit = 0;
        SetFramePresenter(&presenter_);
        ResetPointerState(3, false);
        ResetPalettes();
        PendingTicks.store(0);
        CloseRequested.store(0);
        ResetFrameState();
        EXPECT_EQ(guiStart(), RESULT_OK);
        SetLoopSleep([this](int ms) {
            clock_.Advance(ms);
            if (script) script(clock_.Now());
        });
    }
    ~FrontFixture() override
    {
        StopFrontend();
        ShutdownCreditsScreen();
        ShutdownGroupFinishedScreen();
        guiShutdown();
        SetLoopSleep({});
        SetFramePresenter(nullptr);
        ResetPalettes();
        CloseRequested.store(0);
        PendingTicks.store(0);
        ResetSettingsToDefaults();
    }

    // Every link of the front end on the fake datafile.
    void StartAll()
    {
        ASSERT_EQ(StartFrontend(data.Get()), RESULT_OK);
        ASSERT_EQ(InitCreditsScreen(), RESULT_OK);
        ASSERT_EQ(InitGroupFinishedScreen(), RESULT_OK);
    }

    // Holds a key for 100 ms from the given time.
    static bool During(long now, long from) { return now >= from && now < from + 100; }

    FakeFrontDatafile data;
    FakeRawInput input;
    MemoryPresenter presenter_;
    FakeClock clock_;
    // Called with the fake time (ms) at each sleep of the main loop.
    std::function<void(long)> script;
};
