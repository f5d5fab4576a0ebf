// The arrows of the settings dialog's number fields, clicked as a person clicks them: each step
// changes the Form, the sign or the slot at once, keeps to the field's range, starts from a
// number typed into the field when it is a valid one, and rebuilds a sign's rounded region only
// when its size or radius changed.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "TestSupport.h"
#include "base/WindowRegistry.h"
#include "display/LedSign.h"
#include "display/RollAnimation.h"
#include "display/ScrolledPicture.h"
#include "display/SignStrip.h"
#include "display/SignView.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "panel/ControlPanelIds.h"
#include "panel/PanelControls.h"
#include "panel/SignRequests.h"
#include "settings/ManuscriptTemplate.h"
#include "settings/SettingsIds.h"
#include "settings/core/NumberFields.h"

namespace rolva {
namespace {

// Records the outer width and height asked of the Form, before the system applies the smallest
// size it allows a captioned window.
class FormSizeRecorder {
public:
    // Installs Proc as the Form's window procedure and keeps the one it replaces; current_ is set
    // first because Proc reaches the saved procedure only through it.
    FormSizeRecorder()
    {
        current_ = this;
        previous_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(gApp.form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    }
    // Puts the saved procedure back before clearing current_, because the installed Proc
    // dereferences current_ on every message, including the null check's forwarding call.
    ~FormSizeRecorder()
    {
        SetWindowLongPtrW(gApp.form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(previous_));
        current_ = nullptr;
    }
    // Copies are deleted because one recorder owns the static pointer and the saved procedure, and
    // a copy's destructor would reinstall the procedure a second time.
    FormSizeRecorder(const FormSizeRecorder&) = delete;
    FormSizeRecorder& operator=(const FormSizeRecorder&) = delete;

    // Both stay -1 until a position change that resizes the Form arrives.
    int AskedWidth() const { return width_; }
    int AskedHeight() const { return height_; }

private:
    // Only position changes that carry a size are recorded; a pure move (SWP_NOSIZE) keeps the
    // last size. The size is read before forwarding, so whatever the saved procedure later adjusts
    // does not show. Every message, recorded or not, then goes to the saved procedure, so the Form
    // still behaves as before.
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_WINDOWPOSCHANGING && current_) {
            const WINDOWPOS& pos = *reinterpret_cast<const WINDOWPOS*>(lParam);
            if (!(pos.flags & SWP_NOSIZE)) {
                current_->width_ = pos.cx;
                current_->height_ = pos.cy;
            }
        }
        return CallWindowProcW(current_->previous_, window, message, wParam, lParam);
    }

