#include "base/ProgramText.h"

namespace rolva {

bool IsTextLeadByte(unsigned char byte)
{
    return IsDBCSLeadByteEx(kTextCodePage, byte) != FALSE;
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
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring wide(length > 0 ? length : 0, L'\0');
    if (length > 0)
        MultiByteToWideChar(codePage, 0, text.data(), size, wide.data(), length);
    return wide;
}

namespace {

// No best fit: a character the code page lacks becomes the default '?' rather than a look-alike
// that names another file.
std::string Narrow(std::wstring_view text, BOOL* lost)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(kTextCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size, nullptr, 0, nullptr, lost);
    std::string narrow(length > 0 ? length : 0, '\0');
    if (length > 0)
        WideCharToMultiByte(kTextCodePage, WC_NO_BEST_FIT_CHARS, text.data(), size, narrow.data(), length, nullptr,
                            lost);
    return narrow;
}

}  // namespace

std::string NarrowText(std::wstring_view text)
{
    return Narrow(text, nullptr);
}

bool NarrowsWhole(std::wstring_view text)
{
    BOOL lost = FALSE;
    Narrow(text, &lost);
    return !lost;
}

const std::string& WideBarText()
{
    static const std::string bar = NarrowText(L"\xFF5C");
    return bar;
}

}  // namespace rolva
