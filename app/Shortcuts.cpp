/*
 * Filters each message of the main loop. Ctrl+O, Ctrl+S and F1 become Form commands while the Form
 * or the control panel takes input. Next the panel's own keys are tried, and only the remaining
 * messages are translated and dispatched.
 */
#include "app/Shortcuts.h"

#include <initializer_list>

#include "app/MenuIds.h"
#include "base/Handles.h"
#include "base/WindowRegistry.h"
#include "panel/PanelKeyboard.h"

namespace rolva {

namespace {

struct AcceleratorTraits {
    static HACCEL Invalid() { return nullptr; }
    static bool IsValid(HACCEL h) { return h != nullptr; }
    static void Free(HACCEL h) { DestroyAcceleratorTable(h); }
};
using AcceleratorHandle = UniqueHandle<HACCEL, AcceleratorTraits>;

HACCEL ShortcutTable()
{
    // Built once on first use; every later call returns the same table.
    static AcceleratorHandle table = [] {
        ACCEL keys[] = {
            {FVIRTKEY | FCONTROL, 'O', static_cast<WORD>(kCommandOpen)},
            {FVIRTKEY | FCONTROL, 'S', static_cast<WORD>(kCommandSave)},
            {FVIRTKEY, VK_F1, static_cast<WORD>(kCommandHelpTopics)},
        };
        return AcceleratorHandle(CreateAcceleratorTableW(keys, static_cast<int>(sizeof keys / sizeof keys[0])));
    }();
    return table.Get();
}

// The Form or the control panel, or a control of either, while that window takes input.
bool ForShortcutWindow(HWND window)
{
    for (HWND top : {gApp.form, gApp.controlPanel}) {
        // A window under either top level counts only while both that top level and the Form are
        // enabled, so shortcuts stay off while a modal window has disabled them.
        if (top && (window == top || IsChild(top, window)))
            return IsWindowEnabled(top) && IsWindowEnabled(gApp.form);
    }
    return false;
}

}  // namespace

bool TranslateShortcut(MSG& msg)
{
    if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN)
        return false;
    if (!gApp.form || !ForShortcutWindow(msg.hwnd))
        return false;
    // The command goes to the Form as WM_COMMAND, whichever of its windows received the key.
    return TranslateAcceleratorW(gApp.form, ShortcutTable(), &msg) != 0;
}

void ProcessLoopMessage(MSG& msg)
{
    if (TranslateShortcut(msg))
        return;
    if (PanelHandleKeyboard(msg))
        return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

}  // namespace rolva
