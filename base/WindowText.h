// The texts of windows, dialog items and message boxes, given and taken as the program's text
// (base/ProgramText.h) and passed to Windows through the W functions.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace rolva {

// The whole text of the window (a control's contents, a window's title); empty for no window.
std::string WindowText(HWND window);
void SetWindowTextTo(HWND window, std::string_view text);

// The same for the dialog item with the given ID.
std::string DialogItemText(HWND dialog, int id);
void SetDialogItemText(HWND dialog, int id, std::string_view text);

// MessageBoxW with the program's texts; its answer.
int ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type);

}  // namespace rolva
