// The design's pixels at other DPIs.
#include <gtest/gtest.h>

#include "ui/layout.h"

// The result is value * dpi / 96, so 25 at 144 is 37.5 and gives 38. Negative values mirror
// positive ones: -11 at 144 is -16.5 and must give -17, where adding a half and rounding down
// would give -16.
TEST(ScaledTest, RoundsToTheNearestPixelHalvesAwayFromZero) {
    const struct {
        int value, dpi, expected;
    } cases[] = {
        {25, 96, 25},   {0, 144, 0},     {25, 144, 38},  // 37.5
        {19, 144, 29},  // 28.5
        {13, 144, 20},  // 19.5
        {17, 120, 21},  // 21.25
        {3, 120, 4},    // 3.75
        {5, 72, 4},     // 3.75
        {-11, 96, -11}, {-11, 144, -17},  // -16.5: the font's height
        {-11, 120, -14},                  // -13.75
        {632, 192, 1264}, {453, 144, 680},  // 679.5
        {1, 48, 1},       // 0.5
        {1, 47, 0},       // 0.49
    };
    for (const auto& c : cases) EXPECT_EQ(Scaled(c.value, c.dpi), c.expected) << c.value << " at " << c.dpi;
}

// At 192 the factor is exactly 2, so no row may show any rounding.
TEST(ScaledTest, EveryRowOfTheDesignKeepsItsPlaceAt96AndDoublesAt192) {
    for (const ControlRow& row : Layout()) {
        EXPECT_EQ(Scaled(row.left, kDesignDpi), row.left);
        EXPECT_EQ(Scaled(row.width, kDesignDpi), row.width);
        EXPECT_EQ(Scaled(row.top, 192), 2 * row.top);
        EXPECT_EQ(Scaled(row.height, 192), 2 * row.height);
    }
}
