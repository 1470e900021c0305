/*
 * Generates the effect sprites in code: the fight cloud, the bomb with its burning fuse and
 * explosion, punched and bursting feathers, bursting egg shells, and blown-up fowl and eggs, plus
 * two pictures taken straight from the text art. Each drawer builds a list of same-sized frames
 * and joins them with stackFrames, with frame counts taken from the layout constants. Random
 * values come from randomUnit with a fixed seed per effect, offset per use, and frame or particle
 * indices. Clouds and smoke share drawPuffs, while the particle effects set up Particle values
 * once and let drawParticle place them frame by frame.
 */
#include "tools/assetgen/lib/sprites/sprites_effects.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/lib/sprites/sprites_draw.h"
#include "tools/assetgen/lib/sprites/sprites_eggs.h"
#include "tools/assetgen/lib/sprites/sprites_fowl.h"
#include "tools/assetgen/lib/sprites/sprites_layout.h"
#include "tools/assetgen/lib/sprites/sprites_particles.h"
#include "tools/assetgen/lib/value_noise.h"
#include "tools/assetgen/lib/palette_entries.h"

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr std::uint8_t kOutline = 142;
constexpr std::uint8_t kOrange = 8;

// Steps for the eight direction numbers: four diagonals, then left, right, up and down.
constexpr int kStep[kDirections][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};

void unitOf(int direction, double& x, double& y)
{
    // Normalises the step so that diagonals also have length 1: (1, 1) becomes about (0.707,
    // 0.707).
    const double len = std::hypot(kStep[direction][0], kStep[direction][1]);
    x = kStep[direction][0] / len;
    y = kStep[direction][1] / len;
}

// Pixels that lie inside a set of discs, with the disc that holds them.
struct Puff {
    double x, y, r;
};

int puffAt(const std::vector<Puff>& puffs, double x, double y)
{
    // The first disc holding the point wins, so earlier puffs own overlapping areas and are shaded
    // from their own centres.
    for (std::size_t i = 0; i < puffs.size(); ++i) {
        const double dx = x - puffs[i].x, dy = y - puffs[i].y;
        if (dx * dx + dy * dy < puffs[i].r * puffs[i].r) return static_cast<int>(i);
    }
    return -1;
}

// A cloud of puffs shaded light at the upper left of each puff, with a rim.
void drawPuffs(IndexedImage& image, const std::vector<Puff>& puffs, const std::uint8_t (&shades)[4],
               std::uint8_t rim, double holes, std::uint32_t seed, int frame)
{
    // The cloud goes into its own transparent image so the rim outlines only the cloud and not
    // what image already holds; it is then laid over image, covering earlier strokes.
    IndexedImage cloud(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            const int i = puffAt(puffs, cx, cy);
            if (i < 0) continue;
            // With holes above 0, pixels whose noise falls below holes * 2 - 1 are punched out, so
            // a larger holes removes more; frame shifts the noise so the holes move between
            // frames.
            if (holes > 0 && valueNoise2(cx / 2.2, cy / 2.2 + frame * 0.7, seed) < holes * 2 - 1) continue;
            const Puff& p = puffs[static_cast<std::size_t>(i)];
            // u is the offset along the down-right diagonal: at the centre u = 0 gives level 2,
            // and at (-r, -r) u = -1.25, which clamps to level 0, the first shade.
            const double u = ((cx - p.x) + (cy - p.y)) / (p.r * 1.6);  // -1 lit .. 1 shaded
            const int level = std::clamp(static_cast<int>(std::floor((u + 1) * 2)), 0, 3);
            cloud.set(x, y, shades[level]);
        }
    // A rim of 0 means no outline.
    drawOver(image, rim ? outlined(cloud, rim) : cloud, 0, 0);
}

void drawSparkle(IndexedImage& image, int x, int y, int size, std::uint8_t centre, std::uint8_t arms)
{
    // A plus-shaped star: the centre pixel and four arms of size pixels each.
    plot(image, x, y, centre);
    for (int i = 1; i <= size; ++i) {
        plot(image, x - i, y, arms);
        plot(image, x + i, y, arms);
        plot(image, x, y - i, arms);
        plot(image, x, y + i, arms);
    }
}

