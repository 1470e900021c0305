#pragma once

// The image buttons of the boards: painted plaques, each a strip of three
// looks stacked top to bottom (normal, hover, pressed), as the toolkit's
// strip buttons cut them.

#include "tools/assetgen/lib/front/front_canvas.h"
#include "tools/assetgen/lib/front/front_layout.h"
#include "tools/assetgen/lib/front/front_lettering.h"

namespace assetgen {

enum class ButtonLook { Normal, Hover, Pressed };

Canvas drawButtonLook(const ButtonSpec& spec, const FontFiles& fonts, ButtonLook look);
Canvas drawButtonStrip(const ButtonSpec& spec, const FontFiles& fonts);

}  // namespace assetgen
