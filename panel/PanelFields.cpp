/*
 * Writes what other parts of the program show on the panel: up-down positions, number display
 * text, and the panel's width through the app's panel record.
 */
#include "panel/PanelFields.h"

#include <windows.h>
#include <commctrl.h>

#include "base/WindowRegistry.h"
#include "panel/ControlPanelIds.h"
#include "panel/PanelControls.h"

namespace rolva {

void SetSpeedField(int sign, std::int32_t value)
{
    // LOWORD keeps the low 16 bits, so a value of 70000 shows as 4464.
    SendMessageW(PanelControl(kSpeedUpDownIds[sign]), UDM_SETPOS, 0, MAKELPARAM(LOWORD(value), 0));
}

void SetIntervalField(int sign, std::int32_t value)
{
    SendMessageW(PanelControl(kIntervalUpDownIds[sign]), UDM_SETPOS, 0, MAKELPARAM(LOWORD(value), 0));
}

void SetNumberDisplay(int sign, const std::string& text) { SetPanelText(kNumberDisplayIds[sign], text); }

void FitPanelToSigns(bool bothSigns)
{
    gApp.panelRecord.SetWidth(bothSigns ? kPanelWidthBoth : kPanelWidthFirstOnly);
}

}  // namespace rolva
