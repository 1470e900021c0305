/*
 * Builds each pickup effect as a list of frames, which stackFrames joins into one picture. Every
 * effect follows one pattern: work out a progress value t from the frame number, draw shapes or
 * pictures from the TextPictureSet into a fresh frame, optionally rim it with kOutline, then drop
 * pixels with fadeOut over the last few frames. Frame counts come from kPickupFrames, indexed by
 * effect. Randomness comes from randomUnit with fixed seeds, so the output repeats exactly from
 * run to run.
 */
#include "tools/assetgen/lib/sprites/sprites_pickups.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/lib/sprites/sprites_draw.h"
#include "tools/assetgen/lib/sprites/sprites_eggs.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"
#include "tools/assetgen/lib/sprites/sprites_particles.h"
#include "tools/assetgen/lib/palette_entries.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint8_t kOutline = 142;
constexpr std::uint8_t kOrange = 8;

// A five-pixel twinkle, or a single pixel when small.
void twinkle(IndexedImage& image, int x, int y, bool big, std::uint8_t centre, std::uint8_t arms)
{
    plot(image, x, y, centre);
    if (!big) return;
    plot(image, x - 1, y, arms);
    plot(image, x + 1, y, arms);
    plot(image, x, y - 1, arms);
    plot(image, x, y + 1, arms);
}

// A five-pointed star of radius r filled with one colour and rimmed.
void star(IndexedImage& image, double cx, double cy, double r, double turn, std::uint8_t fill, std::uint8_t rim)
{
    // The star is built in a scratch image the size of the target. That way outlined rims only the
    // star's own pixels before drawOver lays it on the frame.
    IndexedImage s(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            const double a = std::atan2(dy, dx) - turn + kPi / 2;
            // spoke folds the angle into the nearest point's ±π/5 and scales it to 0 at a point
            // and 1 midway between two points. The radius then runs from r at a point down to 0.45
            // r between points; with turn 0, one point faces straight up.
            const double spoke = std::fabs(std::remainder(a, 2 * kPi / 5)) / (kPi / 5);  // 0 at a point
            if (d < r * (0.45 + 0.55 * (1 - spoke))) s.set(x, y, fill);
        }
    drawOver(image, rim ? outlined(s, rim) : s, 0, 0);
}

// Drops pixels more and more towards the end: the picture fades away.
void fadeOut(IndexedImage& image, double amount, std::uint32_t seed)
{
    // For a given seed, randomUnit(seed, x, y) is fixed per pixel. A pixel dropped at one amount
    // therefore stays dropped at every larger amount, so the fade only ever removes pixels from
    // one frame to the next.
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (randomUnit(seed, x, y) < amount) image.set(x, y, 0);
}

double fadeAt(int frame, int frames, int fadeFrames)
{
    // Zero before the last fadeFrames frames, then rising in equal steps that never reach 1.
    // Example: frames 10 and fadeFrames 3 give 1/4, 2/4 and 3/4 on frames 7, 8 and 9.
    const int from = frames - fadeFrames;
    return frame < from ? 0.0 : (frame - from + 1.0) / (fadeFrames + 1.0);
}

IndexedImage extraTime(const TextPictureSet& art, bool chicken)
{
    const int frames = kPickupFrames[chicken ? 0 : 1];
    const IndexedImage& clock = art.image("clock");
    std::vector<IndexedImage> out;
    for (int f = 0; f < frames; ++f) {
        IndexedImage frame(32, 32);
        // A chicken wins time: the clock rises with a green plus. A duck
        // steals it: the clock sinks with a red minus.
        const double t = static_cast<double>(f) / (frames - 1);
        // t runs from 0 on the first frame to exactly 1 on the last. The chicken's clock rises
        // from y 13 to 4, and the duck's sinks from 6 to 16.
        const int y = chicken ? static_cast<int>(std::lround(13 - 9 * t)) : static_cast<int>(std::lround(6 + 10 * t));
        IndexedImage c = clock;
        // The hand sweeps round, forwards for a chicken, backwards for a duck.
        const double a = (chicken ? 1 : -1) * 2 * kPi * f / frames;
        // The hand is drawn on a copy of the clock, three pixels long from 5,5. Angle 0 points up,
        // and because x uses sin and y uses minus cos, a positive angle turns clockwise on screen.
        // On the last frame the angle is one step short of a full turn.
        line(c, 5, 5, 5 + static_cast<int>(std::lround(std::sin(a) * 3)), 5 - static_cast<int>(std::lround(std::cos(a) * 3)), kBlack);
        drawOver(frame, c, 8, y);
        const std::uint8_t sign = chicken ? 100 : 20;
        const int sx = 23, sy = y + 2;
        // Five pixels across make the minus; the chicken's plus adds five more down through the
        // same centre.
        for (int k = -2; k <= 2; ++k) {
            plot(frame, sx + k, sy, sign);
            if (chicken) plot(frame, sx, sy + k, sign);
        }
        // Outlining happens before the twinkles and dust are added, so those stay unrimmed.
        frame = outlined(frame, kOutline);
        // Separate seeds for x and y keep the two coordinates unrelated. x falls in 4..27 and y in
        // 2..27, and (f + k) % 2 swaps big and small twinkles each frame.
        if (chicken)
            for (int k = 0; k < 3; ++k)
                twinkle(frame, static_cast<int>(4 + randomUnit(0x71u, f, k) * 24), static_cast<int>(2 + randomUnit(0x72u, f, k) * 26),
                        (f + k) % 2 == 0, kWhite, kYellow);
        else
            for (int k = 0; k < 2; ++k) plot(frame, 10 + k * 11 + f % 2, y - 2 - f % 3, 137);  // dust
        fadeOut(frame, fadeAt(f, frames, 3), 0x73u);
        out.push_back(frame);
    }
    return stackFrames(out);
}

