#pragma once

#include <cstdint>

#include "tools/assetgen/lib/indexed_image.h"

namespace assetgen {

// The sheet of level background pieces: one wooden board 64 pixels wide
// (two columns of 32x32 pieces) and 512 high (16 rows) that repeats
// vertically without a seam. Drawn only in the seven board shades
// firstShade (lightest) .. firstShade + 6 (darkest).
constexpr int kBoardSheetWidth = 64;
constexpr int kBoardSheetHeight = 512;
constexpr int kBoardShadeCount = 7;

IndexedImage drawBoardSheet(std::uint8_t firstShade);

}  // namespace assetgen
