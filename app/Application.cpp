#include "app/Application.h"

#include <windows.h>

#include "app/Menus.h"
#include "app/Shortcuts.h"
#include "base/WindowRegistry.h"
#include "document/SignDocument.h"
#include "sound/SignSounds.h"

namespace rolva {

void RunMessageLoop()
{
    MSG msg;
    // GetMessage gives -1 on failure, which ends the loop like WM_QUIT.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0)
        ProcessLoopMessage(msg);
}

void EndApplication()
{
    // However the message loop ended, the sound thread stops before the process does.
    EndSignSounds();
    gDocument.backgroundBitmap.Reset();
    DestroyMenus(gMenus);
    for (FontHandle& font : gApp.fonts)
        font.Reset();
}

}  // namespace rolva
