/*
 * Carries out the steps the data-file readers share to put a read document on screen: setting the
 * form's outer size through its record, reloading the background, and swapping a sign's picture so
 * that its control is emptied before the old bitmap is reset.
 */
#include "scene/DocumentApply.h"

#include <windows.h>

#include "base/WindowRegistry.h"
#include "display/PictureLoader.h"
#include "display/SignStrip.h"
#include "display/SignView.h"
#include "display/SignWindows.h"
#include "document/ScenePaths.h"
#include "document/SignDocument.h"

namespace rolva {

void SetFormOuterWidth(int width) { gApp.formRecord.SetWidth(width); }
void SetFormOuterHeight(int height) { gApp.formRecord.SetHeight(height); }

void ReloadBackground()
{
    gDocument.backgroundBitmap.Reset(LoadPicture(ExistingScenePath(gDocument.backgroundPath)));
    InvalidateRect(gApp.form, nullptr, TRUE);
    UpdateWindow(gApp.form);
}

void ClearSignPicture(int sign)
{
    SetSignPicture(sign, nullptr);
    gSignViews[sign].pictureBitmap.Reset();
}

void ReloadSignStrip(int sign)
{
    ClearSignPicture(sign);
    BitmapHandle& strip = gSignViews[sign].pictureBitmap;
    strip.Reset(LoadPicture(ExistingScenePath(gDocument.signs[sign].picturePath)));
    SetSignPicture(sign, strip.Get());
}

void MoveSignPictureHome(int sign)
{
    HWND picture = SignPictureHandle(sign);
    // Only the position changes: SWP_NOSIZE keeps the control's size, and 0,0 is the top-left
    // corner of its parent.
    SetWindowPos(picture, nullptr, 0, 0, 0, 0, SWP_NOSIZE);
    UpdateWindow(picture);
}

}  // namespace rolva
