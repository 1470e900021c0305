// Where the input snapshot reads the devices from: the game library's key
// array and mouse variables, or a source a test or tool provides.
#pragma once

struct RawPointer {
    int x = 0;
    int y = 0;
    int z = 0;       // wheel position
    int mickeyX = 0; // movement since the last read
    int mickeyY = 0;
    int buttons = 0; // bit n: button n+1 held
};

class RawInputSource {
public:
    virtual ~RawInputSource() = default;
    // Lets drivers that need polling catch up; called once per snapshot.
    virtual void Poll() = 0;
    virtual bool KeyDown(int keyCode) const = 0;
    virtual RawPointer ReadPointer() = 0;
};

// nullptr goes back to the game library's devices.
void SetRawInputSource(RawInputSource* source);
RawInputSource& CurrentRawInput();
