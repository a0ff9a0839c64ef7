// "All audio" in the real window over real encodes of several formats, made at
// test time by sox, lame and ffmpeg run on the Unix side of Wine.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/wine/unix_link.h"
#include "tracklist/estimate.h"

using namespace uidriver;

namespace {

using Lines = std::vector<std::string>;

// Each file: its name, the seconds of its tone, its encoder's options and its title.
struct Encode {
    const char* name;
    int seconds;
    const char* options;
    const char* title;
};

const Encode kEncodes[] = {
    {"a.flac", 3, "-c:a flac", "Flac"},        {"b.ogg", 4, "-c:a libvorbis", "Vorbis"},
    {"c.opus", 5, "-c:a libopus", "Opus"},      {"d.m4a", 6, "-c:a aac -b:a 96k", "Aac"},
    {"e.wav", 2, "-c:a pcm_s16le", "Wave"},     {"f.wma", 7, "-c:a wmav2", "Wma"},
};
constexpr int kEncodedSeconds = 27;

struct AllAudioE2ETest : E2ETest {
    std::string music = dir.path + "\\music";
    std::string lists = dir.path + "\\lists";
    uint64_t mp3Estimate = 0;  // the MP3 file's seconds as its size gives them to the search
    uint64_t mp3Restored = 0;  // and to the start-up, which drops the remainder

    // The encodes and an MP3 file of 9 s whose size at 128 kbit/s says far less.
    void MakeMusic() {
        dir.Dir("music");
        dir.Dir("tones");
        dir.Dir("lists");
        std::string commands = "cd ../music\n"
                               "sox -n -r 8000 -c 1 ../tones/mp3.wav synth 9 sine 440\n"
                               "lame --quiet -b 8 ../tones/mp3.wav g.mp3\n";
        for (const Encode& e : kEncodes) {
            const std::string tone = "../tones/" + std::to_string(e.seconds) + ".wav";
            commands += "sox -n -r 44100 -c 2 " + tone + " synth " + std::to_string(e.seconds) + " sine 440\n";
            commands += "ffmpeg -v error -y -i " + tone + " " + e.options + " -metadata title=" + e.title +
                        " -metadata artist=Maker " + e.name + "\n";
        }
        ASSERT_TRUE(RunUnixScript(dir.path + "\\tones\\make.sh", commands, 120000))
            << "sox, lame or ffmpeg failed: bash scripts/setup.sh installs them";
        WIN32_FILE_ATTRIBUTE_DATA mp3 = {};
        ASSERT_TRUE(GetFileAttributesExA((music + "\\g.mp3").c_str(), GetFileExInfoStandard, &mp3));
        mp3Estimate = EstimateRounded(mp3.nFileSizeLow, "128");
        mp3Restored = EstimateTruncated(mp3.nFileSizeLow, "128");
    }

    // Searches the music folder; the rows, sorted.
    Lines SearchMusic(bool allAudio, size_t expected) {
        SetChecked(control_id::CheckBox5, false);
        SetChecked(control_id::AllAudioBox, allAudio);
        SendMessageW(C(control_id::ListBox1), LB_RESETCONTENT, 0, 0);
        SearchFor(music);
        EXPECT_TRUE(WaitUntil(20000, [&] { return Rows(C(control_id::ListBox1)).size() == expected; }));
        Settle(form);
        Lines rows = Rows(C(control_id::ListBox1));
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    Lines EveryRow(uint64_t mp3Seconds) const {
        Lines rows;
        for (const Encode& e : kEncodes) rows.push_back(std::string(e.name) + " [00:0" + std::to_string(e.seconds) + "]");
        rows.push_back("g.mp3" + EntryTime(mp3Seconds));
        std::sort(rows.begin(), rows.end());
        return rows;
    }

    static std::string EntryTime(uint64_t seconds) { return " [00:0" + std::to_string(seconds) + "]"; }
};

}  // namespace

TEST_F(AllAudioE2ETest, WithTheOptionTheSearchShowsEachFilesRealLengthAndWithoutItTheMp3FilesAlone) {
    MakeMusic();
    Start();
    EXPECT_FALSE(Checked(C(control_id::AllAudioBox)));
    EXPECT_EQ(TextOf(control_id::AllAudioBox), "All audio");
    EXPECT_EQ(SearchMusic(true, 7), EveryRow(mp3Estimate));
    EXPECT_EQ(TextOf(control_id::Label1), "7 [00:00:" + std::to_string(kEncodedSeconds + mp3Estimate) + "]");
    EXPECT_EQ(SearchMusic(false, 1), Lines{"g.mp3" + EntryTime(mp3Estimate)});
    EXPECT_EQ(TextOf(control_id::Label1), "1 [00:00:0" + std::to_string(mp3Estimate) + "]");
}

TEST_F(AllAudioE2ETest, TheOptionAndTheListSurviveARestart) {
    MakeMusic();
    Start();
    SearchMusic(true, 7);
    Exit();
    char read[16] = {};
    GetPrivateProfileStringA("Options", "AllAudio", "(none)", read, sizeof read, (appDir + "\\Tarvolin.ini").c_str());
    EXPECT_EQ(std::string(read), "1");
    Start();
    EXPECT_TRUE(Checked(C(control_id::AllAudioBox)));
    Lines rows = Rows(C(control_id::ListBox1));
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, EveryRow(mp3Restored));
}

TEST_F(AllAudioE2ETest, SavedPlayListsTitleEachFileByItsTags) {
    MakeMusic();
    Start();
    SearchMusic(true, 7);
    Save(lists + "\\mix.m3u");
    Save(lists + "\\mix.pls", 2);
    // In the list's order; the MP3 file, without tags, is titled by its row and timed by its size.
    std::string m3u = "#EXTM3U\r\n", pls = "[playlist]\r\n";
    const Lines rows = Rows(C(control_id::ListBox1));
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string name = rows[i].substr(0, rows[i].find(' '));
        const Encode* e = std::find_if(std::begin(kEncodes), std::end(kEncodes), [&](const Encode& x) { return name == x.name; });
        const bool tagged = e != std::end(kEncodes);
        const std::string title = tagged ? std::string("Maker - ") + e->title : name;
        const std::string seconds = std::to_string(tagged ? static_cast<uint64_t>(e->seconds) : mp3Estimate);
        const std::string path = music + "\\" + name, n = std::to_string(i + 1);
        m3u += "#EXTINF:" + seconds + "," + title + "\r\n" + path + "\r\n";
        pls += "File" + n + "=" + path + "\r\nTitle" + n + "=" + title + "\r\nLength" + n + "=" + seconds + "\r\n";
    }
    pls += "NumberOfEntries=7\r\nVersion=2\r\n";
    EXPECT_EQ(ReadWholeFile(lists + "\\mix.m3u"), m3u);
    EXPECT_EQ(ReadWholeFile(lists + "\\mix.pls"), pls);
}
