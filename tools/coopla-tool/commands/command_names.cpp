// coopla-tool names: every name a level text may use, for level designers.
#include <cstdio>

#include "tools/coopla-tool/level_text/level_text_names.h"
#include "tools/coopla-tool/level_text/level_text_squares.h"
#include "tools/coopla-tool/tool_command.h"
#include "ground/text_format.h"
#include "level/tiles/tile_index.h"

namespace {

int RunNames(const ParsedArguments&)
{
    std::string out = "Tiles (tile index, type, name):\n";
    // Every placeable tile index is listed with each of its types. The layer is built with its
    // third field 0 only to look up its name.
    for (TileIndex t = 0; t < kPlaceableTileCount; ++t)
        for (TileType type = 0; type < TypeCount(t); ++type)
            out += FormatText("  %3d %u  ", t, type) + LayerName(TileLayer{t, type, 0}) + "\n";
    out += "\nObstacles (code, name):\n";
    // Codes run from 1 through kLastObstacle inclusive, so code 0 gets no line.
    for (ObstacleCode code = 1; code <= kLastObstacle; ++code)
        out += FormatText("  %3u  ", code) + ObstacleName(code) + "\n";
    out += "\nCorners: corners:none, or the corners where this square's diagonal lies\n"
           "underneath joined by '+', e.g. corners:UR+DL.\n";
    out += "\nStandard legend (known to every level):\n";
    // Each standard symbol prints as two spaces, the symbol, " = " and its description.
    for (const StandardSymbol& s : StandardLegend()) out += std::string("  ") + s.symbol + " = " + s.description + "\n";
    // The whole listing is built first and written to standard output in one call.
    std::fputs(out.c_str(), stdout);
    return kExitOk;
}

} // namespace

CommandSpec NamesCommand()
{
    return {"names",
            "List the names of tiles and obstacles for level texts.",
            "names",
            "Lists every tile layer and obstacle name of the level text format with the\n"
            "tile index, type or obstacle code it stands for, and the standard legend.\n",
            {},
            0,
            0,
            RunNames};
}
