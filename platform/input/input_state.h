// The input snapshot: read once per pass of the main loop, so that every
// reader in that pass sees the same state, and tells for each key and pointer
// button whether it is held, or was pressed or released in this pass.
#pragma once

#include <cstdint>

// Button numbers: 1 primary, 2 secondary, 3 middle, up to 8; 0 means any.
constexpr int kMaxPointerButtons = 8;

struct PointerState {
    int buttonCount = 0;
    int x = 0; // internal-picture coordinates
    int y = 0;
    int z = 0;
    int mickeyX = 0;
    int mickeyY = 0;
    int wheelDelta = 0;
    int rawButtons = 0; // the device's bits as read
    // 4 bits per button n (from 1) at bit 4(n-1): held now, held before,
    // pressed, released.
    std::uint32_t stateFlags = 0;
    bool virtualButtons = false;
};

// Clears every key (keyboard installation).
void ClearKeyTable();
// Clears position, wheel and buttons (pointer installation). With virtual
// buttons, Shift and Ctrl with the primary button act as buttons 2 to 4.
void ResetPointerState(int buttonCount, bool virtualButtons);

void UpdateInput();

bool KeyHeldDown(int keyCode);
bool KeyHeldUp(int keyCode);
bool KeyPressed(int keyCode);
bool KeyReleased(int keyCode);

// b if button b is in that state, else 0; for b = 0 the lowest button that is.
int ButtonHeldDown(int b);
int ButtonPressed(int b);
int ButtonReleased(int b);
// b if button b is not held; 0 for b = 0.
int ButtonHeldUp(int b);

const PointerState& Pointer();
int PointerX();
int PointerY();
int PointerWheelDelta();
struct Mickeys {
    int x;
    int y;
};
Mickeys PointerMickeys();
std::uint32_t PointerStateFlags();
