#pragma once

// The pictures and text of the second palette: the credits' background and
// text, and the picture of the group-finished screen.

#include <string>

#include "tools/assetgen/lib/front/front_canvas.h"
#include "tools/assetgen/lib/front/front_lettering.h"

namespace assetgen {

// Lines of 34 characters, no line breaks. The game writes its version over
// the 7 characters at kVersionOffset and its build over the 13 at
// kBuildOffset.
constexpr int kVersionOffset = 527;
constexpr int kVersionLength = 7;
constexpr int kBuildOffset = 620;
constexpr int kBuildLength = 13;
std::string creditsText();

Canvas drawCreditsBackground();
Canvas drawFinishedPicture(const FontFiles& fonts);

}  // namespace assetgen
