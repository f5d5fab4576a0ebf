// The About window: opened from the Help menu, showing its banner, icon, credits, site buttons
// and GDI+ line, and ended with OK or a close request.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "TestSupport.h"
#include "app/MenuIds.h"
#include "app/NamedWindows.h"
#include "base/Modal.h"
#include "base/WindowRegistry.h"
#include "document/SignDocument.h"
#include "info/AboutIds.h"

namespace rolva {
namespace {

using test::ClassOf;
using test::SameTextIgnoringCase;
using test::TextOf;

// Runs inside the modal loop, once the About window stands, then closes it if it is still open.
std::function<void(HWND)> gInsideAbout;

// The timer is killed first so that it fires only once. The pending action is taken so that it
// runs for this opening only. The window is read from gApp.about when the timer fires.
void CALLBACK RunInsideAbout(HWND, UINT, UINT_PTR timer, DWORD)
{
    KillTimer(nullptr, timer);
    const std::function<void(HWND)> action = std::move(gInsideAbout);
    HWND about = gApp.about;
    if (action)
        action(about);
    // When the action has already ended the dialog, for example by clicking OK, the window is gone
    // and nothing is sent. Otherwise WM_CLOSE ends the modal loop so that open() can return.
    if (IsWindow(about))
        SendMessageW(about, WM_CLOSE, 0, 0);  // never leave the loop waiting
}

// Opens the window with open() (which returns once the modal loop has ended); inside() sees it.
template <typename Open>
auto WithAboutOpen(Open open, std::function<void(HWND)> inside)
{
    // The action is stored and the timer is set before open() is called, because open() does not
    // return until the dialog has ended.
    gInsideAbout = std::move(inside);
    SetTimer(nullptr, 0, 0, RunInsideAbout);  // a thread timer fires from the nested loop
    return open();
}

int RunAbout(std::function<void(HWND)> inside)
{
    // Returns the dialog's result: 1 for OK and 0 for a close request, as the endings test shows.
    return WithAboutOpen([] { return RunModal(gApp.form, "About"); }, std::move(inside));
}

// The callback records the window, checks it while it is open and ends it with OK. The checks
// after it show that the window was destroyed, that gApp.about was cleared and that both disabled
// windows were enabled again.
TEST(About, OpensFromTheHelpMenuCentredOverTheDisabledWindowsAndGivesThePanelTheFocusBack)
{
    HWND seen = nullptr;
    WithAboutOpen(
        [] { return SendMessageW(gApp.form, WM_COMMAND, kCommandAbout, 0); },
        [&seen](HWND about) {
            seen = about;
            ASSERT_TRUE(IsWindowVisible(about));
            EXPECT_EQ("NORMALDLG", ClassOf(about));
            EXPECT_EQ("Rolvaのバージョン情報", TextOf(about));
            EXPECT_EQ(gApp.form, GetWindow(about, GW_OWNER));
            const LONG style = GetWindowLongW(about, GWL_STYLE);
            EXPECT_EQ(WS_CAPTION, style & WS_CAPTION);
            EXPECT_EQ(0, style & WS_SYSMENU) << "no close box";
            EXPECT_FALSE(IsWindowEnabled(gApp.form));
            EXPECT_FALSE(IsWindowEnabled(gApp.controlPanel));

            // The desktop's client rectangle gives the screen area; the dialog's client rectangle
            // gives the size of the box placed at its top-left corner.
            RECT desktop{}, client{}, window{};
            GetClientRect(GetDesktopWindow(), &desktop);
            GetClientRect(about, &client);
            GetWindowRect(about, &window);
            // Placed so that a box of its client size at its top-left corner stands centred, and on the screen.
            EXPECT_TRUE(test::CentredOn(desktop, {window.left, window.top, window.left + client.right, window.top + client.bottom}));
            EXPECT_LE(window.right, desktop.right);
            EXPECT_LE(window.bottom, desktop.bottom);

            // Ending the dialog here means RunInsideAbout finds no window afterwards and sends no
            // WM_CLOSE.
            SendDlgItemMessageW(about, kAboutOkId, BM_CLICK, 0, 0);
        });
    // A null handle here would mean the callback never ran.
    ASSERT_TRUE(seen);
    EXPECT_FALSE(IsWindow(seen));
    EXPECT_EQ(nullptr, gApp.about);
    EXPECT_TRUE(IsWindowEnabled(gApp.form));
    EXPECT_TRUE(IsWindowEnabled(gApp.controlPanel));
    EXPECT_EQ(gApp.controlPanel, GetFocus());
}

TEST(About, ShowsTheBannerTheIconTheCreditsAndTheSiteButtons)
{
    RunAbout([](HWND about) {
        // Each row gives a child's id, its window class, its rectangle, its text and whether it
        // shows an image.
        const struct {
            int id;
            const char* windowClass;
            RECT place;  // in the client area
            const char* text;
            bool image;  // sized by its picture and without a font, as the platform has it
        } children[] = {
            {1000, "Static", {0, 0, 450, 50}, "", true},
            {1008, "Button", {368, 114, 438, 137}, "OK", false},
            {1002, "Static", {3, 53, 445, 308}, "", false},
            {1003, "Static", {258, 65, 399, 79}, "企画：Varnholt(架空)", false},
            {1032, "Static", {258, 88, 399, 103}, "製作：Rolva製作室", false},
            {1009, "Button", {11, 191, 153, 216}, "VarnholtアプリHP", false},
            {1010, "Button", {11, 221, 153, 246}, "Varnholt(架空)HP", false},
            {1001, "Static", {405, 65, 439, 99}, "", true},
            {1035, "Static", {13, 286, 324, 302}, "現在のシステムでは「GDI+」がサポートされています。", false},
            {1011, "Button", {11, 251, 153, 276}, "TarrowbyHP", false},
        };
        for (const auto& c : children) {
            SCOPED_TRACE(c.id);
            HWND child = GetDlgItem(about, c.id);
            ASSERT_TRUE(child);
            // The class name is compared without regard to case.
            EXPECT_TRUE(SameTextIgnoringCase(c.windowClass, ClassOf(child))) << ClassOf(child);
            EXPECT_EQ(c.text, TextOf(child));
            RECT place{};
            GetWindowRect(child, &place);
            // Converts the screen rectangle, taken as two points, into coordinates in the dialog's
            // client area.
            MapWindowPoints(nullptr, about, reinterpret_cast<POINT*>(&place), 2);
            EXPECT_EQ(c.place.left, place.left);
            EXPECT_EQ(c.place.top, place.top);
            // For an image only the top-left corner is checked, because its size comes from the
            // picture and it has no font to check.
            if (c.image)
                continue;
            EXPECT_EQ(c.place.right, place.right);
            EXPECT_EQ(c.place.bottom, place.bottom);
            // Each child that is not an image must use the About font.
            EXPECT_EQ(reinterpret_cast<LRESULT>(gApp.fonts[kFontAbout].Get()),
                      SendMessageW(child, WM_GETFONT, 0, 0));
        }
        // The banner bitmap must be 450 by 50, the same size as the rectangle in the banner's row.
        const auto banner = reinterpret_cast<HBITMAP>(
            SendDlgItemMessageW(about, kAboutBannerId, STM_GETIMAGE, IMAGE_BITMAP, 0));
        ASSERT_TRUE(banner);
        const SIZE size = test::BitmapSize(banner);
        EXPECT_EQ(450, size.cx);
        EXPECT_EQ(50, size.cy);
        EXPECT_TRUE(SendDlgItemMessageW(about, kAboutIconId, STM_GETICON, 0, 0));
    });
}

TEST(About, EndsWithOneForOkAndZeroForACloseRequest)
{
    const struct {
        const char* how;
        std::function<void(HWND)> end;
        int result;
    } endings[] = {
        {"OK", [](HWND about) { SendDlgItemMessageW(about, kAboutOkId, BM_CLICK, 0, 0); }, 1},
        {"WM_CLOSE", [](HWND about) { SendMessageW(about, WM_CLOSE, 0, 0); }, 0},
        // Enter and Escape go to the dialog as IDOK and IDCANCEL; neither is one of its buttons.
        {"IDOK, then WM_CLOSE",
         [](HWND about) {
             SendMessageW(about, WM_COMMAND, IDOK, 0);
             EXPECT_TRUE(IsWindow(about));
         },
         0},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        // After each ending the registry entry is cleared and the form is enabled again.
        EXPECT_EQ(ending.result, RunAbout(ending.end));
        EXPECT_EQ(nullptr, gApp.about);
        EXPECT_TRUE(IsWindowEnabled(gApp.form));
    }
}

TEST(About, GdiplusLineShowsOnlyWhenGdiplusWasFound)
{
    // The probed value is saved here and put back at the end, so later tests see the real result
    // of the probe.
    const std::int32_t probed = gDocument.gdiplusAvailable;
    for (std::int32_t available : {1, 0}) {
        SCOPED_TRACE(available);
        gDocument.gdiplusAvailable = available;
        // shown starts as the opposite of what is expected, so a callback that never runs fails
        // the check. With available set to 1, shown starts false and must become true.
        bool shown = !available;
        RunAbout([&shown](HWND about) { shown = IsWindowVisible(GetDlgItem(about, kAboutGdiplusLineId)); });
        EXPECT_EQ(available == 1, shown);
    }
    gDocument.gdiplusAvailable = probed;
}

TEST(About, ClosingFreesTheBannerAndTheIconAndReopeningLeaksNothing)
{
    HBITMAP banner = nullptr;
    HICON icon = nullptr;
    RunAbout([&](HWND about) {
        banner = reinterpret_cast<HBITMAP>(SendDlgItemMessageW(about, kAboutBannerId, STM_GETIMAGE, IMAGE_BITMAP, 0));
        icon = reinterpret_cast<HICON>(SendDlgItemMessageW(about, kAboutIconId, STM_GETICON, 0, 0));
    });
    ASSERT_TRUE(banner);
    ASSERT_TRUE(icon);
    // GetObjectType returns 0 for a deleted GDI object.
    EXPECT_EQ(0u, GetObjectType(banner)) << "the banner outlived the window";
    ICONINFO info{};
    // GetIconInfo fails once the icon has been destroyed.
    EXPECT_FALSE(GetIconInfo(icon, &info)) << "the icon outlived the window";

    // Three openings, each ended by WM_CLOSE, must leave the process's GDI object count where it
    // was before.
    const DWORD before = test::GdiObjectCount();
    for (int i = 0; i < 3; ++i)
        RunAbout(nullptr);
    EXPECT_EQ(before, test::GdiObjectCount());
}

}  // namespace
}  // namespace rolva
