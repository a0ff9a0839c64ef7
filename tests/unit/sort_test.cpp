#include <gtest/gtest.h>

#include <random>

#include "tests/support/entry_rows.h"
#include "tests/support/literal_sort.h"
#include "tracklist/sort.h"

namespace {

struct SortTest : ::testing::Test, MemForm {};

std::vector<std::string> PathsOf(const std::vector<EntryRow>& rows) {
    std::vector<std::string> paths;
    for (const auto& row : rows) paths.push_back(row.path);
    return paths;
}

// A random text of up to three characters from a few bytes, so that lists
// hold many equal texts, empty texts and texts that begin other texts.
std::string RandomText(std::mt19937& random) {
    static const char kBytes[] = {'a', 'b', 'A', ' ', '\xe9', '\x01'};
    std::string text(random() % 4, ' ');
    for (char& c : text) c = kBytes[random() % sizeof kBytes];
    return text;
}

// A text of 0 to 30 characters that shares a prefix of up to 24 with the
// others, so that the sort compares past its first eight-byte chunks; a zero
// byte is among the characters, since texts are compared by their length too.
std::string RandomLongText(std::mt19937& random) {
    static const char kBytes[] = {'a', 'b', '\0', '\x7f'};
    std::string text = std::string(random() % 25, 'x');
    text.resize(std::min<size_t>(30, text.size() + random() % 7), 'a');
    for (size_t k = text.size() - std::min<size_t>(text.size(), random() % 4); k < text.size(); ++k)
        text[k] = kBytes[random() % sizeof kBytes];
    return text;
}

}  // namespace

TEST_F(SortTest, AscendingByBytesWithPathsAndMarks) {
    PutEntries(*this, {{"b", "c:\\b", 1}, {"A", "c:\\A", 0}, {"a", "c:\\a", 1}});
    ListBox1.SetItemIndex(2);
    Store.SelectCurrent(2);
    form.Button2Click();
    EXPECT_EQ(EntriesOf(Store), (std::vector<EntryRow>{{"A", "c:\\A", 0}, {"a", "c:\\a", 1}, {"b", "c:\\b", 1}}));
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"A", "a", "b"}));
    EXPECT_EQ(ListBox1.ItemIndex(), -1);
    EXPECT_EQ(Store.Current(), 2);
    EXPECT_EQ(Store.CurrentPath(), "c:\\a");
}

TEST_F(SortTest, PrefixesFirstAndBytesAboveTheAsciiRangeLast) {
    PutEntries(*this, {{"song2 [04:00]", "2", 0}, {"\xe9t\xe9", "e", 0}, {"song [03:20]", "1", 0},
                       {"Z", "Z", 0}, {"", "empty", 0}, {"a", "a", 0}});
    form.Button2Click();
    EXPECT_EQ(PathsOf(EntriesOf(Store)), (std::vector<std::string>{"empty", "Z", "a", "1", "2", "e"}));
}

// Worked by hand through the loops: equal texts do not keep their order.
TEST_F(SortTest, EqualTextsEndInTheOrderTheSwapsGive) {
    const std::pair<std::vector<const char*>, std::vector<std::string>> cases[] = {
        {{"a", "a", "b", "a"}, {"p1", "p0", "p3", "p2"}},
        {{"b", "b", "a"}, {"p2", "p1", "p0"}},
        {{"a", "a", "a"}, {"p0", "p1", "p2"}},
    };
    for (const auto& [texts, paths] : cases) {
        std::vector<EntryRow> rows;
        for (const char* text : texts) rows.push_back({text, "p" + std::to_string(rows.size()), 0});
        PutEntries(*this, rows);
        SortEntries(Store, codePage);
        EXPECT_EQ(PathsOf(EntriesOf(Store)), paths);
    }
}

TEST_F(SortTest, MatchesTheLiteralLoopsOnRandomLists) {
    constexpr int kSlots = 44;
    TrackStore expected;
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        for (int list = 0; list < 2000; ++list) {
            std::vector<std::string> pool(1 + random() % 6);
            for (auto& text : pool) text = RandomText(random);
            const int count = static_cast<int>(random() % 41);
            std::vector<EntryRow> slots;
            for (int i = 0; i < kSlots; ++i) {
                const bool used = i < count;
                slots.push_back({used ? pool[random() % pool.size()] : "", (used ? "p" : "stale") + std::to_string(i),
                                 static_cast<uint8_t>(random() % 2)});
            }
            SetSlots(Store, slots, count);
            SetSlots(expected, slots, count);
            SortEntries(Store, codePage);
            LiteralSortEntries(expected);
            ASSERT_EQ(SlotsOf(Store, 0, kSlots), SlotsOf(expected, 0, kSlots)) << "seed " << seed << " list " << list;
        }
    }
}

TEST_F(SortTest, MatchesTheLiteralLoopsOnLongTextsWithSharedPrefixes) {
    TrackStore expected;
    std::mt19937 random(7);
    for (int list = 0; list < 2000; ++list) {
        std::vector<std::string> pool(1 + random() % 12);
        for (auto& text : pool) text = RandomLongText(random);
        std::vector<EntryRow> slots;
        for (int i = 0; i < 40; ++i)
            slots.push_back({pool[random() % pool.size()], "p" + std::to_string(i), static_cast<uint8_t>(random() % 2)});
        SetSlots(Store, slots, 40);
        SetSlots(expected, slots, 40);
        SortEntries(Store, codePage);
        LiteralSortEntries(expected);
        ASSERT_EQ(SlotsOf(Store, 0, 40), SlotsOf(expected, 0, 40)) << "list " << list;
    }
}

TEST_F(SortTest, NeverBringsBackADeletedEntry) {
    PutEntries(*this, {{"b", "c:\\b", 0}, {"c", "c:\\c", 1}, {"a", "c:\\a", 1}});
    ListBox1.SetItemIndex(2);
    form.Button9Click();
    form.Button2Click();
    EXPECT_EQ(EntriesOf(Store), (std::vector<EntryRow>{{"b", "c:\\b", 0}, {"c", "c:\\c", 1}}));
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(SlotsOf(Store, 2, 3), (std::vector<EntryRow>{{"a", "c:\\a", 1}}));
}

TEST_F(SortTest, NamesThatFitTheCodePageKeepItsOrderAndOthersFollowByTheirUtf16Text) {
    const std::string euro = "\xe2\x82\xac", eacute = "\xc3\xa9", nihon = "\xe6\x97\xa5", alpha = "\xce\xb1",
                      note = "\xf0\x9f\x8e\xb5";
    // In UTF-8 bytes e-acute would come before the euro sign; in the page (0xE9, 0x80) it comes after.
    PutEntries(*this, {{note, "c:\\5", 0}, {eacute, "c:\\2", 0}, {nihon, "c:\\4", 0}, {euro, "c:\\1", 0},
                       {alpha, "c:\\3", 0}, {"z", "c:\\0", 0}});
    form.Button2Click();
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"z", euro, eacute, alpha, nihon, note}));
    EXPECT_EQ(PathsOf(EntriesOf(Store)), (std::vector<std::string>{"c:\\0", "c:\\1", "c:\\2", "c:\\3", "c:\\4", "c:\\5"}));
    // Only names of the page: the page's order, as the list always had.
    PutEntries(*this, {{eacute, "c:\\2", 0}, {euro, "c:\\1", 0}, {"z", "c:\\0", 0}});
    form.Button2Click();
    EXPECT_EQ(ListBox1.Rows(), (std::vector<std::string>{"z", euro, eacute}));
}
