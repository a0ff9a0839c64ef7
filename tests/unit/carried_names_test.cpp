/*
 * Puts each path of a table to two questions, whether it holds a control character and whether it
 * names one file. A control character or a wildcard rules out the second; a wildcard leaves the
 * first untouched, and the empty path passes both.
 */
#include <gtest/gtest.h>

#include <string>

#include "tracklist/carried_names.h"

TEST(CarriedNames, APathNamesOneFileWithoutAControlCharacterOrAWildcard) {
    // A std::string, so that the row with a zero byte keeps what follows it.
    struct Case {
        std::string path;
        bool control, oneFile;
    } cases[] = {
        {"c:\\m\\a b.mp3", false, true},
        {"c:\\m\\\xc3\xa9t\xc3\xa9.mp3", false, true},  // bytes past 127 are no control characters
        {"", false, true},
        {"c:\\m\\*.mp3", false, false},
        {"c:\\m\\a?.mp3", false, false},
        {"c:\\m\\a\x1f.mp3", true, false},
        {std::string("c:\\m\\a") + '\0' + ".mp3", true, false},
        {"c:\\m\\a.mp3\r", true, false},
        {" !~\x7f", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(HoldsControlCharacter(c.path), c.control);
        EXPECT_EQ(NamesOneFile(c.path), c.oneFile);
    }
}
