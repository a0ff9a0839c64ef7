/*
 * Simulates a play list and a playback clock without playing any sound. No timer moves the
 * position: it is the mark (markMs_ at markTick_) plus the ticks since then times the speed, so a
 * change of state or speed has to set a new mark. Request and Command first end a song whose time
 * is up, then act on the state that leaves. File names arrive whole or a character at a time and
 * meet in AddName; only the first name of the list is measured and played.
 */
#include "tools/standin/player.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/wide_text.h"
#include "player/wa_protocol.h"

namespace {

constexpr double kBytesPerSecond = 16000;  // a 128 kbit/s file
constexpr int32_t kUnreadableFileSeconds = 60;
constexpr int kVolumeStep = 8;
// Current players keep a character counter that is never reset, so the
// second name sent a character at a time makes them crash.
constexpr uint16_t kFirstCrashingVersion = 0x5000;

}  // namespace

int32_t StandinPlayer::Request(int32_t request, uint32_t wParam) {
    EndIfOver();
    // The own answer is worked out even when a fixed one replaces it, so a request that starts a
    // song or clears the list still does so.
    const int32_t answer = OwnAnswer(request, wParam);
    const auto fixed = settings.fixedAnswers.find(request);
    return fixed == settings.fixedAnswers.end() ? answer : fixed->second;
}

int32_t StandinPlayer::OwnAnswer(int32_t request, uint32_t wParam) {
    switch (request) {
        case wa::kGetVersion:
            return settings.version;
        case wa::kPlayFile:
            NameCharacter(static_cast<uint8_t>(wParam));
            return 0;
        case wa::kClearPlaylist:
            ClearList();
            return 0;
        case wa::kStartPlay:
            Start();
            return 0;
        case wa::kIsPlaying:
            return state_ == State::Playing ? 1 : state_ == State::Paused ? 3 : 0;
        case wa::kGetOutputTime:
            // wParam 0 asks for the position in milliseconds, 1 for the length in seconds.
            return wParam == 0 ? PositionAnswer() : wParam == 1 ? LengthAnswer() : -1;
        case wa::kJumpToTime:
            return state_ == State::Stopped ? -1 : MoveTo(static_cast<int32_t>(wParam));
        default:
            return 0;
    }
}

void StandinPlayer::NameCharacter(uint8_t code) {
    if (code != 0) {
        pendingName_ += static_cast<char>(code);
        return;
    }
    if (pendingName_.empty()) return;
    const std::string name = pendingName_;
    pendingName_.clear();
    // Only the low 16 bits of the version count here. ClearList does not reset namesByCharacters_,
    // so a second name is refused even after the list was emptied.
    if ((settings.version & 0xFFFF) >= kFirstCrashingVersion && namesByCharacters_ > 0) {
        log_.Line("crash: a second file name by characters, refused: " + name);
        return;
    }
    ++namesByCharacters_;
    AddName(name, "chars");
}

void StandinPlayer::WholeName(const std::string& name) {
    if (!name.empty()) AddName(name, "copydata");
}

void StandinPlayer::WideName(const std::string& utf8) {
    if (!utf8.empty()) AddName(utf8, "copydataw");
}

void StandinPlayer::AddName(const std::string& name, const char* how) {
    log_.Line(std::string("name ") + how + " " + name);
    list_.push_back(name);
    // Further names leave the loaded song's length and its remaining -1 answers alone.
    if (list_.size() == 1) LoadFirst();
}

void StandinPlayer::LoadFirst() {
    lengthSeconds_ = SongSeconds(list_.front());
    lengthQueriesLeft_ = settings.lengthUnknownQueries;
}

void StandinPlayer::ClearList() {
    list_.clear();
    // ranOut_ is left as it is, so that clearing the list and loading another song still lets
    // Start report the gap.
    state_ = State::Stopped;
    Mark(0);
}

void StandinPlayer::Start() {
    if (list_.empty()) return;
    state_ = State::Playing;
    // A song that is playing or paused starts again from 0 as well.
    Mark(0);
    log_.Line("play " + list_.front() + " (" + std::to_string(lengthSeconds_) + " s)");
    if (ranOut_) log_.Line("started " + std::to_string(static_cast<long>(markTick_ - ranOutTick_)) +
                           " ms after the last song ran out");
    ranOut_ = false;
}

// Jumps and skips: past the end the song is over; 0 when it goes on, 1 when over.
int32_t StandinPlayer::MoveTo(double ms) {
    // With a 60 s song a target of 60000 already ends it. A skip back of 5000 from 3000 gives
    // -2000, which becomes 0. The state is kept, so a paused song stays paused.
    if (ms >= lengthSeconds_ * 1000.0) {
        EndSong();
        return 1;
    }
    Mark(std::max(0.0, ms));
    return 0;
}

