/*
 * Moves the title screen's superchicken and superduck and their eggs. StartCharge puts each the
 * configured distance outside its stop, and AdvanceCharge walks both inward at the set speed per
 * tick. ClickSuperfowl throws an egg only for a click on an opaque pixel inside a fowl's rectangle
 * while that fowl's egg is down, and AdvanceEggs carries each airborne egg on until it falls below
 * the screen. The caller's Superfowl value holds all the state, and the places are passed in on
 * every call.
 */
#include "screens/frontend/superfowl.h"

#include <allegro.h>

#include "ground/settings/settings.h"

namespace {

struct HitArea {
    int x, y, w, h;      // relative to the picture
    int eggX, eggY;      // where the egg starts
    int speedX, speedY;
};
constexpr HitArea kChickenArea{82, 25, 50, 99, 83, 28, 4, 2};
constexpr HitArea kDuckArea{0, 17, 43, 78, 21, 24, -3, 2};
constexpr int kEggSpeedFactor = 5;

bool Inside(const HitArea& area, int px, int py)
{
    return px >= area.x && py >= area.y && px < area.x + area.w && py < area.y + area.h;
}

bool TryThrow(FlyingEgg& egg, const HitArea& area, BITMAP* picture, int fowlX, int fowlY, int px, int py)
{
    const int rx = px - fowlX, ry = py - fowlY;
    // Each fowl has one egg, so a throw is refused while it still flies.
    if (egg.flying || !Inside(area, rx, ry)) return false;
    if (!picture || PixelOrMask(picture, rx, ry) == bitmap_mask_color(picture)) return false;
    egg = FlyingEgg{-1, fowlX + area.eggX, fowlY + area.eggY, area.speedX, area.speedY};
    return true;
}

void Fly(FlyingEgg& egg, int ticks, int screenHeight)
{
    if (!egg.flying) return;
    // With speedX 4 and 2 ticks the egg moves 5*2*4 = 40 pixels; only the vertical position ends
    // the flight.
    egg.x += kEggSpeedFactor * ticks * egg.speedX;
    egg.y += kEggSpeedFactor * ticks * egg.speedY;
    if (egg.y > screenHeight) egg.flying = 0;
}

} // namespace

SuperfowlPlaces SuperfowlPlacesFromSettings()
{
    using namespace settings;
    return {frontendsuperchickenposend.x, frontendsuperchickenposend.y, frontendsuperduckposend.x,
            frontendsuperduckposend.y, frontendsuperfowlxdisttotravel, frontendsuperfowlchargesequencechargespeed};
}

void StartCharge(Superfowl& fowl, const SuperfowlPlaces& places, bool resetEggs)
{
    fowl.charge = CHARGE_RUNNING;
    fowl.chickenX = places.chickenEndX + places.distance;
    fowl.duckX = places.duckEndX - places.distance;
    if (resetEggs) {
        fowl.chickenEgg.flying = 0;
        fowl.duckEgg.flying = 0;
    }
}

bool AdvanceCharge(Superfowl& fowl, const SuperfowlPlaces& places, int ticks)
{
    if (fowl.charge != CHARGE_RUNNING) return false;
    fowl.chickenX -= ticks * places.speed;
    fowl.duckX += ticks * places.speed;
    // Only the chicken decides arrival: with end 100 and speed 8, one tick takes it from 104 to
    // 96, and both are snapped onto their stops.
    if (fowl.chickenX >= places.chickenEndX) return false;
    fowl.chickenX = places.chickenEndX;
    fowl.duckX = places.duckEndX;
    fowl.charge = CHARGE_ARRIVED;
    return true;
}

EggThrow ClickSuperfowl(Superfowl& fowl, const SuperfowlPlaces& places, int px, int py, BITMAP* chicken, BITMAP* duck)
{
    // The chicken is tried first; the duck gets the click only if the chicken threw nothing.
    if (TryThrow(fowl.chickenEgg, kChickenArea, chicken, fowl.chickenX, places.chickenY, px, py)) return EggThrow::Chicken;
    if (TryThrow(fowl.duckEgg, kDuckArea, duck, fowl.duckX, places.duckY, px, py)) return EggThrow::Duck;
    return EggThrow::None;
}

void AdvanceEggs(Superfowl& fowl, int ticks, int screenHeight)
{
    Fly(fowl.chickenEgg, ticks, screenHeight);
    Fly(fowl.duckEgg, ticks, screenHeight);
}

int PixelOrMask(BITMAP* picture, int x, int y)
{
    // A picture smaller than the rectangle must not be read past its edge.
    if (x < 0 || y < 0 || x >= picture->w || y >= picture->h) return bitmap_mask_color(picture);
    return getpixel(picture, x, y);
}
