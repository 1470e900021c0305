/*
 * Runs the credits screen as a screen mode. InitCreditsScreen makes the glyph bitmap and prepares
 * the text from the datafile, and UpdateCredits advances the shared CreditsWave. PreDrawCredits
 * and DrawCredits repaint the background and draw each visible line from the wave. gWave, gText
 * and gGlyph are shared by all of these, so Init must run before the mode, and Shutdown frees them
 * after. The text is read as rows of kCreditsLineLength characters.
 */
#include "screens/frontend/credits_screen.h"

#include <algorithm>

#include "platform/display/display_state.h"
#include "platform/display/magnified_text.h"
#include "platform/display/palettes.h"
#include "platform/input/input_state.h"
#include "platform/loop/debug_overlay.h"
#include "platform/loop/exit_transition.h"
#include "platform/loop/process_hooks.h"
#include "platform/loop/screen_mode.h"
#include "screens/frontend/front_data.h"
#include "screens/frontend/wave_math.h"

namespace {

constexpr int kVersionOffset = 527;
constexpr const char* kVersion = "0.3.0.0";
constexpr int kBuildOffset = 620;
constexpr const char* kBuild = "LINUX version";
constexpr int kInk = 15;
constexpr int kTextLeft = 48;
constexpr int kBandLeft = 16;
constexpr int kBandRight = 623;
constexpr int kGlyphSize = 16;
constexpr int kFirstSlot = -2;
constexpr int kLastSlot = 32;
constexpr int kDebugY = 52;

BITMAP* gGlyph = nullptr;
CreditsWave gWave;
std::string gText;

// A trailing partial row is not counted.
int LineCount() { return static_cast<int>(gText.size() / kCreditsLineLength); }

bool LeaveKeyPressed()
{
    return KeyPressed(KEY_SPACE) || KeyPressed(KEY_ESC) || KeyPressed(KEY_ENTER) || KeyPressed(KEY_ENTER_PAD) ||
           ButtonPressed(1) || ButtonPressed(2);
}

ResultCode EnterCredits(ScreenModeNode* node)
{
    SchedulePalette(PaletteFrontSecond);
    MarkDirty(node);
    return RESULT_OK;
}

ResultCode UpdateCredits(ScreenModeNode* node, int ticks)
{
    // Only the top mode reads keys, and -1 ends the mode.
    if (node != TopScreenMode()) return RESULT_OK;
    if (LeaveKeyPressed()) node->finished = -1;
    if (CloseRequested.load()) {
        RunExitTransition();
        return RESULT_OK;
    }
    AdvanceCreditsWave(gWave, ticks, PointerWheelDelta(), ButtonHeldDown(3) != 0, LineCount());
    return RESULT_OK;
}

ResultCode PreDrawCredits(ScreenModeNode*)
{
    BITMAP* background = FrontBitmap(FrontCreditsBackground);
    // Restores the band the text is drawn in, x 16 to 623 over the whole height, before each
    // frame's text.
    blit(background, DrawTarget, kBandLeft, 0, kBandLeft, 0, kBandRight - kBandLeft + 1, InternalHeight);
    return RESULT_OK;
}

// One character: the glyph drawn twice its size, its ink recoloured by row.
void DrawCharacter(BITMAP* target, char ch, int x, int y, int colourShift)
{
    const char text[2] = {ch, 0};
    clear_to_color(gGlyph, 0);
    DrawMagnifiedText(gGlyph, text, 0, 0, itofix(2), itofix(2), kInk, 0);
    // The glyph is drawn at scale 2 into a 16x16 bitmap. Ink pixels take (row + shift) & 0xFF,
    // other non-zero pixels keep their colour, and 0 stays see-through. Rows off the screen are
    // skipped.
    for (int r = 0; r < kGlyphSize; ++r) {
        const int row = y + r;
        if (row < 0 || row >= InternalHeight) continue;
        for (int g = 0; g < kGlyphSize; ++g) {
            const int v = getpixel(gGlyph, g, r);
            if (v == kInk) putpixel(target, x + g, row, (row + colourShift) & 0xFF);
            else if (v != 0) putpixel(target, x + g, row, v);
        }
    }
}

void DrawCreditsText(BITMAP* target)
{
    const int lines = LineCount();
    if (lines == 0) return;
    const fixed sway = fixmul(32 * Triangle(gWave.swayAmplitudePhase), gWave.calm);
    const fixed bob = fixmul(16 * Triangle(gWave.bobAmplitudePhase), gWave.calm);
    // Two lines above the first one seen; a text of one line wraps twice.
    int k = ((gWave.scroll / 0x100000 - 2) % lines + lines) % lines;
    const int m = (gWave.scroll % 0x100000) >> 16;
    const int colourShift = (gWave.colourPhase >> 16) & 0xFF;
    // Slots -2 to 32 give 35 rows of 16 pixels, each shifted up by m.
    for (int j = kFirstSlot; j <= kLastSlot; ++j) {
        const int y = kCreditsLineHeight * j - m;
        const int x = kTextLeft + WaveOffset(sway, gWave.lineWavePhase + 45875LL * (y + 8));
        for (int c = 0; c < kCreditsLineLength; ++c) {
            const char ch = gText[static_cast<std::size_t>(k) * kCreditsLineLength + c];
            if (ch == ' ') continue;
            const int yc = y + WaveOffset(bob, gWave.charWavePhase + 748976LL * c + 374488);
            DrawCharacter(target, ch, x + kGlyphSize * c, yc, colourShift);
        }
        if (++k == lines) k = 0;
    }
}

ResultCode DrawCredits(ScreenModeNode* node)
{
    ComputeRedraw(node);
    if (RedrawNow(node)) blit(FrontBitmap(FrontCreditsBackground), DrawTarget, 0, 0, 0, 0, InternalWidth, InternalHeight);
    DrawCreditsText(DrawTarget);
    DrawDebugOverlayIfWanted(node, kDebugY, true);
    return RESULT_OK;
}

const ScreenMode kCreditsMode = {EnterCredits, LeaveNothing, TickNothing, UpdateCredits, PreDrawCredits, DrawCredits, 0};

} // namespace

