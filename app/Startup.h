// Start-up, in the order it happens: what every window shares, the rooms wired to one another,
// the Form with its own windows, then what needs the Form; and once the splash has gone, the
// file named on the command line.
#pragma once

#include <windows.h>

namespace rolva {

// Start-up up to and including the Form's creation; returns the Form (NULL when it failed).
HWND StartApplication(HINSTANCE instance);

}  // namespace rolva