IndexedImage superPickup()
{
    const int frames = kPickupFrames[2];
    std::vector<IndexedImage> out;
    for (int f = 0; f < frames; ++f) {
        IndexedImage frame(24, 24);
        // Golden stars spiral in onto the fowl.
        const double t = static_cast<double>(f) / frames;
        // t = f / frames stays below 1, so the radius shrinks from 11.5 towards 1 without reaching
        // it. Meanwhile the four stars, a quarter turn apart, sweep 1.1 turns, and each star is
        // also turned by its own angle. On the last two frames they shrink to radius 1.6.
        const double r = 10.5 * (1 - t) + 1.0;
        for (int k = 0; k < 4; ++k) {
            const double a = k * kPi / 2 + t * 2.2 * kPi;
            star(frame, 12 + std::cos(a) * r, 12 + std::sin(a) * r, f < frames - 2 ? 2.6 : 1.6, a, kYellow, kOrange);
        }
        // The centre twinkle shows on even frames only.
        if (f % 2 == 0) twinkle(frame, 12, 12, true, kWhite, 57);
        out.push_back(frame);
    }
    return stackFrames(out);
}

IndexedImage radioactivePickup()
{
    const int frames = kPickupFrames[3];
    std::vector<IndexedImage> out;
    for (int f = 0; f < frames; ++f) {
        IndexedImage frame(24, 24);
        const double t = static_cast<double>(f) / frames;
        // Glowing rings close in, behind a turning trefoil.
        for (int ring = 0; ring < 2; ++ring) {
            // Two rings, half a cycle apart, shrink from 11.5 towards 0 and then wrap back.
            // Example: t 0.25 gives radii 8.625 and 2.875. Pixels within 0.7 of the radius form a
            // ring about 1.4 pixels thick, in one colour beyond radius 7 and another inside it.
            const double r = 11.5 * std::fmod(1 - t + ring * 0.5, 1.0);
            for (int y = 0; y < 24; ++y)
                for (int x = 0; x < 24; ++x) {
                    const double d = std::hypot(x + 0.5 - 12, y + 0.5 - 12);
                    if (std::fabs(d - r) < 0.7) frame.set(x, y, r > 7 ? 123 : 121);
                }
        }
        const double size = 1.0;
        // The trefoil turns a third of a turn over the animation, and a third of a turn maps its
        // three blades onto themselves.
        const double outer = 6.0 * size, turn = t * 2 * kPi / 3;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const double dx = x + 0.5 - 12, dy = y + 0.5 - 12;
                const double d = std::hypot(dx, dy);
                // Only the disc of radius outer + 1 is painted: a rim band from outer to outer +
                // 1, and inside it three blades and a hub on kYellow.
                if (d >= outer + 1) continue;
                const double a = std::atan2(dy, dx) - turn + kPi / 2;
                // Adding 16π keeps the fmod argument positive, since a is never below -7π/6. Each
                // blade takes the first π/3 of every 2π/3 sector.
                const double sector = std::fmod(a + 16 * kPi + kPi / 6, 2 * kPi / 3);
                const bool blade = d > 1.9 * size && d < outer && sector < kPi / 3;
                const bool hub = d < 1.3 * size;
                frame.set(x, y, d >= outer ? kOutline : (blade || hub) ? kBlack : kYellow);
            }
        fadeOut(frame, fadeAt(f, frames, 3), 0x75u);
        out.push_back(frame);
    }
    return stackFrames(out);
}

