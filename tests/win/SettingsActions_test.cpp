// The settings dialog's buttons and kind lists: kind changes with their message, the panel's
// width and the second sign's visibility; deletions with their question; the file and folder
// choosers answered as a person answers them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "TestSupport.h"
#include "base/WindowRegistry.h"
#include "display/PictureLoader.h"
#include "display/SignStrip.h"
#include "display/SignView.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "panel/ControlPanelIds.h"
#include "panel/PanelControls.h"
#include "panel/PanelFields.h"
#include "scene/DocumentApply.h"
#include "settings/SettingsIds.h"

namespace rolva {
namespace {

// The whole message the dialog must show after a sign's kind changes; it is compared in full with
// the box's text, so any change in wording fails the kind test.
const char kKindMessage[] = "幕の種類が変更されました。画像ファイル名（もしくはフォルダー名）を再設定してください";
// A path the dialog never produces itself, so a test can tell whether an action kept the picture
// path, cleared it or replaced it.
const char kOldPath[] = "C:\\old\\strip.bmp";

// Compares two paths without regard to case, after dropping trailing backslashes, because a
// chooser may give back a different form of the path the test built; e.g. "C:\A\b\" and "c:\a\B"
// count as the same.
bool SamePath(const std::string& a, const std::string& b)
{
    // Takes the path by value, so each argument is trimmed on its own copy and the caller's
    // strings stay as they are.
    auto trimmed = [](std::string p) {
        while (!p.empty() && p.back() == '\\')
            p.pop_back();
        return p;
    };
    return test::SameTextIgnoringCase(trimmed(a), trimmed(b));
}

// Asks the sign's picture control which bitmap it holds right now. This can differ from the handle
// kept in gSignViews when an action updates one and not the other.
HBITMAP ShownPicture(int sign)
{
    return reinterpret_cast<HBITMAP>(SendMessageW(SignPictureHandle(sign), STM_GETIMAGE, IMAGE_BITMAP, 0));
}

// Converts the picture control's screen rectangle into its parent's client coordinates, so a
// scroll shows as a y other than 0; after GiveStrip the result is (0, -7).
POINT PicturePlace(int sign)
{
    HWND picture = SignPictureHandle(sign);
    RECT rc{};
    GetWindowRect(picture, &rc);
    POINT at{rc.left, rc.top};
    ScreenToClient(GetParent(picture), &at);
    return at;
}

// A sign showing the fixture strip, lowered by one frame as a roll leaves it.
void GiveStrip(int sign)
{
    SignSlot& slot = gDocument.signs[sign];
    SignView& view = gSignViews[sign];
    // Loads the fixture into the view's own handle and then gives that same handle to the control,
    // so ShownPicture and pictureBitmap agree before any action runs.
    slot.picturePath = test::FixturePath("picture.bmp");
    view.pictureBitmap.Reset(LoadPicture(slot.picturePath));
    SetSignPicture(sign, view.pictureBitmap.Get());
    // Moves the control up 7 pixels without resizing it, matching scrollOffset -7, so a test can
    // see whether an action puts both the model and the control back to 0.
    SetWindowPos(SignPictureHandle(sign), nullptr, 0, -7, 0, 0, SWP_NOSIZE);
    view.scrollOffset = -7;
    // Frame 1 for both the current and the target frame, so that a reset to frame zero can be seen
    // in each field.
    view.currentFrame = 1;
    view.targetFrame = 1;
}

// Checks the view's numbers and the control's real position together; zeroing the numbers alone
// would still leave the picture drawn at its scrolled place.
void ExpectOnFrameZero(int sign)
{
    const SignView& view = gSignViews[sign];
    EXPECT_EQ(0, view.scrollOffset);
    EXPECT_EQ(0, view.currentFrame);
    EXPECT_EQ(0, view.targetFrame);
    EXPECT_EQ(0, PicturePlace(sign).x);
    EXPECT_EQ(0, PicturePlace(sign).y);
}

using SettingsActionsTest = test::SettingsDialogTest;

// Each case stores a kind and a path, opens the dialog, picks a list index and then checks the
// box, the path, the path field, the sign frame's visibility and the panel width. Index 2 exists
// only in the second sign's list. 138 and 270 are the panel widths expected with the second sign
// hidden and shown.
TEST_F(SettingsActionsTest, AKindChangeAsksForANewPictureAndTheSecondSignsKindSetsThePanel)
{
    // stored is the kind in the document before opening, chosen is the list index picked, changed
    // means a box and a cleared path are expected, and shown and panelWidth are the expected
    // results.
    struct Case {
        int sign;
        std::uint8_t stored;
        int chosen;
        bool changed;
        bool shown;
        int panelWidth;
    };
    const Case cases[] = {
        {1, 0, 2, true, false, 138},
        {1, 2, 0, true, true, 270},
        {1, 2, 1, true, true, 270},
        {1, 1, 1, false, true, 270},  // the same kind again: no message, the path stays
        {1, 2, 2, false, false, 138},
        {0, 0, 1, true, true, 270},
        {0, 2, 0, true, true, 270},  // a first sign hidden by a data file comes back
    };
    for (const Case& c : cases) {
        // Prints a case as, for example, "1: 0 -> 2"; int{} is needed because a uint8_t would be
        // streamed as a character.
        SCOPED_TRACE(testing::Message() << c.sign << ": " << int{c.stored} << " -> " << c.chosen);
        SignSlot& slot = gDocument.signs[c.sign];
        slot.kind = c.stored;
        slot.picturePath = kOldPath;
        // The opposite of what the choice brings, so that the change shows; the first sign's
        // kind leaves the panel alone.
        ShowSign(c.sign, c.shown ? 0 : 1);
        // Starts the panel at the width the case does not expect, but only for a second sign that
        // ends visible. Traced: {1,0,2,...,138} starts at 270 and must become 138; {1,2,0,...,270}
        // starts at 138 and must become 270; sign 0 starts at 270 and must stay 270.
        gApp.panelRecord.SetWidth(c.sign == 1 && c.panelWidth == 270 ? 138 : 270);
        Open();

        // Created before the choice, so the box the choice raises is answered with OK and recorded
        // for SeenSoFar.
        test::DialogAnswerer answer(IDOK);
        ChooseKind(c.sign, c.chosen);
        const auto seen = answer.SeenSoFar();

        EXPECT_EQ(c.chosen, slot.kind);
        if (c.changed) {
            // ASSERT rather than EXPECT, so that seen[0] is never read from an empty list.
            ASSERT_EQ(1u, seen.size());
            EXPECT_EQ("幕の種類の変更", seen[0].caption);
            EXPECT_EQ(kKindMessage, seen[0].text);
            EXPECT_EQ("", slot.picturePath);
        } else {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(kOldPath, slot.picturePath);
        }
        // The path field must show whatever the document now holds, whether that is empty or the
        // old path.
        EXPECT_EQ(slot.picturePath, Text(kPicturePathIds[c.sign]));
        // IsWindowVisible returns a BOOL, which is turned into a bool so it compares with c.shown.
        EXPECT_EQ(c.shown, IsWindowVisible(SignFrameHandle(c.sign)) != FALSE);
        EXPECT_EQ(c.panelWidth, gApp.panelRecord.Width());
        // Closes the dialog every round, so the next case opens a new one that reads the newly
        // stored kind.
        Close();
    }
}

TEST_F(SettingsActionsTest, DeletingTheBackgroundAnsweredNoKeepsItAndYesForgetsIt)
{
    const std::string path = test::FixturePath("picture.bmp");
    for (int button : {IDNO, IDYES}) {
        SCOPED_TRACE(button);
        gDocument.backgroundPath = path;
        gDocument.backgroundBitmap.Reset(LoadPicture(path));
        // The handle is kept so that the No answer can be shown to leave the very same bitmap, not
        // a fresh load of the file.
        HBITMAP loaded = gDocument.backgroundBitmap.Get();
        Open();

        test::DialogAnswerer answer(button);
        Click(kBackgroundDeleteId);
        const auto seen = answer.SeenSoFar();
        ASSERT_EQ(1u, seen.size());
        EXPECT_EQ("削除の確認", seen[0].caption);
        EXPECT_EQ("背景画像を消去します。よろしいですか？", seen[0].text);

        // No must keep the bitmap, the path and the field alike; Yes must clear all three.
        const bool kept = button == IDNO;
        EXPECT_EQ(kept ? loaded : nullptr, gDocument.backgroundBitmap.Get());
        EXPECT_EQ(kept ? path : "", gDocument.backgroundPath);
        EXPECT_EQ(kept ? path : "", Text(kBackgroundPathId));
        Close();
    }
}

TEST_F(SettingsActionsTest, DeletingARollSignsPictureAnsweredYesLeavesTheWhiteFrameOnFrameZero)
{
    for (int sign = 0; sign < kSignCount; ++sign) {
        for (int button : {IDNO, IDYES}) {
            SCOPED_TRACE(testing::Message() << "sign " << sign << ", button " << button);
            // The strip is given again every round, because a Yes round in the loop before cleared
            // it.
            GiveStrip(sign);
            HBITMAP strip = gSignViews[sign].pictureBitmap.Get();
            Open();

            test::DialogAnswerer answer(button);
            Click(kPictureDeleteIds[sign]);
            const auto seen = answer.SeenSoFar();
            ASSERT_EQ(1u, seen.size());
            EXPECT_EQ("削除の確認", seen[0].caption);
            EXPECT_EQ("方向幕画像を消去します。よろしいですか？", seen[0].text);

            // Declining must change nothing, including the -7 scroll, so not even the reset to
            // frame zero may happen.
            if (button == IDNO) {
                EXPECT_EQ(strip, gSignViews[sign].pictureBitmap.Get());
                EXPECT_EQ(strip, ShownPicture(sign));
                EXPECT_EQ(test::FixturePath("picture.bmp"), Text(kPicturePathIds[sign]));
                EXPECT_EQ(-7, gSignViews[sign].scrollOffset);
                Close();
                continue;
            }
            EXPECT_EQ(nullptr, gSignViews[sign].pictureBitmap.Get());
            // Both the view and the control must let go of the handle, or the control would go on
            // drawing a bitmap that has been freed.
            EXPECT_EQ(nullptr, ShownPicture(sign)) << "the control still holds the freed picture";
            EXPECT_EQ("", gDocument.signs[sign].picturePath);
            EXPECT_EQ("", Text(kPicturePathIds[sign]));
            ExpectOnFrameZero(sign);

            // What a person sees of the sign: the frame's white.
            SetWindowPos(gApp.form, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            UpdateWindow(gApp.form);
            // Lets the pending paint messages run before the pixels are read.
            test::PumpMessages();
            const test::Capture frame = test::CaptureClient(SignFrameHandle(sign));
            ASSERT_GT(frame.pixels.size(), 0u);
            // The number of white pixels must equal the number of all pixels, so every pixel of
            // the frame is white.
            EXPECT_EQ(frame.pixels.size(),
                      static_cast<size_t>(std::count(frame.pixels.begin(), frame.pixels.end(), RGB(255, 255, 255))));
            Close();
        }
    }
}

// No case here is a roll sign: kind 1 is the LED look and kind 2 is hidden. In {0, 2} the first
// sign's list has no entry 2 and shows no selection, which also counts as not a roll sign.
TEST_F(SettingsActionsTest, DeleteDoesNothingWithoutAQuestionUnlessTheListShowsARollSign)
{
    const struct {
        int sign;
        std::uint8_t kind;
    } cases[] = {{0, 1}, {1, 1}, {1, 2}, {0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sign << " " << int{c.kind});
        gDocument.signs[c.sign].kind = c.kind;
        GiveStrip(c.sign);
        HBITMAP strip = gSignViews[c.sign].pictureBitmap.Get();
        Open();

        // Yes is ready to answer, so that if a question did appear the deletion would go ahead and
        // show up in the checks below.
        test::DialogAnswerer answer(IDYES);
        Click(kPictureDeleteIds[c.sign]);
        EXPECT_TRUE(answer.SeenSoFar().empty());
        EXPECT_EQ(strip, gSignViews[c.sign].pictureBitmap.Get());
        EXPECT_EQ(test::FixturePath("picture.bmp"), gDocument.signs[c.sign].picturePath);
        Close();
    }
}

TEST_F(SettingsActionsTest, ChoosingAStripShowsItsTopFrameAndKeepsTheDisplay)
{
    const std::string strip = test::FixturePath("picture.bmp");
    const struct {
        int sign;
        std::uint8_t kind;
        bool withoutGdiplus;
    } cases[] = {
        {0, 0, false},  // GDI+ as this system has it
        {1, 2, true},   // a hidden second sign still gets the file chooser
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sign);
        gDocument.signs[c.sign].kind = c.kind;
        GiveStrip(c.sign);
        if (c.withoutGdiplus)
            gDocument.gdiplusAvailable = 0;
        // Worked out after the possible override: 5 types when gdiplusAvailable is 1, and 3
        // otherwise.
        const size_t typeCount = gDocument.gdiplusAvailable == 1 ? 5 : 3;
        gDocument.signs[c.sign].picturePath = kOldPath;
        // The number display must still read "7" after the choice, so choosing a strip leaves the
        // display alone.
        SetNumberDisplay(c.sign, "7");
        Open();
        {
            // The driver watches from another thread for the chooser the click opens, enters the
            // strip path and presses OK. Its scope ends before the checks, so its destructor has
            // stopped the thread and reported a chooser that would not close.
            test::ChooserDriver chooser(strip);
            Click(kPictureBrowseIds[c.sign]);
            ASSERT_TRUE(chooser.Answered());
            EXPECT_FALSE(chooser.WasFolderChooser());
            EXPECT_EQ("方向幕ファイルの選択", chooser.Caption());
            const std::vector<std::string> types = chooser.Types();
            // ASSERT, so that types[0] is never read from a short list.
            ASSERT_EQ(typeCount, types.size());
            EXPECT_EQ("ビットマップ(*.bmp)", types[0]);
        }
        const SignSlot& slot = gDocument.signs[c.sign];
        EXPECT_TRUE(SamePath(strip, slot.picturePath)) << slot.picturePath;
        EXPECT_EQ(slot.picturePath, Text(kPicturePathIds[c.sign]));
        // From here on, the name strip refers to the loaded bitmap and no longer to the path
        // string.
        const BitmapHandle& strip = gSignViews[c.sign].pictureBitmap;
        ASSERT_NE(nullptr, strip.Get());
        // 12 pixels is the fixture picture's width, which shows the chosen file was really loaded.
        EXPECT_EQ(12, test::BitmapSize(strip.Get()).cx);
        EXPECT_EQ(strip.Get(), ShownPicture(c.sign));
        ExpectOnFrameZero(c.sign);
        EXPECT_EQ("7", PanelText(kNumberDisplayIds[c.sign]));
        Close();
    }
}

// A folder of two frame pictures in the temporary folder, removed again afterwards.
class FrameFolder {
public:
    // Failures of CreateDirectoryW and CopyFileW are not checked; with FALSE, CopyFileW overwrites
    // copies that are already there.
    FrameFolder()
    {
        path_ = test::TempFolder() + "rolva-settings-frames";
        CreateDirectoryW(WideText(path_).c_str(), nullptr);
        CopyFileW(WideText(test::FixturePath("picture.bmp")).c_str(), WideText(path_ + "\\1.bmp").c_str(), FALSE);
        CopyFileW(WideText(test::FixturePath("picture.gif")).c_str(), WideText(path_ + "\\2.gif").c_str(), FALSE);
    }
    // The two files are deleted before the folder, because RemoveDirectoryW removes only an empty
    // folder.
    ~FrameFolder()
    {
        DeleteFileW(WideText(path_ + "\\1.bmp").c_str());
        DeleteFileW(WideText(path_ + "\\2.gif").c_str());
        RemoveDirectoryW(WideText(path_).c_str());
    }
    // Copying is deleted, so only one object ever removes the folder.
    FrameFolder(const FrameFolder&) = delete;
    FrameFolder& operator=(const FrameFolder&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// Kind 1 makes the browse button open the folder chooser. The display is set to "5", so its reset
// to "0" can be seen.
TEST_F(SettingsActionsTest, ChoosingAFolderForAnLedSignShowsItsFirstPictureOnDisplayZero)
{
    FrameFolder folder;
    gDocument.signs[1].kind = 1;
    gDocument.signs[1].picturePath = kOldPath;
    SetNumberDisplay(1, "5");
    Open();
    {
        test::ChooserDriver chooser(folder.Path());
        Click(kPictureBrowseIds[1]);
        ASSERT_TRUE(chooser.Answered());
        EXPECT_TRUE(chooser.WasFolderChooser());
    }
    const SignSlot& slot = gDocument.signs[1];
    EXPECT_TRUE(SamePath(folder.Path(), slot.picturePath)) << slot.picturePath;
    EXPECT_EQ(slot.picturePath, Text(kPicturePathIds[1]));
    EXPECT_EQ("0", PanelText(kNumberDisplayIds[1]));
    const BitmapHandle& frame = gSignViews[1].pictureBitmap;
    ASSERT_NE(nullptr, frame.Get());
    EXPECT_EQ(12, test::BitmapSize(frame.Get()).cx) << "not the first picture";
    EXPECT_EQ(frame.Get(), ShownPicture(1));
    ExpectOnFrameZero(1);
}

TEST_F(SettingsActionsTest, ChoosingABackgroundLoadsItAndCancellingKeepsTheOldOne)
{
    const std::string picture = test::FixturePath("picture.bmp");
    for (bool cancel : {true, false}) {
        SCOPED_TRACE(cancel ? "cancel" : "choose");
        gDocument.backgroundPath = kOldPath;
        // The old bitmap is cleared first, so a null after cancelling proves that nothing was
        // loaded.
        gDocument.backgroundBitmap.Reset();
        Open();
        {
            // An empty name makes the driver press Cancel instead of OK.
            test::ChooserDriver chooser(cancel ? "" : picture);
            Click(kBackgroundBrowseId);
            ASSERT_TRUE(chooser.Answered());
            EXPECT_EQ(gDocument.gdiplusAvailable == 1 ? 5u : 3u, chooser.Types().size());
        }
        if (cancel) {
            EXPECT_EQ(kOldPath, gDocument.backgroundPath);
            EXPECT_EQ(nullptr, gDocument.backgroundBitmap.Get());
        } else {
            EXPECT_TRUE(SamePath(picture, gDocument.backgroundPath)) << gDocument.backgroundPath;
            ASSERT_NE(nullptr, gDocument.backgroundBitmap.Get());
            EXPECT_EQ(12, test::BitmapSize(gDocument.backgroundBitmap.Get()).cx);
        }
        // In both cases the field must show the document's background path.
        EXPECT_EQ(gDocument.backgroundPath, Text(kBackgroundPathId));
        Close();
    }
}

}  // namespace
}  // namespace rolva
