/*
 * Draws the status panel piece by piece into the screen bitmap, each part only when what it shows
 * differs from what was last drawn. A part's content becomes a string key; when the key changes,
 * the part owes PageCount() draws, one per call, so every flipped page receives the change.
 * DrawBackground repaints everything and resets these records, so every part is drawn again.
 * Clock, speed and counters each restore the panel picture under themselves before drawing.
 */
#include "screens/game/panel_drawing.h"

#include <algorithm>
#include <allegro.h>
#include <cstdio>

#include "ground/settings/settings.h"
#include "ground/text_format.h"
#include "platform/display/display_state.h"
#include "platform/display/frame_presenter.h"
#include "platform/display/magnified_text.h"
#include "screens/game/game_data.h"
#include "simulation/objects/status_counters.h"
#include "simulation/run/level_clock.h"
#include "simulation/run/level_outcome.h"

namespace {

// remainingTime counts ticks, so the blinking starts at kLastSeconds times levelSpeed ticks; below
// kLastTicks ticks the clock is solid redbright.
constexpr int kLastSeconds = 10;
constexpr std::uint32_t kLastTicks = 2;
constexpr int kCounterTextX = 2;
constexpr int kCounterTextY = 17;
constexpr int kSpeedTextY = 1;

// Puts the panel's own picture back under a part that is drawn again.
void RestoreBackground(BITMAP* target, const GameData* data, const Rect& area)
{
    // The panel bitmap is placed at kPanelTop on screen, so the source row is area.y - kPanelTop.
    // Without a panel picture the area is filled with black.
    if (data && data->panel)
        blit(data->panel, target, area.x, area.y - kPanelTop, area.x, area.y, area.w, area.h);
    else
        rectfill(target, area.x, area.y, area.x + area.w - 1, area.y + area.h - 1, settings::black);
}

Rect SpeedBarArea()
{
    const ControlPlace& bar = kControlPlaces[kSpeedBarControl];
    // The bar sits one pixel inside the speed-bar button and is 5 pixels tall.
    return {bar.x + 1, bar.y + 1, kSpeedBarPixels, 5};
}

} // namespace

std::string ClockText(const LevelClock& clock)
{
    // levelSpeed is ticks per second, and flooring it at 1 prevents division by zero. With
    // remainingTime 9000 and speed 60 this gives 9000 / 3600 = 2 and 150 % 60 = 30, so the text is
    // "   2:30".
    const std::uint32_t speed = std::max<std::uint32_t>(clock.levelSpeed, 1);
    return FormatText("%4d:%02d", static_cast<int>(clock.remainingTime / (speed * 60)),
                      static_cast<int>((clock.remainingTime / speed) % 60));
}

int ClockColour(const LevelClock& clock)
{
    const bool extra = clock.extraTimePool > 0;
    const bool takeAway = clock.takeAwayPool > 0;
    int colour = settings::white;
    if (extra && takeAway) colour = settings::yellow;
    else if (extra) colour = settings::green;
    else if (takeAway) colour = settings::red;

    // 64-bit arithmetic keeps kLastSeconds * speed and remaining * 4 from overflowing.
    const std::uint64_t speed = std::max<std::uint32_t>(clock.levelSpeed, 1);
    const std::uint64_t remaining = clock.remainingTime;
    if (remaining < kLastTicks) return settings::redbright;
    if (remaining >= kLastSeconds * speed) return colour;
    // Speed 60 and 330 ticks left give halfSeconds 11 (odd, so redbright with neither pool
    // draining) and quarterSeconds 22. With 300 ticks left, halfSeconds is 10, so the base colour
    // shows.
    const std::uint64_t halfSeconds = remaining * 2 / speed;
    const std::uint64_t quarterSeconds = remaining * 4 / speed;
    bool blink = false;
    if (extra && takeAway) blink = (quarterSeconds & 1) != 0;
    else if (extra || takeAway) blink = (halfSeconds & 4) != 0;
    else blink = (halfSeconds & 1) != 0;
    return blink ? settings::redbright : colour;
}

int SpeedBarColour(const LevelClock& clock, int pixel)
{
    // Pixel i stands for speed i * 3. Pixel 20 (speed 60) is dark green below the level speed,
    // green below the current speed, and white above both.
    const int speed = pixel * kSpeedPerBarPixel;
    if (speed < static_cast<int>(clock.levelSpeed)) return settings::greendark;
    if (speed < static_cast<int>(clock.currentSpeed)) return settings::green;
    return settings::white;
}

CounterLook CounterLookOf(const StatusCounters& counters, const CounterDisplay& display)
{
    const std::uint32_t value = counterGet(counters, display.side, display.index);
    char text[16];
    // Numbers are capped at four digits: 12345 shows as 9999, or as FFFF in hex.
    if (settings::showdigitsashex) std::snprintf(text, sizeof text, "%4X", std::min<std::uint32_t>(value, 0xFFFF));
    else std::snprintf(text, sizeof text, "%4u", std::min<std::uint32_t>(value, 9999));
    const bool flashing = counters.blocks[display.side][static_cast<std::size_t>(display.index)].highlight > 0;
    const int colour = *display.colour;
    // A highlighted counter swaps its colours, showing black text on the counter's colour.
    if (flashing) return {text, settings::black, colour};
    return {text, colour, settings::black};
}

