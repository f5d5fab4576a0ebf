// The guarded procedures: a dispatch's answer reaches the system as it stands, and what a
// dispatch throws stops at the procedure, which answers 0 instead.
#include <gtest/gtest.h>

#include <new>

#include "base/WindowProcs.h"

namespace rolva {
namespace {

LRESULT AnswersLParam(HWND, UINT, WPARAM, LPARAM lParam) { return lParam; }
LRESULT ThrowsInWindow(HWND, UINT, WPARAM, LPARAM) { throw std::bad_alloc(); }
INT_PTR AnswersWParam(HWND, UINT, WPARAM wParam, LPARAM) { return static_cast<INT_PTR>(wParam); }
INT_PTR ThrowsInDialog(HWND, UINT, WPARAM, LPARAM) { throw std::bad_alloc(); }

TEST(GuardedProcs, PassAnswersOnAndStopWhatIsThrown)
{
    const WNDPROC answering = GuardedWindowProc<AnswersLParam>;
    const WNDPROC throwing = GuardedWindowProc<ThrowsInWindow>;
    const DLGPROC answeringDialog = GuardedDialogProc<AnswersWParam>;
    const DLGPROC throwingDialog = GuardedDialogProc<ThrowsInDialog>;

    EXPECT_EQ(-7, answering(nullptr, WM_USER, 0, -7));
    EXPECT_EQ(TRUE, answeringDialog(nullptr, WM_COMMAND, TRUE, 0));
    EXPECT_EQ(0, throwing(nullptr, WM_PAINT, 0, 5));
    EXPECT_EQ(0, throwingDialog(nullptr, WM_INITDIALOG, 1, 0));
}

}  // namespace
}  // namespace rolva
