#pragma once

#include <vector>

#include "tools/assetgen/lib/datafile_object.h"
#include "tools/assetgen/lib/front/front_lettering.h"

namespace assetgen {

// The 34 objects of cpfront.dat in the order of FrontObject: palettes,
// title-screen pictures and button strips in the first palette, the
// credits' and the group-finished screen's in the second.
std::vector<DatafileObject> buildFrontDatafile(const FontFiles& fonts);

}  // namespace assetgen
