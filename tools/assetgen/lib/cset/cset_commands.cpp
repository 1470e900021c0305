/*
 * Dispatches the generator's two construction-set commands by their positional words: building
 * cpcset.dat from an assets directory, and drawing the documentation picture from built datafiles.
 * Each command installs Allegro only for its own duration through a scoped AllegroSession.
 * Required options are looked up by option(), which throws when one is absent.
 */
#include "tools/assetgen/lib/cset/cset_commands.h"

#include <stdexcept>

#include "tools/assetgen/lib/allegro_session.h"
#include "tools/assetgen/lib/cset/cset_datafile.h"
#include "tools/assetgen/lib/datafile_writer.h"

namespace assetgen {

const char* const kCsetUsage =
    "  coopla-assetgen datafile cpcset OUTPUT --assets DIR [--unpacked]\n"
    "  coopla-assetgen docs-cset OUTPUT_DIR --global CPGLOBAL_DAT --cset CPCSET_DAT\n";

namespace {

const std::string& option(const std::map<std::string, std::string>& options, const std::string& name)
{
    const auto it = options.find(name);
    if (it == options.end()) throw std::runtime_error("missing " + name);
    return it->second;
}

}  // namespace

int runCsetCommand(const std::vector<std::string>& positional, const std::map<std::string, std::string>& options,
                   bool unpacked)
{
    if (positional.size() == 3 && positional[0] == "datafile" && positional[1] == "cpcset") {
        AllegroSession allegro;
        writeDatafile(positional[2], buildCsetDatafile(option(options, "--assets")),
                      unpacked ? Packing::Unpacked : Packing::Packed);
        return 0;
    }
    if (positional.size() == 2 && positional[0] == "docs-cset") {
        AllegroSession allegro;
        writeCsetDocsPicture(option(options, "--cset"), option(options, "--global"), positional[1]);
        return 0;
    }
    // A wrong word or a wrong count of positional arguments ends here, for example datafile cpcset
    // without an output.
    return -1;
}

}  // namespace assetgen
