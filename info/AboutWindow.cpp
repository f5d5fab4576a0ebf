/*
 * Runs the About dialog from its dispatch function. On WM_INITDIALOG it records itself in
 * gApp.about, builds the children from kAboutChildren, gives the loaded banner and icon to the
 * picture controls, grows to fit, hides the GDI+ line when gDocument.gdiplusAvailable is 0 and
 * centres itself. OK ends the modal run with 1 and WM_CLOSE with 0. WM_DESTROY clears gApp.about
 * and frees both images, so each opening loads them again.
 */
#include "info/AboutWindow.h"

#include "base/ControlTable.h"
#include "base/Handles.h"
#include "base/Modal.h"
#include "base/WindowFit.h"
#include "base/WindowProcs.h"
#include "base/WindowRegistry.h"
#include "document/SignDocument.h"
#include "info/AboutIds.h"
#include "info/Help.h"
#include "info/InfoWindow.h"
#include "resources/ResourceIds.h"

namespace rolva {

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;

// The panel is an edged static behind the credits and buttons; the banner and icon statics start
// empty and take the pictures loaded in About_OnInitDialog.
const ControlRow kAboutChildren[] = {
    {kAboutBannerId, "STATIC", "", 0, kChildStyle | SS_BITMAP, 0, 0, 450, 50},
    {kAboutOkId, "BUTTON", "OK", 0, kChildStyle, 368, 114, 70, 23},
    {kAboutPanelId, "STATIC", "", WS_EX_STATICEDGE, kChildStyle, 3, 53, 442, 255},
    {kAboutPlanningCreditId, "STATIC", "企画：Varnholt(架空)", 0, kChildStyle, 258, 65, 141, 14},
    {kAboutProductionCreditId, "STATIC", "製作：Rolva製作室", 0, kChildStyle, 258, 88, 141, 15},
    {kAboutAppSiteId, "BUTTON", "VarnholtアプリHP", 0, kChildStyle, 11, 191, 142, 25},
    {kAboutMakerSiteId, "BUTTON", "Varnholt(架空)HP", 0, kChildStyle, 11, 221, 142, 25},
    {kAboutIconId, "STATIC", "", WS_EX_STATICEDGE, kChildStyle | SS_ICON, 405, 65, 34, 34},
    {kAboutGdiplusLineId, "STATIC", "現在のシステムでは「GDI+」がサポートされています。", 0, kChildStyle, 13, 286, 311, 16},
    {kAboutInfoSiteId, "BUTTON", "TarrowbyHP", 0, kChildStyle, 11, 251, 142, 25},
};

// The buttons' sites: the third button opens the second site, as in the Help menu's order.
const struct {
    int id;
    int site;
} kSiteButtons[] = {{kAboutAppSiteId, 1}, {kAboutInfoSiteId, 2}, {kAboutMakerSiteId, 3}};

// What the open About window owns; a new opening loads both again.
struct AboutState {
    BitmapHandle banner;  // resource 101, shown by the banner control
    IconHandle icon;      // resource 215, shown by the icon control
};
AboutState gAbout;

// Loads from the module that owns the window; with zero width and height and LR_DEFAULTSIZE the
// picture keeps its resource's own size, and failure gives null.
HANDLE LoadOwnImage(HWND window, int resource, UINT type)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
    return LoadImageW(instance, MAKEINTRESOURCEW(resource), type, 0, 0, LR_DEFAULTSIZE);
}

void FinishAbout(HWND about)
{
    if (gDocument.gdiplusAvailable == 0)
        ShowWindow(GetDlgItem(about, kAboutGdiplusLineId), SW_HIDE);
    CentreOnDesktop(about);
}

void About_OnInitDialog(HWND about)
{
    gApp.about = about;
    CreateControls(about, kAboutChildren, gApp.fonts[kFontAbout].Get());
    // Reset frees any picture left from before; the handle stays in gAbout because the static
    // control does not free it, and About_OnDestroy does.
    gAbout.banner.Reset(static_cast<HBITMAP>(LoadOwnImage(about, IDB_BANNER, IMAGE_BITMAP)));
    SendDlgItemMessageW(about, kAboutBannerId, STM_SETIMAGE, IMAGE_BITMAP,
                        reinterpret_cast<LPARAM>(gAbout.banner.Get()));
    gAbout.icon.Reset(static_cast<HICON>(LoadOwnImage(about, IDI_PROGRAM, IMAGE_ICON)));
    SendDlgItemMessageW(about, kAboutIconId, STM_SETICON, reinterpret_cast<WPARAM>(gAbout.icon.Get()), 0);
    GrowToHoldChildren(about);  // once the picture controls have taken their pictures' sizes
    FinishAbout(about);
}

void About_OnCommand(HWND about, int id, int notification)
{
    // Only clicks act; other button notifications are ignored.
    if (notification != BN_CLICKED)
        return;
    if (id == kAboutOkId) {
        EndModal(about, 1);
        return;
    }
    // An id matching no row opens nothing.
    for (const auto& button : kSiteButtons) {
        if (button.id == id)
            OpenWebSite(button.site);
    }
}

void About_OnDestroy(HWND about)
{
    // Cleared only while it still names this window, so another window's handle is kept.
    if (gApp.about == about)
        gApp.about = nullptr;
    gAbout.banner.Reset();
    gAbout.icon.Reset();
}

LRESULT About_Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // Draws the shared info picture from 10 pixels above the client top; TRUE reports the
        // background as erased.
        DrawInfoBackground(window, reinterpret_cast<HDC>(wParam), -10);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        return TransparentStaticColours(reinterpret_cast<HDC>(wParam));
    case WM_INITDIALOG:
        About_OnInitDialog(window);
        return 0;
    case WM_COMMAND:
        About_OnCommand(window, LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_CLOSE:
        EndModal(window, 0);
        return 0;
    case WM_DESTROY:
        About_OnDestroy(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

// Titled, caption-only, 456 by 339, with the dispatch wrapped in GuardedWindowProc and the address
// of gApp.about.
const WindowDefinition kAboutWindow = {"Rolvaのバージョン情報", 0, WS_CAPTION, 456, 339,
                                       GuardedWindowProc<About_Dispatch>, &gApp.about};

}  // namespace rolva
