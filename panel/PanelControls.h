// The control panel's controls by ID: the panel's handle, a control of it, a control's text.
// The panel's own files read and write their controls through these; other rooms ask the
// panel (PanelFields.h) instead.
#pragma once

#include <windows.h>

#include <string>

namespace rolva {

// The panel's handle, stored when it is initialised.
extern HWND gControlPanelWindow;

// A control of the panel by ID.
HWND PanelControl(int id);

// The text of a panel control, and setting it.
std::string PanelText(int id);
void SetPanelText(int id, const std::string& text);

}  // namespace rolva
