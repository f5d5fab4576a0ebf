// The LED look window over the settings dialog: its button answers only for an LED-style sign,
// and each field it has goes to the sign's slot, brought into range, and shows on the sign.
#include <windows.h>

#include <commctrl.h>
#include <colordlg.h>

#include <functional>
#include <string>

#include "SettingsFixture.h"
#include "TestSupport.h"
#include "app/NamedWindows.h"
#include "base/WindowRegistry.h"
#include "display/LedSign.h"
#include "display/SignView.h"
#include "document/SignDocument.h"
#include "scene/DocumentApply.h"
#include "settings/LedLookIds.h"
#include "settings/SettingsIds.h"

namespace rolva {
namespace {

using test::PumpMessages;
using test::SettingsDialogTest;

// The kinds as the byte a slot stores, so they can be written straight into a slot and compared
// with the kind tables below.
constexpr auto kRoll = static_cast<std::uint8_t>(SignKind::Roll);
constexpr auto kLed = static_cast<std::uint8_t>(SignKind::Led);
constexpr auto kHidden = static_cast<std::uint8_t>(SignKind::Hidden);

TEST_F(SettingsDialogTest, LedLookButtonAnswersExactlyWhileItsSignIsLedStyle)
{
    // Each case sets the kind of every sign before the dialog opens. A sign's look button must be
    // enabled exactly when that sign is LED-style, whatever the other sign is.
    const struct {
        std::uint8_t kinds[kSignCount];
    } opened[] = {{{kRoll, kLed}}, {{kLed, kRoll}}, {{kLed, kHidden}}, {{kRoll, kRoll}}};
    for (const auto& c : opened) {
        for (int sign = 0; sign < kSignCount; ++sign)
            gDocument.signs[sign].kind = c.kinds[sign];
        Open();
        for (int sign = 0; sign < kSignCount; ++sign)
            EXPECT_EQ(c.kinds[sign] == kLed, IsWindowEnabled(Item(kLedLookIds[sign])) != FALSE)
                << "sign " << sign << " of kind " << int(c.kinds[sign]);
        Close();
    }

    // Chosen in the kind lists while the dialog is open.
    gDocument.signs[0].kind = kRoll;
    gDocument.signs[1].kind = kRoll;
    Open();
    // Steps run in order on one open dialog, so each row of enabled flags includes what earlier
    // steps left. For example, after sign 0 goes back to roll, only sign 1's button stays enabled.
    const struct {
        int sign;
        int chosen;
        bool enabled[kSignCount];
    } chosen[] = {{0, kLed, {true, false}}, {1, kLed, {true, true}}, {0, kRoll, {false, true}}, {1, kHidden, {false, false}}};
    test::DialogAnswerer answer(IDOK);
    for (const auto& c : chosen) {
        ChooseKind(c.sign, c.chosen);
        for (int sign = 0; sign < kSignCount; ++sign)
            EXPECT_EQ(c.enabled[sign], IsWindowEnabled(Item(kLedLookIds[sign])) != FALSE)
                << "sign " << sign << " after choosing " << c.chosen << " for sign " << c.sign;
    }
}

// The first sign LED-style on a folder of one picture, the settings dialog and the look window
// open over it.
class LedLookWindowTest : public SettingsDialogTest {
protected:
    // The single 001.bmp gives the LED sign a frame 0, and SwitchLedFrame shows it before anything
    // opens. The picture bitmap is therefore non-null when the steps compare handles. liveLook is
    // reset so the fields start at the defaults checked first.
    void SetUp() override
    {
        folder_ = test::FreshTempFolder("rolva-led-look-test");
        test::WriteSolidBmp(folder_ + "\\001.bmp", 8, 4, RGB(255, 0, 0));
        SignSlot& slot = gDocument.signs[0];
        slot.kind = kLed;
        slot.picturePath = folder_;
        slot.liveLook = SignLiveLook{};
        SwitchLedFrame(0, 0);
        Open();
        look_ = CreateModalWindow(dialog_, "LedLook", 0);
        PumpMessages();
    }

