#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/e2e_fixture.h"
#include "tests/wine/standin_process.h"

// The window over a searched list of entries a.mp3, b.mp3, ... and the stand-in player.
class PlayedListTest : public E2ETest {
protected:
    std::unique_ptr<StandinProcess> standin;
    std::vector<std::string> paths;  // of the list's entries, in its order
    HWND list = nullptr;

    // The stand-in with these options, then the window with one entry of each
    // size (at 16,000 bytes a second, as the list estimates them) searched into it.
    void StartWithList(const std::string& standinOptions, const std::vector<uint64_t>& sizes) {
        dir.Dir("music");
        for (size_t i = 0; i < sizes.size(); ++i) {
            const std::string name = std::string(1, static_cast<char>('a' + i)) + ".mp3";
            dir.File("music\\" + name, sizes[i]);
            paths.push_back(dir.path + "\\music\\" + name);
        }
        standin = std::make_unique<StandinProcess>(standinOptions);
        ASSERT_NE(standin->Window(), nullptr);
        Start();
        SearchFor(dir.path + "\\music");
        list = C(control_id::ListBox1);
        ASSERT_TRUE(uidriver::WaitUntil(10000, [&] { return uidriver::Rows(list).size() == paths.size(); }));
        uidriver::Settle(form);
    }

    // Double-clicks a row and waits until the player has started its file.
    void PlayRow(int row) {
        const int before = standin->Count("play ");
        uidriver::DoubleClickAt(uidriver::RowPoint(list, row));
        ASSERT_TRUE(standin->WaitForLog("play " + paths[row], 1));
        ASSERT_TRUE(standin->WaitForLog("play ", before + 1));
    }
};
