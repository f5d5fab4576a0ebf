// No exception may escape a window procedure into the system's dispatch: each window hands its
// messages to a plain dispatch function, and its procedure is that function behind this guard,
// named once where the class or the window definition takes it:
// GuardedWindowProc<ControlPanel_Dispatch>. A step that failed (out of memory, say) leaves its
// window as it was.
#pragma once

#include <windows.h>

namespace rolva {

// The dispatch's answer, or 0 when it threw.
template <typename Result>
Result DispatchWithoutThrowing(Result (*dispatch)(HWND, UINT, WPARAM, LPARAM), HWND window, UINT message,
                               WPARAM wParam, LPARAM lParam) noexcept
{
    try {
        return dispatch(window, message, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

// A window procedure (WNDPROC) made of a dispatch function.
template <LRESULT (*Dispatch)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK GuardedWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return DispatchWithoutThrowing(Dispatch, window, message, wParam, lParam);
}

// A dialog box procedure (DLGPROC), whose answer is an INT_PTR, made of a dispatch function.
template <INT_PTR (*Dispatch)(HWND, UINT, WPARAM, LPARAM)>
INT_PTR CALLBACK GuardedDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    return DispatchWithoutThrowing(Dispatch, dialog, message, wParam, lParam);
}

}  // namespace rolva