// Feather colours, light then dark, of each side.
struct FeatherColours {
    std::uint8_t a, b;
};
const std::vector<FeatherColours>& feathersOf(int species)
{
    // Particles take these pairs in turn by index modulo the list size; every species other than
    // kChickenSide gets the duck list.
    static const std::vector<FeatherColours> chicken = {{160, 131}, {162, 133}, {160, 129}, {1, 134}};
    static const std::vector<FeatherColours> duck = {{43, 45}, {134, 137}, {75, 77}, {131, 136}, {1, 131}};
    return species == kChickenSide ? chicken : duck;
}

}  // namespace

IndexedImage drawFightCloud()
{
    constexpr int kW = 14, kH = 11;
    constexpr std::uint32_t kSeed = 0xF16u;
    static const std::uint8_t shades[4] = {129, 131, 133, 136};
    std::vector<IndexedImage> frames;
    for (int f = 0; f < kFightCloudFrames; ++f) {
        IndexedImage frame(kW, kH);
        // Legs, feathers and stars fly out of a churning cloud; drawn first,
        // so that the cloud covers where they come from.
        const int side = f % 2 == 0 ? 1 : -1;                      // the chicken's foot swaps sides
        // On even frames side is 1, which puts the chicken's leg at x = 3 and the duck's at x =
        // 11; odd frames swap them to 11 and 3.
        const int cx = 7 - side * 4, dx = 7 + side * 4;
        line(frame, cx, 7, cx - side, 10, 58);                     // chicken's leg and toes
        plot(frame, cx - 2 * side, 10, 58);
        plot(frame, cx, 10, 58);
        line(frame, dx, 7, dx + side, 9, kOrange);                 // duck's webbed foot
        for (int k = -1; k <= 1; ++k) plot(frame, dx + side + k, 10, kOrange);
        const int fx = static_cast<int>(2 + randomUnit(kSeed + 6, f, 0) * 10);
        plot(frame, fx, 0, f % 4 < 2 ? 160 : 43);                  // a feather, white or green
        plot(frame, fx + 1, 1, f % 4 < 2 ? 131 : 45);
        std::vector<Puff> puffs;
        const double base[5][3] = {{4.6, 5.8, 2.8}, {9.4, 5.8, 2.8}, {7.0, 4.2, 3.0}, {7.0, 7.0, 2.8},
                                   {5.8, 3.8, 2.2}};
        // Each puff is jittered around its base position and radius; separate seed offsets vary x,
        // y and radius independently, and the frame index makes the cloud churn.
        for (int i = 0; i < 5; ++i)
            puffs.push_back({base[i][0] + (randomUnit(kSeed, f, i) - 0.5) * 1.6,
                             base[i][1] + (randomUnit(kSeed + 1, f, i) - 0.5) * 1.2,
                             base[i][2] + (randomUnit(kSeed + 2, f, i) - 0.5) * 0.6});
        // No holes, so the cloud stays solid; rim 139 outlines it.
        drawPuffs(frame, puffs, shades, 139, 0, kSeed, f);
        drawSparkle(frame, static_cast<int>(3 + randomUnit(kSeed + 3, f, 0) * 8),
                    static_cast<int>(2 + randomUnit(kSeed + 4, f, 0) * 3), 1, kWhite, kYellow);
        // Odd frames add one more star pixel on row 1.
        if (f % 2 == 1) plot(frame, static_cast<int>(1 + randomUnit(kSeed + 5, f, 0) * 12), 1, kYellow);
        frames.push_back(frame);
    }
    return stackFrames(frames);
}

IndexedImage drawDestroyed(const TextPictureSet& art)
{
    // Taken from the text art unchanged.
    return art.image("destroyed");
}

