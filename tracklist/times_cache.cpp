#include "tracklist/times_cache.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/text_path.h"

namespace {

const char* const kVersionLine = "Tarvolin cache 1";
constexpr size_t kFields = 7;  // size, time, seconds (or "-"), day, path, title, artist

// Tabs, line ends and backslashes in a text field, written so that a record stays one line.
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

bool Unescaped(const std::string& field, std::string& text) {
    text.clear();
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            text += field[i];
            continue;
        }
        if (++i == field.size()) return false;
        switch (field[i]) {
            case '\\': text += '\\'; break;
            case 't': text += '\t'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            default: return false;
        }
    }
    return true;
}

bool ReadUnsigned(const std::string& field, uint64_t& value) {
    if (field.empty() || field.size() > 20 || field.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    value = std::strtoull(field.c_str(), nullptr, 10);
    return errno == 0;
}

bool ReadSeconds(const std::string& field, CachedFile& record) {
    if (field == "-") return true;
    if (field.empty() || field.find_first_not_of("0123456789.e+-") != std::string::npos) return false;
    char* end = nullptr;
    record.seconds = std::strtod(field.c_str(), &end);
    record.hasDuration = end == field.c_str() + field.size() && record.seconds >= 0 && record.seconds < 1e9;
    return record.hasDuration;
}

std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (size_t tab; fields.size() + 1 < kFields && (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// One record line; false for a line that is not one.
bool ParseRecord(const std::string& line, std::string& path, CachedFile& record) {
    const std::vector<std::string> f = SplitTabs(line);
    uint64_t day = 0;
    if (f.size() != kFields || !ReadUnsigned(f[0], record.size) || !ReadUnsigned(f[1], record.writeTime) ||
        !ReadSeconds(f[2], record) || !ReadUnsigned(f[3], day) || day > UINT32_MAX)
        return false;
    record.seenDay = static_cast<uint32_t>(day);
    return Unescaped(f[4], path) && !path.empty() && Unescaped(f[5], record.title) && Unescaped(f[6], record.artist);
}

std::string RecordLine(const std::string& path, const CachedFile& r) {
    char seconds[32] = "-";
    if (r.hasDuration) std::snprintf(seconds, sizeof seconds, "%.17g", r.seconds);
    return std::to_string(r.size) + "\t" + std::to_string(r.writeTime) + "\t" + seconds + "\t" +
           std::to_string(r.seenDay) + "\t" + Escaped(path) + "\t" + Escaped(r.title) + "\t" + Escaped(r.artist) + "\n";
}

}  // namespace

TimesCache TimesCache::FromBytes(const std::string& bytes) {
    TimesCache cache;
    const size_t first = bytes.find('\n');
    if (first == std::string::npos || bytes.compare(0, first, kVersionLine) != 0) return cache;
    for (size_t start = first + 1, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1) {
        std::string path;
        CachedFile record;
        if (ParseRecord(bytes.substr(start, end - start), path, record)) cache.records_[LowerCase(path)] = record;
    }
    return cache;
}

std::string TimesCache::ToBytes(const std::function<bool(const std::string&)>& inList, uint32_t today) const {
    struct Ranked {
        int rank;  // 0 in a list, 1 seen lately, 2 neither
        const std::string* path;
        const CachedFile* record;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(records_.size());
    for (const auto& [path, record] : records_) {
        const bool recent = today - std::min(today, record.seenDay) <= kStaleDays;
        ranked.push_back({inList(path) ? 0 : recent ? 1 : 2, &path, &record});
    }
    const size_t kept = std::min(ranked.size(), kMostRecords);
    std::partial_sort(ranked.begin(), ranked.begin() + kept, ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.record->seenDay != b.record->seenDay) return a.record->seenDay > b.record->seenDay;
        return *a.path < *b.path;
    });
    std::string bytes = std::string(kVersionLine) + "\n";
    for (size_t i = 0; i < kept; ++i) bytes += RecordLine(*ranked[i].path, *ranked[i].record);
    return bytes;
}

const CachedFile* TimesCache::Find(const std::string& path, uint64_t size, uint64_t writeTime, uint32_t today) {
    const auto found = records_.find(LowerCase(path));
    if (found == records_.end() || found->second.size != size || found->second.writeTime != writeTime) return nullptr;
    found->second.seenDay = today;
    return &found->second;
}

void TimesCache::Put(const std::string& path, const CachedFile& record) {
    records_[LowerCase(path)] = record;
    changed_ = true;
}
