/*
 * Creates a top-level window of the shared dialog class from a WindowDefinition, stores its
 * handle, then swaps in the definition's procedure and sends WM_INITDIALOG with the caller's
 * parameter, as a dialog box would receive it.
 */
#include "base/WindowDefinition.h"

#include "base/ProgramText.h"
#include "base/WindowRegistry.h"

namespace rolva {

HWND CreateDefinedWindow(HWND owner, const WindowDefinition& definition, LPARAM initParam)
{
    HWND window = CreateWindowExW(definition.exStyle, kWideDialogClass, WideText(definition.text).c_str(),
                                  definition.style, CW_USEDEFAULT, CW_USEDEFAULT, definition.width, definition.height,
                                  owner, nullptr, gApp.instance, nullptr);
    *definition.handle = window;
    // Runs after the handle is stored, so anything reached from WM_INITDIALOG already finds it
    // set.
    InitNamedWindow(window, definition.procedure, initParam);
    return window;
}

void InitNamedWindow(HWND window, WNDPROC procedure, LPARAM initParam)
{
    SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
    SendMessageW(window, WM_INITDIALOG, 0, initParam);
}

}  // namespace rolva
