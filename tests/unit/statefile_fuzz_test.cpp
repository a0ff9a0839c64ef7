// Random state files, including every mix of carriage returns, line feeds,
// Ctrl-Z and short lines. Run under the address sanitizer, the reading parts
// work on heap blocks of exactly the bytes they are given, so any read past a
// line or past the file is reported.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "platform/run_error.h"
#include "platform/str_to_int.h"
#include "tests/support/mem_form.h"
#include "tracklist/statefile/statefile_lines.h"
#include "tracklist/statefile/statefile_options.h"

namespace {

const std::string kStateFile = "c:\\tarvolin\\MP3.CFG";

// Joins 0 to 24 pieces, so the result can be empty. Whole lines, flag groups and digits are among
// the pieces, because evenly random bytes would hardly ever form a valid entry or options line.
std::string RandomStateBytes(std::mt19937& random) {
    static const char* const pieces[] = {
        "\r", "\n", "\r\n", "\x1a", "A", "B", "a", "0", "1", "9", "-", "+", " ", "x", "\\", "c:\\m\\x.mp3", "c:\\m",
        "c:\\m\\x.mp3A\r\n", "c:\\m\\x.mp3B\r", "c:\\m\\x.mp3b\n", "ABAB", "128", "00001", "BABA06400000"};
    const int count = std::uniform_int_distribution<int>(0, 24)(random);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes;
    for (int i = 0; i < count; ++i) {
        // About one piece in eight (32 of 256) is a raw byte instead. That byte is a second draw,
        // so it can be anything from 0 to 255, not just below 32.
        if (byte(random) < 32)
            bytes += static_cast<char>(byte(random));
        else
            bytes += pieces[piece(random)];
    }
    return bytes;
}

// A heap block holding exactly the bytes: a read past them is an overflow.
std::unique_ptr<char[]> ExactCopy(std::string_view bytes) {
    // There is no closing zero, so code that looks for one runs off the block as well.
    auto block = std::make_unique<char[]>(bytes.size());
    std::copy(bytes.begin(), bytes.end(), block.get());
    return block;
}

// An empty part passes wherever it points, since it holds no byte to read.
bool Inside(std::string_view part, const char* begin, size_t size) {
    return part.empty() || (part.data() >= begin && part.data() + part.size() <= begin + size);
}

std::string ConversionError(const std::string& text) {
    return "'" + FieldQuote(text) + "' is not a valid integer value";
}

bool IsConversionError(const std::string& text) {
    const std::string tail = "' is not a valid integer value";
    // The tail begins with a quote itself, so the tail alone would pass for a quoted text; the one
    // extra character rules that out. The length test also keeps the subtraction below from
    // wrapping around.
    return text.size() >= tail.size() + 1 && text[0] == '\'' &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

TEST(StateFileFuzz, LineReaderStaysInsideTheBytes) {
    std::mt19937 random(1);
    for (int round = 0; round < 3000; ++round) {
        const std::string bytes = RandomStateBytes(random);
        const auto block = ExactCopy(bytes);
        TextLineReader reader(block.get(), bytes.size());
        size_t taken = 0;
        size_t lines = 0;
        while (!reader.AtEnd()) {
            const std::string line = reader.ReadLine();
            // Each line has to use up at least one byte. A reader that stood still would loop for
            // ever, and this assertion ends the test instead.
            ASSERT_LE(++lines, bytes.size()) << testing::PrintToString(bytes);
            EXPECT_EQ(line.find_first_of("\r\x1a"), std::string::npos);
            taken += line.size();
        }
        EXPECT_LE(taken, bytes.size());
        EXPECT_EQ(lines, TextLines(bytes).count);
    }
}

TEST(StateFileFuzz, OptionsFieldsStayInsideTheLine) {
    std::mt19937 random(2);
    for (int round = 0; round < 3000; ++round) {
        for (const std::string& line : TextLines(RandomStateBytes(random)).lines) {
            // The fields are views into this block, so it has to live until the last of them is
            // read.
            const auto block = ExactCopy(line);
            const OptionsFields fields = SplitOptionsLine(std::string_view(block.get(), line.size()));
            EXPECT_EQ(fields.flags.size(), std::min<size_t>(line.size(), 4));
            EXPECT_EQ(fields.rate.has_value(), line.size() >= 7);
            EXPECT_TRUE(Inside(fields.flags, block.get(), line.size()));
            for (char flag : fields.flags) FlagChecked(flag);
            // Rate and position have to be there together, as the position is read below without a
            // test of its own.
            if (!fields.rate) continue;
            EXPECT_TRUE(Inside(*fields.rate, block.get(), line.size()));
            EXPECT_TRUE(Inside(*fields.position, block.get(), line.size()));
            const std::string rate(*fields.rate);
            // A bad rate is reported by its first character that is no digit, so 1x8 names only x,
            // while a bad position is quoted whole.
            const size_t bad = rate.find_first_not_of("0123456789");
            if (bad == std::string::npos) {
                EXPECT_EQ(RateValue(*fields.rate), std::stoi(rate));
            } else {
                try {
                    RateValue(*fields.rate);
                    ADD_FAILURE() << "accepted the rate " << rate;
                } catch (const RunError& e) {
                    EXPECT_STREQ(e.what(), ConversionError(rate.substr(bad, 1)).c_str());
                }
            }
            try {
                StrToInt(std::string(*fields.position));
            } catch (const RunError& e) {
                EXPECT_STREQ(e.what(), ConversionError(std::string(*fields.position)).c_str());
            }
        }
    }
}

TEST(StateFileFuzz, LoaderTakesAnyBytesAndKeepsTheListConsistent) {
    const std::set<std::string> existing = {"c:\\m\\x.mp3", "c:\\m"};
    std::mt19937 random(3);
    // One window for all rounds: building one takes longer than a load.
    MemForm m;
    m.files.AddFile("c:\\m\\x.mp3", 16000);
    for (int round = 0; round < 1000; ++round) {
        const std::string bytes = RandomStateBytes(random);
        SCOPED_TRACE(testing::PrintToString(bytes));
        // Only the errors and the state file are reset, so each load starts over the list that the
        // previous round left in the window.
        m.shell.errors.clear();
        m.files.Remove(kStateFile);
        m.files.AddFileWithContent(kStateFile, bytes);
        ASSERT_NO_THROW(m.form.LoadState());
        const TrackStore& f = m.Store;
        ASSERT_GE(f.Count(), 0);
        ASSERT_LE(f.Count(), MaxEntries);
        EXPECT_EQ(m.ListBox1.Rows(), f.Rows());
        // An entry may stay only if its path is one of the two that exist, the file or the folder
        // that holds it.
        for (int i = 0; i < f.Count(); ++i) EXPECT_EQ(existing.count(f.Path(i)), 1u) << f.Path(i);
        if (f.Count() > 0) {
            EXPECT_EQ(m.ListBox1.ItemIndex(), f.Current());
            // A current number below zero means no current entry, and the path then has to be
            // empty.
            EXPECT_EQ(f.CurrentPath(), f.Current() >= 0 ? f.Path(f.Current()) : std::string());
        }
        EXPECT_LE(m.shell.errors.size(), 2u);
        // A zero byte in the offending text ends the message early, as it ends the text in the error box.
        if (bytes.find('\0') == std::string::npos) {
            for (const auto& error : m.shell.errors) EXPECT_TRUE(IsConversionError(error)) << error;
        }
    }
}
