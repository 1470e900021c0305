/*
 * Runs the screen shown when a level group is finished: a rippling picture, raster bars and a
 * hopping scroller of the group's message. It is a screen mode over a GroupFinishedState that
 * lives in RunGroupFinishedScreen's frame. UpdateFinished advances the state through
 * AdvanceGroupFinished. DrawFinished draws the picture, then the rear bars, the scroller and the
 * front bars. gStrip, made by InitGroupFinishedScreen, is the scroller's one-row canvas and must
 * exist before the mode runs.
 */
#include "screens/frontend/group_finished_screen.h"

#include <cstdlib>
#include <cstring>

#include "level/groups/group_load.h"
#include "level/model/level_group.h"
#include "platform/display/debug_text.h"
#include "platform/display/display_state.h"
#include "platform/display/magnified_text.h"
#include "platform/display/palettes.h"
#include "platform/input/input_state.h"
#include "platform/loop/debug_overlay.h"
#include "platform/loop/main_loop.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/frontend/front_colours.h"
#include "screens/frontend/front_data.h"
#include "screens/frontend/wave_math.h"
#include "screens/game/play_level.h"

namespace {

constexpr int kInk = 15;
constexpr int kPictureX = 88;
constexpr int kPictureY = 40;
constexpr int kStripHeight = 32;
constexpr int kBarHalf = 16;
constexpr int kDebugY = 52;
// Bar offsets drawn before and after the scroller, so half the bars pass behind it and half in
// front of it.
constexpr int kRearBars[] = {0, -1, 1, -2, 2, -3, 3, -4};
constexpr int kFrontBars[] = {4, -5, 5, -6, 6, -7, 7, -8};

BITMAP* gStrip = nullptr;

// Scroller letters are drawn at scale 4, so a cell is four font heights wide.
int CellWidth() { return 4 * text_height(SecondFont()); }

GroupFinishedState* StateOf(ScreenModeNode* node) { return static_cast<GroupFinishedState*>(node->argument); }

ResultCode EnterFinished(ScreenModeNode* node)
{
    // Entering resets only the picture wave; the bar angle and the scroll go on.
    StateOf(node)->wave = PictureWave{};
    SchedulePalette(PaletteFrontSecond);
    MarkDirty(node);
    return RESULT_OK;
}

bool LeaveAsked()
{
    return CloseRequested.load() || KeyPressed(KEY_SPACE) || KeyPressed(KEY_ESC) || KeyPressed(KEY_ENTER) ||
           KeyPressed(KEY_ENTER_PAD) || ButtonPressed(0);
}

ResultCode UpdateFinished(ScreenModeNode* node, int ticks)
{
    AdvanceGroupFinished(*StateOf(node), ticks, CellWidth());
    if (node == TopScreenMode() && LeaveAsked()) node->finished = -1;
    return RESULT_OK;
}

ResultCode PreDrawFinished(ScreenModeNode*)
{
    clear_to_color(DrawTarget, 0);
    return RESULT_OK;
}

// Rows shift sideways by the row wave; each column takes its pixels from
// rows moved by the column wave. Drawn clipped: the waves reach past the
// picture's box.
void DrawRipplingPicture(BITMAP* target, const PictureWave& wave)
{
    BITMAP* picture = FrontBitmap(FrontFinishedPicture);
    const int w = picture->w, h = picture->h;
    const fixed t = Triangle(wave.amplitudePhase);
    const fixed rowAmplitude = 20 * t, columnAmplitude = 10 * t;
    const int colourShift = wave.colourPhase >> 16;
    // Ten extra rows on each side, because the column wave moves rows by up to ten. k runs so that
    // k + s covers the picture's columns 0 to w - 1.
    for (int i = -10; i < h + 10; ++i) {
        const int s = WaveOffset(rowAmplitude, wave.rowPhase + static_cast<long long>(i) * 0x40000);
        for (int k = -s; k < w - s; ++k) {
            const int u = i + WaveOffset(columnAmplitude, wave.columnPhase + static_cast<long long>(k) * 0x40000);
            if (u < 0 || u >= h) continue;
            const int v = _getpixel(picture, k + s, u);
            // Ink is recoloured by its source row u plus the colour shift; 0 is see-through.
            if (v == kInk) putpixel(target, kPictureX + k, kPictureY + i, (u + colourShift) & 0xFF);
            else if (v != 0) putpixel(target, kPictureX + k, kPictureY + i, v);
        }
    }
}

void DrawBar(BITMAP* target, int centreY, fixed phase, int block)
{
    const int c = centreY + WaveOffset(itofix(160), phase);
    for (int r = 0; r < 2 * kBarHalf; ++r) {
        // 32 rows shade from 0 up to 15 and back down, inside palette block block.
        const int shade = r < kBarHalf ? r : 2 * kBarHalf - 1 - r;
        hline(target, 0, c - kBarHalf + r, InternalWidth - 1, 16 * block + shade);
    }
}

void DrawScroller(BITMAP* target, GroupFinishedState& state, int centreY)
{
    const int cw = CellWidth();
    FillScrollerWindow(state, cw);
    clear_to_color(gStrip, 0);
    // The window starts at the cell scrollX falls in and is drawn left by scrollX % cw pixels, so
    // the text moves pixel by pixel.
    DrawMagnifiedText(gStrip, state.window, -(state.scrollX % cw), 0, itofix(4), itofix(4), kInk, 0);
    const int hop = std::abs(WaveOffset(itofix(80), static_cast<long long>(state.scrollX) * 0x10000));
    const int top = centreY - cw / 2 + 40 - hop;
    int colour = 12;
    for (int r = 0; r < kStripHeight; ++r) {
        const int y = top + r;
        if (y >= 0 && y < InternalHeight)
            for (int x = 0; x < InternalWidth; ++x)
                if (_getpixel(gStrip, x, r) != 0) _putpixel(target, x, y, colour);
        // Each row moves 16 colours on and skips the first block on wrapping: 252 goes to 28, not
        // 12.
        colour = (colour + 16) % 256;
        if (colour < 16) colour += 16;
    }
}

void DrawBarsAndScroller(BITMAP* target, GroupFinishedState& state)
{
    // The bars are centred below mid-screen by half of the picture's height plus 50.
    const int centreY = InternalHeight / 2 + (FrontBitmap(FrontFinishedPicture)->h + 50) / 2;
    // The low 20 bits are the phase and bits 20 to 23 a block counter. Bar j gets phase a + j *
    // 0x100000 and block (n - 1 - j) & 15, so with n at 0, bar 0 is block 15 and bar -1 is block
    // 0.
    const fixed a = state.barAngle & 0xFFFFF;
    const int n = (state.barAngle >> 20) & 15;
    auto bar = [&](int j) { DrawBar(target, centreY, a + j * 0x100000, (n - 1 - j) & 15); };
    for (const int j : kRearBars) bar(j);
    DrawScroller(target, state, centreY);
    for (const int j : kFrontBars) bar(j);
}

ResultCode DrawFinished(ScreenModeNode* node)
{
    ComputeRedraw(node);
    GroupFinishedState& state = *StateOf(node);
    DrawRipplingPicture(DrawTarget, state.wave);
    DrawBarsAndScroller(DrawTarget, state);
    // Holding Tab while this is the top mode shows the display info and the bar and scroller
    // positions.
    if (node == TopScreenMode() && KeyHeldDown(KEY_TAB)) {
        SetDebugX(32);
        SetDebugY(kDebugY);
        DrawDisplayInfo();
        DebugPrintf("Rasterbars angle: %06X  ", static_cast<unsigned>(state.barAngle));
        DebugPrintf("Scroller position: %d  ", state.scrollX);
    }
    return RESULT_OK;
}

const ScreenMode kFinishedMode = {EnterFinished,  LeaveNothing, TickNothing, UpdateFinished,
                                  PreDrawFinished, DrawFinished, 0};

} // namespace

