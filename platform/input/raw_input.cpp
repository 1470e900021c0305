/*
 * Supplies raw device readings to the snapshot. The built-in source reads the game library's key
 * array and mouse variables, and SetRawInputSource can replace it with another source until
 * nullptr is set again.
 */
#include "platform/input/raw_input.h"

#include <allegro.h>

namespace {

class LibraryInput final : public RawInputSource {
public:
    void Poll() override
    {
        // Each device is polled only when its driver is installed and the library says it needs
        // polling.
        if (keyboard_driver && keyboard_needs_poll()) poll_keyboard();
        if (mouse_driver && mouse_needs_poll()) poll_mouse();
    }
    bool KeyDown(int keyCode) const override { return key[keyCode] != 0; }
    RawPointer ReadPointer() override
    {
        RawPointer p;
        p.x = mouse_x;
        p.y = mouse_y;
        p.z = mouse_z;
        p.buttons = mouse_b;
        // Without a mouse driver the mickeys stay 0.
        if (mouse_driver) get_mouse_mickeys(&p.mickeyX, &p.mickeyY);
        return p;
    }
};

LibraryInput gLibraryInput;
RawInputSource* gSource = nullptr;

} // namespace

void SetRawInputSource(RawInputSource* source) { gSource = source; }

RawInputSource& CurrentRawInput() { return gSource ? *gSource : gLibraryInput; }
