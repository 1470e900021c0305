/*
 * Keeps the input snapshot for one pass of the loop. UpdateInput polls the current raw source and
 * shifts each key's down state into wasDown to find pressed and released edges. It then reads the
 * pointer, takes the wheel movement from the change in z, and packs four state bits per button
 * into stateFlags. Buttons are updated after keys because virtual buttons read Shift and Ctrl from
 * the new key table. The query functions only read this state, so callers within one pass all see
 * the same edges.
 */
#include "platform/input/input_state.h"

#include <algorithm>
#include <allegro.h>
#include <iterator>

#include "platform/display/display_state.h"
#include "platform/input/raw_input.h"

namespace {

struct KeyState {
    bool down = false;
    bool wasDown = false;
    bool pressed = false;
    bool released = false;
};

KeyState gKeys[KEY_MAX];
PointerState gPointer;

constexpr std::uint32_t kHeld = 1, kHeldBefore = 2, kPressed = 4, kReleased = 8;

bool ValidKey(int k) { return k >= 0 && k < KEY_MAX; }

// Button b's four bits start at bit 4(b-1); for example, button 3 is shifted by 8 and masked with
// 0xF. Callers pass b of at least 1.
std::uint32_t ButtonBits(int b) { return (gPointer.stateFlags >> (4 * (b - 1))) & 0xF; }

bool RawButton(int bits, int n) { return (bits >> (n - 1)) & 1; }

// With virtual buttons the primary button stands in for buttons 2-4 while
// Shift, Ctrl or both are held.
bool ButtonHeldNow(int n, int bits, bool shift, bool ctrl)
{
    const bool own = RawButton(bits, n);
    // Buttons above 4, and every button when virtual buttons are off, report only their own raw
    // bit.
    if (!gPointer.virtualButtons || n > 4) return own;
    const bool primary = RawButton(bits, 1);
    switch (n) {
    // The primary counts as button 1 only with neither modifier held, so a Shift-click is not also
    // a button-1 press.
    case 1: return primary && !shift && !ctrl;
    case 2: return own || (primary && shift && !ctrl);
    case 3: return own || (primary && ctrl && !shift);
    default: return own || (primary && shift && ctrl);
    }
}

void UpdateKeys(const RawInputSource& source)
{
    for (int k = 0; k < KEY_MAX; ++k) {
        KeyState& s = gKeys[k];
        s.wasDown = s.down;
        s.down = source.KeyDown(k);
        s.pressed = s.down && !s.wasDown;
        s.released = s.wasDown && !s.down;
    }
}

void UpdateButtons()
{
    const bool shift = gKeys[KEY_LSHIFT].down || gKeys[KEY_RSHIFT].down;
    const bool ctrl = gKeys[KEY_LCONTROL].down || gKeys[KEY_RCONTROL].down;
    std::uint32_t flags = 0;
    for (int n = 1; n <= gPointer.buttonCount; ++n) {
        // The previous pass's held bit is read before stateFlags is rebuilt and becomes
        // kHeldBefore. Example: held last pass and not now gives 2|8 = 10, held before and
        // released.
        const bool before = ButtonBits(n) & kHeld;
        const bool now = ButtonHeldNow(n, gPointer.rawButtons, shift, ctrl);
        std::uint32_t bits = (now ? kHeld : 0) | (before ? kHeldBefore : 0);
        if (now && !before) bits |= kPressed;
        if (!now && before) bits |= kReleased;
        flags |= bits << (4 * (n - 1));
    }
    gPointer.stateFlags = flags;
}

// The lowest button (or button b) whose bits include state.
int ButtonIn(int b, std::uint32_t state)
{
    // b = 0 means any button; a number outside 0..buttonCount yields 0 and is never used as a
    // shift.
    if (b < 0 || b > gPointer.buttonCount) return 0;
    if (b > 0) return (ButtonBits(b) & state) ? b : 0;
    for (int n = 1; n <= gPointer.buttonCount; ++n)
        if (ButtonBits(n) & state) return n;
    return 0;
}

} // namespace

void ClearKeyTable() { std::fill(std::begin(gKeys), std::end(gKeys), KeyState{}); }

void ResetPointerState(int buttonCount, bool virtualButtons)
{
    gPointer = PointerState{};
    // The clamp keeps stateFlags within 32 bits, 8 buttons times 4 bits.
    gPointer.buttonCount = std::clamp(buttonCount, 0, kMaxPointerButtons);
    gPointer.virtualButtons = virtualButtons;
}

void UpdateInput()
{
    RawInputSource& source = CurrentRawInput();
    source.Poll();
    UpdateKeys(source);

    const RawPointer raw = source.ReadPointer();
    gPointer.x = raw.x;
    gPointer.y = raw.y;
    // After ResetPointerState z is 0, so the first delta equals the whole raw wheel position.
    gPointer.wheelDelta = raw.z - gPointer.z;
    gPointer.z = raw.z;
    gPointer.mickeyX = raw.mickeyX;
    gPointer.mickeyY = raw.mickeyY;
    gPointer.rawButtons = raw.buttons;
    UpdateButtons();

    // Integer division brings the pointer into internal-picture coordinates; for example, at scale
    // 2 a raw x of 301 becomes 150.
    if (WindowScale > 1) {
        gPointer.x /= WindowScale;
        gPointer.y /= WindowScale;
        gPointer.mickeyX /= WindowScale;
        gPointer.mickeyY /= WindowScale;
    }
}

bool KeyHeldDown(int k) { return ValidKey(k) && gKeys[k].down; }
bool KeyHeldUp(int k) { return ValidKey(k) && !gKeys[k].down; }
bool KeyPressed(int k) { return ValidKey(k) && gKeys[k].pressed; }
bool KeyReleased(int k) { return ValidKey(k) && gKeys[k].released; }

int ButtonHeldDown(int b) { return ButtonIn(b, kHeld); }
int ButtonPressed(int b) { return ButtonIn(b, kPressed); }
int ButtonReleased(int b) { return ButtonIn(b, kReleased); }
int ButtonHeldUp(int b)
{
    // Unlike the other button queries, b = 0 is not "any" here and returns 0.
    if (b <= 0 || b > gPointer.buttonCount) return 0;
    return (ButtonBits(b) & kHeld) ? 0 : b;
}

const PointerState& Pointer() { return gPointer; }
int PointerX() { return gPointer.x; }
int PointerY() { return gPointer.y; }
int PointerWheelDelta() { return gPointer.wheelDelta; }
Mickeys PointerMickeys() { return {gPointer.mickeyX, gPointer.mickeyY}; }
std::uint32_t PointerStateFlags() { return gPointer.stateFlags; }
