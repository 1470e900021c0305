// coopla-assetgen: builds the game's datafiles from assets/ and code, and
// the pictures in docs/ that show them.

#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/assetgen/lib/allegro_session.h"
#include "tools/assetgen/lib/cset/cset_commands.h"
#include "tools/assetgen/lib/sound/audio_commands.h"
#include "tools/assetgen/lib/datafile_writer.h"
#include "tools/assetgen/lib/docs_pictures.h"
#include "tools/assetgen/lib/front/front_commands.h"
#include "tools/assetgen/lib/game/game_commands.h"
#include "tools/assetgen/lib/global_datafile.h"
#include "tools/assetgen/lib/icons/icon_commands.h"
#include "tools/assetgen/lib/sprites/sprites_datafile.h"
#include "tools/assetgen/lib/sprites/sprites_preview.h"
#include "tools/assetgen/lib/tiles/tiles_commands.h"

namespace {

// Covers only the commands handled in this file; each command module's own usage text is printed
// after it when nothing matches.
const char* const kUsage =
    "usage:\n"
    "  coopla-assetgen datafile cpglobal OUTPUT --assets DIR --main-font TTF [--unpacked]\n"
    "  coopla-assetgen datafile cpsprite OUTPUT --assets DIR [--unpacked]\n"
    "  coopla-assetgen docs-pictures OUTPUT_DIR --global CPGLOBAL_DAT\n"
    "  coopla-assetgen docs-sprites OUTPUT_DIR --global CPGLOBAL_DAT --sprites CPSPRITE_DAT\n";

// positional holds every argument not starting with --. options maps each --name to the argument
// after it, and a repeated option keeps its last value. --unpacked is the one flag that takes no
// value.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    bool unpacked = false;
};

// Skips argv[0]. Any argument beginning with -- other than --unpacked takes the next argument as
// its value, even one that itself begins with --. An option at the very end with nothing after it
// throws.
Arguments parse(int argc, char** argv)
{
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--unpacked") {
            a.unpacked = true;
        } else if (arg.rfind("--", 0) == 0) {
            if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
            a.options[arg] = argv[++i];
        } else {
            a.positional.push_back(arg);
        }
    }
    return a;
}

// Throws, so a missing required option ends the run through main's handler with status 1.
std::string option(const Arguments& a, const std::string& name)
{
    const auto it = a.options.find(name);
    if (it == a.options.end()) throw std::runtime_error("missing " + name);
    return it->second;
}

// Offers the arguments to each command module in turn. A negative status means the module did not
// take the command; any other status is returned at once, so the first module that takes the
// command wins.
int run(const Arguments& a)
{
    if (const int status = assetgen::runAudioCommand(a.positional, a.options, a.unpacked); status >= 0)
        return status;
    if (const int status = assetgen::runTileCommand(a.positional, a.options, a.unpacked); status >= 0) return status;
    if (const int status = assetgen::runFrontCommand(a.positional, a.options, a.unpacked); status >= 0)
        return status;
    if (const int status = assetgen::runGameCommand(a.positional, a.options, a.unpacked); status >= 0) return status;
    // The icon commands are not given the --unpacked flag.
    if (const int status = assetgen::runIconCommand(a.positional, a.options); status >= 0) return status;
    if (const int status = assetgen::runCsetCommand(a.positional, a.options, a.unpacked); status >= 0) return status;
    // The remaining commands match only an exact count of positional arguments, so one extra
    // argument falls through to the usage text.
    if (a.positional.size() == 3 && a.positional[0] == "datafile" && a.positional[1] == "cpglobal") {
        // The options are looked up before the Allegro session starts, so a missing one throws
        // without starting Allegro.
        const assetgen::GlobalSources sources{option(a, "--assets"), option(a, "--main-font")};
        assetgen::AllegroSession allegro;
        assetgen::writeDatafile(a.positional[2], assetgen::buildGlobalDatafile(sources),
                                a.unpacked ? assetgen::Packing::Unpacked : assetgen::Packing::Packed);
        return 0;
    }
    if (a.positional.size() == 3 && a.positional[0] == "datafile" && a.positional[1] == "cpsprite") {
        assetgen::AllegroSession allegro;
        assetgen::writeDatafile(a.positional[2], assetgen::buildSpriteDatafile(option(a, "--assets")),
                                a.unpacked ? assetgen::Packing::Unpacked : assetgen::Packing::Packed);
        return 0;
    }
    if (a.positional.size() == 2 && a.positional[0] == "docs-sprites") {
        assetgen::AllegroSession allegro;
        assetgen::writeSpriteDocsPicture(option(a, "--sprites"), option(a, "--global"), a.positional[1]);
        return 0;
    }
    if (a.positional.size() == 2 && a.positional[0] == "docs-pictures") {
        assetgen::AllegroSession allegro;
        assetgen::writeGlobalDocsPictures(option(a, "--global"), a.positional[1]);
        return 0;
    }
    // No command matched: every usage text is printed and the status is 2, distinct from the 1
    // that main returns for a thrown error.
    std::fputs(kUsage, stderr);
    std::fputs(assetgen::kAudioUsage, stderr);
    std::fputs(assetgen::kTileUsage, stderr);
    std::fputs(assetgen::kIconUsage, stderr);
    std::fputs(assetgen::kFrontUsage, stderr);
    std::fputs(assetgen::kGameUsage, stderr);
    std::fputs(assetgen::kCsetUsage, stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv)
{
    // Any std::exception from parsing or from a command is printed with the program's name and
    // turned into status 1.
    try {
        return run(parse(argc, argv));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "coopla-assetgen: %s\n", e.what());
        return 1;
    }
}
