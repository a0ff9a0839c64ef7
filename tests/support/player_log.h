#pragma once
#include <string>
#include <vector>

#include "player/wa_protocol.h"
#include "tests/support/mem_bus.h"

// What the player received since the last call, one short text per message:
// the request number (":wParam" when not 0), "cmd" and the command, "name="
// and a name. The log is emptied.
inline std::vector<std::string> TakeLog(ScriptedPlayer& player) {
    std::vector<std::string> out;
    std::string posted;
    for (const auto& m : player.log) {
        if (m.kind == BusMessage::Posted) {
            if (m.wParam != 0) posted += static_cast<char>(m.wParam);
            else if (!posted.empty()) out.push_back("posted=" + posted), posted.clear();
        } else if (m.kind == BusMessage::CopyData) {
            out.push_back("name=" + m.data.substr(0, m.data.size() - 1));
        } else if (m.msg == wa::kCommand) {
            out.push_back("cmd" + std::to_string(m.wParam));
        } else {
            out.push_back(std::to_string(m.lParam) + (m.wParam ? ":" + std::to_string(m.wParam) : ""));
        }
    }
    player.log.clear();
    return out;
}
