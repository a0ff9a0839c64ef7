#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/standin/log.h"

// What the command line or a control message can set.
struct StandinSettings {
    int32_t version = 8196;          // the answer to the version request
    double speed = 1.0;              // playback runs this many times real time
    int32_t fixedLength = 0;         // seconds of every song; 0: from the file's size
    int lengthUnknownQueries = 0;    // length queries answered -1 after each new song
    bool lengthAlwaysUnknown = false;
    int32_t skipMs = 5000;           // the step of the two skip commands
    std::map<int32_t, int32_t> fixedAnswers;  // request -> answer given instead of the player's own
};

// The simulated player: its play list, its clock and its answers.
class StandinPlayer {
public:
    explicit StandinPlayer(StandinLog& log) : log_(log) {}

    StandinSettings settings;

    int32_t Request(int32_t request, uint32_t wParam);  // WM_USER, the request in lParam
    void NameCharacter(uint8_t code);                   // one character of a file name, 0 ends it
    void WholeName(const std::string& name);            // a file name in one WM_COPYDATA block
    void WideName(const std::string& utf8);             // a file name in UTF-16 in one WM_COPYDATA block
    void Command(uint32_t command);                     // WM_COMMAND

    // What a user at the player can do.
    void Stop();
    void Pause();
    void Resume();
    void EndSong();

    // Settings that also act on the song loaded now.
    void SetSpeed(double speed);
    void SetFixedLength(int32_t seconds);
    void SetLengthUnknown(int queries, bool always);

private:
    enum class State { Stopped, Playing, Paused };

    int32_t OwnAnswer(int32_t request, uint32_t wParam);
    void AddName(const std::string& name, const char* how);
    void LoadFirst();
    void ClearList();
    void Start();
    int32_t MoveTo(double ms);
    void Volume(int step);
    int32_t PositionAnswer() const;
    int32_t LengthAnswer();
    double PositionNow() const;
    void Mark(double ms);
    void EndIfOver();
    int32_t SongSeconds(const std::string& name) const;

    StandinLog& log_;
    std::vector<std::string> list_;
    std::string pendingName_;
    int namesByCharacters_ = 0;
    State state_ = State::Stopped;
    double markMs_ = 0;        // the position at markTick_
    uint32_t markTick_ = 0;
    bool ranOut_ = false;        // the last song ended by itself and none has started since
    double ranOutTick_ = 0;      // when it ended, on the tick counter
    int32_t lengthSeconds_ = 0;  // of the first song of the list
    int lengthQueriesLeft_ = 0;
    int volume_ = 200;
};
