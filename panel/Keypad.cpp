#include "panel/Keypad.h"

#include "document/core/SignKind.h"
#include "panel/ControlPanelIds.h"
#include "panel/PanelControls.h"
#include "panel/SignRequests.h"
#include "panel/core/KeypadEntry.h"

namespace rolva {

namespace {

// What the keypads keep between key presses; only the UI thread touches it.
struct KeypadState {
    std::string entries[kSignCount];  // digits typed on each sign's keypad since its last clear
};
KeypadState gKeypad;

void Carry(int sign, const KeypadAction& action)
{
    if (action.setDisplay)
        SetPanelText(kNumberDisplayIds[sign], action.displayText);
    if (action.startSign)
        StartSign(sign);
}

}  // namespace

void PressDigitKey(int sign, int digit) { Carry(sign, EnterDigit(digit, gKeypad.entries[sign])); }

void PressClearKey(int sign) { Carry(sign, ClearEntry(gKeypad.entries[sign])); }

void PressForwardKey(int sign) { Carry(sign, StepForward(PanelText(kNumberDisplayIds[sign]))); }

void PressBackKey(int sign) { Carry(sign, StepBack(PanelText(kNumberDisplayIds[sign]))); }

const std::string& KeypadEntry(int sign) { return gKeypad.entries[sign]; }

void SetKeypadEntry(int sign, const std::string& entry) { gKeypad.entries[sign] = entry; }

}  // namespace rolva
