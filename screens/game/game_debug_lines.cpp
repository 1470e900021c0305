/*
 * Formats the game's lines of the debug overlay: the sprite and effect counts, the square under
 * the pointer, the view window and its square, the two time pools, and the music tempo. The screen
 * overload gathers the pointer, view and tempo as they stand now and hands them to the first
 * overload.
 */
#include "screens/game/game_debug_lines.h"

#include "audio/music/music.h"
#include "ground/text_format.h"
#include "level/model/level_info.h"
#include "platform/display/level_view.h"
#include "platform/input/input_state.h"
#include "screens/game/game_screen_state.h"
#include "simulation/objects/game_state.h"

std::vector<std::string> GameDebugLines(const GameState& game, const GameDebugFacts& facts)
{
    // Integer division turns the view's pixel position into a square position, rounding down for
    // positions that are not negative.
    const int squareX = facts.viewX / kSquareSize, squareY = facts.viewY / kSquareSize;
    return {
        FormatText("Number of sprites active:%8d   Number of effect-sprites active:%8d",
                   static_cast<int>(game.objects.count), static_cast<int>(game.effects.count)),
        FormatText("Mouse Square: X:%3d, Y:%3d ", facts.mouseSquareX, facts.mouseSquareY),
        DrawnLevelWindowLine(facts.viewX, facts.viewY),
        ScreenSquareLine(squareX, squareY),
        FormatText("Extra time pool: %10d, Take-away time pool: %10d ", static_cast<int>(game.clock.extraTimePool),
                   static_cast<int>(game.clock.takeAwayPool)),
        FormatText("Music tempo: %d ", facts.musicTempo),
    };
}

std::vector<std::string> GameDebugLines(GameScreen& screen)
{
    // ViewSquareAt maps the pointer's screen position to the level square under it.
    const ViewPoint square = ViewSquareAt(PointerX(), PointerY());
    return GameDebugLines(screen.game(), {square.x, square.y, ViewX(), ViewY(), MusicTempo()});
}
