// What other rooms show on the control panel: a sign's speed, interval and number, and whether
// the panel is wide enough for both signs. The panel alone knows its controls.
#pragma once

#include <cstdint>
#include <string>

namespace rolva {

// Sends the low 16 bits of the value to a sign's speed or interval up-down, which shows it in
// its field; the sign's slot keeps its own value until the next roll starts.
void SetSpeedField(int sign, std::int32_t value);
void SetIntervalField(int sign, std::int32_t value);

// The text of a sign's number display.
void SetNumberDisplay(int sign, const std::string& text);

// Sets the panel's outer width to hold both signs' columns, or the first sign's only (the
// narrow panel cuts the second column off).
void FitPanelToSigns(bool bothSigns);

}  // namespace rolva
