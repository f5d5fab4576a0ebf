/*
 * Runs the settings dialog's window procedure. On WM_INITDIALOG it creates and fills the controls,
 * makes the edit brushes and the help picture, adds tooltips and fits the window. After that it
 * hands button clicks, kind-list changes and up-down steps to the actions, live edits and
 * sub-windows, and it colours its edit boxes. Per-dialog state hangs on GWLP_USERDATA from
 * WM_INITDIALOG until WM_NCDESTROY frees it and clears gApp.settings. The close button and
 * WM_CLOSE both end the modal run, with results 1 and 0; other windows report a sign's new picture
 * path with kSignPathChangedMessage.
 */
#include "settings/SettingsDialog.h"

#include <commctrl.h>

#include <memory>

#include "base/Handles.h"
#include "base/Modal.h"
#include "base/WindowFit.h"
#include "base/WindowProcs.h"
#include "base/WindowRegistry.h"
#include "base/WindowText.h"
#include "document/SignDocument.h"
#include "info/Help.h"
#include "maker/StripMaker.h"
#include "resources/ResourceIds.h"
#include "scene/SignPictures.h"
#include "settings/LedLookWindow.h"
#include "settings/LiveEdits.h"
#include "settings/ManuscriptTemplate.h"
#include "settings/SettingsActions.h"
#include "settings/SettingsControls.h"
#include "settings/SettingsFill.h"
#include "settings/SettingsIds.h"
#include "settings/SettingsTooltips.h"

namespace rolva {

namespace {

// Each coloured group has a background colour here and a brush of the same colour in the state;
// PaintField gets both, so the text cells match the rest of the box.
constexpr COLORREF kPathBackground = RGB(0, 0, 0);
constexpr COLORREF kPathText = RGB(255, 255, 0);
constexpr COLORREF kPlaceBackground = RGB(0, 0, 255);
constexpr COLORREF kPlaceText = RGB(255, 255, 255);
// The form-size and corner fields set no text colour, so they keep the dialog's default text
// colour.
constexpr COLORREF kFormSizeBackground = RGB(0, 255, 255);
constexpr COLORREF kCornerBackground = RGB(255, 255, 0);

// EndModal's result: 1 comes from the close button, 0 from WM_CLOSE.
constexpr int kCloseResult = 1;
constexpr int kCloseRequestResult = 0;

// What the open dialog owns besides its windows (the controls and the tooltip window go with
// the dialog); lives from WM_INITDIALOG to WM_NCDESTROY.
struct SettingsDialogState {
    // Made once at init and returned on every WM_CTLCOLOREDIT, so they must outlive the edit boxes
    // that paint with them.
    BrushHandle pathBrush;
    BrushHandle placeBrush;
    BrushHandle formSizeBrush;
    BrushHandle cornerBrush;
    BitmapHandle helpPicture;  // shown by the help button, which does not free it
};

// Null before WM_INITDIALOG attaches the state and after WM_NCDESTROY detaches it; callers that
// can run at those times check for it.
SettingsDialogState* StateOf(HWND dialog)
{
    return reinterpret_cast<SettingsDialogState*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
}

void SettingsDialog_OnInitDialog(HWND dialog)
{
    // Attached first: from here on WM_NCDESTROY frees it, whatever happens below.
    auto* state = new SettingsDialogState;
    SetWindowLongPtrW(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(state));
    // Controls come first, because FillSettingsFields writes into them.
    CreateSettingsControls(dialog, gApp.fonts[kFontSettings].Get());
    FillSettingsFields(dialog);

    // Made after the fields are filled; EditBrush hands them out on every later repaint of a
    // coloured box.
    state->pathBrush.Reset(CreateSolidBrush(kPathBackground));
    state->placeBrush.Reset(CreateSolidBrush(kPlaceBackground));
    state->formSizeBrush.Reset(CreateSolidBrush(kFormSizeBackground));
    state->cornerBrush.Reset(CreateSolidBrush(kCornerBackground));

    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(dialog, GWLP_HINSTANCE));
    // Width and height 0 with LR_DEFAULTSIZE keep the bitmap's own size.
    state->helpPicture.Reset(static_cast<HBITMAP>(
        LoadImageW(instance, MAKEINTRESOURCEW(IDB_HELP_BUTTON), IMAGE_BITMAP, 0, 0, LR_DEFAULTSIZE)));
    SendDlgItemMessageW(dialog, kHelpId, BM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(state->helpPicture.Get()));

