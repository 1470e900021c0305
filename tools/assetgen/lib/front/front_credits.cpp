/*
 * Builds the credits text as one string of fixed-width lines, and paints the credits background
 * and the group-finished picture. creditsText centres each line, except those already exactly
 * kCreditsLineLength long, and then checks that the % runs sit at kVersionOffset and kBuildOffset.
 * drawCreditsBackground paints in layers, each covering the ones before it: the sky gradient,
 * stars, the moon, the hill with its buildings, and the egg borders. drawFinishedPicture paints
 * the lettering first, then the outlined eggs and the stars.
 */
#include "tools/assetgen/lib/front/front_credits.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "tools/assetgen/lib/front/front_layout.h"
#include "tools/assetgen/lib/value_noise.h"

namespace assetgen {

namespace {

constexpr std::uint32_t kSeed = 0xC4ED;

// The left side gets the smaller half of the spare room: "Made by" (7 characters) gets 13 spaces
// before it and 14 after. An empty line becomes all spaces.
std::string centred(const std::string& text)
{
    if (text.size() > kCreditsLineLength) throw std::logic_error("credits line too long: " + text);
    const std::size_t left = (kCreditsLineLength - text.size()) / 2;
    return std::string(left, ' ') + text + std::string(kCreditsLineLength - left - text.size(), ' ');
}

// Lines given whole (exactly 34 characters) keep their own spacing.
const char* const kLines[] = {
    "",
    "##################################",
    "#                                #",
    "#        C  O  O  P  L  A        #",
    "#                                #",
    "##################################",
    "",
    "A puzzle game of chickens, ducks,",
    "eggs and a great many pipes",
    "",
    "Made by",
    "the Coopla developers",
    "",
    "",
    "",
    "  Coopla version %%%%%%%          ",
    "",
    "This is the",
    "        %%%%%%%%%%%%%             ",
    "",
    "",
    "Roll the wheel to hurry me,",
    "hold the middle button to calm me,",
    "click or press Space to leave.",
    "",
    "",
    "",
    "- - - WHO DID WHAT - - -",
    "",
    "Game design and programming",
    "the Coopla developers",
    "",
    "Pictures, drawn in code",
    "the Coopla developers",
    "",
    "Sound effects and music,",
    "synthesised and composed",
    "the Coopla developers",
    "",
    "Levels",
    "the Coopla developers",
    "",
    "",
    "",
    "- - - BUILT ON FREE PARTS - - -",
    "",
    "Allegro 4 game library",
    "by Shawn Hargreaves and friends",
    "Licence: giftware",
    "",
    "DejaVu fonts",
    "Licence: Bitstream Vera licence,",
    "DejaVu changes in public domain",
    "",
    "freepats instrument patches",
    "Licence: GNU GPL version 2 or",
    "later, with the exception for",
    "compositions that use them",
    "",
    "FreeType font rasteriser",
    "Licence: FreeType Licence (FTL)",
    "",
    "libpng picture writer",
    "Licence: libpng licence",
    "",
    "zlib compression",
    "Licence: zlib licence",
    "",
    "GoogleTest, for the tests",
    "Licence: BSD 3-clause",
    "",
    "Google Benchmark, for the speed",
    "Licence: Apache 2.0",
    "",
    "Built with GCC and CMake",
    "on Debian GNU/Linux",
    "",
    "",
    "",
    "Thank you for playing!",
    "",
    "Keep the eggs rolling...",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

}  // namespace

std::string creditsText()
{
    std::string text;
    for (const char* line : kLines) {
        const std::string s = line;
        // Lines of full length are kept as written, so the % fields keep their exact columns.
        text += s.size() == kCreditsLineLength ? s : centred(s);
    }
    // The version fields must sit where the game writes them.
    if (text.compare(kVersionOffset, kVersionLength, std::string(kVersionLength, '%')) != 0 ||
        text.compare(kBuildOffset, kBuildLength, std::string(kBuildLength, '%')) != 0)
        throw std::logic_error("the credits' version fields have moved");
    return text;
}

Canvas drawCreditsBackground()
{
    Canvas c(kScreenWidth, kScreenHeight);
    // Night: black at the top to a deep blue at the horizon.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // The tone goes from 0 at y=0 to 0.95 at y=480, and the exponent 1.3 keeps the upper
            // sky darker for longer.
            c.put(x, y, Material::Night, 0.95 * std::pow(y / 480.0, 1.3));
        }
    // Stars, a few of them bright.
    for (int i = 0; i < 260; ++i) {
        // Each star takes its x, y and brightness from hashUnit with the same index but a
        // different second argument. Raising y's value to the power 1.3 gathers the stars toward
        // the top.
        const int x = static_cast<int>(hashUnit(i, 1, kSeed) * c.width());
        const int y = static_cast<int>(std::pow(hashUnit(i, 2, kSeed), 1.3) * 400);
        const double b = hashUnit(i, 3, kSeed);
        c.put(x, y, Material::Neutral, 0.25 + 0.35 * b);
        // Only stars brighter than 0.93 get a four-pixel cross around them.
        if (b > 0.93) {
            for (auto [dx, dy] : {std::array<int, 2>{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) c.put(x + dx, y + dy, Material::Neutral, 0.35);
        }
    }
    // The moon, low on the right.
    fillEllipse(c, 548, 330, 26, 26, 0, Material::Straw, lit(0.45, 0.3));
    // The farm asleep on the hill: a black outline against the sky.
    for (int x = 0; x < c.width(); ++x) {
        // The hill's top lies near y=430, with broad and fine noise added. It is filled down to
        // the bottom in Night at tone 0, so it covers any stars and moon below it.
        const double top = 430 + 10 * valueNoise1(x / 80.0, kSeed + 4) + 4 * valueNoise1(x / 23.0, kSeed + 5);
        for (int y = static_cast<int>(top); y < c.height(); ++y) c.put(x, y, Material::Night, 0.0);
    }
    fillRect(c, 430, 396, 500, 440, Material::Night, flat(0.0));
    fillPolygon(c, {{424, 398}, {440, 376}, {465, 364}, {490, 376}, {506, 398}}, Material::Night, flat(0.0));
    fillRect(c, 508, 372, 522, 440, Material::Night, flat(0.0));
    fillEllipse(c, 515, 372, 7.5, 7, 0, Material::Night, flat(0.0));
    // The windows are painted after their building's silhouette; in the reverse order the
    // silhouette would cover them.
    fillRect(c, 460, 378, 470, 388, Material::Gold, flat(0.55));  // a lit loft window
    fillRect(c, 120, 414, 160, 440, Material::Night, flat(0.0));
    fillPolygon(c, {{114, 416}, {140, 398}, {166, 416}}, Material::Night, flat(0.0));
    fillRect(c, 136, 422, 144, 430, Material::Gold, flat(0.5));
    // A border of golden eggs down both sides; only a full redraw paints these columns.
    for (int side = 0; side < 2; ++side) {
        const int x0 = side == 0 ? 0 : kScreenWidth - 16;
        for (int y = 0; y < c.height(); ++y)
            for (int x = x0; x < x0 + 16; ++x) c.put(x, y, Material::Purple, 0.12 + 0.1 * (x - x0 == 0 || x - x0 == 15));
        // An egg is centred every 20 pixels, starting at y=10.
        for (int y = 10; y < c.height(); y += 20)
            fillEllipse(c, x0 + 7.5, y, 4.5, 6, 0, Material::Gold, lit(0.6, 0.5));
    }
    return c;
}

namespace {

void drawStar(Canvas& c, double cx, double cy, double r)
{
    std::vector<std::array<double, 2>> star;
    for (int i = 0; i < 10; ++i) {
        // The ten points alternate between the full radius and 0.45 of it, starting straight up at
        // -π/2 and stepping π/5.
        const double a = -M_PI / 2 + i * M_PI / 5, radius = i % 2 ? r * 0.45 : r;
        star.push_back({cx + radius * std::cos(a), cy + radius * std::sin(a)});
    }
    // Tone is 0.95-0.3*ny, so the top of the star is lighter than the bottom.
    fillPolygon(c, star, Material::Gold, [](const ShapePoint& p) { return 0.95 - 0.3 * p.ny; });
}

}  // namespace

Canvas drawFinishedPicture(const FontFiles& fonts)
{
    // Low enough that the raster bars circling below never reach it.
    const int w = kFinishedMaxWidth, h = 110;
    Canvas c(w, h);
    // WELL DONE! in the ink that cycles through the palette.
    const TextMask title = renderTextToFit(fonts.bold, 96, "WELL DONE!", w - 24, 68);
    LetterStyle style;
    style.face = Material::Ink;
    style.outline = 2;
    style.outlineMaterial = Material::Night;
    style.outlineTone = 0.0;
    style.shadowX = 5;
    style.shadowY = 5;
    style.shadowMaterial = Material::Sky;
    style.shadowTone = 0.3;
    paintLettering(c, title, (w - title.width) / 2, 4, style);
    // A golden line under it, between an egg of each kind and stars.
    const TextMask line = renderTextToFit(fonts.bold, 26, "GROUP COMPLETE", w - 200, 24);
    LetterStyle gold;
    gold.face = Material::Gold;
    gold.tone = [](double t) { return 1.0 - 0.5 * t; };
    gold.outline = 1;
    gold.outlineMaterial = Material::Night;
    gold.shadowX = 2;
    gold.shadowY = 2;
    gold.shadowMaterial = Material::Chestnut;
    gold.shadowTone = 0.3;
    // The gold line sits 6 pixels above the bottom of the 110-pixel canvas.
    const int lineX = (w - line.width) / 2, lineY = h - line.height - 6;
    paintLettering(c, line, lineX, lineY, gold);
    // The eggs go on their own canvas so addOutline rings only them, not the lettering. drawOver
    // then copies the eggs with their outlines. The tilts of -0.2 and 0.2 lean the two eggs
    // opposite ways.
    Canvas eggs(w, h);
    const double eggY = lineY + line.height / 2.0;
    fillEllipse(eggs, lineX - 34, eggY, 8, 10.5, -0.2, Material::Neutral, lit(0.66, 0.45));
    fillEllipse(eggs, lineX + line.width + 34, eggY, 7.5, 9.5, 0.2, Material::Teal, lit(0.78, 0.35));
    addOutline(eggs, Material::Night);
    drawOver(c, eggs, 0, 0);
    for (const double side : {-1.0, 1.0}) {
        // The stars are mirrored about the centre: on each side, one sits 62 and one 84 pixels
        // beyond the half-width of the line.
        drawStar(c, w / 2.0 + side * (line.width / 2.0 + 62), eggY - 4, 7);
        drawStar(c, w / 2.0 + side * (line.width / 2.0 + 84), eggY + 3, 5);
    }
    return c;
}

}  // namespace assetgen
