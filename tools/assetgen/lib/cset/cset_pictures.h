#pragma once

#include <filesystem>
#include <vector>

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// Every picture of cpcset.dat in the order of csetLayout(): the panel with
// the faces of the buttons that show a part of it, the group-menu and
// block-menu faces, the eraser and random-tile pictures that follow the
// pointer, and the Test button's four strips. Labels are set in the number
// font of assets/fonts/numbers.txt.
std::vector<IndexedImage> drawCsetPictures(const std::filesystem::path& assetsDir);

}  // namespace assetgen