    // The look window closes before the dialog it sits over. The folder is removed last, after the
    // sign has dropped its picture and folder watches.
    void TearDown() override
    {
        if (IsWindow(look_))
            SendMessageW(look_, WM_CLOSE, 0, 0);
        PumpMessages();
        SettingsDialogTest::TearDown();
        ClearSignPicture(0);
        gSignViews[0].pictureBitmap.Reset();
        ReleaseLedFolderWatches();
        test::RemoveTree(folder_);
    }

    HWND LookItem(int id) const { return GetDlgItem(look_, id); }

    std::string folder_;
    HWND look_ = nullptr;
};

// Answers the colour chooser over the look window with a colour typed into its boxes.
struct ColourAnswer {
    // Static because neither the timer nor the enumeration callback receives an object pointer.
    // The test sets these fields before starting the timer.
    static HWND owner;
    static int red, green, blue;
    static bool answered;

    // A visible window of the standard dialog class owned by the look window is taken as the
    // colour chooser. Returning FALSE ends the enumeration at the first match.
    static BOOL CALLBACK Find(HWND window, LPARAM found)
    {
        if (test::ClassOf(window) == "#32770" && GetWindow(window, GW_OWNER) == owner && IsWindowVisible(window)) {
            *reinterpret_cast<HWND*>(found) = window;
            return FALSE;
        }
        return TRUE;
    }

    // The chooser runs modally inside the button click, so this thread timer fires from the
    // chooser's own message loop. It does nothing until the chooser exists, then kills itself so
    // it answers only once, fills in the three components and clicks OK.
    static void CALLBACK Tick(HWND, UINT, UINT_PTR timer, DWORD)
    {
        HWND chooser = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), Find, reinterpret_cast<LPARAM>(&chooser));
        if (!chooser)
            return;
        KillTimer(nullptr, timer);
        SetDlgItemInt(chooser, COLOR_RED, red, FALSE);
        SetDlgItemInt(chooser, COLOR_GREEN, green, FALSE);
        SetDlgItemInt(chooser, COLOR_BLUE, blue, FALSE);
        answered = true;
        SendMessageW(GetDlgItem(chooser, IDOK), BM_CLICK, 0, 0);
    }
};
HWND ColourAnswer::owner = nullptr;
int ColourAnswer::red = 0;
int ColourAnswer::green = 0;
int ColourAnswer::blue = 0;
bool ColourAnswer::answered = false;