void AdvanceCreditsWave(CreditsWave& wave, int ticks, int wheelSteps, bool calming, int lineCount)
{
    constexpr fixed kCalmStep = 512, kCalmest = 8192;
    // Holding lowers calm by 512 a tick, down to 8192, and releasing raises it back to kOne. Calm
    // scales both wave amplitudes.
    if (calming) wave.calm = std::max(kCalmest, wave.calm - ticks * kCalmStep);
    else wave.calm = std::min(kOne, wave.calm + ticks * kCalmStep);
    wave.lineWavePhase = AdvanceAngle(wave.lineWavePhase, ticks, 109226);
    wave.charWavePhase = AdvanceAngle(wave.charWavePhase, ticks, 43690);
    wave.colourPhase = AdvanceAngle(wave.colourPhase, ticks, 0x4000);
    // The amplitude phases wrap at 0x20000.
    wave.swayAmplitudePhase = (wave.swayAmplitudePhase + ticks * 64) & 0x1FFFF;
    wave.bobAmplitudePhase = (wave.bobAmplitudePhase + ticks * 48) & 0x1FFFF;
    if (lineCount <= 0) return;
    // A true modulo: a long stall or a fast wheel never leaves the text.
    const long long length = static_cast<long long>(lineCount) * 0x100000;
    // 0x4000 is a quarter pixel. One tick with no wheel moves a quarter pixel on; one wheel step
    // back gives 1 - 8 = -7 quarters, so the text moves backwards. The sum is 64-bit so large
    // products cannot overflow.
    const long long step = static_cast<long long>(ticks) * (1 + 8LL * wheelSteps) * 0x4000;
    long long scroll = (wave.scroll + step) % length;
    if (scroll < 0) scroll += length;
    wave.scroll = static_cast<std::int32_t>(scroll);
}

ResultCode PrepareCreditsText(const char* text, std::size_t size, std::string* out)
{
    if (!text || size < static_cast<std::size_t>(kCreditsLineLength)) return ERR_GENERAL;
    std::string credits(text, size);
    // The fields are overwritten only when the text reaches past the build field. Both strings are
    // as long as their fields, so every row keeps its length.
    if (credits.size() >= static_cast<std::size_t>(kBuildOffset + 13)) {
        credits.replace(kVersionOffset, 7, kVersion);
        credits.replace(kBuildOffset, 13, kBuild);
    }
    *out = std::move(credits);
    return RESULT_OK;
}

ResultCode InitCreditsScreen()
{
    gGlyph = create_bitmap_ex(InternalDepth, kGlyphSize, kGlyphSize);
    if (!gGlyph) return ERR_GENERAL;
    // The wave is reset here and not on entry, so the roll goes on where it stopped.
    gWave = CreditsWave{};
    std::size_t size = 0;
    const char* text = FrontData(FrontCreditsText, &size);
    return PrepareCreditsText(text, size, &gText);
}

void ShutdownCreditsScreen()
{
    if (gGlyph) destroy_bitmap(gGlyph);
    gGlyph = nullptr;
    gText.clear();
}

ResultCode RunCreditsScreen()
{
    const ResultCode result = RunScreenMode(&kCreditsMode, nullptr);
    // Positive results become RESULT_OK.
    return result > 0 ? RESULT_OK : result;
}

CreditsWave& CreditsWaveState() { return gWave; }
const std::string& CreditsText() { return gText; }
int CreditsLineCount() { return LineCount(); }
