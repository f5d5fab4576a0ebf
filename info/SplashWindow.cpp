/*
 * Draws and times the start-up splash. WM_INITDIALOG records it in gApp.splash, creates the framed
 * credit and notice controls and grows to fit; StartSplash then disables the Form and control
 * panel, cuts the window to its client area, centres it and starts the timer. WM_PAINT draws name,
 * version, GDI+ note, user and system lines. The timer or WM_CLOSE reach EndSplash, which
 * re-enables both windows and destroys the splash; WM_DESTROY clears gApp.splash and calls the
 * gone listener.
 */
#include "info/SplashWindow.h"

#include <cwchar>
#include <string>

#include "base/ControlTable.h"
#include "base/Handles.h"
#include "base/ProgramText.h"
#include "base/WindowFit.h"
#include "base/WindowProcs.h"
#include "base/WindowRegistry.h"
#include "document/SignDocument.h"
#include "info/InfoWindow.h"
#include "info/SplashIds.h"
#include "info/core/OsDisplayName.h"

namespace rolva {

namespace {

constexpr DWORD kTextStyle = WS_CHILD | WS_VISIBLE;

// The group box frames the whole picture; the credit strip is an edged static behind the two
// credits, which sit inside its height.
const ControlRow kSplashChildren[] = {
    {kSplashCreditStripId, "STATIC", "", WS_EX_STATICEDGE, kTextStyle, 11, 241, 421, 17},
    {kSplashFirstCreditId, "STATIC", "企画：Varnholt(架空)", 0, kTextStyle, 33, 243, 192, 13},
    {kSplashSecondCreditId, "STATIC", "製作：Rolva製作室", 0, kTextStyle, 240, 243, 174, 12},
    {kSplashNoticeId, "STATIC",
     "このソフトウェアはフリーソフトです。内容を変えなければ自由に再配布できます。\r\n"
     "再配布のときは、ヘルプファイル(Rolva.chm)もいっしょに入れてください。",
     0, kTextStyle, 11, 211, 432, 27},
    {kSplashFrameId, "BUTTON", "", 0, kTextStyle | BS_GROUPBOX, 4, 8, 438, 256},
};

// The splash's own state; the program shows one splash per run.
struct SplashState {
    UINT_PTR timer = 0;  // SetTimer's identifier while the splash counts down
};
SplashState gSplash;

SplashGoneListener gGoneListener = nullptr;

constexpr COLORREF kWhite = RGB(255, 255, 255);

// Draws the text twice, first in the outline colour offset to the lower right, then on top.
void DrawOutlinedText(HDC dc, int x, int y, const std::string& text, int offset, COLORREF outline, COLORREF colour)
{
    const std::wstring wide = WideText(text);
    SetTextColor(dc, outline);
    // The outline copy goes first so the coloured one lands on top; with offset 2 at (18,18) the
    // white copy sits at (20,20).
    TextOutW(dc, x + offset, y + offset, wide.c_str(), static_cast<int>(wide.size()));
    SetTextColor(dc, colour);
    TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

void DrawPlainText(HDC dc, int x, int y, const std::string& text)
{
    const std::wstring wide = WideText(text);
    TextOutW(dc, x, y, wide.c_str(), static_cast<int>(wide.size()));
}

std::string UserName()
{
    // Called with no buffer, GetUserNameW only reports the size needed, terminator included; the
    // name is then read into a buffer one character wider.
    DWORD size = 0;
    GetUserNameW(nullptr, &size);
    std::wstring name(size + 1, L'\0');
    DWORD length = size + 1;
    // On failure the User line shows nothing after its label.
    if (!GetUserNameW(name.data(), &length))
        return "";
    return NarrowText(name.c_str());
}

HFONT CreateSplashFont(int height, int weight, BOOL italic, const char* face)
{
    return CreateFontW(height, 0, 0, 0, weight, italic, FALSE, FALSE, SHIFTJIS_CHARSET, 0, 0, 0, 0,
                       WideText(face).c_str());
}

void PaintSplash(HWND splash, HDC dc)
{
    RECT client{};
    GetClientRect(splash, &client);
    DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
    const std::string userLine = "User：" + UserName();

    SetBkMode(dc, TRANSPARENT);
    {
        FontHandle title(CreateSplashFont(40, FW_NORMAL, TRUE, "ＭＳ Ｐゴシック"));
        ScopedSelect select(dc, title.Get());
        DrawOutlinedText(dc, 18, 18, "Rolva", 2, kWhite, RGB(0, 0, 192));
    }
    {
        FontHandle version(CreateSplashFont(20, FW_BOLD, TRUE, "Arial"));
        ScopedSelect select(dc, version.Get());
        DrawOutlinedText(dc, 290, 55, "Version4 SR-2", 1, kWhite, RGB(0, 0, 255));
        if (gDocument.gdiplusAvailable == 1)
            DrawOutlinedText(dc, 30, 70, "GDI+ Support!", 1, RGB(255, 0, 0), RGB(255, 255, 0));
    }
    FontHandle information(CreateSplashFont(15, FW_BOLD, FALSE, "ＭＳ ゴシック"));
    ScopedSelect select(dc, information.Get());
    SetTextColor(dc, kWhite);
    DrawPlainText(dc, 30, 100, userLine);

    OSVERSIONINFOW version{};
    version.dwOSVersionInfoSize = sizeof version;
    GetVersionExW(&version);
    // szCSDVersion is read no further than its array length, so a text filling the whole array
    // without a null still ends.
    const std::string csdVersion = NarrowText(
        std::wstring_view(version.szCSDVersion, wcsnlen(version.szCSDVersion, std::size(version.szCSDVersion))));
    const std::string servicePack = ServicePackText(csdVersion.data(), csdVersion.size());
    DrawPlainText(dc, 30, 130,
                  "OS：" + OsDisplayName(version.dwMajorVersion, version.dwMinorVersion, version.dwPlatformId,
                                         servicePack));
    DrawPlainText(dc, 30, 145, "Service Pack：" + servicePack);
}

void StartSplash(HWND splash)
{
    EnableWindow(gApp.form, FALSE);
    EnableWindow(gApp.controlPanel, FALSE);

    // Only the client area shows: the caption and the frame are cut away. Where the client
    // area starts is measured, not assumed: frame widths differ between systems and themes.
    RECT window{}, client{};
    GetWindowRect(splash, &window);
    GetClientRect(splash, &client);
    // Mapped to screen points and moved by the window's corner, the client rectangle becomes
    // window-relative, as SetWindowRgn reads it: window at (100,100), client at screen (103,126)
    // gives a region from (3,26).
    MapWindowPoints(splash, nullptr, reinterpret_cast<POINT*>(&client), 2);
    OffsetRect(&client, -window.left, -window.top);
    SetWindowRgn(splash, CreateRectRgnIndirect(&client), TRUE);  // the window owns the region from here on

    CentreOnDesktop(splash);
    // The returned id is kept so EndSplash can tell its own timer apart; it is 0 when SetTimer
    // fails.
    gSplash.timer = SetTimer(splash, kSplashTimerId, kSplashMilliseconds, nullptr);
}

void EndSplash(HWND splash, UINT_PTR timer)
{
    // A timer that is not the splash's leaves everything as it is.
    if (timer != gSplash.timer)
        return;
    EnableWindow(gApp.form, TRUE);
    EnableWindow(gApp.controlPanel, TRUE);
    KillTimer(splash, timer);
    gSplash.timer = 0;
    // Destroying sends WM_DESTROY, so the listener runs after the Form and panel are usable again.
    DestroyWindow(splash);
}

void Splash_OnInitDialog(HWND splash)
{
    gApp.splash = splash;
    CreateControls(splash, kSplashChildren, gApp.fonts[kFontSplash].Get());
    GrowToHoldChildren(splash);  // before the region is cut to the client area
    StartSplash(splash);
}

void Splash_OnPaint(HWND splash)
{
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(splash, &ps);
    PaintSplash(splash, dc);
    EndPaint(splash, &ps);
}

void Splash_OnDestroy(HWND splash)
{
    if (gApp.splash == splash)
        gApp.splash = nullptr;
    if (gGoneListener)
        gGoneListener();
}

LRESULT Splash_Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        // The shared info picture starts 50 pixels above the client top, cutting off its upper
        // part.
        DrawInfoBackground(window, reinterpret_cast<HDC>(wParam), -50);
        return TRUE;
    case WM_CTLCOLORSTATIC:
        return TransparentStaticColours(reinterpret_cast<HDC>(wParam));
    case WM_INITDIALOG:
        Splash_OnInitDialog(window);
        return 0;
    case WM_PAINT:
        Splash_OnPaint(window);
        return 0;
    case WM_TIMER:
        EndSplash(window, wParam);
        return 0;
    case WM_CLOSE:
        // Passing the stored id makes EndSplash's check pass, so a close request ends the splash
        // at once.
        EndSplash(window, gSplash.timer);
        return 0;
    case WM_DESTROY:
        Splash_OnDestroy(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void SetSplashGoneListener(SplashGoneListener listener) { gGoneListener = listener; }

// No title, a static edge and always on top, no further style bits, 456 by 295, with gApp.splash's
// address.
const WindowDefinition kSplashWindow = {"", WS_EX_STATICEDGE | WS_EX_TOPMOST, 0, 456, 295,
                                        GuardedWindowProc<Splash_Dispatch>, &gApp.splash};

}  // namespace rolva
