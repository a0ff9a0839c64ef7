/*
 * Tells by name which files the list takes, recognises a marked text, and writes playing times for
 * entries and for the summary.
 */
#include "tracklist/text.h"

#include "platform/text_path.h"
#include "tracklist/audio/audio_file.h"

bool IsMp3Name(const std::string& name) { return EndsWithNoCase(name, "mp3"); }

bool IsListedName(const std::string& name, bool allAudio) {
    return IsMp3Name(name) || (allAudio && IsAudioName(name));
}

bool IsMarked(const std::string& text) { return !text.empty() && text.back() == '-'; }

std::string MinutesAndSeconds(int64_t seconds, char open, char close) {
    return open + TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60) + close;
}

void AppendDuration(std::string& text, uint64_t seconds) {
    // Written from the end, digit by digit: a start-up writes one for each of
    // up to 10,001 saved entries.
    char written[32];
    char* const end = written + sizeof written;
    char* at = end;
    *--at = ']';
    *--at = static_cast<char>('0' + seconds % 10);
    *--at = static_cast<char>('0' + seconds % 60 / 10);
    *--at = ':';
    // Here at is end - 4, so its test forces two digits: 65 seconds become " [01:05]". The largest
    // 64-bit number of seconds has 18 digits of minutes, 24 characters in all, which written can
    // hold.
    for (uint64_t minutes = seconds / 60; at > end - 6 || minutes > 0; minutes /= 10)
        *--at = static_cast<char>('0' + minutes % 10);  // at least two digits
    *--at = '[';
    *--at = ' ';
    text.append(at, end);
}

std::string EntryDuration(uint64_t seconds) {
    std::string text;
    AppendDuration(text, seconds);
    return text;
}

std::string ListSummary(int32_t count, uint64_t totalSeconds) {
    const auto t = static_cast<int64_t>(totalSeconds);
    // Hours are not wrapped at a day: 90061 seconds give 25:01:01.
    return std::to_string(count) + " [" + TwoDigits(t / 3600) + ":" + TwoDigits((t % 3600) / 60) + ":" +
           TwoDigits(t % 60) + "]";
}
