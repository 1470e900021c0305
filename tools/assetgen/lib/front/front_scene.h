#pragma once

// The title screen's scenery: the background with the signpost's pole, and
// the cover, the planter in front of the pole's foot that hides the boards
// while they are below the ground.

#include "tools/assetgen/lib/front/front_canvas.h"
#include "tools/assetgen/lib/front/front_layout.h"

namespace assetgen {

Canvas drawTitleBackground(const FrontLayout& layout);
Canvas drawCover(const FrontLayout& layout);

// The picture's own sizes.
constexpr int kCoverWidth = 310;

}  // namespace assetgen