IndexedImage drawBomb()
{
    constexpr int kSize = 32;
    constexpr std::uint32_t kSeed = 0xB0Bu;
    // The fuse runs from the bomb's cap up and to the right, tip first.
    static const int fuse[][2] = {{26, 3}, {25, 3}, {24, 4}, {24, 5}, {23, 6}, {22, 7},
                                  {21, 7}, {20, 8}, {20, 9}, {19, 10}, {19, 11}};
    // The fuse is 11 pixels long.
    constexpr int kFuseLength = sizeof fuse / sizeof fuse[0];
    std::vector<IndexedImage> frames;

    IndexedImage bomb(kSize, kSize);
    static const std::uint8_t body[6] = {133, 137, 139, 140, 141, 142};
    // Body: a disc of radius 7 centred at (15.5, 19), lit like a sphere from the upper left; nz is
    // the sphere's height at that point.
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const double dx = x + 0.5 - 15.5, dy = y + 0.5 - 19.0;
            const double d = std::hypot(dx, dy);
            if (d >= 7.0) continue;
            const double nz = std::sqrt(std::max(0.0, 1 - (d / 7.0) * (d / 7.0)));
            const double light = std::max(0.0, -0.5 * dx / 7.0 - 0.6 * dy / 7.0 + 0.6 * nz);
            // The ring beyond 6.2 px takes the last body shade; elsewhere more light picks an
            // earlier shade, e.g. light 0.6 gives lround(1.0) = 1.
            const int level = d > 6.2 ? 5 : std::clamp(static_cast<int>(std::lround(4.6 - light * 6.0)), 0, 4);
            bomb.set(x, y, body[level]);
        }
    for (int x = 17; x <= 20; ++x)
        for (int y = 11; y <= 13; ++y) plot(bomb, x, y, y == 11 ? 134 : 137);  // the cap
    line(bomb, 17, 11, 20, 11, 133);

    for (int f = 0; f < kWickFrames; ++f) {
        IndexedImage frame = bomb;
        // The fuse burns from the tip: at frame 0 all 11 pixels remain, and frame f drops f * 11 /
        // kWickFrames of them, rounded down; because f < kWickFrames, at least one pixel is always
        // left.
        const int left = kFuseLength - (f * kFuseLength) / kWickFrames;  // pixels of fuse still there
        // Remaining pixels alternate two colours by their index in the fuse, so the pattern stays
        // put as the fuse burns.
        for (int i = kFuseLength - left; i < kFuseLength; ++i) plot(frame, fuse[i][0], fuse[i][1], i % 2 ? 235 : 237);
        const int tip = kFuseLength - left;
        // The spark sits at the current burning end and is drawn one pixel above it.
        const int sx = fuse[std::min(tip, kFuseLength - 1)][0], sy = fuse[std::min(tip, kFuseLength - 1)][1];
        // The spark flickers between a small and a big star.
        drawSparkle(frame, sx, sy - 1, 1 + f % 2, kWhite, f % 3 == 0 ? kOrange : kYellow);
        // Three embers at random angles and distances around the spark; the first is kYellow, the
        // others kOrange.
        for (int k = 0; k < 3; ++k) {
            const double a = randomUnit(kSeed, f, k) * 2 * kPi, r = 2 + randomUnit(kSeed + 1, f, k) * 2.5;
            plot(frame, sx + static_cast<int>(std::lround(std::cos(a) * r)),
                 sy - 1 + static_cast<int>(std::lround(std::sin(a) * r)), k == 0 ? kYellow : kOrange);
        }
        frames.push_back(frame);
    }

    // The explosion: a white flash, a ragged fireball that reddens, then
    // puffs of smoke that rise and thin out.
    static const std::uint8_t fire[8] = {kWhite, 160, kYellow, 57, kOrange, 170, kRed, 21};
    // Fireball radius and cooling for explosion frames 0..3; cooling shifts every pixel towards
    // the later entries of fire.
    const double radius[4] = {6.5, 10.5, 13.0, 14.5};
    const double cooling[4] = {0.0, 0.08, 0.2, 0.38};
    for (int e = 0; e < kExplosionFrames; ++e) {
        IndexedImage frame(kSize, kSize);
        // Frames 0..3 are fire; the later frames are smoke.
        if (e < 4) {
            for (int y = 0; y < kSize; ++y)
                for (int x = 0; x < kSize; ++x) {
                    const double dx = x + 0.5 - 16.0, dy = y + 0.5 - 17.0;
                    const double d = std::hypot(dx, dy);
                    // Noise read along the angle makes the edge ragged, and adding e * 3 gives
                    // each frame a different outline.
                    const double ragged =
                        radius[e] * (0.8 + 0.2 * valueNoise2(std::atan2(dy, dx) * 2.2 + e * 3, 0.5, kSeed + 7));
                    if (d >= ragged) continue;
                    const double n = valueNoise2(x / 3.0, y / 3.0 - e * 0.9, kSeed + 8);
                    // v grows with distance from the centre, with cooling and with noise, and is
                    // kept below 1 so that v * 8 indexes 0..7 of fire: the centre stays on the
                    // first entries, while the edge and later frames move towards the last.
                    const double v = std::clamp(std::pow(d / ragged, 1.5) * 0.8 + cooling[e] + 0.15 * n, 0.0, 0.999);
                    frame.set(x, y, fire[static_cast<int>(v * 8)]);
                }
            if (e == 0)  // rays of the flash
                for (int k = 0; k < 8; ++k) {
                    // Eight rays 45 degrees apart, turned by 0.2 rad, running from 7 to 10 px out.
                    const double a = k * kPi / 4 + 0.2;
                    line(frame, 16 + static_cast<int>(std::lround(std::cos(a) * 7)),
                         17 + static_cast<int>(std::lround(std::sin(a) * 7)),
                         16 + static_cast<int>(std::lround(std::cos(a) * 10)),
                         17 + static_cast<int>(std::lround(std::sin(a) * 10)), k % 2 ? kYellow : kWhite);
                }
            if (e == 1 || e == 2)  // sparks flying out
                for (int k = 0; k < 12; ++k) {
                    const double a = randomUnit(kSeed + 9, e, k) * 2 * kPi;
                    // Sparks are placed just beyond that frame's fireball radius.
                    const double r = radius[e] + 1 + randomUnit(kSeed + 10, e, k) * 2.5;
                    plot(frame, static_cast<int>(16 + std::cos(a) * r), static_cast<int>(17 + std::sin(a) * r),
                         k % 2 ? kYellow : kOrange);
                }
        } else {
            const int age = e - 4;  // 0..3
            static const std::uint8_t young[4] = {135, 137, 139, 141};
            static const std::uint8_t old[4] = {131, 133, 135, 137};
            // young for ages 0 and 1, old from age 2.
            const auto& shades = age < 2 ? young : old;
            std::vector<Puff> puffs;
            for (int k = 0; k < 7; ++k) {
                const double a = k * 2 * kPi / 7 + 0.4;
                const double out = 6.5 + age * 1.2;
                // Seven puffs in a ring squashed to 0.8 of its height; with each age the ring
                // spreads 1.2 px, rises 2 px and its puffs shrink by 0.6 px.
                puffs.push_back({16 + std::cos(a) * out, 17 + std::sin(a) * out * 0.8 - age * 2.0,
                                 5.2 - age * 0.6 + randomUnit(kSeed + 11, k, 0)});
            }
            // A central puff that also rises and shrinks with age.
            puffs.push_back({16, 16.0 - age * 2.0, 6.0 - age * 0.8});
            // Holes grow by 0.22 per age, so the smoke thins out; age 0 has none.
            drawPuffs(frame, puffs, shades, 0, age * 0.22, kSeed + 12, e);
            // Only the first smoke frame keeps a glow: a kRed disc with a smaller kOrange disc
            // inside.
            if (age == 0)  // the last glow inside the smoke
                fillDisc(frame, 16, 17, 3.2, kRed);
            if (age == 0) fillDisc(frame, 16, 17, 1.6, kOrange);
        }
        frames.push_back(frame);
    }
    return stackFrames(frames);
}

