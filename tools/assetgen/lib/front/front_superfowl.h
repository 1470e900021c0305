#pragma once

// The superchicken and the superduck that charge in on the title screen, and
// the eggs they throw. The game tests clicks against fixed rectangles of the
// pictures (the superchicken's body in x 82-131, y 25-123; the superduck's in
// x 0-42, y 17-94), so the bodies are drawn to fill them.

#include "tools/assetgen/lib/front/front_canvas.h"

namespace assetgen {

struct HitRect {
    int x, y, w, h;
};
constexpr HitRect kChickenHit{82, 25, 50, 99};
constexpr HitRect kDuckHit{0, 17, 43, 78};

Canvas drawSuperchicken();  // facing left
Canvas drawSuperduck();     // facing right
Canvas drawChickenEgg();
Canvas drawDuckEgg();

}  // namespace assetgen
