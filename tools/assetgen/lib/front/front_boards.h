#pragma once

// The signboards that slide up the pole, and what is painted on them: the
// logo on the main board, the maker's line, the select-board picture.

#include <cstdint>

#include "tools/assetgen/lib/front/front_canvas.h"
#include "tools/assetgen/lib/front/front_layout.h"
#include "tools/assetgen/lib/front/front_lettering.h"

namespace assetgen {

// A plain board of planks; the seed varies the grain and the chips.
Canvas drawBoard(PictureSize size, std::uint32_t seed);
// The board under the maker's line.
Canvas drawMakerBoard(PictureSize size, const FontFiles& fonts);
Canvas drawLogo(PictureSize maxSize, const FontFiles& fonts);
Canvas drawSelectPicture(PictureSize maxSize, const FontFiles& fonts);

}  // namespace assetgen
