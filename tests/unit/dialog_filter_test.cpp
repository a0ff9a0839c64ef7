#include <gtest/gtest.h>

#include <string>

#include "platform/dialog_filter.h"

TEST(DialogFilter, EachPartEndsInANulAndTheWholeInTwo) {
    EXPECT_EQ(DialogFilter("TXT|*.txt|All|*.*"), std::string("TXT\0*.txt\0All\0*.*\0\0", 19));
    EXPECT_EQ(DialogFilter("M3U|*.m3u"), std::string("M3U\0*.m3u\0\0", 11));
}
