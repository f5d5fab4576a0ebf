// Roll strips deeper than a window can show whole (32,767 rows): every frame shows its own rows
// at rest, after rolls, after 送 and 戻 across row 32,767 and while a roll crosses it, with the
// strip loaded by either picture loader.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "SharedState.h"
#include "TestSupport.h"
#include "display/PictureLoader.h"
#include "display/RollAnimation.h"
#include "display/SignStrip.h"
#include "display/SignView.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "panel/ControlPanelIds.h"
#include "panel/Keypad.h"
#include "panel/PanelControls.h"
#include "panel/SignRequests.h"

namespace rolva {
namespace {

// Sixty pixels of 3 bytes each make 180-byte rows, a multiple of 4, so the BMP needs no row
// padding; the sign is set to this width, so the pixels sampled at x = 0, 30 and 59 span it.
constexpr int kStripWidth = 60;
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A colour of each frame's own, far from white; unique for frames 0 to 1023.
COLORREF FrameColour(int frame) { return RGB((frame * 53) & 0xFF, (frame >> 8) * 60 + 10, 200); }

// Reverses FrameColour by trying each frame from 0 to 1023 in turn; a colour no frame has, such as
// white or a blend of two frames, gives -1.
int FrameOfColour(COLORREF colour)
{
    for (int frame = 0; frame < 1024; ++frame)
        if (FrameColour(frame) == colour)
            return frame;
    return -1;
}

std::string TempPath(const std::string& name)
{
    return test::TempFolder() + name;
}

// Writes the value low byte first, as BMP headers need; for example, 54 with 4 bytes gives 0x36,
// 0, 0, 0.
void PutLe(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 24-bit BMP of frames stacked top to bottom, each filled with its colour.
std::string StripBmp(int frames, int frameHeight)
{
    const int rowBytes = kStripWidth * 3;  // a multiple of 4: no padding
    // Deep cases make 700 × 50 = 35,000 or 999 × 57 = 56,943 rows, both past 32,767.
    const std::uint32_t height = static_cast<std::uint32_t>(frames * frameHeight);
    std::string bmp = "BM";
    // File size: a 14-byte file header plus a 40-byte info header (54 in all), then the pixels.
    PutLe(bmp, 54 + rowBytes * height, 4);
    PutLe(bmp, 0, 4);
    // Pixel data begins right after the two headers, at byte 54.
    PutLe(bmp, 54, 4);
    PutLe(bmp, 40, 4);
    PutLe(bmp, kStripWidth, 4);
    // A positive height marks the rows as stored bottom-up, which is why the loop below writes the
    // last row first.
    PutLe(bmp, height, 4);  // bottom-up
    PutLe(bmp, 1, 2);
    PutLe(bmp, 24, 2);
    // Compression 0 (BI_RGB), then the size of the pixel data.
    PutLe(bmp, 0, 4);
    PutLe(bmp, rowBytes * height, 4);
    // Horizontal and vertical resolution in pixels per metre, then zero for colours used and
    // colours important.
    PutLe(bmp, 2835, 4);
    PutLe(bmp, 2835, 4);
    PutLe(bmp, 0, 4);
    PutLe(bmp, 0, 4);
    bmp.reserve(bmp.size() + rowBytes * height);
    // Row / frameHeight gives each row's frame; at 700 × 50, row 34,999 is written first and
    // belongs to frame 699.
    for (int row = static_cast<int>(height) - 1; row >= 0; --row) {
        const COLORREF colour = FrameColour(row / frameHeight);
        for (int x = 0; x < kStripWidth; ++x) {
            // BMP pixels are stored blue, green, red.
            bmp.push_back(static_cast<char>(GetBValue(colour)));
            bmp.push_back(static_cast<char>(GetGValue(colour)));
            bmp.push_back(static_cast<char>(GetRValue(colour)));
        }
    }
    return bmp;
}

std::string StripFile(int frames, int frameHeight)
{
    // The name carries the strip's size, so cases of the same size share one file.
    const std::string path = TempPath("rolva-strip-" + std::to_string(frames) + "x" + std::to_string(frameHeight) + ".bmp");
    static std::set<std::string> written;  // once per run, so a file left by an older run is not used
    if (written.insert(path).second)
        test::WriteFileBytes(path, StripBmp(frames, frameHeight));
    return path;
}

// Returns false if the roll is still running after 60 seconds; otherwise it keeps the message
// queue served while the roll thread works.
bool WaitForRollEnd(int sign)
{
    const DWORD start = GetTickCount();
    while (IsRolling(sign)) {
        // Unsigned DWORD subtraction keeps the elapsed time right even if the tick count wraps.
        if (GetTickCount() - start > 60000)
            return false;
        HANDLE thread = RollThreadHandle(sign);
        // A signalled thread handle jumps back to test IsRolling at once; input or the 50 ms
        // timeout pumps messages, which the roll may need.
        if (MsgWaitForMultipleObjects(1, &thread, FALSE, 50, QS_ALLINPUT) == WAIT_OBJECT_0)
            continue;
        test::PumpMessages(1);
    }
    test::PumpMessages(1);  // the roll's end, posted to the panel, gives back the keys
    return true;
}

// The picture control's top edge, in the sign frame's client coordinates, is where the strip
// stands in the frame.
int PictureTop()
{
    RECT rc{};
    GetWindowRect(SignPictureHandle(0), &rc);
    POINT corner{rc.left, rc.top};
    ScreenToClient(SignFrameHandle(0), &corner);
    return corner.y;
}

// Frame count and rows per frame of the strip, and which loader reads it: LoadPictureGdiplus when
// gdiplus is set, else LoadPictureOle.
struct StripCase {
    int frames;
    int frameHeight;
    bool gdiplus;
};

// For example, {700, 50, true} gives "700x50_Gdiplus".
std::string CaseName(const testing::TestParamInfo<StripCase>& info)
{
    return std::to_string(info.param.frames) + "x" + std::to_string(info.param.frameHeight) +
           (info.param.gdiplus ? "_Gdiplus" : "_Ole");
}

class DeepStripTest : public test::SharedSceneTest, public testing::WithParamInterface<StripCase> {
protected:
    // Makes sign 0 a roll sign one frame tall, then loads its strip with the chosen loader and
    // attaches it.
    void SetUp() override
    {
        frames_ = GetParam().frames;
        height_ = GetParam().frameHeight;
        SignSlot& slot = gDocument.signs[0];
        SignView& view = gSignViews[0];
        slot.kind = static_cast<std::uint8_t>(SignKind::Roll);
        ResetSign(0);
        SetSignWidth(0, kStripWidth);
        SetSignHeight(0, height_);
        ApplySignRegion(0);
        const std::string path = StripFile(frames_, height_);
        view.pictureBitmap.Reset(GetParam().gdiplus ? LoadPictureGdiplus(path) : LoadPictureOle(path));
        ASSERT_TRUE(view.pictureBitmap) << path;
        // The loaded bitmap must keep every row, e.g. 56,943 for 999 × 57, or the deep frames
        // would be missing.
        ASSERT_EQ(frames_ * height_, test::BitmapSize(view.pictureBitmap.Get()).cy);
        SetSignPicture(0, view.pictureBitmap.Get());
        test::PumpMessages();
    }

    // Puts sign 0 and its panel fields back to fixed values, so tests that follow start from the
    // same state.
    void TearDown() override
    {
        ResetSign(0);
        SetSignPicture(0, nullptr);
        gSignViews[0].pictureBitmap.Reset();
        SetSignWidth(0, 123);
        SetSignHeight(0, 57);
        ApplySignRegion(0);
        SetPanelText(kSpeedEditIds[0], "0");
        SetPanelText(kIntervalEditIds[0], "0");
        SetPanelText(kNumberDisplayIds[0], "0");
        SetKeypadEntry(0, "");
        test::PumpMessages();
    }

    // BoundaryFrame is 32,767 / 50 = 655 (rows 32,750 to 32,799) or 32,767 / 57 = 574 (rows 32,718
    // to 32,774).
    int LastFrame() const { return frames_ - 1; }
    // The frame whose rows hold row 32,767 of the strip.
    int BoundaryFrame() const { return 32767 / height_; }

    // The sign at rest on a frame, as a finished roll leaves it.
    void RestAt(int frame)
    {
        // Sets the view's frame and offset directly, e.g. frame 687 at 50 rows gives offset
        // -34,350, then places the strip there.
        SignView& view = gSignViews[0];
        view.currentFrame = static_cast<std::int16_t>(frame);
        view.scrollOffset = -frame * height_;
        PlaceSignStrip(0, view.scrollOffset, height_);
        SetPanelText(kNumberDisplayIds[0], std::to_string(frame));
        test::PumpMessages();
    }

    void StartRollTo(int frame, const char* speed)
    {
        // The target frame is read from the number display, so it is set there before StartSign.
        SetPanelText(kNumberDisplayIds[0], std::to_string(frame));
        SetPanelText(kSpeedEditIds[0], speed);
        SetPanelText(kIntervalEditIds[0], "0");
        StartSign(0);
    }

    COLORREF Pixel(int x, int y) const { return test::ScreenPixel(SignFrameHandle(0), x, y); }

    // The top, middle and bottom rows of the sign, at its left, middle and right.
    void ExpectShows(int frame)
    {
        // Forces the paint before the screen is read, so the pixels are those of the current
        // offset.
        UpdateWindow(SignFrameHandle(0));
        test::PumpMessages();
        for (int y : {0, height_ / 2, height_ - 1})
            for (int x : {0, kStripWidth / 2, kStripWidth - 1})
                EXPECT_EQ(FrameColour(frame), Pixel(x, y))
                    << "frame " << frame << " at " << x << "," << y << " shows frame " << FrameOfColour(Pixel(x, y));
        // Besides the pixels, the view's own offset and frame must match the frame.
        EXPECT_EQ(-frame * height_, gSignViews[0].scrollOffset);
        EXPECT_EQ(frame, gSignViews[0].currentFrame);
    }

    void ExpectPictureInsideTheFrameWithinSixteenBits()
    {
        RECT rc{};
        GetWindowRect(SignPictureHandle(0), &rc);
        EXPECT_EQ(SignFrameHandle(0), GetParent(SignPictureHandle(0)));
        // The control must stay within the signed 16-bit coordinate range, no taller than 32,767
        // and no higher than -32,768.
        EXPECT_LE(rc.bottom - rc.top, 32767);
        EXPECT_GE(PictureTop(), -32768);
    }

    int frames_ = 0;
    int height_ = 0;
};

TEST_P(DeepStripTest, RollsToDeepFramesShowThoseFramesOwnRows)
{
    // Each target is reached by a three-frame roll; at 50 rows frame 600 sits at row 30,000, below
    // the boundary, and 690 at 34,500, past it; at 57 rows frame 600 is already at 34,200.
    for (int target : {600, 690, LastFrame()}) {
        SCOPED_TRACE(target);
        RestAt(target - 3);
        ExpectShows(target - 3);
        StartRollTo(target, "0");
        ASSERT_TRUE(WaitForRollEnd(0));
        ExpectShows(target);
        ExpectPictureInsideTheFrameWithinSixteenBits();
    }
    // No RestAt here: this roll goes back from wherever the last roll left the sign.
    StartRollTo(LastFrame() - 2, "0");
    ASSERT_TRUE(WaitForRollEnd(0));
    ExpectShows(LastFrame() - 2);
}

TEST_P(DeepStripTest, ForwardAndBackAcrossRow32767ShowEachFrame)
{
    // At 50 rows the keys step 654, 655, 656, then 655, 654, with speed and interval at 0.
    const int boundary = BoundaryFrame();
    RestAt(boundary - 1);
    SetPanelText(kSpeedEditIds[0], "0");
    SetPanelText(kIntervalEditIds[0], "0");
    for (int frame = boundary; frame <= boundary + 1; ++frame) {
        PressForwardKey(0);
        ASSERT_TRUE(WaitForRollEnd(0));
        ExpectShows(frame);
    }
    for (int frame = boundary; frame >= boundary - 1; --frame) {
        PressBackKey(0);
        ASSERT_TRUE(WaitForRollEnd(0));
        ExpectShows(frame);
    }
}

TEST_P(DeepStripTest, ResetFromADeepFrameShowsFrameZero)
{
    RestAt(LastFrame() - 1);
    StartRollTo(LastFrame(), "0");
    ASSERT_TRUE(WaitForRollEnd(0));
    // Resets straight from the last frame, so the strip must come back from the deepest offset to
    // row 0.
    ResetSign(0);
    ExpectShows(0);
    EXPECT_EQ(0, PictureTop());
    // After a reset, the number display is empty.
    EXPECT_EQ("", PanelText(kNumberDisplayIds[0]));
}

// Samples the sign while the roll runs: the frame at the top row only ever moves the roll's
// way, within the frames rolled over, and the bottom row shows the same frame or the next one.
TEST_P(DeepStripTest, ARollAcrossRow32767NeverShowsAFrameOutOfOrder)
{
    // At 50 rows the roll goes from 653 to 657, then back from 657 to 653.
    const int from = BoundaryFrame() - 2;
    const int to = BoundaryFrame() + 2;
    for (const auto& [start, end] : {std::pair{from, to}, std::pair{to, from}}) {
        SCOPED_TRACE(std::to_string(start) + " -> " + std::to_string(end));
        const int step = end > start ? 1 : -1;
        RestAt(start);
        StartRollTo(end, "1");
        std::vector<int> seen{start};
        while (IsRolling(0)) {
            const int top = FrameOfColour(Pixel(kStripWidth / 2, 0));
            const int bottom = FrameOfColour(Pixel(kStripWidth / 2, height_ - 1));
            ASSERT_NE(-1, top) << "a colour of no frame at the top row";
            // At most two neighbouring frames share the sign at once, the upper one at the top
            // row.
            ASSERT_TRUE(bottom == top || bottom == top + 1) << top << " above " << bottom;
            // A non-negative product means the top frame never moved against the roll's direction.
            ASSERT_GE((top - seen.back()) * step, 0) << "frame " << top << " after " << seen.back();
            ASSERT_GE(top, std::min(start, end));
            ASSERT_LE(top, std::max(start, end));
            if (top != seen.back())
                seen.push_back(top);
            test::PumpMessages(1);
        }
        ExpectShows(end);
        // The seen list starts with the start frame, so a size of 3 means at least two later
        // frames were caught mid-roll.
        EXPECT_GE(seen.size(), 3u) << "the roll was not watched";
    }
}

TEST_P(DeepStripTest, APictureThatCannotBeLoadedLeavesTheSignWhiteAndRolling)
{
    RestAt(690);
    // A name of each case's own: Wine's GDI+ keeps a file it failed to decode open.
    const std::string path = TempPath("rolva-truncated-" + CaseName({GetParam(), 0}) + ".bmp");
    // Keeps only the first 40,000 of the 6,300,054 bytes of a 700 × 50 strip, so the pixel data is
    // cut short.
    test::WriteFileBytes(path, StripBmp(700, 50).substr(0, 40000));
    SignView& view = gSignViews[0];
    // Detaches the old bitmap before Reset frees it.
    SetSignPicture(0, nullptr);
    view.pictureBitmap.Reset(GetParam().gdiplus ? LoadPictureGdiplus(path) : LoadPictureOle(path));
    SetSignPicture(0, view.pictureBitmap.Get());
    DeleteFileW(WideText(path).c_str());
    RestAt(0);
    StartRollTo(2, "0");
    ASSERT_TRUE(WaitForRollEnd(0));
    UpdateWindow(SignFrameHandle(0));
    test::PumpMessages();
    // A failed load leaves the view with no bitmap, yet the roll still runs and ends.
    EXPECT_FALSE(view.pictureBitmap);
    for (int y : {0, height_ / 2, height_ - 1})
        for (int x : {0, kStripWidth - 1})
            EXPECT_EQ(kWhite, Pixel(x, y)) << x << "," << y;
}

// Two strip sizes, each read by both loaders.
INSTANTIATE_TEST_SUITE_P(Strips, DeepStripTest,
                         testing::Values(StripCase{700, 50, true}, StripCase{700, 50, false},
                                         StripCase{999, 57, true}, StripCase{999, 57, false}),
                         CaseName);

// A strip that fits in 16 bits is shown whole, its picture control at y = scrollOffset.
TEST(ShallowStrip, PictureHoldsTheWholeStripAndStandsAtTheScrollOffset)
{
    SignSlot& slot = gDocument.signs[0];
    SignView& view = gSignViews[0];
    slot.kind = static_cast<std::uint8_t>(SignKind::Roll);
    ResetSign(0);
    SetSignWidth(0, kStripWidth);
    SetSignHeight(0, 50);
    // 400 × 50 = 20,000 rows, within 16 bits.
    view.pictureBitmap.Reset(LoadPictureGdiplus(StripFile(400, 50)));
    ASSERT_TRUE(view.pictureBitmap);
    SetSignPicture(0, view.pictureBitmap.Get());
    // STM_GETIMAGE hands back the very handle given, so the control shows the bitmap as loaded.
    EXPECT_EQ(reinterpret_cast<LPARAM>(view.pictureBitmap.Get()),
              SendMessageW(SignPictureHandle(0), STM_GETIMAGE, IMAGE_BITMAP, 0));
    view.currentFrame = 396;
    view.scrollOffset = -396 * 50;
    PlaceSignStrip(0, view.scrollOffset, 50);
    SetPanelText(kNumberDisplayIds[0], "399");
    StartSign(0);
    ASSERT_TRUE(WaitForRollEnd(0));
    // After the roll from 396 to 399, the picture stands at -19,950, the full strip 20,000 rows
    // tall.
    EXPECT_EQ(-399 * 50, PictureTop());
    RECT rc{};
    GetWindowRect(SignPictureHandle(0), &rc);
    EXPECT_EQ(20000, rc.bottom - rc.top);
    UpdateWindow(SignFrameHandle(0));
    test::PumpMessages();
    // (30, 25) is the middle of the 60 × 50 sign.
    EXPECT_EQ(FrameColour(399), test::ScreenPixel(SignFrameHandle(0), 30, 25));

    // Puts the sign and number display back to the values the deep cases' TearDown leaves.
    ResetSign(0);
    SetSignPicture(0, nullptr);
    view.pictureBitmap.Reset();
    SetSignWidth(0, 123);
    SetSignHeight(0, 57);
    SetPanelText(kNumberDisplayIds[0], "0");
}

}  // namespace
}  // namespace rolva
