#pragma once

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// One incubator face frame (32 by 32, drawn over pictures 165 and 166 with
// the window at (13, 17)). animation 0 hatching: frames 0..11 go from an
// egg that cracks to a face looking out; 1 disappearing: from the whole face
// to nothing. set 0 is a happy chick, set 1 a sad duckling (duck mode, and
// incubators that had an egg destroyed).
IndexedImage drawFaceFrame(int animation, int set, int frame);

}  // namespace assetgen
