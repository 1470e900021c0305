#pragma once

#include <filesystem>

namespace assetgen {

// Reads a built cpfront.dat (and cpglobal.dat for its fonts) with Allegro and
// writes docs/front-objects.png (the title screen put together with both
// sets of boards up, and every object of the first palette) and
// docs/front-credits.png (the objects of the second palette).
void writeFrontDocsPictures(const std::filesystem::path& frontDatafile, const std::filesystem::path& globalDatafile,
                            const std::filesystem::path& outputDir);

}  // namespace assetgen
