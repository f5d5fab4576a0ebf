/*
 * Creates the two signs on the Form and reads or sets their place and size. The picture controls
 * are first made on the Form as white rectangles, and the frames are made next, each of its own
 * class. Each picture then becomes a bitmap control inside its frame, and the frames are shown and
 * moved to their places. Every getter and setter goes through the frame's ChildWindow record.
 * ApplySignRegion shapes the frame with the same region the painting code clips to and notes the
 * handle in the sign's view.
 */
#include "display/SignWindows.h"

#include "base/WindowRecords.h"
#include "display/FormIds.h"
#include "display/SignPainting.h"
#include "display/SignView.h"
#include "document/SignDocument.h"

namespace rolva {

namespace {

// One class for each sign, registered just before that sign's frame is made.
const wchar_t* const kFrameClassNames[kSignCount] = {L"MakBase1", L"MakBase2"};

// Where start-up creates the picture controls on the Form, before they move into the frames.
const RECT kPictureStartPlaces[kSignCount] = {{83, 0, 83 + 124, 1600}, {221, 0, 221 + 124, 1022}};
// Frame places, given once the pictures are inside the frames.
const POINT kFrameStartPlaces[kSignCount] = {{77, 26}, {231, 26}};
// Every frame is created at this place and size, and MoveSignPicturesIntoFrames then moves it.
constexpr int kFrameCreateX = 0;
constexpr int kFrameCreateY = 26;
constexpr int kFrameStartWidth = 123;
constexpr int kFrameStartHeight = 57;
// SS_BITMAP holds every type bit that SS_WHITERECT sets, so the OR applied later turns the control
// into a bitmap control.
constexpr DWORD kPictureCreateStyle = WS_CHILD | WS_VISIBLE | SS_WHITERECT;


ChildWindow gSignFrames[kSignCount];
ChildWindow gSignPictures[kSignCount];

void RegisterFrameClass(const wchar_t* name)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    // HREDRAW and VREDRAW repaint the whole frame on a resize, and DBLCLKS lets the frame receive
    // double clicks.
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    // The frame has no handling of its own; its white comes from hbrBackground when the background
    // is erased.
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wc.hIconSm = LoadIconW(nullptr, IDI_WINLOGO);
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));  // stock: never deleted
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

}  // namespace

void CreateSignPictures(HWND form, HFONT font)
{
    for (int i = 0; i < kSignCount; ++i) {
        const RECT& r = kPictureStartPlaces[i];
        HWND picture = CreateWindowExW(0, L"STATIC", L"", kPictureCreateStyle, r.left, r.top, r.right - r.left,
                                       r.bottom - r.top, form,
                                       reinterpret_cast<HMENU>(static_cast<INT_PTR>(kSignPictureIds[i])),
                                       GetModuleHandleW(nullptr), nullptr);
        SendMessageW(picture, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
        gSignPictures[i].Attach(picture);
    }
}

void CreateSignFrames(HWND form)
{
    for (int i = 0; i < kSignCount; ++i) {
        RegisterFrameClass(kFrameClassNames[i]);
        HWND frame = CreateWindowExW(0, kFrameClassNames[i], L"", WS_CHILD, kFrameCreateX, kFrameCreateY,
                                     kFrameStartWidth, kFrameStartHeight, form, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
        gSignFrames[i].Attach(frame);
    }
}

void MoveSignPicturesIntoFrames()
{
    for (int i = 0; i < kSignCount; ++i) {
        HWND picture = gSignPictures[i].Handle();
        // Once the picture is a child of the frame, its position is measured from the frame's
        // client area, not the Form's.
        SetWindowLongW(picture, GWL_STYLE, GetWindowLongW(picture, GWL_STYLE) | SS_BITMAP);
        SetParent(picture, gSignFrames[i].Handle());
    }
    // Frames are shown and placed only after every picture has been moved into its frame.
    for (int i = 0; i < kSignCount; ++i) {
        ShowSign(i, 1);
        SetSignLeft(i, kFrameStartPlaces[i].x);
        SetSignTop(i, kFrameStartPlaces[i].y);
    }
}

HWND SignFrameHandle(int sign) { return gSignFrames[sign].Handle(); }
HWND SignPictureHandle(int sign) { return gSignPictures[sign].Handle(); }

int SignLeft(int sign) { return gSignFrames[sign].Left(); }
int SignTop(int sign) { return gSignFrames[sign].Top(); }
int SignWidth(int sign) { return gSignFrames[sign].Width(); }
int SignHeight(int sign) { return gSignFrames[sign].Height(); }

void SetSignLeft(int sign, int x) { gSignFrames[sign].SetLeft(x); }
void SetSignTop(int sign, int y) { gSignFrames[sign].SetTop(y); }
void SetSignWidth(int sign, int width) { gSignFrames[sign].SetWidth(width); }
void SetSignHeight(int sign, int height) { gSignFrames[sign].SetHeight(height); }

void ShowSign(int sign, int visible) { gSignFrames[sign].Show(visible); }
int SignVisible(int sign) { return gSignFrames[sign].Shown(); }

void ApplySignRegion(int sign)
{
    SignSlot& slot = gDocument.signs[sign];
    const int radius = slot.cornerRadius;
    const int width = SignWidth(sign);
    const int height = SignHeight(sign);
    HWND frame = SignFrameHandle(sign);

    HRGN region = CreateSignRegion(width, height, radius);
    // From here on the window owns the region and frees the one it replaces.
    SetWindowRgn(frame, region, TRUE);
    // This is a borrowed handle for reference only: the frame window frees the region, and the
    // view record does not.
    gSignViews[sign].region = region;

    // The whole frame is repainted with its background erased, and the Form is then painted at
    // once instead of at the next idle message.
    InvalidateRect(frame, nullptr, TRUE);
    UpdateWindow(GetParent(frame));
}

}  // namespace rolva
