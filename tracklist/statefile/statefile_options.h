#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The options line of the state file as the save assembles it, one field per
// option; the fields keep the order in which they have always been declared.
struct podatki {
    char AddSubFlag = 'B';
    char AddMp3Flag = 'B';
    char UpcaseDirFlag = 'B';
    std::string RateText;  // the bit-rate text, padded to three characters
    char RandomFlag = 'B';
    std::string PositionText;  // the current position, padded to five digits
};

// "A" for a checked option, "B" otherwise.
char OptionFlag(bool checked);
// The line: the four flags with Random written fourth, the rate text, the position text.
std::string OptionsLine(const podatki& options);

// The parts of an options line as the load reads them back. A part that the
// line is too short for is absent; no part reaches beyond the line.
struct OptionsFields {
    std::string_view flags;                    // characters 1 to 4, or as many as there are
    std::optional<std::string_view> rate;      // characters 5 to 7
    std::optional<std::string_view> position;  // character 8 to the end of the line
};
OptionsFields SplitOptionsLine(std::string_view line);

// A flag character counts as checked when, upper-cased, it is "A".
bool FlagChecked(char flag);
// The three rate characters, each converted on its own as a decimal number,
// as 100 * d1 + 10 * d2 + d3. Throws the conversion error for the first bad one.
int32_t RateValue(std::string_view digits);
