#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "platform/codepage.h"
#include "platform/filesystem.h"

// The text files the program writes (the state file, the text export, .m3u
// play lists) are in the ANSI code page while every character fits it, so that
// such files stay byte for byte what older versions wrote and read; a text
// that does not fit is written in UTF-8 after a byte order mark.
constexpr const char* kUtf8Mark = "\xEF\xBB\xBF";

// The file's bytes for UTF-8 text.
std::string FileBytesOf(const std::string& text, const CodePage& cp);

// Appends the UTF-8 text of line i, without its ending, to `out`.
using LineText = std::function<void(size_t i, std::string& out)>;
// The bytes FileBytesOf gives for the text of the lines 0 to count - 1, each
// followed by "\r\n", handed out in pieces of about a megabyte, so that a long
// file is never whole in memory. The lines are read twice (whether they all
// fit the code page, then their bytes); they must not change in between.
FilePieces LinesInPieces(size_t count, LineText line, const CodePage& cp);

// A file's bytes as UTF-8 text: after a UTF-8 mark the rest as it is, anything
// else from the ANSI code page.
std::string TextOfFile(const std::string& bytes, const CodePage& cp);

bool StartsWithUtf8Mark(const std::string& bytes);
