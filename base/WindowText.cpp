/*
 * Wraps the W text functions for windows, dialog items and message boxes, converting the program's
 * UTF-8 text to UTF-16 on the way in and back on the way out.
 */
#include "base/WindowText.h"

#include "base/ProgramText.h"

namespace rolva {

std::string WindowText(HWND window)
{
    // The length can overstate but never understate; the copy says how much there really was.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // GetWindowTextW returns the units it copied without the terminator, so the resize drops the
    // spare slot; for no window it returns 0 and the text is empty.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return NarrowText(text);
}

void SetWindowTextTo(HWND window, std::string_view text)
{
    SetWindowTextW(window, WideText(text).c_str());
}

std::string DialogItemText(HWND dialog, int id)
{
    return WindowText(GetDlgItem(dialog, id));
}

void SetDialogItemText(HWND dialog, int id, std::string_view text)
{
    SetDlgItemTextW(dialog, id, WideText(text).c_str());
}

int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type)
{
    return MessageBoxW(owner, WideText(text).c_str(), WideText(caption).c_str(), type);
}

}  // namespace rolva
