// What the "Copy files" dialog's fields ask for: the choices, the room the
// copies are fitted to, and what is wrong with fields that ask for no copy.
#include <gtest/gtest.h>

#include <limits>

#include "tracklist/copy/copy_request.h"

namespace {
// The room when all files are asked for: no limit at all, so not even the drive's free space holds
// the copy back.
constexpr uint64_t kUnlimited = std::numeric_limits<uint64_t>::max();
// Free bytes, then the bytes of a cluster. The 10 GB lie between the typed sizes of 4 GB and 32
// GB, so the cases reach both sides of the smaller-of-two rule.
const DriveSpace kDrive{10'000'000'000, 32768};
}  // namespace

TEST(CopyRequest, FieldsReadIntoChoicesAndRoom) {
    struct Case {
        const char* what;
        // In order: folder, numbered, keepFolders, the folder they are kept below, the play list's
        // kind, the amount, the typed size and, left out in this table, verify.
        CopyFields fields;
        // Null stands for a drive that cannot be asked. The cluster size is then 1, so sizes are
        // not rounded up.
        const DriveSpace* drive;
        CopyRoom room;
        CopyFit fit;
        // Empty for fields that make a valid request. Otherwise it is the exact sentence expected,
        // and the case's room and fit are only fillers.
        std::string error;
    };
    // The typed size counts only when a fit is asked for: with All, "4 GB" still gives no limit.
    // Units are decimal, so "4 GB" is 4,000,000,000 bytes, and the smaller of typed size and free
    // space wins.
    const Case cases[] = {
        {"all: no limit", {"e:\\car", false, false, "", CopyListKind::None, CopyAmount::All, "4 GB"}, &kDrive,
         {kUnlimited, 32768}, CopyFit::InOrder, ""},
        {"all on a drive that cannot be asked", {"e:\\car", false, false, "", CopyListKind::None, CopyAmount::All, ""},
         nullptr, {kUnlimited, 1}, CopyFit::InOrder, ""},
        {"what fits in the free space", {"e:\\car", false, false, "", CopyListKind::None, CopyAmount::InOrder, ""},
         &kDrive, {10'000'000'000, 32768}, CopyFit::InOrder, ""},
        {"the best fit to a typed size", {"e:\\", false, false, "", CopyListKind::None, CopyAmount::BestBySize, "4 GB"},
         &kDrive, {4'000'000'000, 32768}, CopyFit::BestBySize, ""},
        {"a typed size past the free space", {"e:\\", false, false, "", CopyListKind::None, CopyAmount::InOrder, "32 GB"},
         &kDrive, {10'000'000'000, 32768}, CopyFit::InOrder, ""},
        {"a typed size on a drive that cannot be asked",
         {"e:\\", false, false, "", CopyListKind::None, CopyAmount::InOrder, "700 MB"}, nullptr, {700'000'000, 1},
         CopyFit::InOrder, ""},
        {"no size where the drive cannot be asked", {"e:\\", false, false, "", CopyListKind::None, CopyAmount::InOrder, ""},
         nullptr, {}, CopyFit::InOrder, "The drive's free space is not known: type the device's size."},
        {"a size without its unit", {"e:\\", false, false, "", CopyListKind::None, CopyAmount::InOrder, "4"}, &kDrive, {},
         CopyFit::InOrder,
         "Add the unit: GB for 1,000,000,000 bytes, GiB for 1,073,741,824, such as 4 GB, 700 MB, 1.5 GB or 32 GiB."},
        {"no folder", {"", false, false, "", CopyListKind::None, CopyAmount::All, ""}, &kDrive, {}, CopyFit::InOrder,
         "Type or pick the folder to copy the files to."},
        {"folders kept below none", {"e:\\", false, true, "\\", CopyListKind::None, CopyAmount::All, ""}, &kDrive, {},
         CopyFit::InOrder, "Type the folder below which the folders are kept."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CopyRequest request = RequestOf(c.fields, c.drive);
        EXPECT_EQ(request.error, c.error);
        // With an error there is no copy to make, so the room and the fit are not compared.
        if (!c.error.empty()) continue;
        EXPECT_EQ(request.room.bytes, c.room.bytes);
        EXPECT_EQ(request.room.clusterBytes, c.room.clusterBytes);
        EXPECT_EQ(request.choices.fit, c.fit);
    }
}

TEST(CopyRequest, NamesFoldersPlayListAndVerifyAsChosen) {
    // The target folder and the kept folder both end in a backslash. The first loses it in the
    // choices, while the second is passed on as typed.
    CopyFields fields{"e:\\music\\car\\", true, true, "c:\\music\\", CopyListKind::M3u8, CopyAmount::All, "", true};
    CopyRequest request = RequestOf(fields, &kDrive);
    EXPECT_EQ(request.choices.folder, "e:\\music\\car");
    EXPECT_EQ(request.choices.names.naming, CopyNaming::Number);
    EXPECT_EQ(request.choices.names.keptBelow, "c:\\music\\");
    // Named for the last folder of the target, car, with the ending of the chosen kind.
    EXPECT_EQ(request.choices.playlistName, "car.m3u8");
    EXPECT_TRUE(request.choices.verify);

    // The folder typed for keeping stays in the fields, so the check on keptBelow shows that the
    // switch decides and not the text.
    fields.numbered = fields.keepFolders = fields.verify = false;
    fields.playlist = CopyListKind::None;
    request = RequestOf(fields, &kDrive);
    EXPECT_EQ(request.choices.names.naming, CopyNaming::Keep);
    EXPECT_EQ(request.choices.names.keptBelow, "") << "the folder typed counts only while the folders are kept";
    EXPECT_EQ(request.choices.playlistName, "");
    EXPECT_FALSE(request.choices.verify);
}

// A drive's root, with or without its backslash, has no folder name to borrow, so "Play list"
// stands in. A closing backslash makes no difference, and a network path uses its last folder.
TEST(CopyRequest, PlayListNamedForItsFolder) {
    const struct {
        const char* folder;
        CopyListKind kind;
        const char* name;
    } cases[] = {
        {"e:\\car", CopyListKind::M3u, "car.m3u"},
        {"e:\\music\\car\\", CopyListKind::Pls, "car.pls"},
        {"e:\\", CopyListKind::M3u8, "Play list.m3u8"},
        {"e:", CopyListKind::M3u, "Play list.m3u"},
        {"\\\\server\\share\\car", CopyListKind::M3u, "car.m3u"},
        {"e:\\car", CopyListKind::None, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CopyPlaylistName(c.folder, c.kind), c.name) << c.folder;
}

TEST(CopyRequest, FreeSpaceShownOrSaidUnknown) {
    // Decimal units again, and a whole number is shown without ".0".
    EXPECT_EQ(FreeSpaceText(&kDrive), "10 GB free");
    const DriveSpace stick{3'456'789, 4096};
    // 3,456,789 bytes are 3.456789 MB, rounded to one decimal.
    EXPECT_EQ(FreeSpaceText(&stick), "3.5 MB free");
    EXPECT_EQ(FreeSpaceText(nullptr), "The drive's free space is not known");
}