    CreateSettingsTooltips(dialog);
    GrowToHoldChildren(dialog);
    ScrollWhereTooLarge(dialog);
}

void SettingsDialog_OnNcDestroy(HWND dialog)
{
    // The unique_ptr deletes the state when this function returns, and does nothing if no state
    // was ever attached.
    std::unique_ptr<SettingsDialogState> state(StateOf(dialog));
    // Cleared so that a read of the slot after this finds null rather than freed memory.
    SetWindowLongPtrW(dialog, GWLP_USERDATA, 0);
    // The global is cleared only if it still names this dialog.
    if (gApp.settings == dialog)
        gApp.settings = nullptr;
}

// Text drawn opaque on the field's own colour: the edit control redraws changed text without
// erasing behind it first, so on a transparent background the deleted glyphs would stay.
HBRUSH PaintField(HDC dc, COLORREF background, const BrushHandle& brush)
{
    // OPAQUE fills each glyph cell with the colour set next.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, background);
    return brush.Get();
}

// The brush for an edit box the dialog colours, or nullptr for the others (the frame-count
// fields keep the system's colours).
HBRUSH EditBrush(const SettingsDialogState& state, HDC dc, int id)
{
    switch (id) {
    case kBackgroundPathId:
    case kPicturePathIds[0]:
    case kPicturePathIds[1]:
        SetTextColor(dc, kPathText);
        return PaintField(dc, kPathBackground, state.pathBrush);
    case kFormWidthEditId:
    case kFormHeightEditId:
        return PaintField(dc, kFormSizeBackground, state.formSizeBrush);
    case kLeftEditIds[0]:
    case kTopEditIds[0]:
    case kWidthEditIds[0]:
    case kHeightEditIds[0]:
    case kLeftEditIds[1]:
    case kTopEditIds[1]:
    case kWidthEditIds[1]:
    case kHeightEditIds[1]:
        SetTextColor(dc, kPlaceText);
        return PaintField(dc, kPlaceBackground, state.placeBrush);
    case kCornerEditIds[0]:
    case kCornerEditIds[1]:
        return PaintField(dc, kCornerBackground, state.cornerBrush);
    default:
        return nullptr;
    }
}

LRESULT SettingsDialog_OnCtlColorEdit(HWND dialog, HDC dc, HWND edit, WPARAM wParam, LPARAM lParam)
{
    const SettingsDialogState* state = StateOf(dialog);
    // Only the dialog's own child edits are coloured; while there is no state yet, every edit gets
    // the default colours.
    if (state && GetParent(edit) == dialog) {
        if (HBRUSH brush = EditBrush(*state, dc, GetDlgCtrlID(edit)))
            return reinterpret_cast<LRESULT>(brush);
    }
    // Default handling gives the system's edit colours.
    return DefWindowProcW(dialog, WM_CTLCOLOREDIT, wParam, lParam);
}

void SettingsDialog_OnCommand(HWND dialog, int id, int notification)
{
    if (notification == CBN_SELCHANGE) {
        for (int sign = 0; sign < kSignCount; ++sign) {
            if (id == kKindListIds[sign])
                ChangeSignKind(dialog, sign);
        }
        return;
    }
    // Other notifications, edit changes included, are ignored; a typed number is picked up at the
    // next arrow step.
    if (notification != BN_CLICKED)
        return;
    switch (id) {
    case kBackgroundBrowseId:
        ChooseBackground(dialog);
        return;
    case kBackgroundDeleteId:
        DeleteBackground(dialog);
        return;
    case kCloseId:
        EndModal(dialog, kCloseResult);
        return;
    case kHelpId:
        OpenHelp();
        return;
    }
    // The per-sign buttons are checked against both signs' id tables; the table that holds the id
    // decides which sign acts.
    for (int sign = 0; sign < kSignCount; ++sign) {
        if (id == kPictureBrowseIds[sign])
            ChooseSignPicture(dialog, sign);
        else if (id == kPictureDeleteIds[sign])
            DeleteSignPicture(dialog, sign);
        else if (id == kCopyTemplateIds[sign])
            CopySignManuscriptFromDialog(dialog, sign);
        else if (id == kMakeStripIds[sign])
            RunStripMaker(dialog, sign);
        else if (id == kLedLookIds[sign])
            RunLedLookWindow(dialog, sign);
    }
}

void SettingsDialog_OnNotify(HWND dialog, const NMHDR& header)
{
    // UDN_DELTAPOS is a negative constant, so it is cast to code's UINT type before comparing.
    if (header.code != static_cast<UINT>(UDN_DELTAPOS))
        return;
    // An up-down with no number field is ignored, and its step still goes ahead because 0 is
    // returned.
    if (const NumberField* field = FindNumberField(static_cast<int>(header.idFrom)))
        ArrowStep(dialog, *field, reinterpret_cast<const NMUPDOWN&>(header));
}

// A sign was given a new picture, by this dialog or by the strip maker over it.
void SettingsDialog_OnSignPathChanged(HWND dialog, int sign)
{
    // wParam comes from the sending window, so only 0 and 1 are accepted as indexes into the
    // per-sign arrays.
    if (sign == 0 || sign == 1)
        SetDialogItemText(dialog, kPicturePathIds[sign], gDocument.signs[sign].picturePath);
}

}  // namespace

namespace {

LRESULT SettingsDialog_Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SettingsDialog_OnInitDialog(window);
        return 0;
    case WM_CTLCOLOREDIT:
        return SettingsDialog_OnCtlColorEdit(window, reinterpret_cast<HDC>(wParam),
                                             reinterpret_cast<HWND>(lParam), wParam, lParam);
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
        // When ScrollOnRequest does not handle the message, it falls through to DefWindowProcW.
        if (ScrollOnRequest(window, message, wParam, lParam))
            return 0;
        break;
    case WM_COMMAND:
        SettingsDialog_OnCommand(window, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_NOTIFY:
        // 0 lets an up-down take its step.
        SettingsDialog_OnNotify(window, *reinterpret_cast<const NMHDR*>(lParam));
        return 0;
    case kSignPathChangedMessage:
        SettingsDialog_OnSignPathChanged(window, static_cast<int>(wParam));
        return 0;
    case WM_CLOSE:
        // Ends the modal run instead of letting DefWindowProcW destroy the window.
        EndModal(window, kCloseRequestResult);
        return 0;
    case WM_DESTROY:
        // Returns 0 with no default handling; the state is freed only at WM_NCDESTROY.
        return 0;
    case WM_NCDESTROY:
        // After every child has gone: nothing can paint with the brushes or the picture now.
        SettingsDialog_OnNcDestroy(window);
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// 600 by 448 is the starting size; GrowToHoldChildren runs on it at init.
const WindowDefinition kSettingsWindow = {"設定", 0, WS_CAPTION, 600, 448,
                                          GuardedWindowProc<SettingsDialog_Dispatch>, &gApp.settings};

}  // namespace rolva
