/*
 * Holds the table of the panel's counter displays: where each sits, which counter of which side it
 * reads, its icon number, its colour setting and its tooltip. The table is built once, on first
 * call, as a function-local static and returned by reference. PanelDrawing draws the displays in
 * table order and uses each entry's position in the table to index its record of owed pages, so
 * reordering entries changes both.
 */
#include "screens/game/panel_layout.h"

#include "ground/settings/settings.h"
#include "simulation/objects/status_counters.h"

namespace {

// Chickens' counters use the upper row and ducks' counters the lower row, 28 pixels apart. A duck
// entry shares its x with the chicken entry for the same kind of count, so the two stand in one
// column.
constexpr int kChickenRow = 427;
constexpr int kDuckRow = 455;

} // namespace

const std::array<CounterDisplay, kCounterDisplayCount>& CounterDisplays()
{
    using namespace settings;
    // Colours are held as pointers to settings, so a changed colour setting shows at the next draw
    // without rebuilding the table. Each entry lists x, y, side, counter index, icon, colour and
    // tooltip, in the order of CounterDisplay's fields.
    static const std::array<CounterDisplay, kCounterDisplayCount> displays = {{
        {8, kChickenRow, ChickenSide, kChickensToRelease, 1, &colourstatustextchickenstorelease,
         "Number of chickens left to release"},
        {34, kChickenRow, ChickenSide, kChickensStillNeeded, 2, &colourstatustextchickenstoreachtarget,
         "Number of chickens that still need to reach the target in order to complete the level"},
        {66, kChickenRow, ChickenSide, kFowlInCirculation, 3, &colourstatustextchickencount,
         "Number of chickens currently in circulation"},
        {66, kDuckRow, DuckSide, kFowlInCirculation, 14, &colourstatustextduckcount,
         "Number of ducks currently in circulation"},
        {98, kChickenRow, ChickenSide, kEggsInCirculation, 4, &colourstatustexteggcounttotal,
         "Number of chickens' eggs (of all colours) currently in circulation"},
        {98, kDuckRow, DuckSide, kEggsInCirculation, 15, &colourstatustexteggcounttotal,
         "Number of ducks' eggs currently in circulation"},
        {124, kChickenRow, ChickenSide, kFirstEggColourCount + 0, 5, &colourstatustexteggcolour1count,
         "Number of green chickens' eggs currently in circulation"},
        {146, kChickenRow, ChickenSide, kFirstEggColourCount + 1, 6, &colourstatustexteggcolour2count,
         "Number of red chickens' eggs currently in circulation"},
        {168, kChickenRow, ChickenSide, kFirstEggColourCount + 2, 7, &colourstatustexteggcolour3count,
         "Number of blue chickens' eggs currently in circulation"},
        {190, kChickenRow, ChickenSide, kFirstEggColourCount + 3, 8, &colourstatustexteggcolour4count,
         "Number of yellow chickens' eggs currently in circulation"},
        {222, kChickenRow, ChickenSide, kEggsInIncubators, 9, &colourstatustexteggcounttotal,
         "Number of chickens' eggs (of all colours) currently in incubators (of all colours)"},
        {222, kDuckRow, DuckSide, kEggsInIncubators, 16, &colourstatustexteggcounttotal,
         "Number of ducks' eggs currently in incubators (of all colours)"},
        {248, kChickenRow, ChickenSide, kFirstIncubatorCount + 0, 10, &colourstatustexteggcolour1count,
         "Number of [green] chickens' eggs currently in green incubators"},
        {270, kChickenRow, ChickenSide, kFirstIncubatorCount + 1, 11, &colourstatustexteggcolour2count,
         "Number of [red] chickens' eggs currently in red incubators"},
        {292, kChickenRow, ChickenSide, kFirstIncubatorCount + 2, 12, &colourstatustexteggcolour3count,
         "Number of [blue] chickens' eggs currently in blue incubators"},
        {314, kChickenRow, ChickenSide, kFirstIncubatorCount + 3, 13, &colourstatustexteggcolour4count,
         "Number of [yellow] chickens' eggs currently in yellow incubators"},
        {248, kDuckRow, DuckSide, kFirstIncubatorCount + 0, 16, &colourstatustexteggcolour1count,
         "Number of duck' eggs currently in green incubators"},
        {270, kDuckRow, DuckSide, kFirstIncubatorCount + 1, 16, &colourstatustexteggcolour2count,
         "Number of duck' eggs currently in red incubators"},
        {292, kDuckRow, DuckSide, kFirstIncubatorCount + 2, 16, &colourstatustexteggcolour3count,
         "Number of duck' eggs currently in blue incubators"},
        {314, kDuckRow, DuckSide, kFirstIncubatorCount + 3, 16, &colourstatustexteggcolour4count,
         "Number of duck' eggs currently in yellow incubators"},
    }};
    // The reference stays valid for the rest of the run because the table is static.
    return displays;
}
