#pragma once

// What a handler that runs long calls now and then, so that the window stays
// alive: it repaints and answers other programs, and of the user's input takes
// only the stop key.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    // Repaints what needs it and answers the messages other programs sent.
    // Key presses are taken off the queue; true when one of them was Esc.
    // Other input waits until the handler is over.
    virtual bool PumpAndAskStop() = 0;
};