IndexedImage drawKnockedFlying(const TextPictureSet& art, int species)
{
    // Species other than kChickenSide use the duck picture.
    return art.image(species == kChickenSide ? "chicken-flying" : "duck-flying");
}

IndexedImage drawFeathersPunched(int species)
{
    constexpr int kSize = 20;
    const std::uint32_t seed = 0xFEA7u + static_cast<std::uint32_t>(species);
    const auto& colours = feathersOf(species);
    std::vector<Particle> feathers;
    // Eight feathers start around (10, 15) moving upward with a small sideways drift, each with
    // its own spin and lastFrame.
    for (int i = 0; i < 8; ++i) {
        Particle p;
        p.x = 10 + (randomUnit(seed, i, 0) - 0.5) * 6;
        p.y = 15 + (randomUnit(seed, i, 1) - 0.5) * 3;
        p.vx = (randomUnit(seed, i, 2) - 0.5) * 2.6;
        p.vy = -1.0 - randomUnit(seed, i, 3) * 1.2;
        const FeatherColours& c = colours[static_cast<std::size_t>(i) % colours.size()];
        p.colour = c.a;
        p.second = c.b;
        p.spin = 0.06 + randomUnit(seed, i, 4) * 0.05;
        p.feather = true;
        p.lastFrame = 15 + static_cast<int>(randomUnit(seed, i, 5) * 9);
        feathers.push_back(p);
    }
    std::vector<IndexedImage> frames;
    for (int f = 0; f < kFeathersPunchedFrames; ++f) {
        IndexedImage frame(kSize, kSize);
        for (std::size_t i = 0; i < feathers.size(); ++i) {
            // Feathers drift down and sway once the burst has spent itself.
            Particle p = feathers[i];
            // The sway is added to a copy, so it does not build up over frames; the + i term puts
            // each feather out of step with the others.
            p.x += std::sin(f * 0.45 + static_cast<double>(i)) * 1.2;
            drawParticle(frame, p, f, 0.045, 0.82);
        }
        frames.push_back(frame);
    }
    return stackFrames(frames);
}