    // The procedure gets no object pointer, so the live recorder is reached through this static,
    // which is set only while a recorder exists.
    static FormSizeRecorder* current_;
    WNDPROC previous_ = nullptr;
    // -1 means no resizing position change has been seen.
    int width_ = -1;
    int height_ = -1;
};

FormSizeRecorder* FormSizeRecorder::current_ = nullptr;

// The first and last pixel of each row of a sign frame's shown region, top row first.
struct RowSpan {
    // Both stay -1 for a row that holds no pixel of the region.
    int first, last;
    bool operator==(const RowSpan& other) const { return first == other.first && last == other.last; }
};
// Tests every pixel of the sign's width and height against its region and keeps only the outermost
// hits of each row. A gap inside a row therefore does not show. A row with no hit stays {-1, -1}.
std::vector<RowSpan> RegionRows(int sign)
{
    std::vector<RowSpan> rows;
    for (int y = 0; y < SignHeight(sign); ++y) {
        RowSpan row{-1, -1};
        for (int x = 0; x < SignWidth(sign); ++x) {
            if (test::SignRegionContains(sign, x, y)) {
                if (row.first < 0)
                    row.first = x;
                row.last = x;
            }
        }
        rows.push_back(row);
    }
    return rows;
}

using SettingsArrowStepTest = test::SettingsDialogTest;

TEST_F(SettingsArrowStepTest, WidthStepResizesTheSignAndRebuildsItsRoundedRegion)
{
    SetSignWidth(0, 123);
    SetSignHeight(0, 57);
    gDocument.signs[0].cornerRadius = 20;
    // The rounded region is built before the dialog opens, so before holds a real region handle to
    // compare against after the step.
    ApplySignRegion(0);
    Open();
    const HRGN before = gSignViews[0].region;
    const std::vector<RowSpan> rowsBefore = RegionRows(0);

    // One step up changes the width from 123 to 124.
    ClickArrow(kWidthUpDownIds[0], true);

    EXPECT_EQ(124, SignWidth(0));
    EXPECT_EQ(57, SignHeight(0));
    EXPECT_EQ("124", Text(kWidthEditIds[0]));
    // A rebuilt region is a new handle, so the same handle means nothing was rebuilt.
    EXPECT_NE(before, gSignViews[0].region) << "the region was not rebuilt";
    // The right-hand corners moved out with the right edge; the left-hand ones stayed.
    const std::vector<RowSpan> rowsAfter = RegionRows(0);
    ASSERT_EQ(57u, rowsAfter.size());
    // The top row must start inside the frame. Otherwise the region is a plain rectangle and the
    // per-row shift check below proves nothing about corners.
    EXPECT_GT(rowsBefore[0].first, 0) << "the corners are rounded";
    for (size_t y = 0; y < rowsAfter.size(); ++y) {
        // The width grows by one pixel, so each row keeps its left end and its right end moves one
        // pixel out.
        const RowSpan moved{rowsBefore[y].first, rowsBefore[y].last + 1};
        if (!(moved == rowsAfter[y])) {
            ADD_FAILURE() << "row " << y << " runs " << rowsAfter[y].first << ".." << rowsAfter[y].last
                          << ", not " << moved.first << ".." << moved.last;
            // Only the first wrong row is reported, to keep the failure short.
            break;
        }
    }
    // Row 28 is the middle of rows 0 to 56, clear of both 20-pixel corners, so it covers every
    // pixel 0 to 123 of the 124-pixel width.
    EXPECT_EQ((RowSpan{0, 123}), rowsAfter[28]) << "the middle row spans the new width";
}

// On an LED-style sign a wide page enters at the right edge: a width step starts its scroll
// again at the new edge.
TEST_F(SettingsArrowStepTest, AWidthStepStartsAWidePageAgainAtTheNewEdge)
{
    const std::string folder = test::FreshTempFolder("rolva-width-step-led");
    test::WriteColumnsBmp(folder + "\\000.bmp", 1000, 57, [](int x) { return RGB(x % 256, 0, 0); });
    SignSlot& slot = gDocument.signs[0];
    slot.kind = static_cast<std::uint8_t>(SignKind::Led);
    slot.picturePath = folder;
    // The speed is set to one pixel a second, so the page stays at the edge while the test runs.
    slot.liveLook.scrollSpeed = 1;  // a pixel a second: the page stays at the edge meanwhile
    SetSignWidth(0, 123);
    SetSignHeight(0, 57);
    SetPanelText(kNumberDisplayIds[0], "0");
    StartSign(0);
    // The page starts at x = 123, the sign's width, which is its right edge.
    ASSERT_EQ(123, ScrolledPictureX(0).value_or(-1));
    Open();

    ClickArrow(kWidthUpDownIds[0], true);

    EXPECT_EQ(124, ScrolledPictureX(0).value_or(-1));
    // Puts back everything this test changed on sign 0 and removes its folder, so the shared scene
    // checked after each test is as it was before.
    StopRoll(0);
    slot.kind = static_cast<std::uint8_t>(SignKind::Roll);
    slot.picturePath.clear();
    slot.liveLook = SignLiveLook{};
    SetSignPicture(0, nullptr);
    gSignViews[0].pictureBitmap.Reset();
    ReleaseLedFolderWatches();
    test::RemoveTree(folder);
}

TEST_F(SettingsArrowStepTest, ASignPlaceOrCornerStepChangesItAtOnce)
{
    Open();
    // expected is computed once, when the array is built and before any click. read runs after its
    // click.
    const struct {
        int upDownId;
        bool up;
        std::function<int()> read;
        int expected;
    } cases[] = {
        {kLeftUpDownIds[1], true, [] { return SignLeft(1); }, SignLeft(1) + 1},
        {kTopUpDownIds[0], false, [] { return SignTop(0); }, SignTop(0) - 1},
        {kHeightUpDownIds[1], false, [] { return SignHeight(1); }, SignHeight(1) - 1},
        {kCornerUpDownIds[1], true, [] { return gDocument.signs[1].cornerRadius; },
         gDocument.signs[1].cornerRadius + 1},
        {kFramesUpDownIds[1], true, [] { return int{ManuscriptFrames(1)}; },
         ManuscriptFrames(1) + 1},
    };
    // Each case steps a different field, so the steps do not add onto each other in one open
    // dialog.
    for (const auto& c : cases) {
        // Labels any failure with the arrow's id.
        SCOPED_TRACE(c.upDownId);
        ClickArrow(c.upDownId, c.up);
        EXPECT_EQ(c.expected, c.read());
    }
}

TEST_F(SettingsArrowStepTest, AStepAtALimitAppliesTheLimit)
{
    // Each field starts at its limit while the window or slot holds something else, so the
    // value the step applies shows.
    FormSizeRecorder form;
    // Starting values are kept away from the limits (width 123 against 1024, frames 4 against 1,
    // radius 9 against 0), so applying the limit is a visible change.
    SetSignWidth(0, 123);
    SetManuscriptFrames(0, 4);
    gDocument.signs[1].cornerRadius = 9;
    Open();
    const struct {
        int upDownId;
        int start;
        bool up;
        std::function<int()> applied;
        int expected;
    } cases[] = {
        {kWidthUpDownIds[0], 1024, true, [] { return SignWidth(0); }, 1024},
        {kFramesUpDownIds[0], 1, false, [] { return int{ManuscriptFrames(0)}; }, 1},
        {kCornerUpDownIds[1], 0, false, [] { return gDocument.signs[1].cornerRadius; }, 0},
        {kFormWidthUpDownId, 20, false, [&] { return form.AskedWidth(); }, 20},
        {kFormHeightUpDownId, 1024, true, [&] { return form.AskedHeight(); }, 1024},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upDownId);
        // Moves the arrow to its limit without a click. The step that follows tries to go past the
        // limit, and the limit itself should then be applied; for example, width stays at 1024 but
        // the sign goes from 123 to 1024.
        SendMessageW(Item(c.upDownId), UDM_SETPOS, 0, MAKELPARAM(c.start, 0));
        ClickArrow(c.upDownId, c.up);
        EXPECT_EQ(c.expected, c.applied());
        // The field's text is reached through its arrow, so every case also checks the number
        // shown.
        EXPECT_EQ(std::to_string(c.expected), Text(FindNumberField(c.upDownId)->editId));
    }
}

