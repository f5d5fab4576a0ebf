// The start-up splash: a captionless picture with the product's name, the user and the system,
// shown for five seconds over the disabled Form and control panel. The Form's creation makes
// it (owner: the Form); it ends itself on its timer or on WM_CLOSE, and says when it has gone to
// the listener start-up gives it: what comes after the splash is not the splash's business.
#pragma once

#include <windows.h>

#include "base/WindowDefinition.h"

namespace rolva {

// The splash window ("Splash"), created at start-up.
extern const WindowDefinition kSplashWindow;

// Called as a splash window goes, however it goes; NULL calls nothing.
using SplashGoneListener = void (*)();
void SetSplashGoneListener(SplashGoneListener listener);

}  // namespace rolva
