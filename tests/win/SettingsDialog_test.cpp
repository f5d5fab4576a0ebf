// The settings dialog as a window: opened from the Settings menu it mirrors the scene, shows
// its help picture, colours its fields, carries its tips, ignores Escape and Enter and ends
// with 1 from its close button and 0 from a close request, handing the focus back to the panel.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SettingsFixture.h"
#include "TestSupport.h"
#include "app/Commands.h"
#include "app/MenuIds.h"
#include "app/NamedWindows.h"
#include "base/Handles.h"
#include "base/Modal.h"
#include "base/WindowRegistry.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "settings/ManuscriptTemplate.h"
#include "settings/SettingsIds.h"

namespace rolva {
namespace {

// Reaches controls of the dialog that RunCommand opens and stores in gApp.settings, which these
// tests use instead of the fixture's dialog_.
HWND SettingsItem(int id) { return GetDlgItem(gApp.settings, id); }

std::string SettingsText(int id) { return test::TextOf(SettingsItem(id)); }

// Sets every value the dialog mirrors and runs the Settings command. A scripted step checks the
// fields, kind lists and help picture from inside the modal loop and then clicks Close. Afterwards
// the test checks the enabled windows, the focus and an unchanged document.
TEST(SettingsDialogRun, OpensFromTheSettingsMenuWithEveryFieldMirroringTheScene)
{
    // Puts every value changed below back when the test ends.
    test::SceneGuard scene;
    // Values no field could show by chance, a first sign of a kind its list does not offer (only
    // a data file can bring that) and a path longer than the old 255-byte buffers.
    gApp.formRecord.SetWidth(517);
    gApp.formRecord.SetHeight(433);
    // {left, top, width, height} for each sign.
    const int places[kSignCount][4] = {{41, 33, 140, 45}, {260, 70, 99, 61}};
    const std::int32_t radii[kSignCount] = {7, 12};
    const std::int16_t frames[kSignCount] = {3, 5};
    // The first sign's list has only two entries, so stored kind 2 must show no selection
    // (CB_ERR).
    const std::uint8_t kinds[kSignCount] = {2, 1};
    const std::string paths[kSignCount] = {"C:\\signs\\first.bmp", "C:\\signs\\led frames"};
    const std::string background = "C:\\" + std::string(300, 'b') + "\\front.bmp";
    for (int i = 0; i < kSignCount; ++i) {
        SetSignLeft(i, places[i][0]);
        SetSignTop(i, places[i][1]);
        SetSignWidth(i, places[i][2]);
        SetSignHeight(i, places[i][3]);
        gDocument.signs[i].cornerRadius = radii[i];
        SetManuscriptFrames(i, frames[i]);
        gDocument.signs[i].kind = kinds[i];
        gDocument.signs[i].picturePath = paths[i];
    }
    gDocument.backgroundPath = background;
    const struct {
        int editId;
        int expected;
    } mirrors[] = {
        {kFormWidthEditId, 517},
        {kFormHeightEditId, 433},
        {kLeftEditIds[0], 41},
        {kTopEditIds[0], 33},
        {kWidthEditIds[0], 140},
        {kHeightEditIds[0], 45},
        {kLeftEditIds[1], 260},
        {kTopEditIds[1], 70},
        {kWidthEditIds[1], 99},
        {kHeightEditIds[1], 61},
        {kCornerEditIds[0], 7},
        {kCornerEditIds[1], 12},
        {kFramesEditIds[0], 3},
        {kFramesEditIds[1], 5},
    };

    // The focus starts on the form, so the final check proves the dialog moved it to the panel.
    SetFocus(gApp.form);
    // The step runs from ModalScript's thread timer while the modal loop of RunCommand is running.
    test::ModalScript script({[&] {
        ASSERT_TRUE(IsWindowVisible(gApp.settings));
        EXPECT_EQ("設定", test::TextOf(gApp.settings));
        // While the dialog is open, both the form and the panel must be disabled.
        EXPECT_FALSE(IsWindowEnabled(gApp.form));
        EXPECT_FALSE(IsWindowEnabled(gApp.controlPanel));
        for (const auto& m : mirrors)
            EXPECT_EQ(std::to_string(m.expected), SettingsText(m.editId)) << m.editId;
        EXPECT_EQ(background, SettingsText(kBackgroundPathId));
        EXPECT_EQ(paths[0], SettingsText(kPicturePathIds[0]));
        EXPECT_EQ(paths[1], SettingsText(kPicturePathIds[1]));

        HWND firstKinds = SettingsItem(kKindListIds[0]);
        EXPECT_EQ(2, SendMessageW(firstKinds, CB_GETCOUNT, 0, 0)) << "the first sign cannot be hidden";
        EXPECT_EQ(CB_ERR, SendMessageW(firstKinds, CB_GETCURSEL, 0, 0));
        HWND secondKinds = SettingsItem(kKindListIds[1]);
        EXPECT_EQ(3, SendMessageW(secondKinds, CB_GETCOUNT, 0, 0));
        EXPECT_EQ(1, SendMessageW(secondKinds, CB_GETCURSEL, 0, 0));
        EXPECT_EQ(SignKindLabel(1), test::TextOf(secondKinds));

        HWND help = SettingsItem(kHelpId);
        // The help control must be a bitmap button holding a picture of 71 by 29 pixels.
        EXPECT_NE(0, GetWindowLongW(help, GWL_STYLE) & BS_BITMAP);
        HBITMAP picture = reinterpret_cast<HBITMAP>(SendMessageW(help, BM_GETIMAGE, IMAGE_BITMAP, 0));
        ASSERT_NE(nullptr, picture);
        const SIZE size = test::BitmapSize(picture);
        EXPECT_EQ(71, size.cx);
        EXPECT_EQ(29, size.cy);

        // The click ends the modal loop, so RunCommand returns.
        SendMessageW(SettingsItem(kCloseId), BM_CLICK, 0, 0);
    }});
    RunCommand(kCommandSettings);

    // A count of 1 proves the step ran, so the checks inside it were really made.
    EXPECT_EQ(1u, script.Ran());
    EXPECT_EQ(nullptr, gApp.settings);
    EXPECT_TRUE(IsWindowEnabled(gApp.form));
    EXPECT_TRUE(IsWindowEnabled(gApp.controlPanel));
    EXPECT_EQ(gApp.controlPanel, GetFocus());
    // Opening changed nothing: the fields only mirror.
    EXPECT_EQ(140, SignWidth(0));
    EXPECT_EQ(2, gDocument.signs[0].kind);
    EXPECT_EQ(background, gDocument.backgroundPath);
}

// Each way of closing is tried twice: once through RunModal directly, which returns the result,
// and once through the Settings command, which must hand the focus to the panel.
TEST(SettingsDialogRun, CloseButtonEndsWithOneAndACloseRequestWithZero)
{
    struct Case {
        const char* how;
        int expected;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"close button", 1, [] { SendMessageW(SettingsItem(kCloseId), BM_CLICK, 0, 0); }},
        {"close request", 0, [] { SendMessageW(gApp.settings, WM_CLOSE, 0, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        test::SceneGuard scene;
        {
            test::ModalScript script({c.close});
            // RunModal returns 1 when the close button ends the dialog and 0 when a WM_CLOSE ends
            // it.
            EXPECT_EQ(c.expected, RunModal(gApp.form, "Set"));
            EXPECT_EQ(1u, script.Ran());
        }
        EXPECT_TRUE(IsWindowEnabled(gApp.form));

        // The focus is put on the form, so the later check that the panel holds it shows a real
        // move.
        SetFocus(gApp.form);
        {
            test::ModalScript script({c.close});
            RunCommand(kCommandSettings);
            EXPECT_EQ(1u, script.Ran());
        }
        EXPECT_EQ(nullptr, gApp.settings);
        EXPECT_TRUE(IsWindowEnabled(gApp.form));
        EXPECT_TRUE(IsWindowEnabled(gApp.controlPanel));
        EXPECT_EQ(gApp.controlPanel, GetFocus());
    }
}

TEST(SettingsDialogRun, EscapeAndEnterLeaveItOpen)
{
    test::SceneGuard scene;
    bool openAfterKeys = false;
    test::ModalScript script({
        [] {
            HWND field = SettingsItem(kFormWidthEditId);
            SetFocus(field);
            for (WPARAM key : {VK_ESCAPE, VK_RETURN}) {
                // The keys are posted rather than sent, so they pass through the modal loop as
                // real key presses do. lParam 1 is a repeat count of 1; 0xC0000001 adds the
                // previous-state and transition bits that a key-up carries.
                PostMessageW(field, WM_KEYDOWN, key, 1);
                PostMessageW(field, WM_KEYUP, key, 0xC0000001);
            }
        },
        [&] {
            // This second step runs on a later timer tick, after the posted keys have been
            // handled.
            openAfterKeys = IsWindow(gApp.settings) && IsWindowVisible(gApp.settings);
            SendMessageW(gApp.settings, WM_CLOSE, 0, 0);
        },
    });
    // 0 shows that the WM_CLOSE ended the dialog, not a close button or either key.
    EXPECT_EQ(0, RunModal(gApp.form, "Set")) << "only the close request may end it";
    EXPECT_TRUE(openAfterKeys);
}

using SettingsDialogTest = test::SettingsDialogTest;

// The COLORREF that covers most of a capture: an edit box's background.
COLORREF MostCommon(const test::Capture& capture)
{
    std::map<COLORREF, int> counts;
    for (COLORREF c : capture.pixels)
        ++counts[c];
    // An empty capture gives CLR_INVALID. On a tie, the map's ascending order and the strict >
    // keep the lowest COLORREF.
    COLORREF best = CLR_INVALID;
    int most = 0;
    for (const auto& [colour, count] : counts) {
        if (count > most) {
            most = count;
            best = colour;
        }
    }
    return best;
}

// The dialog is shown so its fields paint. Each field's most common colour must be its background,
// and its text colour must appear somewhere in it; the path fields, form size, sign places and
// corner each have their own pair, and the frames field uses the system's colours.
TEST_F(SettingsDialogTest, ColoursEachFieldByWhatItHolds)
{
    // The paths and the corner radius give those fields text, so that their text colour can be
    // found.
    gDocument.backgroundPath = "C:\\pictures\\front.bmp";
    gDocument.signs[1].picturePath = "C:\\pictures\\strip.bmp";
    gDocument.signs[0].cornerRadius = 8;
    Open(true);
    SetFocus(dialog_);  // no caret in any field
    // Lets the fields paint before they are captured.
    test::PumpMessages();

    const COLORREF black = RGB(0, 0, 0);
    const COLORREF white = RGB(255, 255, 255);
    const struct {
        int id;
        COLORREF background;
        COLORREF text;
    } cases[] = {
        {kBackgroundPathId, black, RGB(255, 255, 0)},
        {kPicturePathIds[1], black, RGB(255, 255, 0)},
        {kFormWidthEditId, RGB(0, 255, 255), GetSysColor(COLOR_WINDOWTEXT)},
        {kLeftEditIds[0], RGB(0, 0, 255), white},
        {kHeightEditIds[1], RGB(0, 0, 255), white},
        {kCornerEditIds[0], RGB(255, 255, 0), GetSysColor(COLOR_WINDOWTEXT)},
        {kFramesEditIds[0], GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWTEXT)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const test::Capture shown = test::CaptureClient(Item(c.id));
        ASSERT_GT(shown.pixels.size(), 0u);
        EXPECT_EQ(c.background, MostCommon(shown));
        EXPECT_TRUE(shown.Has(c.text)) << "no text in its colour";
    }
}

// Windows' edit control redraws changed text without erasing first: a coloured field must draw
// its text opaque on its own colour, or deleted digits stay visible behind the new ones.
TEST_F(SettingsDialogTest, ColouredFieldsDrawTheirTextOpaqueOnTheirOwnColour)
{
    Open();
    const struct {
        int id;
        COLORREF background;
    } cases[] = {
        {kBackgroundPathId, RGB(0, 0, 0)},      {kPicturePathIds[0], RGB(0, 0, 0)},
        {kFormHeightEditId, RGB(0, 255, 255)},  {kTopEditIds[0], RGB(0, 0, 255)},
        {kWidthEditIds[1], RGB(0, 0, 255)},     {kCornerEditIds[1], RGB(255, 255, 0)},
    };
    // The dialog's colour handler is called directly with this DC, so no painting is needed and
    // the DC's state can be read back.
    MemoryDc dc(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // What a previous field left in the DC must not survive.
        SetBkMode(dc.Get(), TRANSPARENT);
        SetBkColor(dc.Get(), RGB(12, 34, 56));
        // The handler's return value is the brush that fills the field's background.
        const auto brush = reinterpret_cast<HBRUSH>(
            SendMessageW(dialog_, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc.Get()),
                         reinterpret_cast<LPARAM>(Item(c.id))));
        ASSERT_NE(nullptr, brush);
        EXPECT_EQ(OPAQUE, GetBkMode(dc.Get()));
        EXPECT_EQ(c.background, GetBkColor(dc.Get()));
        LOGBRUSH shown{};
        // For a brush, GetObjectW returns the number of bytes it wrote, which must be the whole
        // LOGBRUSH.
        ASSERT_EQ(static_cast<int>(sizeof shown), GetObjectW(brush, sizeof shown, &shown));
        EXPECT_EQ(c.background, shown.lbColor) << "the text cell and the field differ";
    }
}

// Context for the enumeration: owner goes in, and tooltip comes out, staying null if no match is
// found.
struct FindTooltip {
    HWND owner;
    HWND tooltip;
};

// Returns FALSE at the first tooltip owned by the dialog, which stops EnumThreadWindows there.
BOOL CALLBACK FindOwnedTooltip(HWND window, LPARAM context)
{
    FindTooltip& find = *reinterpret_cast<FindTooltip*>(context);
    if (test::ClassOf(window) == TOOLTIPS_CLASSA && GetWindow(window, GW_OWNER) == find.owner) {
        find.tooltip = window;
        return FALSE;
    }
    return TRUE;
}

// The tooltip window the dialog made, and the tip text of each control it serves.
std::map<int, std::string> TipsOf(HWND dialog)
{
    // EnumThreadWindows visits the thread's top-level windows, and a tooltip window is top-level,
    // owned by the dialog.
    FindTooltip find{dialog, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindOwnedTooltip, reinterpret_cast<LPARAM>(&find));
    std::map<int, std::string> tips;
    if (!find.tooltip)
        return tips;
    const LRESULT count = SendMessageW(find.tooltip, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        TOOLINFOW tool{};
        // The smallest TOOLINFOW size the control accepts; the tip text is copied into the
        // 256-character buffer.
        tool.cbSize = TTTOOLINFOW_V1_SIZE;
        tool.lpszText = text;
        // The map is keyed by control ID, taking uId as the control's window handle; a second tool
        // on the same control would overwrite the first entry.
        if (SendMessageW(find.tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&tool)))
            tips[GetDlgCtrlID(reinterpret_cast<HWND>(tool.uId))] = NarrowText(text);
    }
    return tips;
}

TEST_F(SettingsDialogTest, TipsSitOnTheArrowsAndButtonsButNotOnTheFieldsOrTheSecondKindList)
{
    Open();
    const std::map<int, std::string> tips = TipsOf(dialog_);
    // The dialog must carry exactly 23 tips.
    EXPECT_EQ(23u, tips.size());
    const struct {
        int id;
        const char* text;
    } shown[] = {
        {kFramesUpDownIds[0], "原稿幕の製作枚数を設定します"},
        {kCornerUpDownIds[0], "幕に対するカドの丸め具合を設定します"},
        {kFormWidthUpDownId, "フォームの幅を設定します"},
        {kWidthUpDownIds[1], "幕の幅を設定します"},
        {kKindListIds[0], "幕の種類を選択します"},
        {kPictureDeleteIds[1], "現在の幕画像を削除します"},
        {kCopyTemplateIds[1], "上のサイズをもとに原稿用画像をコピーします"},
    };
    for (const auto& s : shown) {
        const auto tip = tips.find(s.id);
        ASSERT_NE(tips.end(), tip) << s.id;
        EXPECT_EQ(s.text, tip->second) << s.id;
    }
    // None of these may have a tip: the second kind list, the edit fields, the background path,
    // Close and Help.
    for (int id : {kKindListIds[1], kFramesEditIds[0], kFormWidthEditId, kBackgroundPathId, kCloseId, kHelpId})
        EXPECT_EQ(0u, tips.count(id)) << id;
}

// Read back through the W functions, the dialog's texts are the program's Japanese ones whatever
// the system's code page: its title, every label, group and button, and each sign's kinds.
TEST_F(SettingsDialogTest, ItsTextsReadBackAsTheJapaneseOnes)
{
    Open();
    EXPECT_EQ("設定", test::TextOf(dialog_));
    // Labels of the whole dialog first; the labels of each sign's column are added below, so both
    // columns are checked.
    std::vector<std::pair<int, const char*>> texts = {
        {kFormGroupId, "フォーム"},
        {kBackgroundLabelId, "背景の画像："},
        {kBackgroundBrowseId, "参照..."},
        {kBackgroundDeleteId, "削除"},
        {kFormWidthLabelId, "幅："},
        {kFormHeightLabelId, "高さ："},
        {kSignColumnIds[0], "1つ目の方向幕"},
        {kSignColumnIds[1], "2つ目の方向幕"},
        {kCloseId, "閉じる(&C)"},
        {kHelpId, "？Help"},
    };
    for (int sign = 0; sign < kSignCount; ++sign) {
        texts.insert(texts.end(), {
                                      {kKindLabelIds[sign], "方向幕の種類："},
                                      {kPictureLabelIds[sign], "方向幕画像："},
                                      {kPictureBrowseIds[sign], "参照..."},
                                      {kPictureDeleteIds[sign], "削除"},
                                      {kLeftLabelIds[sign], "左："},
                                      {kTopLabelIds[sign], "上："},
                                      {kWidthLabelIds[sign], "幅："},
                                      {kHeightLabelIds[sign], "高さ："},
                                      {kFramesLabelIds[sign], "原稿用の幕の枚数(LED用は1枚だけです)"},
                                      {kCornerLabelIds[sign], "カドの丸み："},
                                      {kCopyTemplateIds[sign], "原稿をコピー"},
                                      {kMakeStripIds[sign], "幕の作成..."},
                                      {kLedLookIds[sign], "LEDの表示..."},
                                  });
    }
    for (const auto& [id, text] : texts)
        EXPECT_EQ(text, Text(id)) << id;

    // The first sign cannot be hidden.
    const std::vector<std::string> kinds[kSignCount] = {{"幕式", "LED風"}, {"幕式", "LED風", "使用しない（非表示）"}};
    for (int sign = 0; sign < kSignCount; ++sign) {
        HWND list = Item(kKindListIds[sign]);
        std::vector<std::string> offered;
        // Reads every entry the list offers, in order, to compare with the expected kinds.
        for (int i = 0; i < SendMessageW(list, CB_GETCOUNT, 0, 0); ++i)
            offered.push_back(test::ComboEntryText(list, i));
        EXPECT_EQ(kinds[sign], offered) << sign;
    }
}

// A first round is run before counting. Three more rounds must then leave the GDI object count
// unchanged, so leaking n objects per round would show as a rise of 3n.
TEST_F(SettingsDialogTest, OpeningAndClosingLeavesNoGdiObjectBehind)
{
    Open();
    Close();  // the first opening may fill the system's caches
    const DWORD before = test::GdiObjectCount();
    for (int round = 0; round < 3; ++round) {
        Open();
        Close();
    }
    EXPECT_EQ(before, test::GdiObjectCount());
}

}  // namespace
}  // namespace rolva
