// The sheet of background boards: its size, its colours, and that it tiles
// the way the level background uses it.

#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/assetgen/lib/wood_boards.h"

using namespace assetgen;

namespace {

const IndexedImage& sheet()
{
    static const IndexedImage s = drawBoardSheet(240);
    return s;
}

// Average shade step between two rows (or columns) of the sheet.
double rowStep(int a, int b)
{
    double sum = 0;
    for (int x = 0; x < sheet().width; ++x) sum += std::abs(sheet().at(x, a) - sheet().at(x, b));
    return sum / sheet().width;
}

double columnStep(int a, int b)
{
    double sum = 0;
    for (int y = 0; y < sheet().height; ++y) sum += std::abs(sheet().at(a, y) - sheet().at(b, y));
    return sum / sheet().height;
}

TEST(BoardSheet, IsTwoColumnsOfSixteenSquares)
{
    EXPECT_EQ(sheet().width, 64);
    EXPECT_EQ(sheet().height, 512);
}

TEST(BoardSheet, UsesOnlyTheSevenBoardShades)
{
    // Only these have darkened copies for the shadows.
    for (auto p : sheet().pixels) {
        EXPECT_GE(p, 240);
        EXPECT_LE(p, 246);
    }
}

TEST(BoardSheet, IsTheSameEveryTime)
{
    EXPECT_EQ(drawBoardSheet(240), sheet());
}

TEST(BoardSheet, WrapsFromLastRowToFirstWithoutASeam)
{
    double typical = 0;
    for (int y = 1; y < sheet().height; ++y) typical += rowStep(y - 1, y);
    typical /= sheet().height - 1;
    EXPECT_LE(rowStep(sheet().height - 1, 0), 2 * typical);
}

TEST(BoardSheet, LeftAndRightPiecesJoin)
{
    double typical = 0;
    for (int x = 3; x < sheet().width - 2; ++x) typical += columnStep(x - 1, x);
    typical /= sheet().width - 5;
    EXPECT_LE(columnStep(31, 32), 2 * typical);
}

}  // namespace
