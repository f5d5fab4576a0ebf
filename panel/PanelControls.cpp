/*
 * Reaches the panel's controls by ID through the stored panel handle, which stays null until the
 * panel is initialised.
 */
#include "panel/PanelControls.h"

#include "base/WindowText.h"

namespace rolva {

HWND gControlPanelWindow = nullptr;

HWND PanelControl(int id) { return GetDlgItem(gControlPanelWindow, id); }

std::string PanelText(int id) { return WindowText(PanelControl(id)); }

void SetPanelText(int id, const std::string& text) { SetDialogItemText(gControlPanelWindow, id, text); }

}  // namespace rolva
