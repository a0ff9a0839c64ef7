/*
 * Checks the StrToInt declared in tracklist/strtoint.h: decimal texts with an optional sign
 * convert across the whole 32-bit range, and others throw a RunError quoting the text.
 */
#include <gtest/gtest.h>

#include "platform/run_error.h"
#include "tracklist/strtoint.h"

TEST(StrToInt, ConvertsDecimalIntegersWithAnOptionalSign) {
    // Leading zeros are accepted because the state file pads its numbers, as in 00001. The lowest
    // value is written as a subtraction since 2147483648 does not fit an int.
    const std::pair<const char*, int32_t> cases[] = {
        {"0", 0},           {"00001", 1},          {"7", 7},         {"+12", 12},
        {"-1", -1},         {"-0", 0},             {"10000", 10000}, {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, RejectsAnythingElseNamingTheWholeText) {
    for (const char* text : {"", "+", "-", " 1", "1 ", "1x", "x", "0x10", "$10", "1.0", "--1", "+-1",
                             "2147483648", "-2147483649", "99999999999999999999"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const RunError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}