void StandinPlayer::Command(uint32_t command) {
    EndIfOver();
    // The low word of a WM_COMMAND's wParam is the command id; the high word is no part of it.
    switch (static_cast<int32_t>(command & 0xFFFF)) {
        case wa::kVolumeUp:
            Volume(kVolumeStep);
            break;
        case wa::kVolumeDown:
            Volume(-kVolumeStep);
            break;
        case wa::kSkipForward:
            if (state_ != State::Stopped) MoveTo(PositionNow() + settings.skipMs);
            break;
        case wa::kSkipBack:
            if (state_ != State::Stopped) MoveTo(PositionNow() - settings.skipMs);
            break;
        default:
            break;
    }
}

void StandinPlayer::Volume(int step) {
    // From 248 a step up gives 256, which is cut to 255.
    volume_ = std::clamp(volume_ + step, 0, 255);
    log_.Line("volume " + std::to_string(volume_));
}

void StandinPlayer::Stop() {
    // Forgets an earlier run-out, so the next start reports no gap. Unlike EndSong, this logs
    // nothing.
    ranOut_ = false;
    state_ = State::Stopped;
    Mark(0);
}

void StandinPlayer::Pause() {
    EndIfOver();
    if (state_ != State::Playing) return;
    // The position must be read while the state is still Playing; in any other state PositionNow
    // returns the old mark.
    Mark(PositionNow());
    state_ = State::Paused;
}

void StandinPlayer::Resume() {
    if (state_ != State::Paused) return;
    // Keeps the position but takes a new tick; otherwise the time spent paused would count as
    // played.
    Mark(markMs_);
    state_ = State::Playing;
}

void StandinPlayer::EndSong() {
    if (state_ == State::Stopped) return;
    ranOut_ = false;
    state_ = State::Stopped;
    Mark(0);
    log_.Line("end of song");
}

void StandinPlayer::SetSpeed(double speed) {
    // Settles the position reached at the old speed first, or the new speed would apply to time
    // already played.
    Mark(PositionNow());
    settings.speed = speed;
}

void StandinPlayer::SetFixedLength(int32_t seconds) {
    settings.fixedLength = seconds;
    if (!list_.empty()) lengthSeconds_ = SongSeconds(list_.front());
}

void StandinPlayer::SetLengthUnknown(int queries, bool always) {
    settings.lengthUnknownQueries = queries;
    settings.lengthAlwaysUnknown = always;
    lengthQueriesLeft_ = queries;
}

int32_t StandinPlayer::PositionAnswer() const {
    return state_ == State::Stopped ? -1 : static_cast<int32_t>(PositionNow());
}

int32_t StandinPlayer::LengthAnswer() {
    if (list_.empty() || settings.lengthAlwaysUnknown) return -1;
    if (lengthQueriesLeft_ > 0) {
        --lengthQueriesLeft_;
        return -1;
    }
    return lengthSeconds_;
}

double StandinPlayer::PositionNow() const {
    if (state_ != State::Playing) return markMs_;
    // The unsigned 32-bit difference stays right when the tick counter wraps round to 0.
    return markMs_ + static_cast<uint32_t>(GetTickCount() - markTick_) * settings.speed;
}

void StandinPlayer::Mark(double ms) {
    markMs_ = ms;
    markTick_ = GetTickCount();
}

// A song that ran out is noticed at the next message; when it really ended is
// kept, so that the next start can say how long it came after the end.
void StandinPlayer::EndIfOver() {
    if (state_ != State::Playing || PositionNow() < lengthSeconds_ * 1000.0) return;
    // The end is calculated back from the mark: marked at 0 ms on tick 1000, a 60 s song at speed
    // 1000 ends on tick 1060, however late this is noticed.
    ranOutTick_ = markTick_ + (lengthSeconds_ * 1000.0 - markMs_) / settings.speed;
    // EndSong clears ranOut_, so it can be set only afterwards.
    EndSong();
    ranOut_ = true;
}

// A fixed length when one is set, else the file's size at 16000 bytes a
// second, to the nearest second and at least 1; a file it cannot read lasts 60 s.
// A name is looked up in the ANSI code page, else (a wide request's) in UTF-8.
int32_t StandinPlayer::SongSeconds(const std::string& name) const {
    if (settings.fixedLength > 0) return settings.fixedLength;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data) &&
        !GetFileAttributesExW(Wide(name).c_str(), GetFileExInfoStandard, &data))
        return kUnreadableFileSeconds;
    const double size = static_cast<double>((static_cast<uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
    // Adding 0.5 before the cut rounds to the nearest second: 967999 bytes give 60.49 + 0.5, so
    // 60; one byte more gives 61.
    return std::max(1, static_cast<int32_t>(size / kBytesPerSecond + 0.5));
}
