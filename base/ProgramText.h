// The program's texts as its strings hold them: its literals, window texts, messages and paths
// are bytes in one code page, kTextCodePage, whatever the system's language is. They meet
// Windows through the W functions only, converted here in both directions, so that a Western,
// Chinese or Korean Windows shows them as a Japanese one does.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace rolva {

// The code page of the program's strings (Shift-JIS): its literals are compiled to it.
constexpr UINT kTextCodePage = 932;
constexpr UINT kShiftJisCodePage = 932;

// The lead-byte test of the program's strings, for splitting paths: a Shift-JIS trail byte may
// be 0x5C, the path separator.
bool IsTextLeadByte(unsigned char byte);

// The program's text as UTF-16 for the W functions, and back. Characters the program's code
// page lacks come back as '?': NarrowsWhole tells whether a text survives the trip.
std::wstring WideText(std::string_view text);
std::string NarrowText(std::wstring_view text);
bool NarrowsWhole(std::wstring_view text);

// Text in the given code page as UTF-16.
std::wstring WideText(std::string_view text, UINT codePage);

// The full-width bar U+FF5C in the program's code page.
const std::string& WideBarText();

}  // namespace rolva