TEST_F(SettingsArrowStepTest, ATypedNumberCountsOnlyAtTheNextStepAndOnlyWhenInRange)
{
    SetSignLeft(0, 77);
    SetSignWidth(1, 123);
    Open();

    Type(kLeftEditIds[0], "300");
    // Pumps messages so that any notice the typing raised is handled before checking that the sign
    // did not move.
    test::PumpMessages();
    EXPECT_EQ(77, SignLeft(0)) << "typing alone changes nothing";
    // The step starts from the typed 300 rather than the applied 77, giving 299.
    ClickArrow(kLeftUpDownIds[0], false);
    EXPECT_EQ(299, SignLeft(0));
    EXPECT_EQ("299", Text(kLeftEditIds[0]));

    // 5000 is above the 1024 width limit, so the step starts from the last valid width and goes
    // from 123 to 124.
    Type(kWidthEditIds[1], "5000");
    ClickArrow(kWidthUpDownIds[1], true);
    EXPECT_EQ(124, SignWidth(1)) << "the step starts from the last valid width";
    EXPECT_EQ("124", Text(kWidthEditIds[1]));
}

TEST_F(SettingsArrowStepTest, AFormSizeStepLeavesTheFocusInItsField)
{
    Open();
    const struct {
        int upDownId;
        int editId;
    } cases[] = {{kFormWidthUpDownId, kFormWidthEditId}, {kFormHeightUpDownId, kFormHeightEditId}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.upDownId);
        // Focus goes to the dialog itself before each click, so focus found in the edit afterwards
        // comes from the step.
        SetFocus(dialog_);
        // The size is read before each click. Only the stepped dimension should shrink, by one.
        const int width = gApp.formRecord.Width();
        const int height = gApp.formRecord.Height();
        ClickArrow(c.upDownId, false);
        EXPECT_EQ(Item(c.editId), GetFocus());
        const bool widthStep = c.upDownId == kFormWidthUpDownId;
        EXPECT_EQ(widthStep ? width - 1 : width, gApp.formRecord.Width());
        EXPECT_EQ(widthStep ? height : height - 1, gApp.formRecord.Height());
    }
}

TEST_F(SettingsArrowStepTest, APlaceStepMovesTheSignWithoutRebuildingItsRegion)
{
    // A radius of 10 gives the sign a rounded region, which a rebuild would replace with a new
    // handle.
    gDocument.signs[1].cornerRadius = 10;
    ApplySignRegion(1);
    Open();
    const HRGN region = gSignViews[1].region;
    const int left = SignLeft(1);
    const int top = SignTop(1);
    ClickArrow(kLeftUpDownIds[1], true);
    ClickArrow(kTopUpDownIds[1], true);
    EXPECT_EQ(left + 1, SignLeft(1));
    EXPECT_EQ(top + 1, SignTop(1));
    // The handle is unchanged, so moving the sign reused its region.
    EXPECT_EQ(region, gSignViews[1].region);
}

TEST_F(SettingsArrowStepTest, UpAndDownKeysInAFieldActAsItsArrows)
{
    gDocument.signs[0].cornerRadius = 5;
    ApplySignRegion(0);
    Open();
    HWND field = Item(kCornerEditIds[0]);
    SetFocus(field);
    // Sends a key press and release. The release's lParam has the previous-state and transition
    // bits set, with a repeat count of 1.
    const auto press = [field](WPARAM key) {
        SendMessageW(field, WM_KEYDOWN, key, 1);
        SendMessageW(field, WM_KEYUP, key, 0xC0000001);
    };
    const HRGN before = gSignViews[0].region;
    press(VK_UP);
    // Up takes the radius from 5 to 6, and the new radius rebuilds the region.
    EXPECT_EQ(6, gDocument.signs[0].cornerRadius);
    EXPECT_NE(before, gSignViews[0].region) << "a new radius re-rounds the sign";
    press(VK_DOWN);
    press(VK_DOWN);
    // Two presses of Down take the radius from 6 to 5 to 4.
    EXPECT_EQ(4, gDocument.signs[0].cornerRadius);
    EXPECT_EQ("4", Text(kCornerEditIds[0]));
}

}  // namespace
}  // namespace rolva
