/*
 * Pins down which texts StrToInt turns into a 32-bit integer and the exact message of the RunError
 * it throws for the rest. The message quotes the text, cut to forty characters.
 */
#include <gtest/gtest.h>

#include "platform/run_error.h"
#include "platform/str_to_int.h"

TEST(StrToInt, DecimalWithAnOptionalSign) {
    const std::pair<const char*, int32_t> cases[] = {
        {"0", 0}, {"3", 3}, {"-5", -5}, {"+7", 7}, {"999", 999}, {"007", 7}, {"-0", 0},
        {"2147483647", INT32_MAX}, {"-2147483648", INT32_MIN},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(StrToInt(text), value) << text;
}

TEST(StrToInt, AnythingElseIsTheConversionError) {
    // Spaces are refused on either side, and the values one past each end of the range are errors
    // instead of wrapping.
    for (const char* text : {"", "x", "-", "+", "1x", "3 ", " 3", "--1", "2147483648", "-2147483649",
                             "99999999999999999999", "0x10", "$10", "1.5"}) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const RunError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

TEST(StrToInt, TheErrorQuotesAtMostFortyCharactersOfTheText) {
    const std::string forty(40, '7');
    // Exactly 40 characters are quoted whole; with 41 the first 40 are kept and dots added. The
    // text of 50 million shows that the message stays short for huge input.
    const std::pair<std::string, std::string> cases[] = {
        {forty + "x", forty + "..."},
        {"x" + forty, "x" + forty.substr(1) + "..."},
        {std::string(39, 'y'), std::string(39, 'y')},
        {std::string(40, 'y'), std::string(40, 'y')},
        {std::string(50 * 1000 * 1000, 'z'), std::string(40, 'z') + "..."},
    };
    for (const auto& [text, quoted] : cases) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted a text of " << text.size() << " characters";
        } catch (const RunError& e) {
            EXPECT_EQ(std::string(e.what()), "'" + quoted + "' is not a valid integer value");
        }
    }
}
