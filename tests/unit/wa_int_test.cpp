/*
 * Checks which window messages WAInt sends to the player and what it makes of the answers, using
 * an in-memory bus whose scripted players log what reaches them. Expected messages are built by
 * small helpers and compared with the log, so number, order and contents all count. The tests
 * cover reading the version, the ways a file name can travel depending on that version, and
 * looking the window up again when it is missing, gone or hung. The last test goes through
 * FileForPlayer and PlayEntryFile, which choose the form of a path for the player.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "player/wa_int.h"
#include "player/playback.h"
#include "tests/support/mem_bus.h"
#include "tests/support/mem_clock.h"
#include "tests/support/mem_codepage.h"
#include "tests/support/mem_filesystem.h"

namespace {

struct WAIntTest : ::testing::Test {
    // Declared before winamp, which is built from it; members are constructed in the order they
    // stand.
    MemBus bus;
    WAInt winamp{bus};
};

// The character code travels in wParam, and lParam says which request it belongs to.
BusMessage Posted(uint32_t wParam, int32_t lParam) { return {BusMessage::Posted, wa::kUser, wParam, lParam, ""}; }

BusMessage Command(uint32_t command) { return {BusMessage::Sent, wa::kCommand, command, 0, ""}; }

// The posts of a file name sent a character at a time: each byte, then 0, then 0.
std::vector<BusMessage> CharacterPosts(const std::vector<uint32_t>& codes) {
    // Adds nothing to the codes: the two closing zeros must already be among them.
    std::vector<BusMessage> posts;
    for (const uint32_t c : codes) posts.push_back(Posted(c, wa::kPlayFile));
    return posts;
}

}  // namespace

TEST_F(WAIntTest, VersionAnswersGiveTheTableRowOrTheFallbackByFourThousandNinetyFive) {
    struct Case {
        int32_t answer;
        uint16_t major, minor;
        const char* text;
        bool found;
    };
    // By the division 8197 is 2 * 4095 + 7, so 2.7, and 5810 is 4095 + 1715, so 1.1715. The table
    // has to be asked first: 8192 would come out as 2.2 instead of 2.00. The masking comes before
    // both: 73732 - 65536 is 8196, the row of 2.04, and -1 becomes 65535, which is 16 * 4095 + 15.
    const Case cases[] = {
        // The table's first and last rows, its odd ones, and a few between.
        {5457, 1, 55, "1.55", true}, {5792, 1, 6, "1.6b", true}, {5812, 1, 666, "1.666", true},
        {5891, 1, 73, "1.73", true}, {6144, 1, 80, "1.80", true}, {8192, 2, 0, "2.00", true},
        {8196, 2, 4, "2.04", true},
        // Only the low 16 bits count.
        {73732, 2, 4, "2.04", true}, {65536, 0, 0, "0.0", false}, {-1, 16, 15, "16.15", true},
        // Not in the table: divided by 4095.
        {8197, 2, 7, "2.7", true}, {5810, 1, 1715, "1.1715", true}, {4095, 1, 0, "1.0", true},
        {65535, 16, 15, "16.15", true}, {0x5666, 5, 1643, "5.1643", true},
        // Below 4095 the player counts as absent although it answered.
        {1000, 0, 1000, "0.1000", false}, {4094, 0, 4094, "0.4094", false}, {0, 0, 0, "0.0", false},
    };
    ScriptedPlayer& player = bus.AddPlayer();
    for (const Case& c : cases) {
        player.version = c.answer;
        // Cleared for each case, so the comparison below proves that one detection sends one
        // request. The same client serves all cases and must overwrite the version of the case
        // before.
        player.log.clear();
        EXPECT_EQ(winamp.DetectWinamp(), c.found) << c.answer;
        EXPECT_EQ(winamp.WinampVersion.Major, c.major) << c.answer;
        EXPECT_EQ(winamp.WinampVersion.Minor, c.minor) << c.answer;
        EXPECT_EQ(winamp.WinampVersion.Text, c.text) << c.answer;
        EXPECT_EQ(player.log, std::vector<BusMessage>{SentRequest(wa::kGetVersion)}) << c.answer;
    }
}

TEST_F(WAIntTest, OldPlayersGetTheNameOneUnsignedBytePerPostThenTwoZeros) {
    struct Case {
        int32_t version;
        std::string name;
        std::vector<uint32_t> codes;
    };
    // 0x16FF is the last version that gets single characters. Bytes from 0x80 up must arrive as
    // 233 and 255; sign extension would turn them into huge codes. An empty name still sends both
    // zeros.
    const Case cases[] = {
        {5457, "c:\\a.mp3", {99, 58, 92, 97, 46, 109, 112, 51, 0, 0}},
        {5457, "", {0, 0}},
        {0x16FF, "\xE9\xFF", {233, 255, 0, 0}},
        {0x11551, "x", {120, 0, 0}},  // the high 16 bits are ignored
        {0, "x", {120, 0, 0}},        // a player that answers nothing counts as old
    };
    for (const Case& c : cases) {
        // A new bus and client for each case, so the log starts empty and no window is known yet.
        MemBus fresh;
        WAInt client(fresh);
        ScriptedPlayer& player = fresh.AddPlayer();
        player.version = c.version;
        client.PlayFile(c.name);
        // The version is asked first because its answer decides how the name is sent.
        std::vector<BusMessage> expected{SentRequest(wa::kGetVersion)};
        for (const BusMessage& post : CharacterPosts(c.codes)) expected.push_back(post);
        EXPECT_EQ(player.log, expected) << c.version << " " << c.name;
        EXPECT_EQ(client.WinampVersion.Text, "") << "PlayFile leaves WinampVersion alone";
    }
}

TEST_F(WAIntTest, PlayersFrom0x1700OnGetTheWholeNameInOneCopyDataBlock) {
    // 0x1700 is the first version that takes the block, right after the 0x16FF tested above.
    // 0x15666 has a bit set above the low 16, which must not matter.
    for (const int32_t version : {0x1700, 0x2004, 0x5666, 0x15666}) {
        MemBus fresh;
        WAInt client(fresh);
        ScriptedPlayer& player = fresh.AddPlayer();
        player.version = version;
        client.PlayFile("c:\\caf\xE9.mp3");
        // For a CopyData record the fourth field holds dwData, here 100. The block includes the
        // zero that ends the name.
        const std::vector<BusMessage> expected{
            SentRequest(wa::kGetVersion),
            {BusMessage::CopyData, wa::kCopyData, 0, 100, std::string("c:\\caf\xE9.mp3") + '\0'}};
        EXPECT_EQ(player.log, expected) << version;
    }
}

TEST_F(WAIntTest, TwoNamesInARowReachANewPlayerIntact) {
    ScriptedPlayer& player = bus.AddPlayer();
    player.version = 0x5666;
    winamp.PlayFile("c:\\one.mp3");
    winamp.PlayFile("d:\\two.mp3");
    EXPECT_EQ(player.ReceivedNames(), (std::vector<std::string>{"c:\\one.mp3", "d:\\two.mp3"}));
    // A posted message would mean that a name went a character at a time.
    for (const BusMessage& m : player.log) EXPECT_NE(m.kind, BusMessage::Posted);
}

TEST_F(WAIntTest, EachOperationSendsItsMessageAndPassesTheAnswerOn) {
    ScriptedPlayer& player = bus.AddPlayer();
    // Four different answers, so a value passed on from the wrong request shows. The position is
    // in milliseconds, the length in seconds.
    player.playing = 3;
    player.positionMs = 61234;
    player.lengthSeconds = 250;
    player.commandAnswer = 7;
    struct Case {
        const char* name;
        std::function<int32_t()> call;
        BusMessage message;
        int32_t answer;
    };
    // Wraps a call without a result into one that returns 0, so that it fits the same table as the
    // others.
    auto none = [](std::function<void()> f) { return [f] { f(); return 0; }; };
    const Case cases[] = {
        {"ClearPlaylist", none([&] { winamp.ClearPlaylist(); }), SentRequest(wa::kClearPlaylist), 0},
        {"StartPlay", none([&] { winamp.StartPlay(); }), SentRequest(wa::kStartPlay), 0},
        {"IsPlaying", [&] { return winamp.IsPlaying(); }, SentRequest(wa::kIsPlaying), 3},
        {"position", [&] { return winamp.GetOutputTime(0); }, SentRequest(wa::kGetOutputTime, 0), 61234},
        {"length", [&] { return winamp.GetOutputTime(1); }, SentRequest(wa::kGetOutputTime, 1), 250},
        {"JumpToTime", none([&] { winamp.JumpToTime(90000); }), SentRequest(wa::kJumpToTime, 90000), 0},
        {"VolumeUp", [&] { return winamp.VolumeUp(); }, Command(40058), 7},
        {"VolumeDown", [&] { return winamp.VolumeDown(); }, Command(40059), 7},
        {"SkipForward", [&] { return winamp.SkipForward(); }, Command(40060), 7},
        {"SkipBack", [&] { return winamp.SkipBack(); }, Command(40061), 7},
        {"SendCommand", [&] { return winamp.SendCommand(40001); }, Command(40001), 7},
        {"CloseWinamp", none([&] { winamp.CloseWinamp(); }), {BusMessage::Sent, wa::kDestroy, 0, 0, ""}, 0},
    };
    for (const Case& c : cases) {
        // Each call must log exactly its own message; a lookup or a version request sent to the
        // player would show here.
        player.log.clear();
        EXPECT_EQ(c.call(), c.answer) << c.name;
        EXPECT_EQ(player.log, std::vector<BusMessage>{c.message}) << c.name;
    }
}

TEST_F(WAIntTest, WithoutAPlayerEveryQueryAnswersZeroAndNothingIsDelivered) {
    // A version left from before, to show that a failed detection resets it to 0.0 instead of
    // keeping it.
    winamp.WinampVersion = twa{2, 4, "2.04"};
    EXPECT_FALSE(winamp.DetectWinamp());
    EXPECT_EQ(winamp.WinampVersion.Major, 0);
    EXPECT_EQ(winamp.WinampVersion.Minor, 0);
    EXPECT_EQ(winamp.WinampVersion.Text, "0.0");
    EXPECT_EQ(winamp.IsPlaying(), 0);
    EXPECT_EQ(winamp.GetOutputTime(0), 0);
    EXPECT_EQ(winamp.GetOutputTime(1), 0);
    EXPECT_EQ(winamp.VolumeUp(), 0);
    EXPECT_EQ(winamp.VolumeDown(), 0);
    EXPECT_EQ(winamp.SkipForward(), 0);
    EXPECT_EQ(winamp.SkipBack(), 0);
    EXPECT_EQ(winamp.SendCommand(40058), 0);
    winamp.ClearPlaylist();
    winamp.StartPlay();
    winamp.JumpToTime(1000);
    winamp.CloseWinamp();
    winamp.PlayFile("c:\\a.mp3");
    // No player means version 0, which counts as old, so the 8 characters of the name and two
    // zeros are posted.
    EXPECT_EQ(bus.droppedPosts, 10) << "the n + 2 posts went to no window";
    EXPECT_EQ(winamp.WinampWindow, 0u);

    // A player that appears now is reached at once, and nothing sent before waited for it.
    ScriptedPlayer& late = bus.AddPlayer();
    late.playing = 1;
    // With no window held, the request itself looks for one, without DetectWinamp being called
    // first.
    EXPECT_EQ(winamp.IsPlaying(), 1);
    EXPECT_EQ(late.log, std::vector<BusMessage>{SentRequest(wa::kIsPlaying)});
    EXPECT_EQ(winamp.WinampWindow, late.Window());
}

TEST_F(WAIntTest, AGoneWindowIsLookedUpAgainAndTheNewPlayerAnswersTheSameCall) {
    // How many requests come while no player is there: with none, the request
    // to the gone window finds the new player at once.
    for (const int requestsWhileGone : {0, 1, 2}) {
        SCOPED_TRACE(requestsWhileGone);
        MemBus fresh;
        WAInt client(fresh);
        ScriptedPlayer& first = fresh.AddPlayer();
        first.version = 8196;
        ASSERT_TRUE(client.DetectWinamp());
        // The client still holds this window and learns that it is gone only from its next
        // request.
        first.Close();
        for (int i = 0; i < requestsWhileGone; ++i) {
            EXPECT_EQ(client.IsPlaying(), 0) << "a player that went away answers like none";
            EXPECT_EQ(client.WinampWindow, 0u);
        }
        ScriptedPlayer& second = fresh.AddPlayer();
        second.playing = 3;
        // With no request in between, this one call fails on the old window, finds the new one and
        // is sent again. After one or two requests the held window is already 0, and the call
        // starts with a lookup.
        EXPECT_EQ(client.IsPlaying(), 3);
        EXPECT_TRUE(client.LastSendAnswered());
        EXPECT_EQ(second.log, std::vector<BusMessage>{SentRequest(wa::kIsPlaying)});
        EXPECT_EQ(client.WinampWindow, second.Window());
        EXPECT_EQ(client.WinampVersion.Text, "2.04") << "only DetectWinamp changes the version";
        // Only the version request from DetectWinamp; nothing reached the first player after it
        // closed.
        EXPECT_EQ(first.log.size(), 1u);
    }
}

TEST_F(WAIntTest, OnlyAWindowOfThePlayersClassIsFound) {
    ScriptedPlayer& other = bus.AddPlayer("Some other window");
    other.version = 8196;
    EXPECT_FALSE(winamp.DetectWinamp());
    // The other window is not even asked for its version.
    EXPECT_TRUE(other.log.empty());
}

TEST_F(WAIntTest, TheWindowFoundIsKeptWhileItAnswers) {
    ScriptedPlayer& player = bus.AddPlayer();
    player.playing = 1;
    for (int tick = 0; tick < 5; ++tick) {
        winamp.GetOutputTime(0);
        winamp.IsPlaying();
    }
    winamp.VolumeUp();
    winamp.PlayFile("c:\\a.mp3");
    EXPECT_EQ(bus.lookups, 1);
    // Five rounds of two requests make 10, the volume command 1, and PlayFile 2: the version
    // request and one block.
    EXPECT_EQ(player.log.size(), 13u);
}

TEST_F(WAIntTest, APlayerThatHangsIsLookedUpOnceAndNotAskedTwice) {
    ScriptedPlayer& player = bus.AddPlayer();
    ASSERT_TRUE(winamp.DetectWinamp());
    // Detection has already looked the window up, so only what the hung request adds is counted.
    const int before = bus.lookups;
    player.hung = true;
    EXPECT_EQ(winamp.IsPlaying(), 0);
    EXPECT_FALSE(winamp.LastSendAnswered());
    EXPECT_EQ(bus.lookups, before + 1);
    // The version request and one IsPlaying. The new lookup returns the same window, so the player
    // is there but silent, and asking again would only wait a second time.
    EXPECT_EQ(player.log.size(), 2u);
    EXPECT_EQ(winamp.WinampWindow, player.Window());
}

TEST_F(WAIntTest, APathOutsideTheCodePageGoesByTheWideRequestOrTheShortPathOrNotAtAll) {
    const MemCodePage cp;
    MemClock clock;
    MemFileSystem files;
    ScriptedPlayer& player = bus.AddPlayer();
    const std::string path = "c:\\\xe6\x97\xa5.mp3";  // c:\<U+65E5>.mp3
    const auto copyData = [](uint32_t dwData, const std::string& bytes) {
        return BusMessage{BusMessage::CopyData, wa::kCopyData, 0, static_cast<int32_t>(dwData), bytes};
    };
    struct Case {
        const char* what;
        int32_t version;
        std::string path, shortPath;
        PlayerFile::Kind kind;
        BusMessage request;
    };
    // The wide block is UTF-16 with the low byte first: 8 characters and a closing zero, 9 units
    // or 18 bytes. The 3 is written as \x33 because a digit right after \0 would be read as part
    // of that escape. The last case uses a version that takes the wide request, yet goes narrow
    // because the code page can hold its path.
    const Case cases[] = {
        {"a player that takes the wide request", 0x5000, path, "", PlayerFile::Wide,
         copyData(wa::kCopyDataPlayFileWide, std::string("c\0:\0\\\0\xe5\x65.\0m\0p\0\x33\0\0\0", 18))},
        {"an older one, by the short path", 0x2004, path, "c:\\NIHON~1.MP3", PlayerFile::Narrow,
         copyData(wa::kCopyDataPlayFile, std::string("c:\\NIHON~1.MP3\0", 15))},
        {"a path in the page goes in the page", 0x5000, "c:\\caf\xc3\xa9.mp3", "", PlayerFile::Narrow,
         copyData(wa::kCopyDataPlayFile, std::string("c:\\caf\xe9.mp3\0", 12))},
    };
    for (const Case& c : cases) {
        player.version = c.version;
        files.shortPaths = {{c.path, c.shortPath}};
        const PlayerFile file = FileForPlayer(winamp, files, cp, c.path);
        ASSERT_EQ(file.kind, c.kind) << c.what;
        // Choosing the form may ask the player its version, so the log is cleared before the file
        // is sent.
        player.log.clear();
        PlayEntryFile(winamp, clock, file);
        // Counts the one request instead of comparing the whole log, so other messages
        // PlayEntryFile sends do not matter.
        EXPECT_EQ(std::count(player.log.begin(), player.log.end(), c.request), 1) << c.what;
    }
    // An older player, no short name: the file cannot reach it, and it was only asked its version.
    player.version = 0x2004;
    files.shortPaths.clear();
    player.log.clear();
    EXPECT_EQ(FileForPlayer(winamp, files, cp, path).kind, PlayerFile::None);
    EXPECT_EQ(player.log, std::vector<BusMessage>{SentRequest(wa::kGetVersion)});
}