TEST_F(LedLookWindowTest, EachFieldGoesToTheSlotInRangeAndShowsOnTheSign)
{
    ASSERT_NE(nullptr, look_);
    // Defaults as shown. The pitch field is disabled while the dot look is off.
    EXPECT_EQ("2.5", test::TextOf(LookItem(kLookPageTimeEditId)));
    EXPECT_EQ("60", test::TextOf(LookItem(kLookSpeedEditId)));
    EXPECT_EQ("3", test::TextOf(LookItem(kLookPitchEditId)));
    EXPECT_FALSE(IsWindowEnabled(LookItem(kLookPitchEditId)));  // no dots yet

    const auto type = [this](int id, const char* text) {
        return [this, id, text] { test::SetTextOf(LookItem(id), text); };
    };
    const auto arrow = [this](int id, bool up) { return [this, id, up] { test::ClickArrow(LookItem(id), up); }; };
    const auto click = [this](int id) { return [this, id] { SendMessageW(LookItem(id), BM_CLICK, 0, 0); }; };
    const auto has = [](std::function<void(SignLiveLook&)> change) {
        SignLiveLook look = gDocument.signs[0].liveLook;
        change(look);
        return look;
    };
    // Each step starts from the look the steps before it left.
    const struct {
        const char* what;
        std::function<void()> act;
        std::function<void(SignLiveLook&)> expected;
        // The steps also check that only dot-look changes replace the picture bitmap.
        bool readAgain;  // the pictures loaded anew: only the dot look needs that
    } steps[] = {
        {"page time typed", type(kLookPageTimeEditId, "4.2"), [](SignLiveLook& l) { l.pageTimeMs = 4200; }, false},
        {"page time up", arrow(kLookPageTimeUpDownId, true), [](SignLiveLook& l) { l.pageTimeMs = 4300; }, false},
        {"page time too short", type(kLookPageTimeEditId, "0.01"), [](SignLiveLook& l) { l.pageTimeMs = kMinPageTimeMs; }, false},
        {"page time no number", type(kLookPageTimeEditId, "x"), [](SignLiveLook&) {}, false},
        {"speed typed", type(kLookSpeedEditId, "120"), [](SignLiveLook& l) { l.scrollSpeed = 120; }, false},
        {"speed too fast", type(kLookSpeedEditId, "5000"), [](SignLiveLook& l) { l.scrollSpeed = kMaxScrollSpeed; }, false},
        {"speed down", arrow(kLookSpeedUpDownId, false), [](SignLiveLook& l) { l.scrollSpeed = kMaxScrollSpeed - 1; }, false},
        {"dots on", click(kLookDotsId), [](SignLiveLook& l) { l.dotLook = true; }, true},
        {"pitch typed", type(kLookPitchEditId, "9"), [](SignLiveLook& l) { l.dotPitch = 9; }, true},
        {"pitch too wide", type(kLookPitchEditId, "40"), [](SignLiveLook& l) { l.dotPitch = kMaxDotPitch; }, true},
        {"pitch same again", type(kLookPitchEditId, "16"), [](SignLiveLook&) {}, false},
        {"square dots", click(kLookSquareId), [](SignLiveLook& l) { l.roundDots = false; }, true},
        {"round dots", click(kLookRoundId), [](SignLiveLook& l) { l.roundDots = true; }, true},
        {"glow off", click(kLookGlowId), [](SignLiveLook& l) { l.glow = false; }, true},
        {"dots off", click(kLookDotsId), [](SignLiveLook& l) { l.dotLook = false; }, true},
    };
    for (const auto& step : steps) {
        // The expectation is built from the slot as it stands before the step, so each row only
        // names its own change. A row that changes nothing, such as "x" typed as page time or a
        // pitch that lands on the value already held, expects the look left as it was.
        const SignLiveLook expected = has(step.expected);
        const HBITMAP before = gSignViews[0].pictureBitmap.Get();
        // Typing 4.2 seconds gives 4200 ms and one up-arrow gives 4300, so the arrow steps by 100
        // ms. Typing 0.01 is 10 ms and is raised to kMinPageTimeMs.
        step.act();
        PumpMessages(1);
        EXPECT_TRUE(expected == gDocument.signs[0].liveLook) << step.what;
        EXPECT_EQ(step.readAgain, gSignViews[0].pictureBitmap.Get() != before) << step.what;
        EXPECT_NE(nullptr, gSignViews[0].pictureBitmap.Get()) << step.what;
    }
    // Turning the dots off by the last step disables the pitch field again.
    EXPECT_FALSE(IsWindowEnabled(LookItem(kLookPitchEditId)));

    // The chooser is answered with red 0x12, green 0x34 and blue 0x56. gapColour then reads
    // 0x123456, with red in the high byte, the reverse of a COLORREF.
    ColourAnswer::owner = look_;
    ColourAnswer::red = 0x12;
    ColourAnswer::green = 0x34;
    ColourAnswer::blue = 0x56;
    ColourAnswer::answered = false;
    const HBITMAP before = gSignViews[0].pictureBitmap.Get();
    // The timer is started before the click because the click does not return until the chooser
    // has closed.
    SetTimer(nullptr, 0, 50, ColourAnswer::Tick);
    SendMessageW(LookItem(kLookGapColourId), BM_CLICK, 0, 0);
    PumpMessages(1);
    EXPECT_TRUE(ColourAnswer::answered);
    EXPECT_EQ(0x123456u, gDocument.signs[0].liveLook.gapColour);
    // A new gap colour is part of the dot look, so the picture is loaded anew.
    EXPECT_NE(before, gSignViews[0].pictureBitmap.Get());
}

}  // namespace
}  // namespace rolva
