// A clock for the main loop: the loop's sleeps advance it, and the 60 Hz
// ticks it passes are added to PendingTicks as the library's timer would.
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "platform/loop/main_loop.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"

class FakeClock {
public:
    FakeClock()
    {
        SetLoopSleep([this](int ms) {
            sleeps.push_back(ms);
            Advance(ms);
        });
    }
    ~FakeClock() { SetLoopSleep({}); }
    FakeClock(const FakeClock&) = delete;
    FakeClock& operator=(const FakeClock&) = delete;

    void Advance(int milliseconds)
    {
        now_ += milliseconds;
        const long due = now_ * kTicksPerSecond / 1000;
        PendingTicks.fetch_add(static_cast<int>(due - delivered_));
        delivered_ = due;
        // A loop that never ends would hang the test run.
        if (now_ > kGiveUpMilliseconds && TopScreenMode()) {
            ADD_FAILURE() << "the mode did not finish within " << kGiveUpMilliseconds << " ms";
            TopScreenMode()->finished = -1;
        }
    }
    long Now() const { return now_; }

    std::vector<int> sleeps;

private:
    static constexpr long kGiveUpMilliseconds = 600000;
    long now_ = 0;
    long delivered_ = 0;
};
