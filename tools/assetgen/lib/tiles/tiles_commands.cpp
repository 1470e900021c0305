/*
 * Runs the tile commands. It matches the positional words against the three forms in kTileUsage,
 * returns 0 after doing the work, and returns -1 when none matches so the caller can try other
 * commands. Each branch holds an AllegroSession for as long as the datafile is being written or
 * read, and a missing required option throws.
 */
#include "tools/assetgen/lib/tiles/tiles_commands.h"

#include <stdexcept>

#include "tools/assetgen/lib/allegro_session.h"
#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/tiles/tiles_datafile.h"
#include "tools/assetgen/lib/tiles/tiles_preview.h"

namespace assetgen {

const char* const kTileUsage =
    "  coopla-assetgen datafile cptiles OUTPUT --assets DIR [--unpacked]\n"
    "  coopla-assetgen datafile cptanim OUTPUT [--unpacked]\n"
    "  coopla-assetgen docs-tiles OUTPUT_DIR --global CPGLOBAL_DAT --tiles CPTILES_DAT --tile-animations CPTANIM_DAT\n";

namespace {

// Looks up a required option, throwing "missing" with the option's name if it is absent.
const std::string& require(const std::map<std::string, std::string>& options, const std::string& name)
{
    const auto it = options.find(name);
    if (it == options.end()) throw std::runtime_error("missing " + name);
    return it->second;
}

}  // namespace

int runTileCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                   bool unpacked)
{
    // The --unpacked flag sets the packing for both datafile commands.
    const Packing packing = unpacked ? Packing::Unpacked : Packing::Packed;
    if (positional.size() == 3 && positional[0] == "datafile" && positional[1] == "cptiles") {
        AllegroSession allegro;
        writeDatafile(positional[2], buildTileDatafile(require(options, "--assets")), packing);
        return 0;
    }
    if (positional.size() == 3 && positional[0] == "datafile" && positional[1] == "cptanim") {
        AllegroSession allegro;
        writeDatafile(positional[2], buildTileAnimationDatafile(), packing);
        return 0;
    }
    if (positional.size() == 2 && positional[0] == "docs-tiles") {
        AllegroSession allegro;
        // The call takes the tiles, tile animations and global files and then the output
        // directory, in that order, which differs from the order in the usage line.
        writeTileDocsPictures(require(options, "--tiles"), require(options, "--tile-animations"),
                              require(options, "--global"), positional[1]);
        return 0;
    }
    return -1;
}

}  // namespace assetgen
