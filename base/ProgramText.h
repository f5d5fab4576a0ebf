// The program's texts as its strings hold them: UTF-8, whatever the system's language is. They
// meet Windows through the W functions only, converted here in both directions, and the older
// file formats, whose strings are Shift-JIS (code page 932) on every system, through the
// Shift-JIS pair below. Nothing is converted with the system's code page.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace rolva {

// The code page of the program's strings.
constexpr UINT kTextCodePage = CP_UTF8;
// The code page of the strings of .rv4, .rv3 and .rvd files and of the older text files.
constexpr UINT kShiftJisCodePage = 932;

// The lead-byte test of the program's strings, for splitting paths. No byte of a UTF-8
// sequence is 0x5C, the path separator, so none leads one that could hide it.
bool IsTextLeadByte(unsigned char byte);

// The program's text as UTF-16 for the W functions, and back. A broken UTF-8 sequence comes
// in as U+FFFD; every UTF-16 text goes out whole but a lone surrogate, which NarrowsWhole tells.
std::wstring WideText(std::string_view text);
std::string NarrowText(std::wstring_view text);
bool NarrowsWhole(std::wstring_view text);

// The lead-byte test of Shift-JIS, for what is ordered or split as the older versions did.
bool IsShiftJisLeadByte(unsigned char byte);

// Text in the given code page as UTF-16.
std::wstring WideText(std::string_view text, UINT codePage);

// Whether the text is ASCII, which is itself in UTF-8 and Shift-JIS alike: it passes even where
// Windows has no code page 932 installed (a Western Windows XP without the East Asian languages).
bool IsAsciiText(std::string_view text);

// Shift-JIS bytes of a file as the program's text.
std::string TextFromShiftJis(std::string_view bytes);
// The program's text as Shift-JIS bytes; false (and '?' for each such character) when Shift-JIS
// lacks a character of it.
bool ShiftJisFromText(std::string_view text, std::string* bytes);

// The program's own text files (the recent list, the maker's lists): Shift-JIS as older versions
// wrote them, unless their text has a character Shift-JIS lacks; then UTF-8 behind a byte-order
// mark, which the reading tells apart.
std::string TextFromSavedBytes(std::string_view bytes);
std::string SavedBytesOfText(std::string_view text);

// The full-width bar U+FF5C in the program's text.
const std::string& WideBarText();

}  // namespace rolva
