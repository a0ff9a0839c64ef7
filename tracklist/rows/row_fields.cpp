#include "tracklist/rows/row_fields.h"

#include "platform/text_path.h"

static_assert(static_cast<int>(RowField::Title) == static_cast<int>(TagField::Title) &&
                  static_cast<int>(RowField::Track) == static_cast<int>(TagField::Track),
              "a row's tag fields are the tags' fields, in their order");

namespace {

struct RowFieldName {
    const char* name;
    RowField field;
};

const RowFieldName kRowFieldNames[] = {
    {"title", RowField::Title},
    {"artist", RowField::Artist},
    {"album", RowField::Album},
    {"albumartist", RowField::AlbumArtist},
    {"genre", RowField::Genre},
    {"year", RowField::Year},
    {"track", RowField::Track},
    {"filename", RowField::FileName},
    {"folder", RowField::Folder},
    {"ext", RowField::Ext},
};

// Where the extension's dot is in a file name; npos for a name without one (or one that opens with its only dot).
size_t ExtensionDot(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == 0 ? std::string::npos : dot;
}

// The name of the folder that holds the file: the part of the path before its file name.
std::string FolderName(const std::string& path) {
    std::string folder = path.substr(0, path.size() - FileNameOf(path).size());
    while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
    return FileNameOf(folder);
}

std::string PathFieldText(RowField field, const std::string& path) {
    const std::string name = FileNameOf(path);
    const size_t dot = ExtensionDot(name);
    if (field == RowField::FileName) return name.substr(0, dot);
    if (field == RowField::Ext) return dot == std::string::npos ? std::string() : name.substr(dot + 1);
    return FolderName(path);
}

}  // namespace

bool RowFieldNamed(const std::string& name, RowField& field) {
    for (const RowFieldName& named : kRowFieldNames)
        if (SameNoCase(name, named.name)) {
            field = named.field;
            return true;
        }
    return false;
}

std::string RowFieldText(RowField field, const TagTexts& tags, const std::string& path) {
    if (field >= RowField::FileName) return PathFieldText(field, path);
    return TagText(tags, static_cast<TagField>(field));
}
