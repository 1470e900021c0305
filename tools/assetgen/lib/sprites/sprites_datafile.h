#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/datafile_object.h"
#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// Every picture of cpsprite.dat in the order of spriteLayout(), drawn from
// the text pictures in spriteSourcesDir (assets/sprites) and code. Throws if
// a picture does not come out at its documented size.
std::vector<IndexedImage> drawSpritePictures(const std::filesystem::path& spriteSourcesDir);

// The objects of cpsprite.dat: one 8-bit bitmap per picture, named as in the
// layout.
std::vector<DatafileObject> buildSpriteDatafile(const std::filesystem::path& assetsDir);

}  // namespace assetgen
