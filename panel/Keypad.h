// The keys of a sign's keypad: typed digits collect in the sign's entry and show in its number
// display; 送 and 戻 step the number shown and start the sign.
#pragma once

#include <string>

namespace rolva {

void PressDigitKey(int sign, int digit);
void PressClearKey(int sign);
void PressForwardKey(int sign);
void PressBackKey(int sign);

// The digits typed on the sign's keypad since its last clear; the tests set it back.
const std::string& KeypadEntry(int sign);
void SetKeypadEntry(int sign, const std::string& entry);

}  // namespace rolva
