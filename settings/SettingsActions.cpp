/*
 * Carries out the settings dialog's background and sign-picture buttons and its sign-kind lists.
 * Each action asks through a chooser or a yes/no box, then writes the outcome into gDocument. It
 * copies that outcome into the matching path edit of the dialog and refreshes whatever shows it.
 * Deleting always asks first, and choosing takes a folder for an LED-style sign and a strip file
 * for any other kind. Changing a kind clears the sign's picture path, then shows or hides the sign
 * and, for the second sign, refits the panel.
 */
#include "settings/SettingsActions.h"

#include <string>

#include "base/FileChoosers.h"
#include "base/WindowRegistry.h"
#include "base/WindowText.h"
#include "display/LedSign.h"
#include "display/PictureLoader.h"
#include "display/RollAnimation.h"
#include "display/SignView.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "panel/PanelFields.h"
#include "scene/DocumentApply.h"
#include "scene/FileCommands.h"
#include "scene/SignPictures.h"
#include "settings/SettingsFill.h"
#include "settings/SettingsIds.h"
#include "settings/core/PictureFilter.h"

namespace rolva {

namespace {

constexpr UINT kQuestion = MB_YESNO | MB_ICONINFORMATION;
const char kDeleteCaption[] = "削除の確認";

// True only when Yes is chosen; on No the caller returns before touching any data.
bool Confirmed(HWND dialog, const char* text)
{
    return ShowMessageBox(dialog, text, kDeleteCaption, kQuestion) == IDYES;
}

void ChooseLedFolder(HWND dialog, int sign)
{
    const std::string folder = BrowseFolder(dialog, "画像のあるフォルダーを選択してください");
    // An empty result changes nothing, so the sign keeps its earlier folder.
    if (!folder.empty())
        SetSignFolder(sign, folder);
}

void ChooseStrip(HWND dialog, int sign)
{
    // The filter depends on gdiplusAvailable being exactly 1; any other value is treated as not
    // available.
    const std::string filter = PictureFilter(gDocument.gdiplusAvailable == 1);
    const std::string path = FileDialog(dialog, false, filter.c_str(), "方向幕ファイルの選択");
    if (!path.empty())
        SetSignStrip(sign, path);
}

}  // namespace

void ChooseBackground(HWND dialog)
{
    const std::string path = ChooseFileToOpen(dialog, PictureFilter(gDocument.gdiplusAvailable == 1));
    if (path.empty())
        return;
    gDocument.backgroundPath = path;
    gDocument.backgroundBitmap.Reset(LoadPicture(path));
    SetDialogItemText(dialog, kBackgroundPathId, path);
    // TRUE erases the Form's background, so its whole client area repaints with the new picture.
    InvalidateRect(gApp.form, nullptr, TRUE);
}

void DeleteBackground(HWND dialog)
{
    if (!Confirmed(dialog, "背景画像を消去します。よろしいですか？"))
        return;
    gDocument.backgroundBitmap.Reset();
    // Forgotten too: a later save would otherwise bring the deleted picture back.
    gDocument.backgroundPath.clear();
    SetDialogItemText(dialog, kBackgroundPathId, "");
    InvalidateRect(gApp.form, nullptr, TRUE);
}

void ChooseSignPicture(HWND dialog, int sign)
{
    // Compared as a byte because the slot stores its kind as std::uint8_t; every kind other than
    // LED, Hidden included, goes to the strip chooser.
    if (gDocument.signs[sign].kind == static_cast<std::uint8_t>(SignKind::Led))
        ChooseLedFolder(dialog, sign);
    else
        ChooseStrip(dialog, sign);
}

void DeleteSignPicture(HWND dialog, int sign)
{
    // Goes by the kind the list shows, not by slot.kind; with no selection CB_GETCURSEL gives
    // CB_ERR (-1), which also returns here.
    const LRESULT shown = SendDlgItemMessageW(dialog, kKindListIds[sign], CB_GETCURSEL, 0, 0);
    if (shown != static_cast<LRESULT>(SignKind::Roll))
        return;
    if (!Confirmed(dialog, "方向幕画像を消去します。よろしいですか？"))
        return;
    SignSlot& slot = gDocument.signs[sign];
    ClearSignPicture(sign);  // the control lets go of the picture before it is freed
    slot.picturePath.clear();
    SetDialogItemText(dialog, kPicturePathIds[sign], "");
    // Once the path is cleared, the picture is moved back home and the roll state is reset, so no
    // old position carries over.
    MoveSignPictureHome(sign);
    ResetRollState(sign);
}

void ChangeSignKind(HWND dialog, int sign)
{
    const LRESULT chosen = SendDlgItemMessageW(dialog, kKindListIds[sign], CB_GETCURSEL, 0, 0);
    // CB_ERR (-1) means nothing is selected, and nothing changes.
    if (chosen < 0)
        return;
    // The list index is taken as the SignKind value, so the list's items must stay in the enum's
    // order.
    const auto kind = static_cast<std::uint8_t>(chosen);
    SignSlot& slot = gDocument.signs[sign];
    // Picking the kind already set keeps the path and skips the message, but the button and the
    // visibility below are still refreshed.
    if (kind != slot.kind) {
        ShowMessageBox(dialog, "幕の種類が変更されました。画像ファイル名（もしくはフォルダー名）を再設定してください",
                       "幕の種類の変更", MB_ICONINFORMATION);
        slot.kind = kind;
        slot.picturePath.clear();
        SetDialogItemText(dialog, kPicturePathIds[sign], "");
        ReleaseLedFolderWatches();
    }
    EnableLedLookButton(dialog, sign);
    const bool shown = kind != static_cast<std::uint8_t>(SignKind::Hidden);
    // A first sign hidden by an older file would otherwise stay out of sight for good: its
    // list offers only shown kinds.
    ShowSign(sign, shown ? 1 : 0);
    // Only the second sign changes the panel's size; focus goes back to the dialog afterwards.
    if (sign == 1) {
        FitPanelToSigns(shown);
        SetFocus(dialog);
    }
}

}  // namespace rolva
