#include "tracklist/times_cache.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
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
void AppendEscaped(std::string& out, std::string_view text) {
    for (size_t at = 0;;) {
        const size_t special = std::min(text.find_first_of("\\\t\n\r", at), text.size());
        out.append(text.substr(at, special - at));
        if (special == text.size()) return;
        switch (text[special]) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            default: out += "\\r";
        }
        at = special + 1;
    }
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

void AppendNumber(std::string& out, uint64_t n) {
    char digits[kMostDigits];
    out.append(digits, static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, n).ptr - digits));
}

// As "%.17g" writes it: a whole number of fewer digits than that alone.
void AppendSeconds(std::string& out, double seconds) {
    if (seconds >= 0 && seconds < 1e15 && !std::signbit(seconds) && seconds == std::floor(seconds)) {
        AppendNumber(out, static_cast<uint64_t>(seconds));
        return;
    }
    char text[32];
    out.append(text, static_cast<size_t>(std::snprintf(text, sizeof text, "%.17g", seconds)));
}

void AppendRecord(std::string& out, std::string_view path, const CachedFile& r) {
    AppendNumber(out, r.size);
    out += '\t';
    AppendNumber(out, r.writeTime);
    out += '\t';
    if (r.hasDuration)
        AppendSeconds(out, r.seconds);
    else
        out += '-';
    out += '\t';
    AppendNumber(out, r.seenDay);
    out += '\t';
    AppendEscaped(out, path);
    const size_t texts = r.wholeTags ? kTagFieldCount : kVersion1Texts;
    for (size_t k = 0; k < texts; ++k) {
        out += '\t';
        AppendEscaped(out, TagText(r.tags, kTagFields[k]));
    }
    out += '\n';
}

// The records a cache file keeps, in the order written, handed out as the
// file's bytes a piece at a time.
class KeptRecords {
public:
    using Records = std::unordered_map<std::string, TimesCache::Slot>;
    using InList = std::function<bool(const std::string& key, const TimesCache::Slot& slot)>;

    // Within mostRecords, first the files in a list, then those seen in the
    // last kStaleDays, then the most recently seen; then by path.
    static std::shared_ptr<KeptRecords> Of(const Records& records, const InList& inList, uint32_t today,
                                           size_t mostRecords) {
        auto kept = std::make_shared<KeptRecords>();
        std::vector<Ranked>& ranked = kept->ranked_;
        ranked.reserve(records.size());
        for (const auto& [path, slot] : records) {
            const uint32_t seen = slot.file.seenDay;
            const bool recent = today - std::min(today, seen) <= TimesCache::kStaleDays;
            ranked.push_back({inList(path, slot) ? 0 : recent ? 1 : 2, seen, path, &slot.file});
        }
        const auto end = ranked.begin() + static_cast<std::ptrdiff_t>(std::min(ranked.size(), mostRecords));
        // The order is total (no two records share a path), so any sort gives the same one.
        if (end != ranked.end()) std::nth_element(ranked.begin(), end, ranked.end(), Before);
        std::sort(ranked.begin(), end, Before);
        ranked.erase(end, ranked.end());
        return kept;
    }

    static FilePieces Pieces(std::shared_ptr<KeptRecords> kept) {
        return [kept](std::string_view& piece) { return kept->Next(piece); };
    }

private:
    static constexpr size_t kPieceBytes = size_t{1} << 20;

    struct Ranked {
        int rank;  // 0 in a list, 1 seen lately, 2 neither
        uint32_t seenDay;
        std::string_view path;
        const CachedFile* record;
    };

    static bool Before(const Ranked& a, const Ranked& b) {
        if (a.rank != b.rank) return a.rank < b.rank;
        if (a.seenDay != b.seenDay) return a.seenDay > b.seenDay;
        return a.path < b.path;
    }

    bool Next(std::string_view& piece) {
        buffer_.clear();
        if (!started_) buffer_ = std::string(kVersionLine) + "\n";
        started_ = true;
        for (; next_ < ranked_.size() && buffer_.size() < kPieceBytes; ++next_)
            AppendRecord(buffer_, ranked_[next_].path, *ranked_[next_].record);
        piece = buffer_;
        return !buffer_.empty();
    }

    std::vector<Ranked> ranked_;
    bool started_ = false;
    size_t next_ = 0;
    std::string buffer_;
};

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
            cache.records_[LowerCase(path)].file = std::move(record);
    }
    return cache;
}

std::string TimesCache::ToBytes(const std::function<bool(const std::string&)>& inList, uint32_t today,
                                size_t mostRecords) const {
    const FilePieces pieces = KeptRecords::Pieces(KeptRecords::Of(
        records_, [&](const std::string& key, const Slot&) { return inList(key); }, today, mostRecords));
    std::string bytes;
    std::string_view piece;
    while (pieces(piece)) bytes += piece;
    return bytes;
}

FilePieces TimesCache::ToPieces(size_t listed, const std::function<const std::string&(size_t)>& listedPath,
                                uint32_t today, size_t mostRecords) {
    // Each listed file's record found by its key, as FromBytes and Put make
    // it, instead of a set of the listed keys made for looking them up.
    const uint32_t write = ++writes_;
    std::string key;
    for (size_t i = 0; i < listed; ++i) {
        key = listedPath(i);
        for (char& c : key) c = DowncaseChar(c);
        const auto found = records_.find(key);
        if (found != records_.end()) found->second.listedAt = write;
    }
    return KeptRecords::Pieces(KeptRecords::Of(
        records_, [write](const std::string&, const Slot& slot) { return slot.listedAt == write; }, today,
        mostRecords));
}

const CachedFile* TimesCache::Kept(const std::string& path) const {
    const auto found = records_.find(LowerCase(path));
    return found == records_.end() ? nullptr : &found->second.file;
}

const TagTexts* TimesCache::TagsOf(const std::string& path) const {
    const CachedFile* kept = Kept(path);
    return kept ? &kept->tags : nullptr;
}

const CachedFile* TimesCache::Find(const std::string& path, uint64_t size, uint64_t writeTime, uint32_t today) {
    const auto found = records_.find(LowerCase(path));
    if (found == records_.end()) return nullptr;
    CachedFile& record = found->second.file;
    if (record.size != size || record.writeTime != writeTime) return nullptr;
    record.seenDay = today;
    return &record;
}

void TimesCache::Put(const std::string& path, const CachedFile& record) {
    records_[LowerCase(path)].file = record;
    changed_ = true;
}