IndexedImage keyPickup(const TextPictureSet& art, int colour, bool chicken)
{
    // Chickens and ducks have separate frame counts, at indexes 4 and 8.
    const int frames = kPickupFrames[chicken ? 4 : 8];
    ColourMap map = identityColourMap();
    // The key and padlock pictures are drawn in block 96. Mapping that block to the colour's egg
    // ramp recolours them for each key colour.
    mapBlock(map, 96, kEggColourRamps[colour]);
    std::vector<IndexedImage> out;
    for (int f = 0; f < frames; ++f) {
        IndexedImage frame(32, 32);
        const double t = static_cast<double>(f) / (frames - 1);
        if (chicken) {
            // The key flies up and glitters: one lock fewer.
            const IndexedImage key = recoloured(art.image("key"), map);
            const int y = static_cast<int>(std::lround(16 - 11 * t));
            drawOver(frame, key, 8, y);
            // The x seed includes the colour, so each key's twinkles scatter differently. y stays
            // between 4 above and 10 below the key's top.
            for (int k = 0; k < 3; ++k)
                twinkle(frame, static_cast<int>(5 + randomUnit(0x81u + colour, f, k) * 22),
                        static_cast<int>(y - 4 + randomUnit(0x82u, f, k) * 14), (f + k) % 2 == 0, kWhite, kYellow);
        } else {
            // A padlock drops and snaps shut: one lock more.
            const bool shut = f >= frames / 2;
            // The padlock is shut from frame frames / 2 onwards. It falls from y 5 to 17 by t 0.5
            // and then stays put. Example: with 12 frames it shuts from frame 6, the same frame it
            // lands.
            const IndexedImage lock = recoloured(art.image(shut ? "padlock-shut" : "padlock-open"), map);
            const int y = static_cast<int>(std::lround(5 + 12 * std::min(1.0, t * 2)));
            drawOver(frame, lock, 11, y);
            if (f == frames / 2 || f == frames / 2 + 1) {  // the snap
                line(frame, 7, y + 2, 9, y + 4, kWhite);
                line(frame, 24, y + 2, 22, y + 4, kWhite);
                plot(frame, 15, y - 3, kWhite);
            }
        }
        fadeOut(frame, fadeAt(f, frames, 3), 0x83u);
        out.push_back(frame);
    }
    return stackFrames(out);
}

IndexedImage speedPickup()
{
    const int frames = kPickupFrames[12];
    std::vector<IndexedImage> out;
    for (int f = 0; f < frames; ++f) {
        IndexedImage frame(32, 32);
        // Chevrons climb and flash: the slowest speed you may choose goes up.
        IndexedImage arrows(32, 32);
        for (int k = 0; k < 3; ++k) {
            // Three chevrons, 7 pixels apart, climb 2 pixels a frame and jump back every 4 frames.
            // Which chevron is yellow changes every 2 frames.
            const int y = 24 - k * 7 - (f % 4) * 2;
            const std::uint8_t c = (k + f / 2) % 3 == 0 ? kYellow : kOrange;
            // Each chevron is two pixels thick, with its point on top at x 16 and its arms running
            // six pixels down and outwards.
            for (int i = 0; i < 6; ++i) {
                plot(arrows, 16 - i, y + i, c);
                plot(arrows, 16 + i, y + i, c);
                plot(arrows, 16 - i, y + i + 1, c);
                plot(arrows, 16 + i, y + i + 1, c);
            }
        }
        frame = outlined(arrows, kOutline);
        fadeOut(frame, fadeAt(f, frames, 4), 0x91u);
        out.push_back(frame);
    }
    return stackFrames(out);
}

}  // namespace

IndexedImage drawPickup(const TextPictureSet& art, int pickup)
{
    // Pickups 0 and 1 are the chicken's and the duck's extra time. 4..7 are the chicken's keys and
    // 8..11 the duck's, colours 0..3 in each. Any value from 12 upwards gives the speed effect.
    if (pickup == 0 || pickup == 1) return extraTime(art, pickup == 0);
    if (pickup == 2) return superPickup();
    if (pickup == 3) return radioactivePickup();
    if (pickup < 12) return keyPickup(art, (pickup - 4) % 4, pickup < 8);
    return speedPickup();
}

}  // namespace assetgen
