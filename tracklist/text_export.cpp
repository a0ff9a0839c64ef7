#include "tracklist/text_export.h"

std::string TextFileBytes(const std::vector<std::string>& rows) {
    std::string bytes;
    for (const std::string& row : rows) bytes += row + "\r\n";
    return bytes;
}