IndexedImage drawFeatherBurst(int species, int direction)
{
    constexpr int kSize = 24;
    // The seed depends only on species, so every direction uses the same random spread, turned to
    // face its direction.
    const std::uint32_t seed = 0xB125u + static_cast<std::uint32_t>(species) * 31u;
    double ux, uy;
    unitOf(direction, ux, uy);
    const auto& colours = feathersOf(species);
    std::vector<Particle> feathers;
    for (int i = 0; i < 12; ++i) {
        Particle p;
        const double speed = 1.6 + randomUnit(seed, i, 0) * 1.9, across = (randomUnit(seed, i, 1) - 0.5) * 2.6;
        // Particles start 6 px behind the centre, against the direction, so they fly across the
        // frame.
        p.x = 12 - ux * 6 + (randomUnit(seed, i, 2) - 0.5) * 3;
        p.y = 12 - uy * 6 + (randomUnit(seed, i, 3) - 0.5) * 3;
        // speed runs along (ux, uy) and across along the perpendicular (-uy, ux); the extra -0.4
        // on vy lifts every particle a little.
        p.vx = ux * speed - uy * across;
        p.vy = uy * speed + ux * across - 0.4;
        const FeatherColours& c = colours[static_cast<std::size_t>(i) % colours.size()];
        p.colour = c.a;
        p.second = c.b;
        p.spin = 0.1 + randomUnit(seed, i, 4) * 0.1;
        // Even particles are drawn as feathers, odd ones not.
        p.feather = i % 2 == 0;
        p.lastFrame = 5 + static_cast<int>(randomUnit(seed, i, 5) * 5);
        feathers.push_back(p);
    }
    std::vector<IndexedImage> frames;
    for (int f = 0; f < kFeathersBurstFrames; ++f) {
        IndexedImage frame(kSize, kSize);
        for (const Particle& p : feathers) drawParticle(frame, p, f, 0.12, 0.8);
        frames.push_back(frame);
    }
    return stackFrames(frames);
}

