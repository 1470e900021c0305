// A toolkit instance on a memory page with a fake pointer, keyboard and clock.
// Passes are run by hand (Pass) for controls, or by the main loop for dialogs,
// where a script moves the fake devices as the fake clock goes on.
#pragma once

#include <allegro.h>
#include <functional>
#include <gtest/gtest.h>

#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/input/input_state.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/process_hooks.h"
#include "screens/gui/gui.h"
#include "tests/support/fake_clock.h"
#include "tests/support/fake_raw_input.h"

// What click handlers saw, through the user argument.
struct ClickLog {
    int clicks = 0;
    GuiComponent* last = nullptr;
    GuiClickInfo info;
};

inline ResultCode LogClick(GuiComponent* component, void* userArgument, const GuiClickInfo& click)
{
    auto* log = static_cast<ClickLog*>(userArgument);
    if (!log) return RESULT_OK;
    ++log->clicks;
    log->last = component;
    log->info = click;
    return RESULT_OK;
}

// Colours far apart, so a pixel tells which one drew it.
inline GuiColours TestColours()
{
    GuiColours c;
    c.controlsmedium = 10;
    c.controlslight = 11;
    c.controlsdark = 12;
    c.controlslightvery = 13;
    c.controlsdarkvery = 14;
    c.dialogbodytext = 15;
    c.titlebar = 16;
    c.titlebartext = 17;
    c.tooltipbackground = 18;
    c.tooltipborder = 19;
    c.tooltiptext = 20;
    return c;
}

class GuiFixture : public testing::Test {
protected:
    explicit GuiFixture(int pageCount = 1) : presenter_(pageCount)
    {
        SetFramePresenter(&presenter_);
        ResetPointerState(3, false);
        PendingTicks.store(0);
        CloseRequested.store(0);
        guiCreateInstance(&instance);
        guiSetColours(instance, TestColours());
        guiSetFont(instance, font);
        guiSetTarget(instance, DrawTarget);
        guiSetPages(instance, PageCount(), CurrentPage());
        instance->runWindow = guiRunDialogMode;
        instance->showWindow = guiPagedShowWindow;
        instance->hideWindow = guiPagedHideWindow;
        instance->tooltipDelay = 115;
        for (int page = 0; page < pageCount; ++page) clear_to_color(presenter_.Page(page), kBackground);
        guiListInit(&list, instance);
        // The fake clock's sleeps also run the script.
        SetLoopSleep([this](int ms) {
            clock_.Advance(ms);
            if (script) script(clock_.Now());
        });
    }
    ~GuiFixture() override
    {
        guiListDestroy(&list);
        guiDestroyInstance(instance);
        SetFramePresenter(nullptr);
        CloseRequested.store(0);
        PendingTicks.store(0);
    }

    // One pass of a screen that hosts list.
    GuiComponent* Pass(int ticks = 1)
    {
        UpdateInput();
        GuiComponent* activated = nullptr;
        lastResult = guiHostInput(&list, &activated, &log, ticks);
        return activated;
    }
    void Draw(bool full = false)
    {
        guiSetTarget(instance, DrawTarget);
        guiHostErase(&list);
        guiHostDraw(&list, full);
        EndFrame();
        guiSetTarget(instance, DrawTarget);
        guiSetPages(instance, PageCount(), CurrentPage());
    }
    void PointTo(int x, int y)
    {
        input.pointer.x = x;
        input.pointer.y = y;
    }
    void Buttons(int bits) { input.pointer.buttons = bits; }
    int Pixel(int x, int y) const { return getpixel(instance->target, x, y); }

    static constexpr int kBackground = 1;

    FakeRawInput input;
    MemoryPresenter presenter_;
    FakeClock clock_;
    GuiInstance* instance = nullptr;
    GuiComponentList list;
    ResultCode lastResult = RESULT_OK;
    ClickLog log;
    // Called with the fake time at each sleep of the main loop.
    std::function<void(long)> script;
};

