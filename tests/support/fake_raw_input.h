// Keys and a pointer that a test sets by hand, installed as the input source
// for as long as it lives.
#pragma once

#include <allegro.h>

#include "platform/input/input_state.h"
#include "platform/input/raw_input.h"

class FakeRawInput final : public RawInputSource {
public:
    // The snapshot starts from nothing held, whatever earlier tests left.
    FakeRawInput()
    {
        SetRawInputSource(this);
        ClearKeyTable();
    }
    ~FakeRawInput() override
    {
        SetRawInputSource(nullptr);
        ClearKeyTable();
    }

    void Poll() override {}
    bool KeyDown(int keyCode) const override { return keys[keyCode]; }
    RawPointer ReadPointer() override { return pointer; }

    bool keys[KEY_MAX] = {};
    RawPointer pointer;
};
