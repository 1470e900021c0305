/*
 * Handles the "icons" command line: with an --assets directory it writes the game icon in every
 * size into the given output directory.
 */
#include "tools/assetgen/lib/icons/icon_commands.h"

#include <stdexcept>

#include "tools/assetgen/lib/icons/game_icon.h"

namespace assetgen {

const char* const kIconUsage = "  coopla-assetgen icons OUTPUT_DIR --assets DIR\n";

int runIconCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options)
{
    // Only an exact "icons OUTPUT_DIR" pair matches; -1 tells the caller this is not the icon
    // command.
    if (positional.size() != 2 || positional[0] != "icons") return -1;
    const auto assets = options.find("--assets");
    if (assets == options.end()) throw std::runtime_error("missing --assets");
    writeGameIcons(assets->second, positional[1]);
    return 0;
}

}  // namespace assetgen
