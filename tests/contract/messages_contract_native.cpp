/*
 * Runs the message bus contract on the in-memory bus with a scripted player.
 */
#include "tests/contract/messages_contract.h"
#include "tests/support/mem_bus.h"

namespace {

struct MemBusHarness {
    MemBus bus;
    ScriptedPlayer* player = nullptr;

    Messages& Bus() { return bus; }
    void StartPlayer(int32_t version) {
        player = &bus.AddPlayer();
        player->version = version;
    }
    // The count is ignored: names must have arrived by the time the bus call returns.
    std::vector<std::string> WaitForNames(size_t) { return player->ReceivedNames(); }
    void WaitUntilGone() {}
};

}  // namespace

INSTANTIATE_TYPED_TEST_SUITE_P(MemBus, MessagesContract, MemBusHarness);
