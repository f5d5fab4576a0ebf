/*
 * Handles files dropped on the Form. Each dropped path is read along with whether it is a folder,
 * and the sign under the drop is found from the Form's children. ChooseDropAction then picks one
 * action from those items, that sign's kind and whether GDI+ is available. Drops are refused while
 * the Form is disabled or a roll thread is busy.
 */
#include "app/DropFiles.h"

#include <string>
#include <vector>

#include "app/core/DropPoint.h"
#include "app/core/DropRules.h"
#include "base/FileStreams.h"
#include "base/Handles.h"
#include "base/ProgramText.h"
#include "display/RollAnimation.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "scene/FileCommands.h"
#include "scene/SignPictures.h"

namespace rolva {

namespace {

struct DropTraits {
    static HDROP Invalid() { return nullptr; }
    static bool IsValid(HDROP h) { return h != nullptr; }
    static void Free(HDROP h) { DragFinish(h); }
};
using DropHandle = UniqueHandle<HDROP, DropTraits>;

std::vector<DroppedItem> DroppedItems(HDROP drop)
{
    std::vector<DroppedItem> items;
    // An index of 0xFFFFFFFF asks DragQueryFile for the number of dropped files rather than for a
    // name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        const UINT length = DragQueryFileW(drop, i, nullptr, 0);
        // The returned length leaves out the terminator, so one more wide character is allocated
        // and given as the buffer size.
        std::vector<wchar_t> buffer(length + 1, L'\0');
        DragQueryFileW(drop, i, buffer.data(), length + 1);
        DroppedItem item;
        item.path = NarrowText(buffer.data());
        item.folder = IsExistingFolder(item.path);
        items.push_back(std::move(item));
    }
    return items;
}

// The sign whose frame shows where the drop message was sent, or -1. The Form's children are
// read top of the z-order first, as the system finds a child under a point.
int SignAtDrop(HWND form)
{
    POINT origin{0, 0};
    ClientToScreen(form, &origin);
    RECT client{};
    GetClientRect(form, &client);
    std::vector<DropChild> children;
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r{};
        GetWindowRect(child, &r);
        // The child's screen corners are mapped into the Form's client coordinates before being
        // handed to SignUnderDrop.
        MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&r), 2);
        DropChild entry;
        entry.left = r.left;
        entry.top = r.top;
        entry.right = r.right;
        entry.bottom = r.bottom;
        // A hidden child, or one with WS_EX_TRANSPARENT, is marked as not visible.
        entry.visible = (GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE) != 0 &&
                        (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_TRANSPARENT) == 0;
        for (int sign = 0; sign < kSignCount; ++sign) {
            if (child == SignFrameHandle(sign))
                entry.sign = sign;
        }
        children.push_back(entry);
    }
    // GetMessagePos gives the screen point of the message being handled, WM_DROPFILES here, not
    // where the cursor is now.
    return SignUnderDrop(GetMessagePos(), DropPoint{origin.x, origin.y}, client.right, client.bottom, children);
}

DropTarget TargetOf(int sign)
{
    // With no sign under the drop, the drop goes to the Form itself.
    if (sign < 0)
        return DropTarget::Form;
    switch (static_cast<SignKind>(gDocument.signs[sign].kind)) {
    case SignKind::Roll:
        return DropTarget::RollSign;
    case SignKind::Led:
        return DropTarget::LedSign;
    default:
        return DropTarget::Form;
    }
}

}  // namespace

void AcceptFileDrops(HWND form) { DragAcceptFiles(form, TRUE); }

void Form_OnDropFiles(HWND form, HDROP drop)
{
    // The handle is owned from the first line, so DragFinish runs on every return, including the
    // refused drops.
    const DropHandle owned(drop);
    if (!IsWindowEnabled(form) || !RollThreadsIdle())
        return;
    const int sign = SignAtDrop(form);
    const DropAction action = ChooseDropAction(DroppedItems(drop), TargetOf(sign), gDocument.gdiplusAvailable == 1);
    switch (action.kind) {
    case DropActionKind::OpenDataFile:
        OpenSceneFile(action.path);
        break;
    case DropActionKind::SetSignStrip:
        SetSignStrip(sign, action.path);
        break;
    case DropActionKind::SetSignFolder:
        SetSignFolder(sign, action.path);
        break;
    case DropActionKind::Ignore:
        break;
    }
}

}  // namespace rolva
