/*
 * Delivers messages to scripted players held in memory and records them. Sent and copy-data
 * messages go through Send, posted ones straight to the player; on both ways Receive logs the
 * message, runs the test's hook and then works out the answer from the player's fields. Delivery
 * is synchronous, so a post has been handled when PostTo returns.
 */
#include "tests/support/mem_bus.h"

std::vector<std::string> ScriptedPlayer::ReceivedNames() const {
    std::vector<std::string> names;
    // Single characters gather here until a zero wParam ends the name: 'a', 'b', 0 gives "ab".
    // Characters with no closing zero give no name.
    std::string pending;
    for (const BusMessage& m : log) {
        if (m.kind == BusMessage::CopyData && m.lParam == static_cast<int32_t>(wa::kCopyDataPlayFile)) {
            names.push_back(m.data.substr(0, m.data.find('\0')));
        } else if (m.msg == wa::kUser && m.lParam == wa::kPlayFile) {
            if (m.wParam != 0) {
                pending += static_cast<char>(m.wParam);
            } else if (!pending.empty()) {
                names.push_back(pending);
                pending.clear();
            }
        }
    }
    return names;
}

int32_t ScriptedPlayer::Receive(const BusMessage& message) {
    log.push_back(message);
    if (onMessage) onMessage(message);
    const int32_t answer = Answer(message);
    // Closing comes last, so the sender of the destroy message still gets its answer.
    if (message.msg == wa::kDestroy && closesOnDestroy) Close();
    return answer;
}

int32_t ScriptedPlayer::Answer(const BusMessage& message) {
    if (message.kind == BusMessage::CopyData) return 1;
    if (message.msg == wa::kCommand) return commandAnswer;
    if (message.msg != wa::kUser) return 0;
    switch (message.lParam) {
        case wa::kGetVersion:
            return version;
        case wa::kIsPlaying:
            return playing;
        case wa::kGetOutputTime:
            return message.wParam == 0 ? positionMs : LengthAnswer();
        default:
            return 0;
    }
}

int32_t ScriptedPlayer::LengthAnswer() {
    if (lengthAlwaysUnknown) return -1;
    // With 2 set, the first two length queries answer -1 and the third answers lengthSeconds.
    if (lengthUnknownQueries > 0) {
        --lengthUnknownQueries;
        return -1;
    }
    return lengthSeconds;
}

ScriptedPlayer& MemBus::AddPlayer(const std::string& className) {
    // Handles run 0x100, 0x101 and so on, so none is 0, which stands for "not found".
    const WindowHandle window = 0x100 + players_.size();
    players_.push_back({className, std::make_unique<ScriptedPlayer>(window)});
    return *players_.back().player;
}

ScriptedPlayer* MemBus::OpenPlayer(WindowHandle window) {
    for (const Registered& r : players_)
        if (r.player->Window() == window && r.player->Open()) return r.player.get();
    return nullptr;
}

WindowHandle MemBus::FindTopWindow(const std::string& className) {
    ++lookups;
    for (const Registered& r : players_)
        if (r.className == className && r.player->Open()) return r.player->Window();
    return 0;
}

int32_t MemBus::SendBounded(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) {
    return Send(window, {BusMessage::Sent, message, wParam, lParam, ""});
}

int32_t MemBus::Send(WindowHandle window, const BusMessage& message) {
    ScriptedPlayer* player = OpenPlayer(window);
    // Settled before Receive, so a hook that sets hung affects the next send. A hung player still
    // logs the message.
    answered_ = player && !player->hung;
    if (!player) return 0;
    const int32_t answer = player->Receive(message);
    return answered_ ? answer : 0;
}

bool MemBus::PostTo(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) {
    if (window == 0) ++droppedPosts;
    ScriptedPlayer* player = OpenPlayer(window);
    if (!player) return false;
    // A post reaches a hung player too, and leaves answered_ as the last send set it.
    player->Receive({BusMessage::Posted, message, wParam, lParam, ""});
    return true;
}

int32_t MemBus::SendCopyData(WindowHandle window, uint32_t dwData, const std::string& bytes) {
    return Send(window, {BusMessage::CopyData, wa::kCopyData, 0, static_cast<int32_t>(dwData), bytes});
}
