#pragma once
#include <string>

// What a play-list entry names: a path, a "file://" address, or any other
// "scheme://" address (http, ftp, rtsp ...) that is no file of this machine.
enum class EntryKind { Path, FileAddress, OtherAddress };

EntryKind EntryKindOf(const std::string& entry);

// The Windows path a "file://" address names, from UTF-8 text, %-escapes
// decoded (the decoded bytes are UTF-8 too). "file:///c:/x" and "file:///c|/x"
// give "c:\x", "file://server/share/x" gives "\\server\share\x", and
// "file:///x" gives "\x". False when an escape decodes to a control character.
bool FileAddressPath(const std::string& address, std::string& path);
