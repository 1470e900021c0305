// Where a sound is heard: a source outside the 640 x 480 picture is quieter
// the farther away it is, and every source is panned by its x.
#pragma once

struct SoundPlacement {
    int volume;  // 0-255
    int pan;     // 0 full left, 255 full right
};

SoundPlacement PlaceSound(int volume, int x, int y);