IndexedImage drawShellBurst(int eggKind, int direction)
{
    constexpr int kSize = 16;
    // The seed depends only on direction, so every egg kind scatters the same way and differs only
    // in colour.
    const std::uint32_t seed = 0x5E11u + static_cast<std::uint32_t>(direction);
    double ux, uy;
    unitOf(direction, ux, uy);
    const std::uint8_t* shade = eggShades(eggKind);
    std::vector<Particle> bits;
    for (int i = 0; i < 11; ++i) {
        Particle p;
        // The last three of the eleven bits are yolk: slower, not spinning, kYellow with a second
        // colour that is kOrange for duck eggs.
        const bool yolk = i >= 8;
        const double speed = (yolk ? 0.8 : 1.0) + randomUnit(seed, i, 0) * 1.1;
        const double across = (randomUnit(seed, i, 1) - 0.5) * 1.8;
        p.x = 8 - ux * 3 + (randomUnit(seed, i, 2) - 0.5) * 2;
        p.y = 8 - uy * 3 + (randomUnit(seed, i, 3) - 0.5) * 2;
        p.vx = ux * speed - uy * across;
        p.vy = uy * speed + ux * across - 0.3;
        // Shell bits cycle through eggShades entries 1..3 for colour and 4..6 for the second
        // colour.
        p.colour = yolk ? kYellow : shade[1 + i % 3];
        p.second = yolk ? (eggKind == kDuckEggKind ? kOrange : 58) : shade[4 + i % 3];
        p.spin = yolk ? 0.0 : 0.12 + randomUnit(seed, i, 4) * 0.1;
        p.lastFrame = 5 + static_cast<int>(randomUnit(seed, i, 5) * 5);
        bits.push_back(p);
    }
    std::vector<IndexedImage> frames;
    for (int f = 0; f < kShellBurstFrames; ++f) {
        IndexedImage frame(kSize, kSize);
        for (const Particle& p : bits) drawParticle(frame, p, f, 0.14, 0.8);
        frames.push_back(frame);
    }
    return stackFrames(frames);
}

namespace {

// Soot: everything dark grey by its lightness, eyes white.
IndexedImage charred(const IndexedImage& image)
{
    // Reduces the figure to three dark levels, 140, 141 and 143, while kBlack pixels turn kWhite
    // and transparency stays.
    IndexedImage out = image;
    for (auto& p : out.pixels) {
        if (p == 0) continue;
        if (p == kBlack) p = kWhite;
        else if (p == kOutline || p >= 141) p = 143;
        else p = (p == 2 || p == 20 || p == 137 || p == 45 || p == 77 || p == 171 || p == 60) ? 141 : 140;
    }
    return out;
}

}  // namespace

