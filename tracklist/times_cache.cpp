#include "tracklist/times_cache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "platform/text_path.h"

namespace {

const char* const kVersionLine = "Tarvolin cache 2";
const char* const kVersion1Line = "Tarvolin cache 1";
// A record's fields: size, time, seconds (or "-"), day, path, then the texts of
// the tags in TagField's order: all of them, or (version 1) the title and artist.
constexpr size_t kTextsAt = 5;
constexpr size_t kVersion1Texts = 2;
constexpr size_t kFields = kTextsAt + kTagFieldCount;
constexpr size_t kMostDigits = 20;  // of a number field: as many as the largest 64-bit number has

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

bool Unescaped(std::string_view field, std::string& text) {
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

bool ReadSeconds(std::string_view field, CachedFile& record) {
    if (field == "-") return true;
    if (field.empty() || field.size() > 31 || field.find_first_not_of("0123456789.e+-") != std::string_view::npos)
        return false;
    const std::string text(field);
    char* end = nullptr;
    record.seconds = std::strtod(text.c_str(), &end);
    record.hasDuration = end == text.c_str() + text.size() && record.seconds >= 0 && record.seconds < 1e9;
    return record.hasDuration;
}

// The line's fields at its tabs, and how many there are; 0 for more than kFields.
size_t SplitTabs(std::string_view line, std::string_view (&fields)[kFields]) {
    size_t count = 0;
    for (size_t start = 0;; ++count) {
        if (count == kFields) return 0;
        const size_t tab = line.find('\t', start);
        fields[count] = line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start);
        if (tab == std::string_view::npos) return count + 1;
        start = tab + 1;
    }
}

bool ReadTexts(const std::string_view* fields, size_t count, TagTexts& tags) {
    for (size_t k = 0; k < count; ++k)
        if (!Unescaped(fields[k], TagText(tags, kTagFields[k]))) return false;
    return true;
}

// One record line; false for a line that is not one. A cache of version 2 holds records of either shape.
bool ParseRecord(std::string_view line, bool version2, std::string& path, CachedFile& record) {
    std::string_view f[kFields];
    const size_t count = SplitTabs(line, f);
    record.wholeTags = version2 && count == kFields;
    if (!record.wholeTags && count != kTextsAt + kVersion1Texts) return false;
    uint64_t day = 0;
    if (!ReadDigits(f[0], kMostDigits, record.size) || !ReadDigits(f[1], kMostDigits, record.writeTime) ||
        !ReadSeconds(f[2], record) || !ReadDigits(f[3], kMostDigits, day) || day > UINT32_MAX)
        return false;
    record.seenDay = static_cast<uint32_t>(day);
    return Unescaped(f[4], path) && !path.empty() && ReadTexts(f + kTextsAt, count - kTextsAt, record.tags);
}

void AppendRecord(std::string& out, const std::string& path, const CachedFile& r) {
    char numbers[96];
    char seconds[32] = "-";
    if (r.hasDuration) std::snprintf(seconds, sizeof seconds, "%.17g", r.seconds);
    std::snprintf(numbers, sizeof numbers, "%llu\t%llu\t%s\t%u\t", static_cast<unsigned long long>(r.size),
                  static_cast<unsigned long long>(r.writeTime), seconds, r.seenDay);
    out += numbers;
    out += Escaped(path);
    const size_t texts = r.wholeTags ? kTagFieldCount : kVersion1Texts;
    for (size_t k = 0; k < texts; ++k) {
        out += '\t';
        out += Escaped(TagText(r.tags, kTagFields[k]));
    }
    out += '\n';
}

}  // namespace

TimesCache TimesCache::FromBytes(const std::string& bytes) {
    TimesCache cache;
    const std::string_view all(bytes);
    const size_t first = all.find('\n');
    if (first == std::string_view::npos) return cache;
    const bool version2 = all.substr(0, first) == kVersionLine;
    if (!version2 && all.substr(0, first) != kVersion1Line) return cache;
    cache.records_.reserve(static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
    std::string path;
    for (size_t start = first + 1, end; (end = all.find('\n', start)) != std::string_view::npos; start = end + 1) {
        CachedFile record;
        if (ParseRecord(all.substr(start, end - start), version2, path, record))
            cache.records_[LowerCase(path)] = std::move(record);
    }
    return cache;
}

std::string TimesCache::ToBytes(const std::function<bool(const std::string&)>& inList, uint32_t today,
                                size_t mostRecords) const {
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
    const size_t kept = std::min(ranked.size(), mostRecords);
    std::partial_sort(ranked.begin(), ranked.begin() + kept, ranked.end(), [](const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.record->seenDay != b.record->seenDay) return a.record->seenDay > b.record->seenDay;
        return *a.path < *b.path;
    });
    std::string bytes = std::string(kVersionLine) + "\n";
    bytes.reserve(kept * 128);
    for (size_t i = 0; i < kept; ++i) AppendRecord(bytes, *ranked[i].path, *ranked[i].record);
    return bytes;
}

const CachedFile* TimesCache::Kept(const std::string& path) const {
    const auto found = records_.find(LowerCase(path));
    return found == records_.end() ? nullptr : &found->second;
}

const TagTexts* TimesCache::TagsOf(const std::string& path) const {
    const CachedFile* kept = Kept(path);
    return kept ? &kept->tags : nullptr;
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