bool PanelDrawing::Shown::Needs(const std::string& now)
{
    // A new key restarts the count of owed pages; an unchanged key only counts down. A change is
    // therefore drawn on the next PageCount calls and then no more.
    if (now != key) {
        key = now;
        pagesOwed = PageCount();
    }
    if (pagesOwed <= 0) return false;
    --pagesOwed;
    return true;
}

void PanelDrawing::DrawBackground(BITMAP* target, const GameData* data, const std::string& levelName)
{
    if (data && data->panel) blit(data->panel, target, 0, 0, 0, kPanelTop, data->panel->w, data->panel->h);
    else rectfill(target, 0, kPanelTop, InternalWidth - 1, InternalHeight - 1, settings::black);
    if (data && data->panelPicture) draw_sprite(target, data->panelPicture, kPanelPictureX, kPanelPictureY);
    textout_ex(target, SecondFont(), levelName.c_str(), 0, kPanelTop, settings::black, settings::white);
    clock_ = {};
    speed_ = {};
    // Counters have no key; each one simply owes a full set of pages.
    counterPagesOwed_.fill(PageCount());
}

void PanelDrawing::DrawClock(BITMAP* target, const GameData* data, const LevelClock& clock)
{
    const std::string text = ClockText(clock);
    const int colour = ClockColour(clock);
    // The colour is part of the key, so blinking redraws the clock even while its text stays the
    // same.
    if (!clock_.Needs(text + FormatText("/%d", colour))) return;
    RestoreBackground(target, data, kClockRect);
    DrawOutlinedMagnifiedText(target, text.c_str(), kClockRect.x, kClockRect.y, itofix(2), itofix(2), colour,
                              settings::black);
}

void PanelDrawing::DrawSpeed(BITMAP* target, const GameData* data, const LevelClock& clock)
{
    // The key includes the minimum and level speeds because the bar's colours and marker depend on
    // them.
    if (!speed_.Needs(FormatText("%u/%u/%u", clock.currentSpeed, clock.minimumSpeed, clock.levelSpeed))) return;
    RestoreBackground(target, data, kSpeedNumberRect);
    const std::string number = settings::showdigitsashex ? FormatText("%3X", clock.currentSpeed)
                                                         : FormatText("%3u", clock.currentSpeed);
    // A background of -1 draws the text transparently over the restored panel.
    textout_ex(target, SecondFont(), number.c_str(), kSpeedNumberRect.x, kSpeedNumberRect.y + kSpeedTextY,
               settings::green, -1);

    const Rect bar = SpeedBarArea();
    for (int i = 0; i < kSpeedBarPixels; ++i)
        vline(target, bar.x + i, bar.y, bar.y + bar.h - 1, SpeedBarColour(clock, i));
    // With level speed 60 and minimum 90, the marker runs from bar.x + 20 to bar.x + 30. Its right
    // end is clamped to the bar's last pixel.
    if (clock.minimumSpeed > clock.levelSpeed) {
        // The speeds the pickups have taken away: a marker with end ticks.
        const int from = bar.x + static_cast<int>(clock.levelSpeed) / kSpeedPerBarPixel;
        const int to = bar.x + std::min<int>(static_cast<int>(clock.minimumSpeed) / kSpeedPerBarPixel, kSpeedBarPixels - 1);
        const int middle = bar.y + bar.h / 2;
        hline(target, from, middle, to, settings::brown);
        vline(target, from, bar.y, bar.y + bar.h - 1, settings::brown);
        vline(target, to, bar.y, bar.y + bar.h - 1, settings::brown);
    }
}

void PanelDrawing::DrawCounters(BITMAP* target, const GameData* data, StatusCounters& counters)
{
    const auto& displays = CounterDisplays();
    for (std::size_t i = 0; i < displays.size(); ++i) {
        const CounterDisplay& display = displays[i];
        StatusCounter& counter = counters.blocks[display.side][static_cast<std::size_t>(display.index)];
        // The counter's dirty flag is consumed here, which is why counters is not const.
        if (counter.dirty) {
            counter.dirty = false;
            counterPagesOwed_[i] = PageCount();
        }
        if (counterPagesOwed_[i] <= 0) continue;
        --counterPagesOwed_[i];
        // Without game data, or without that icon, only the number is drawn.
        BITMAP* icon = data ? data->icons[static_cast<std::size_t>(display.icon)] : nullptr;
        if (icon) blit(icon, target, 0, 0, display.x, display.y, icon->w, icon->h);
        const CounterLook look = CounterLookOf(counters, display);
        textout_ex(target, NumberFont(), look.text.c_str(), display.x + kCounterTextX, display.y + kCounterTextY,
                   look.colour, look.background);
    }
}
