#include <memory>

#include "platform/win32/win32_messages.h"
#include "tests/contract/messages_contract.h"
#include "tests/wine/standin_process.h"

namespace {

struct StandinHarness {
    Win32Messages bus;
    std::unique_ptr<StandinProcess> player;

    Messages& Bus() { return bus; }
    void StartPlayer(int32_t version) { player = std::make_unique<StandinProcess>("--version " + std::to_string(version)); }
    std::vector<std::string> WaitForNames(size_t n) {
        // The player takes names in its own time, so its log must show n of them before they are
        // read.
        player->WaitForLog("name ", static_cast<int>(n));
        return player->ReceivedNames();
    }
    void WaitUntilGone() { EXPECT_TRUE(player->WaitForExit()); }
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(Win32, MessagesContract, StandinHarness);