void AdvanceGroupFinished(GroupFinishedState& state, int ticks, int cellWidth)
{
    PictureWave& w = state.wave;
    w.rowPhase = AdvanceAngle(w.rowPhase, ticks, 87381);
    w.columnPhase = AdvanceAngle(w.columnPhase, ticks, 43690);
    w.colourPhase = AdvanceAngle(w.colourPhase, ticks, 0x4000);
    w.amplitudePhase = (w.amplitudePhase + ticks * 64) & 0x1FFFF;
    state.barAngle = AdvanceAngle(state.barAngle, ticks, 0x8000);
    state.scrollX += 2 * ticks;
    // Once the whole message has passed, the scroll restarts at -InternalWidth, so the message
    // comes in again from the right.
    if (state.scrollX >= cellWidth * static_cast<int>(state.message.size())) state.scrollX = -InternalWidth;
}

void FillScrollerWindow(GroupFinishedState& state, int cellWidth)
{
    const int first = state.scrollX / cellWidth;
    const int length = static_cast<int>(state.message.size());
    std::string shown;
    if (first >= 0) {
        if (first < length) shown = state.message.substr(static_cast<std::size_t>(first), kScrollerCharacters);
    } else {
        // A negative cell index pads with that many spaces, up to the window's width, and fills
        // the rest from the start of the message.
        shown.assign(static_cast<std::size_t>(std::min(-first, kScrollerCharacters)), ' ');
        const int count = std::min(length, kScrollerCharacters + first);
        if (count > 0) shown += state.message.substr(0, static_cast<std::size_t>(count));
    }
    // The window is terminated even when shown is longer than it.
    std::strncpy(state.window, shown.c_str(), sizeof state.window - 1);
    state.window[sizeof state.window - 1] = 0;
}

ResultCode InitGroupFinishedScreen()
{
    gStrip = create_bitmap_ex(InternalDepth, InternalWidth, kStripHeight);
    return gStrip ? RESULT_OK : ERR_GRAPHICS;
}

void ShutdownGroupFinishedScreen()
{
    if (gStrip) destroy_bitmap(gStrip);
    gStrip = nullptr;
}

ResultCode RunGroupFinishedScreen(const LevelGroup* group)
{
    if (!group) return ERR_SANITY;
    GroupFinishedState state;
    state.group = group;
    // A group without its own message uses the default.
    state.message = group->finishedMessage.value_or(kDefaultGroupFinishedMessage);
    const ResultCode result = RunScreenMode(&kFinishedMode, &state);
    // Positive results become RESULT_OK.
    return result < 0 ? result : RESULT_OK;
}

ResultCode RunGroupFinishedScreenForFile(const std::string& path)
{
    PmgReadResult read;
    ResultCode result = ReadGroupQuietly(path, &read);
    if (result < 0) return result;
    SetGroupWindowTitle(*read.group);
    // Credits colours are set for the run, and the front colours come back after it, but not when
    // reading failed.
    ApplyCreditsColours();
    ResetFrameState();
    ResetPendingTicks();
    result = RunGroupFinishedScreen(read.group.get());
    ApplyFrontColours();
    return result;
}
