/*
 * Converts between the program's UTF-8 strings, UTF-16 for the W functions, and the Shift-JIS
 * bytes of older files, using MultiByteToWideChar and WideCharToMultiByte. Every Shift-JIS
 * conversion goes through UTF-16: bytes are widened from code page 932 and narrowed to UTF-8, or
 * the reverse. ASCII input is copied unchanged in both directions, so it needs no code page 932.
 * Saved files are told apart by the UTF-8 byte-order mark on reading, and are written as Shift-JIS
 * whenever that loses nothing.
 */
#include "base/ProgramText.h"

namespace rolva {

bool IsTextLeadByte(unsigned char)
{
    return false;
}

bool IsShiftJisLeadByte(unsigned char byte)
{
    return IsDBCSLeadByteEx(kShiftJisCodePage, byte) != FALSE;
}

std::wstring WideText(std::string_view text)
{
    return WideText(text, kTextCodePage);
}

std::wstring WideText(std::string_view text, UINT codePage)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // Called first with no buffer, the function returns the count of UTF-16 units needed; zero
    // means it failed, and the result is then empty.
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(length > 0 ? length : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

namespace {

// UTF-8 takes no default character; a code page does, and takes no best fit either: a character
// it lacks becomes '?' rather than a look-alike that names another file ('¥' as '\').
std::string Narrow(std::wstring_view text, UINT codePage, BOOL* lost)
{
    if (text.empty())
        return {};
    const bool utf8 = codePage == CP_UTF8;
    const DWORD flags = utf8 ? 0 : WC_NO_BEST_FIT_CHARS;
    // For CP_UTF8 WideCharToMultiByte accepts no default-used flag and no best-fit flag, so both
    // are dropped there and a caller's lost stays as it was.
    BOOL* defaultUsed = utf8 ? nullptr : lost;
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(codePage, flags, text.data(), size, nullptr, 0, nullptr, defaultUsed);
    if (length <= 0) {
        if (lost)
            *lost = TRUE;
        return {};
    }
    std::string narrow(length, '\0');
    WideCharToMultiByte(codePage, flags, text.data(), size, narrow.data(), length, nullptr, defaultUsed);
    return narrow;
}

}  // namespace

std::string NarrowText(std::wstring_view text)
{
    return Narrow(text, kTextCodePage, nullptr);
}

bool NarrowsWhole(std::wstring_view text)
{
    // Only a surrogate without its partner has no UTF-8 form.
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t unit = text[i];
        // A high unit followed by a low unit is one pair and both are skipped; a high unit at the
        // end, or a low unit with no high one before it, fails.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
            ++i;
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            return false;
    }
    return true;
}

bool IsAsciiText(std::string_view text)
{
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

std::string TextFromShiftJis(std::string_view bytes)
{
    if (IsAsciiText(bytes))
        return std::string(bytes);
    return NarrowText(WideText(bytes, kShiftJisCodePage));
}

bool ShiftJisFromText(std::string_view text, std::string* bytes)
{
    if (IsAsciiText(text)) {
        *bytes = std::string(text);
        return true;
    }
    // Set by the narrowing when a character became '?', and also when the conversion failed
    // outright and gave empty bytes.
    BOOL lost = FALSE;
    *bytes = Narrow(WideText(text), kShiftJisCodePage, &lost);
    return !lost;
}

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

}  // namespace

std::string TextFromSavedBytes(std::string_view bytes)
{
    if (bytes.substr(0, kUtf8Mark.size()) == kUtf8Mark)
        return NarrowText(WideText(bytes.substr(kUtf8Mark.size())));  // broken sequences made U+FFFD
    return TextFromShiftJis(bytes);
}

std::string SavedBytesOfText(std::string_view text)
{
    std::string bytes;
    if (ShiftJisFromText(text, &bytes))
        return bytes;
    return std::string(kUtf8Mark) + std::string(text);
}

const std::string& WideBarText()
{
    static const std::string bar = NarrowText(L"\xFF5C");
    return bar;
}

}  // namespace rolva