IndexedImage drawBlownUp(const TextPictureSet& art, int group)
{
    // Groups 0 and 1 are fowl in a 16x14 frame; groups 2 and up are eggs of kind group - 2 in a
    // 10x9 frame.
    const bool egg = group >= 2;
    const int w = egg ? 10 : 16, h = egg ? 9 : 14;
    const std::uint32_t seed = 0xB1A5u + static_cast<std::uint32_t>(group);
    IndexedImage figure(w, h);
    if (egg) {
        // The charred egg frame is placed at (1, h - 7), i.e. row 2.
        drawOver(figure, charred(drawEggFrame(group - 2, 7, 0, 8, 7, 4.0, 3.5)), 1, h - 7);
    } else {
        IndexedImage fowl(10, kFowlFrameHeight);
        const IndexedImage body = fowlBody(art, group, 7);
        // Legs are drawn before the body so that the body covers their tops.
        line(fowl, 3, 8, 3, 10, 58);
        line(fowl, 6, 8, 6, 10, 58);
        drawOver(fowl, body, 0, 0);
        // The charred fowl is aligned to the bottom of the frame at x = 3.
        drawOver(figure, charred(fowl), 3, h - kFowlFrameHeight);
        // Frizzled feathers stand up on the head and the sides.
        const int spikes[][2] = {{5, 1}, {8, 1}, {3, 3}, {12, 3}, {2, 7}, {13, 7}, {6, 0}};
        for (const auto& s : spikes) plot(figure, s[0], s[1], 140);
    }
    static const std::uint8_t smokeShades[4] = {129, 131, 134, 137};
    std::vector<IndexedImage> frames;
    // Stage 1: blackened, smoke rising.
    {
        IndexedImage f = figure;
        // Three smoke dots 2 px apart, alternating between rows 0 and 1.
        for (int k = 0; k < 3; ++k) plot(f, w / 2 - 2 + k * 2, k % 2, 135);
        frames.push_back(f);
    }
    // Stage 2: a puff of smoke covers it and thins out.
    const int coverFrames = egg ? kEggBlownUpStages[1] : kFowlBlownUpStages[1];
    for (int c = 0; c < coverFrames; ++c) {
        IndexedImage f = figure;
        std::vector<Puff> puffs;
        const double r = egg ? 3.0 : 4.4;
        puffs.push_back({w / 2.0, h - r - 1, r});
        puffs.push_back({w / 2.0 - r * 0.8, h - r * 0.8, r * 0.75});
        puffs.push_back({w / 2.0 + r * 0.8, h - r * 0.9, r * 0.75});
        puffs.push_back({w / 2.0, h - r * 1.9, r * 0.7});
        // The last cover frame thins the puffs with holes 0.45, unless it is also the only one.
        drawPuffs(f, puffs, smokeShades, 0, c == coverFrames - 1 && c > 0 ? 0.45 : 0, seed, c);
        frames.push_back(f);
    }
    // Stage 3: it stands there blinking.
    frames.push_back(figure);
    // Stage 4: it crumbles from the top into a heap of ash, which blows away.
    const int crumble = egg ? kEggBlownUpStages[3] : kFowlBlownUpStages[3];
    int top = h;
    // Finds the first row holding any figure pixel; the outer loop stops once top has changed, and
    // an empty figure leaves top at h.
    for (int y = 0; y < h && top == h; ++y)
        for (int x = 0; x < w; ++x)
            if (figure.at(x, y)) {
                top = y;
                break;
            }
    // Each crumble frame starts empty and is rebuilt from figure: rows below the cut, dust, and
    // the heap. Pixels above the cut whose randomUnit value is below 0.25 reappear 2 or 3 rows
    // lower as dust.
    for (int c = 0; c < crumble; ++c) {
        IndexedImage f(w, h);
        // t runs from 1 / crumble up to exactly 1 on the last frame.
        const double t = (c + 1.0) / crumble;
        // The cut moves down 1.25 times as fast as t and reaches the bottom at t = 0.8; with
        // crumble 4, t = 0.25, 0.5, 0.75 and 1 remove about 31%, 63%, 94% and 100% of the rows
        // between top and the bottom.
        const int cut = top + static_cast<int>(std::lround((h - top) * std::min(1.0, t * 1.25)));
        // Rows below the cut stay, with kWhite pixels greyed to 140.
        for (int y = cut; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (figure.at(x, y)) f.set(x, y, figure.at(x, y) == kWhite ? 140 : figure.at(x, y));
        // Falling dust just below the crumbling edge.
        for (int y = top; y < cut; ++y)
            for (int x = 0; x < w; ++x)
                if (figure.at(x, y) && randomUnit(seed, x + 97 * c, y) < 0.25)
                    plot(f, x, std::min(h - 1, y + 2 + c % 2), 139);
        // The heap grows, then blows away.
        const double heapW = (w / 2.0 - 1) * std::min(1.0, t * 1.6) * (t > 0.75 ? (1 - t) * 4 : 1);
        // Heap half-width is w / 2 - 1 scaled by min(1, t * 1.6), and after t = 0.75 also by (1 -
        // t) * 4; with crumble 4 the factors are 0.4, 0.8, 1 and 0, so the last frame has no heap.
        for (int x = 0; x < w; ++x) {
            const double dx = std::fabs(x + 0.5 - w / 2.0);
            if (dx < heapW) plot(f, x, h - 1, dx < heapW * 0.5 ? 140 : 139);
            // A second, narrower row sits on top of the heap until t reaches 0.9.
            if (dx < heapW * 0.5 && t < 0.9) plot(f, x, h - 2, 139);
        }
        frames.push_back(f);
    }
    return stackFrames(frames);
}

}  // namespace assetgen
