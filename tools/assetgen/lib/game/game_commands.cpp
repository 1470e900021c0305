/*
 * Handles the generator's game-screen commands by matching the positional arguments, reading the
 * required options and returning an exit status. Each command runs inside an AllegroSession that
 * lives until its work is done, and -1 tells the caller the arguments named none of these
 * commands.
 */
#include "tools/assetgen/lib/game/game_commands.h"

#include <stdexcept>

#include "tools/assetgen/lib/allegro_session.h"
#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/game/game_datafile.h"

namespace assetgen {

const char* const kGameUsage =
    "  coopla-assetgen datafile cpgame OUTPUT --assets DIR [--unpacked]\n"
    "  coopla-assetgen docs-game OUTPUT_DIR --global CPGLOBAL_DAT --game CPGAME_DAT\n";

namespace {

// Throws std::runtime_error naming the option, e.g. "missing --assets", when it was not given.
const std::string& require(const std::map<std::string, std::string>& options, const std::string& name)
{
    const auto it = options.find(name);
    if (it == options.end()) throw std::runtime_error("missing " + name);
    return it->second;
}

}  // namespace

int runGameCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                   bool unpacked)
{
    if (positional.size() == 3 && positional[0] == "datafile" && positional[1] == "cpgame") {
        AllegroSession allegro;
        writeDatafile(positional[2], buildGameDatafile(require(options, "--assets")),
                      unpacked ? Packing::Unpacked : Packing::Packed);
        return 0;
    }
    if (positional.size() == 2 && positional[0] == "docs-game") {
        AllegroSession allegro;
        writeGameDocsPicture(require(options, "--game"), require(options, "--global"), positional[1]);
        return 0;
    }
    return -1;
}

}  // namespace assetgen
