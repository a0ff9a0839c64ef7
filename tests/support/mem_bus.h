#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "player/wa_protocol.h"

// One message as a scripted player received it.
struct BusMessage {
    enum Kind { Sent, Posted, CopyData };
    Kind kind = Sent;
    uint32_t msg = 0;      // wa::kCopyData for CopyData
    uint32_t wParam = 0;
    int32_t lParam = 0;    // for CopyData: its dwData
    std::string data;      // for CopyData: the bytes

    bool operator==(const BusMessage& o) const {
        return kind == o.kind && msg == o.msg && wParam == o.wParam && lParam == o.lParam && data == o.data;
    }
};

inline std::ostream& operator<<(std::ostream& out, const BusMessage& m) {
    static const char* const kinds[] = {"sent", "posted", "copydata"};
    return out << kinds[m.kind] << " " << m.msg << " " << m.wParam << " " << m.lParam << " [" << m.data << "]";
}

// A sent WM_USER request, as the player receives it.
inline BusMessage SentRequest(int32_t request, uint32_t wParam = 0) {
    return {BusMessage::Sent, wa::kUser, wParam, request, ""};
}

// A player on the bus whose answers a test sets. It reacts to nothing by
// itself except closing on WM_DESTROY; onMessage lets a test script more.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(WindowHandle window) : window_(window) {}

    int32_t version = 8196;          // answer to the version request, all 32 bits
    int32_t playing = 0;             // answer to is-playing: 1 playing, 3 paused, 0 stopped
    int32_t positionMs = 0;          // answer to the position request
    int32_t lengthSeconds = 0;       // answer to the length request ...
    int lengthUnknownQueries = 0;    // ... after this many length queries answered -1
    bool lengthAlwaysUnknown = false;  // ... or -1 for ever
    int32_t commandAnswer = 0;       // answer to every WM_COMMAND
    bool closesOnDestroy = true;     // WM_DESTROY takes the window away
    bool hung = false;               // answers no send within the bound (the send answers 0)
    // Runs for every message after it is logged and before it is answered.
    std::function<void(const BusMessage&)> onMessage;

    std::vector<BusMessage> log;     // every message received, in order

    WindowHandle Window() const { return window_; }
    bool Open() const { return open_; }
    void Close() { open_ = false; }

    // The file names received, a character at a time or as one block.
    std::vector<std::string> ReceivedNames() const;

    int32_t Receive(const BusMessage& message);

private:
    int32_t Answer(const BusMessage& message);
    int32_t LengthAnswer();

    WindowHandle window_;
    bool open_ = true;
};

// An in-memory message bus. Without a registered player every lookup finds
// nothing, every send answers 0 and posts to window 0 are dropped.
class MemBus : public Messages {
public:
    // A new open player with a window of its own; the reference stays valid.
    ScriptedPlayer& AddPlayer(const std::string& className = wa::kWindowClass);

    // The players in the order they were added.
    ScriptedPlayer& Player(size_t i) { return *players_.at(i).player; }

    int droppedPosts = 0;  // posts to window 0
    int lookups = 0;       // calls of FindTopWindow

    WindowHandle FindTopWindow(const std::string& className) override;
    int32_t SendBounded(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) override;
    bool PostTo(WindowHandle window, uint32_t message, uint32_t wParam, int32_t lParam) override;
    int32_t SendCopyData(WindowHandle window, uint32_t dwData, const std::string& bytes) override;
    bool LastSendAnswered() const override { return answered_; }

private:
    struct Registered {
        std::string className;
        std::unique_ptr<ScriptedPlayer> player;
    };
    ScriptedPlayer* OpenPlayer(WindowHandle window);
    int32_t Send(WindowHandle window, const BusMessage& message);

    bool answered_ = false;

    std::vector<Registered> players_;
};
