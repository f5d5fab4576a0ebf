// The main message loop and the end of the run: the top of the program once it has started
// (app/Startup).
#pragma once

namespace rolva {

// The one message loop; returns when WM_QUIT arrives or GetMessage fails.
void RunMessageLoop();

// After the loop, once every window has gone: frees the background picture, the menus and the
// window fonts. The button-face brush stays with the window classes.
void EndApplication();

}  // namespace rolva
