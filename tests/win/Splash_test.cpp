// The start-up splash as a person meets it: on top of everything, centred, without a caption,
// over a Form and panel that take no input until it goes.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/NamedWindows.h"
#include "base/Handles.h"
#include "base/WindowRegistry.h"
#include "document/SignDocument.h"
#include "info/SplashIds.h"

namespace rolva {
namespace {

using test::ClassOf;
using test::PumpMessages;
using test::TextOf;

// A splash made the way the Form's creation makes it (the one of start-up is gone by now).
class Splash : public testing::Test {
protected:
    // Open is kept apart from SetUp so the ending test can make a fresh splash after the first
    // ending destroyed it.
    void SetUp() override { Open(); }
    void Open()
    {
        // The Form owns the splash, which the first test checks through GW_OWNER.
        splash = CreateNamedWindow(gApp.form, "Splash");
        ShowWindow(splash, SW_SHOW);
        PumpMessages();
    }
    void TearDown() override
    {
        // WM_CLOSE is sent only when the test has not already ended the splash. Closing it is what
        // gives the Form and panel their input back for later tests.
        if (IsWindow(splash))
            SendMessageW(splash, WM_CLOSE, 0, 0);
        PumpMessages();
    }

    HWND splash = nullptr;
};

// Pixels of one colour inside a client rectangle, as the screen shows them.
int CountScreenPixels(HWND window, RECT area, COLORREF colour)
{
    // The area is in client coordinates, so only its top-left corner is converted to the screen.
    // One BitBlt copies the area into a memory bitmap, where the pixels are counted; for example,
    // {18,18,130,62} gives a 112-by-44 copy.
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    POINT origin{area.left, area.top};
    ClientToScreen(window, &origin);
    WindowDc screen(nullptr);
    MemoryDc memory(screen.Get());
    BitmapHandle copy(CreateCompatibleBitmap(screen.Get(), width, height));
    ScopedSelect select(memory.Get(), copy.Get());
    BitBlt(memory.Get(), 0, 0, width, height, screen.Get(), origin.x, origin.y, SRCCOPY);
    int count = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            count += GetPixel(memory.Get(), x, y) == colour;
    }
    return count;
}

void Repaint(HWND window)
{
    // Invalidating with erase for all children and painting at once leaves a fresh frame on screen
    // before any pixel is read.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
}

TEST_F(Splash, StandsCentredOnTopWithoutCaptionWhileTheFormAndPanelAreDisabled)
{
    ASSERT_TRUE(IsWindowVisible(splash));
    EXPECT_EQ(splash, gApp.splash);
    EXPECT_EQ("NORMALDLG", ClassOf(splash));
    EXPECT_EQ(gApp.form, GetWindow(splash, GW_OWNER));
    EXPECT_NE(0, GetWindowLongW(splash, GWL_EXSTYLE) & WS_EX_TOPMOST);
    EXPECT_FALSE(IsWindowEnabled(gApp.form));
    EXPECT_FALSE(IsWindowEnabled(gApp.controlPanel));

    // This walks up the z-order from the splash and skips hidden windows. Any visible window found
    // there stands above the splash.
    HWND above = GetWindow(splash, GW_HWNDPREV);
    while (above && !IsWindowVisible(above))
        above = GetWindow(above, GW_HWNDPREV);
    EXPECT_EQ(nullptr, above) << ClassOf(above) << " stands above the splash";

    // What shows is exactly the client area: caption and frame are cut off by the region.
    RECT window{}, client{}, region{};
    GetWindowRect(splash, &window);
    GetClientRect(splash, &client);
    POINT clientOrigin{0, 0};
    ClientToScreen(splash, &clientOrigin);
    // SIMPLEREGION means the region is one rectangle. Its offset from the window corner must equal
    // the client origin's offset, and its size the client size, so the caption and borders fall
    // outside it.
    ASSERT_EQ(SIMPLEREGION, GetWindowRgnBox(splash, &region));
    EXPECT_EQ(clientOrigin.x - window.left, region.left);
    EXPECT_EQ(clientOrigin.y - window.top, region.top);
    EXPECT_EQ(client.right, region.right - region.left);
    EXPECT_EQ(client.bottom, region.bottom - region.top);

    RECT desktop{};
    GetClientRect(GetDesktopWindow(), &desktop);
    // Placed so that a box of its client size at its top-left corner stands centred, and on the screen.
    EXPECT_TRUE(test::CentredOn(desktop, {window.left, window.top, window.left + client.right, window.top + client.bottom}));
    EXPECT_LE(window.right, desktop.right);
    EXPECT_LE(window.bottom, desktop.bottom);
}

TEST_F(Splash, ChildrenCarryTheCreditsAndTheNoticeInTheSplashFont)
{
    // The expected place is in splash client coordinates. Item 1006 is a button with no text that
    // covers nearly the whole client area.
    const struct {
        int id;
        const char* windowClass;
        bool sunken;
        RECT place;  // left, top, right, bottom in the splash's client area
        bool hasText;
    } children[] = {
        {1002, "Static", true, {11, 241, 432, 258}, false},
        {1003, "Static", false, {33, 243, 225, 256}, true},
        {1032, "Static", false, {240, 243, 414, 255}, true},
        {1035, "Static", false, {11, 211, 443, 238}, true},
        {1006, "Button", false, {4, 8, 442, 264}, false},
    };
    for (const auto& c : children) {
        SCOPED_TRACE(c.id);
        HWND child = GetDlgItem(splash, c.id);
        ASSERT_TRUE(child);
        EXPECT_TRUE(test::SameTextIgnoringCase(c.windowClass, ClassOf(child))) << ClassOf(child);
        EXPECT_EQ(c.sunken, (GetWindowLongW(child, GWL_EXSTYLE) & WS_EX_STATICEDGE) != 0);
        RECT place{};
        GetWindowRect(child, &place);
        MapWindowPoints(nullptr, splash, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_TRUE(EqualRect(&c.place, &place));
        EXPECT_EQ(c.hasText, !TextOf(child).empty());
        // Every child, including the ones without text, must use the shared splash font from
        // gApp.fonts.
        EXPECT_EQ(reinterpret_cast<LRESULT>(gApp.fonts[kFontSplash].Get()), SendMessageW(child, WM_GETFONT, 0, 0));
    }
    EXPECT_NE(std::string::npos, TextOf(GetDlgItem(splash, kSplashNoticeId)).find("\r\n")) << "two lines";
}

TEST_F(Splash, EndsOnItsOwnTimerOrOnCloseAndGivesTheWindowsBack)
{
    // A true result proves the splash had set timer kSplashTimerId. Killing it also keeps the
    // timer from ending the splash mid-test, while a WM_TIMER sent by hand still reaches it.
    EXPECT_TRUE(KillTimer(splash, kSplashTimerId)) << "the splash counts down on timer 200";

    const struct {
        const char* how;
        UINT message;
        WPARAM wParam;
    } endings[] = {
        {"timer", WM_TIMER, kSplashTimerId},
        {"close", WM_CLOSE, 0},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.how);
        if (!IsWindow(splash))
            Open();
        // A WM_TIMER with any other id must leave both the splash and the disabled Form as they
        // were.
        SendMessageW(splash, WM_TIMER, kSplashTimerId + 1, 0);
        ASSERT_TRUE(IsWindow(splash)) << "another timer ends nothing";
        EXPECT_FALSE(IsWindowEnabled(gApp.form));

        // Either ending must destroy the splash, clear gApp.splash and enable the Form and the
        // panel again.
        SendMessageW(splash, ending.message, ending.wParam, 0);
        EXPECT_FALSE(IsWindow(splash));
        EXPECT_EQ(nullptr, gApp.splash);
        EXPECT_TRUE(IsWindowEnabled(gApp.form));
        EXPECT_TRUE(IsWindowEnabled(gApp.controlPanel));
    }
}

TEST_F(Splash, PaintsTheTitleOverThePictureAndTheGdiplusLineOnlyWithGdiplus)
{
    // The probed value is restored at the end, so later tests see the machine's real GDI+ state.
    const std::int32_t probed = gDocument.gdiplusAvailable;
    const RECT title{18, 18, 130, 62};
    const RECT gdiplusLine{30, 70, 200, 95};
    const RECT picture{0, 160, 450, 240};
    for (std::int32_t available : {1, 0}) {
        SCOPED_TRACE(available);
        gDocument.gdiplusAvailable = available;
        Repaint(splash);
        // Thresholds: the title box needs more than 50 dark-blue pixels and the picture band more
        // than 500 grey-text pixels. Yellow counts only when gdiplusAvailable is 1 and must be
        // zero otherwise.
        EXPECT_GT(CountScreenPixels(splash, title, RGB(0, 0, 192)), 50);
        EXPECT_GT(CountScreenPixels(splash, picture, GetSysColor(COLOR_GRAYTEXT)), 500);
        const int yellow = CountScreenPixels(splash, gdiplusLine, RGB(255, 255, 0));
        if (available)
            EXPECT_GT(yellow, 50);
        else
            EXPECT_EQ(0, yellow);
    }
    gDocument.gdiplusAvailable = probed;
}

TEST_F(Splash, RepaintingFreesEveryFontAndPicture)
{
    // The first repaint stays out of the count, so objects made once on the first paint are
    // excluded. The five repaints after it must leave the GDI object count unchanged.
    Repaint(splash);
    const DWORD before = test::GdiObjectCount();
    for (int i = 0; i < 5; ++i)
        Repaint(splash);
    EXPECT_EQ(before, test::GdiObjectCount());
}

}  // namespace
}  // namespace rolva
