/*
 * Checks that a filter written with bars becomes NUL-separated text, and that a type's pattern is
 * found by its position.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/dialog_filter.h"

TEST(DialogFilter, EachPartEndsInANulAndTheWholeInTwo) {
    // The lengths are given because a plain literal would end at its first NUL.
    EXPECT_EQ(DialogFilter("TXT|*.txt|All|*.*"), std::string("TXT\0*.txt\0All\0*.*\0\0", 19));
    EXPECT_EQ(DialogFilter("M3U|*.m3u"), std::string("M3U\0*.m3u\0\0", 11));
}

TEST(DialogFilter, ATypesPatternByItsPositionCountedFromOne) {
    const std::string filter = "M3U (*.m3u)|*.m3u|M3U8|*.m3u8|All files|*.*";
    const struct {
        int position;
        std::string pattern;
    } cases[] = {{1, "*.m3u"}, {2, "*.m3u8"}, {3, "*.*"}, {4, ""}, {0, "M3U (*.m3u)"}};
    for (const auto& c : cases) EXPECT_EQ(FilterPattern(filter, c.position), c.pattern) << c.position;
}
