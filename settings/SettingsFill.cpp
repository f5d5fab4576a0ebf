#include "settings/SettingsFill.h"

#include <commctrl.h>

#include <string>

#include "base/ProgramText.h"
#include "base/WindowText.h"
#include "document/SignDocument.h"
#include "settings/LiveEdits.h"
#include "settings/SettingsIds.h"

namespace rolva {

namespace {

// The first sign cannot be hidden; only the second sign's list offers that kind.
constexpr int kKindChoices[kSignCount] = {2, 3};

void FillKindList(HWND dialog, int sign)
{
    HWND list = GetDlgItem(dialog, kKindListIds[sign]);
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (int kind = 0; kind < kKindChoices[sign]; ++kind) {
        const std::wstring label = WideText(SignKindLabel(static_cast<std::uint8_t>(kind)));
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
    }
    // A kind the list does not offer (only possible from a data file) selects nothing.
    SendMessageW(list, CB_SETCURSEL, gDocument.signs[sign].kind, 0);
}

}  // namespace

void EnableLedLookButton(HWND dialog, int sign)
{
    const bool led = gDocument.signs[sign].kind == static_cast<std::uint8_t>(SignKind::Led);
    EnableWindow(GetDlgItem(dialog, kLedLookIds[sign]), led);
}

void FillSettingsFields(HWND dialog)
{
    for (int sign = 0; sign < kSignCount; ++sign) {
        FillKindList(dialog, sign);
        EnableLedLookButton(dialog, sign);
    }

    for (const NumberField& field : kNumberFields)
        SendDlgItemMessageW(dialog, field.upDownId, UDM_SETRANGE, 0, MAKELPARAM(field.maximum, field.minimum));
    // Set in range here: a value from a data file past 16 bits would otherwise wrap around.
    for (const NumberField& field : kNumberFields) {
        const int shown = ClampToField(field, ReadFieldValue(field));
        SendDlgItemMessageW(dialog, field.upDownId, UDM_SETPOS, 0, MAKELPARAM(shown, 0));
    }

    SetDialogItemText(dialog, kBackgroundPathId, gDocument.backgroundPath);
    for (int sign = 0; sign < kSignCount; ++sign)
        SetDialogItemText(dialog, kPicturePathIds[sign], gDocument.signs[sign].picturePath);
}

}  // namespace rolva
