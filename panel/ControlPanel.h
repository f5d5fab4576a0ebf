// The control panel: the setter box of the signs, one column per sign with a three-digit
// number display, picture keys (0-9, C, 送, 戻, 強, ON) and speed and interval fields.
// Created at start-up as a NORMALDLG window owned by the Form; alive until the Form goes.
#pragma once

#include <windows.h>

#include "base/WindowDefinition.h"

namespace rolva {

// The control panel window ("Ctrl"), created at start-up.
extern const WindowDefinition kControlPanelWindow;

}  // namespace rolva
