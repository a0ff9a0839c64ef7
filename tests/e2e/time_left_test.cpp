// The "Left:" line through the window: a list of known lengths played by the
// stand-in, read while paused at two places of the song, in list order and at random.
#include <memory>
#include <string>

#include "tests/e2e/played_list.h"

using namespace uidriver;

namespace {

struct TimeLeftE2ETest : PlayedListTest {
    // Entries listed at 60, 120 and 180 s that the player plays as songs of
    // 600 s, ten times as fast as the clock.
    void StartWithList() {
        PlayedListTest::StartWithList("--length 600 --speed 10", {16000 * 60, 16000 * 120, 16000 * 180});
    }

    // Pauses once the song is at the second or past it; the second the seek bar then shows.
    int PauseAt(int second) {
        EXPECT_TRUE(WaitUntil(30000, [&] { return TrackPosition(C(control_id::TrackBar1)) >= second; }));
        Click(C(control_id::SpeedButton3));
        EXPECT_TRUE(standin->WaitForLog("end of song"));
        Settle(form);
        return TrackPosition(C(control_id::TrackBar1));
    }

    void Resume() {
        const int ends = standin->Count("end of song");
        Click(C(control_id::SpeedButton3));
        ASSERT_TRUE(WaitUntil(10000, [&] { return standin->Count("play ") > 1 || standin->Count("end of song") == ends; }));
    }

    // The local time seconds from now as the system writes it, a minute either way allowed.
    static bool EndsNear(const std::string& shown, int seconds) {
        for (int late = -60; late <= 60; late += 60) {
            SYSTEMTIME at;
            FILETIME now;
            GetSystemTimeAsFileTime(&now);
            ULARGE_INTEGER t = {{now.dwLowDateTime, now.dwHighDateTime}};
            t.QuadPart += (seconds + late) * 10000000ll;
            const FILETIME later = {t.LowPart, t.HighPart};
            SYSTEMTIME utc;
            FileTimeToSystemTime(&later, &utc);
            SystemTimeToTzSpecificLocalTime(nullptr, &utc, &at);
            wchar_t text[64] = {};
            GetTimeFormatW(LOCALE_USER_DEFAULT, TIME_NOSECONDS, &at, nullptr, text, 64);
            std::string narrow;
            for (const wchar_t* c = text; *c; ++c) narrow += static_cast<char>(*c);
            if (narrow == shown) return true;
        }
        return false;
    }

    // The line's time, and its end near now plus that time.
    void ExpectLeft(int seconds) {
        const std::string line = TextOf(control_id::TimeLeftText);
        const std::string time = std::to_string(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" +
                                 TwoDigits(seconds % 60);
        ASSERT_EQ(line.substr(0, time.size() + 7), time + ", ends ") << line;
        EXPECT_TRUE(EndsNear(line.substr(time.size() + 7), seconds)) << line;
    }
};

}  // namespace

TEST_F(TimeLeftE2ETest, InListOrderTheRestOfTheSongAndEveryEntryAfterIt) {
    StartWithList();
    EXPECT_EQ(TextOf(control_id::TimeLeftLabel), "Left:");
    EXPECT_EQ(TextOf(control_id::TimeLeftText), "0:06:00");  // idle, from the first entry
    PlayRow(1);
    int second = PauseAt(3);
    ExpectLeft(600 - second + 180);
    Resume();
    second = PauseAt(second + 4);
    ExpectLeft(600 - second + 180);
}

TEST_F(TimeLeftE2ETest, AtRandomTheRestOfTheSongAndEveryEntryNotPlayed) {
    StartWithList();
    Click(C(control_id::CheckBox9));
    ASSERT_TRUE(WaitUntil(5000, [&] { return Checked(C(control_id::CheckBox9)); }));
    EXPECT_EQ(TextOf(control_id::TimeLeftText), "0:06:00");  // idle: every entry not played
    PlayRow(1);
    int second = PauseAt(3);
    ExpectLeft(600 - second + 60 + 180);
    Resume();
    second = PauseAt(second + 4);
    ExpectLeft(600 - second + 60 + 180);
}
