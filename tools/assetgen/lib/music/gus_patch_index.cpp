/*
 * Turns TiMidity configuration text into a patch index. Bank 0 programs are numbered from 1, and
 * drumset 0 keys go into a multipatch under 129, each name prefixed with the patch directory.
 * writeGusPatchIndex reads the configuration file, links the patch directory as "freepats" inside
 * outDir and writes default.cfg there, with names that point through that link.
 */
#include "tools/assetgen/lib/music/gus_patch_index.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/assetgen/lib/output_file.h"

namespace assetgen {

namespace {

// Other makes number lines count for nothing until a "bank 0" or "drumset 0" line comes.
enum class Section { Other, Bank0, Drums0 };

bool allDigits(const std::string& s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

std::string gusIndexFromTimidity(const std::string& timidityConfig, const std::string& patchPrefix)
{
    std::map<int, std::string> instruments, drums;
    Section section = Section::Other;
    std::stringstream in(timidityConfig);
    for (std::string line; std::getline(in, line);) {
        // Cuts the text from '#' onward; a line without '#' is kept whole.
        std::stringstream words(line.substr(0, line.find('#')));
        std::string first, second;
        if (!(words >> first)) continue;
        words >> second;
        if (first == "bank") {
            // Any bank other than 0 switches collecting off.
            section = second == "0" ? Section::Bank0 : Section::Other;
        } else if (first == "drumset") {
            section = second == "0" ? Section::Drums0 : Section::Other;
        } else if (allDigits(first) && !second.empty() && section != Section::Other) {
            const int number = std::stoi(first);
            // Numbers above 127 are skipped.
            if (number > 127) continue;
            // ".pat" is stripped only from a name longer than four characters. A repeated number
            // overwrites the earlier name.
            if (second.size() > 4 && second.compare(second.size() - 4, 4, ".pat") == 0)
                second.erase(second.size() - 4);
            (section == Section::Bank0 ? instruments : drums)[number] = patchPrefix + second;
        }
    }
    // Throws if bank 0 yields no instrument, so that an empty index is never written.
    if (instruments.empty()) throw std::runtime_error("no instruments in bank 0 of the patch configuration");

    std::string out = "# Converted at build time from the freepats TiMidity configuration.\n\n";
    // Programs shift by one: program 0 becomes 1 and 127 becomes 128. Drum keys are written
    // unshifted.
    for (const auto& [program, name] : instruments) out += std::to_string(program + 1) + " " + name + "\n";
    if (!drums.empty()) {
        out += "\n129 begin_multipatch\n";
        for (const auto& [key, name] : drums) out += "   " + std::to_string(key) + " " + name + "\n";
        out += "end_multipatch\n";
    }
    return out;
}

void writeGusPatchIndex(const std::filesystem::path& timidityConfig, const std::filesystem::path& patchDir,
                        const std::filesystem::path& outDir)
{
    std::ifstream in(timidityConfig);
    if (!in) throw std::runtime_error("cannot read " + timidityConfig.string());
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::create_directories(outDir);
    const std::filesystem::path link = outDir / "freepats";
    // Removes any old link first, because creating the symlink fails if the path already exists.
    std::filesystem::remove(link);
    // An absolute target keeps the link valid whatever the working directory is.
    std::filesystem::create_directory_symlink(std::filesystem::absolute(patchDir), link);
    // The "freepats/" prefix matches the link's name, so each patch name resolves through it.
    writeOutputFile(outDir / "default.cfg", gusIndexFromTimidity(text.str(), "freepats/"));
}

}  // namespace assetgen
