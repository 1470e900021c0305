// The recolouring that turns a fowl's frames into its radioactive copy:
// feathers become the lime ramp, everything that tells the creature apart
// (outline, eyes, comb, beak, legs, cape) keeps its colour, and every other
// pair of frames glows a shade lighter.
#pragma once

#include <array>
#include <cstdint>

using ColourMap = std::array<std::uint8_t, 256>;

ColourMap RadioactiveColourMap(int frame);
