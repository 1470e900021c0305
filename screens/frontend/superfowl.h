// The superchicken and the superduck of the title screen: they charge in from
// both sides and stop face to face; clicking one makes it throw an egg.
#pragma once

#include <cstdint>

struct BITMAP;

enum ChargeState : std::int32_t { CHARGE_RUNNING = 1, CHARGE_ARRIVED = 2 };

struct FlyingEgg {
    std::int32_t flying = 0; // -1 while on screen
    int x = 0, y = 0;
    int speedX = 0, speedY = 0;
};

struct Superfowl {
    ChargeState charge = CHARGE_ARRIVED;
    int chickenX = 0, duckX = 0;
    FlyingEgg chickenEgg, duckEgg;
};

// Where they stop and how they run (the settings).
struct SuperfowlPlaces {
    int chickenEndX, chickenY;
    int duckEndX, duckY;
    int distance; // how far off their stops they start
    int speed;    // pixels per tick
};
SuperfowlPlaces SuperfowlPlacesFromSettings();

// Off screen again, running in; the eggs fall out of the sky only at entry.
void StartCharge(Superfowl& fowl, const SuperfowlPlaces& places, bool resetEggs);
// True in the update they arrive (both are put on their stops).
bool AdvanceCharge(Superfowl& fowl, const SuperfowlPlaces& places, int ticks);

// Which superfowl threw an egg on a click at (px, py): the picture must be
// opaque there, inside the fowl's rectangle, and its egg not in the air.
enum class EggThrow { None, Chicken, Duck };
EggThrow ClickSuperfowl(Superfowl& fowl, const SuperfowlPlaces& places, int px, int py, BITMAP* chicken, BITMAP* duck);
// The eggs fly on; one below the screen lands.
void AdvanceEggs(Superfowl& fowl, int ticks, int screenHeight);

// The pixel of picture at (x, y), or its mask colour outside it.
int PixelOrMask(BITMAP* picture, int x, int y);
