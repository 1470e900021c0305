#pragma once

// The index that Allegro's pat2dat and its DIGMID synthesizer read is the
// Gravis UltraSound default.cfg: instruments numbered from 1, percussion in a
// "begin_multipatch" block keyed by note. Debian's freepats comes with a
// TiMidity configuration instead (programs from 0, "drumset" sections), so
// the build converts one into the other.

#include <filesystem>
#include <string>

namespace assetgen {

// Bank 0 and drum set 0 of a TiMidity configuration as a GUS default.cfg
// whose patch names are prefixed with patchPrefix (e.g. "freepats/").
std::string gusIndexFromTimidity(const std::string& timidityConfig, const std::string& patchPrefix);

// Writes <outDir>/default.cfg and links <outDir>/freepats to patchDir, so that
// the patch names in the index are short relative paths.
void writeGusPatchIndex(const std::filesystem::path& timidityConfig, const std::filesystem::path& patchDir,
                        const std::filesystem::path& outDir);

}  // namespace assetgen
