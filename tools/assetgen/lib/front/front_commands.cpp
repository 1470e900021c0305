/*
 * Runs the two front-end commands. "datafile cpfront OUTPUT" needs --bold-font and writes the
 * built cpfront objects, packed unless unpacked is set. "docs-front OUTPUT_DIR" needs --front and
 * --global and writes the preview pictures. Each command keeps an AllegroSession alive for the
 * whole write. Any other argument list returns -1.
 */
#include "tools/assetgen/lib/front/front_commands.h"

#include <stdexcept>

#include "tools/assetgen/lib/allegro_session.h"
#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/front/front_datafile.h"
#include "tools/assetgen/lib/front/front_preview.h"

namespace assetgen {

const char* const kFrontUsage =
    "  coopla-assetgen datafile cpfront OUTPUT --bold-font TTF [--unpacked]\n"
    "  coopla-assetgen docs-front OUTPUT_DIR --front CPFRONT_DAT --global CPGLOBAL_DAT\n";

namespace {

// The option is looked up by its full name, dashes included. A missing option throws, with the
// name in the message. The returned reference points into options.
const std::string& require(const std::map<std::string, std::string>& options, const std::string& name)
{
    const auto it = options.find(name);
    if (it == options.end()) throw std::runtime_error("missing " + name);
    return it->second;
}

}  // namespace

int runFrontCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                    bool unpacked)
{
    // The number of positional arguments must match exactly, so extra arguments fall through to
    // -1.
    if (positional.size() == 3 && positional[0] == "datafile" && positional[1] == "cpfront") {
        const FontFiles fonts{require(options, "--bold-font")};
        AllegroSession allegro;
        writeDatafile(positional[2], buildFrontDatafile(fonts), unpacked ? Packing::Unpacked : Packing::Packed);
        return 0;
    }
    if (positional.size() == 2 && positional[0] == "docs-front") {
        AllegroSession allegro;
        writeFrontDocsPictures(require(options, "--front"), require(options, "--global"), positional[1]);
        return 0;
    }
    return -1;
}

}  // namespace assetgen
