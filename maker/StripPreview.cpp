/*
 * A window class that scrolls vertically through a sign's frames, drawing each one at the sign's
 * size, narrowed to fit the window's width. SetPreviewSource stores a PreviewSource pointer in
 * GWLP_USERDATA rather than a copy, so the source must stay alive while the window can paint.
 * RefreshPreview sets the scroll range from the frame count and the shown height, then repaints.
 * DrawPreview paints through an off-screen bitmap and draws only the frames inside the visible
 * band. WM_SIZE calls RefreshPreview again, because the shown height depends on the width.
 */
#include "maker/StripPreview.h"

#include <algorithm>
#include <string>

#include "base/Handles.h"
#include "base/ProgramText.h"
#include "base/WindowProcs.h"
#include "maker/FrameDrawing.h"
#include "maker/MakerControls.h"

namespace rolva {

namespace {

constexpr int kGap = 4;  // between frames and at the edges
constexpr int kPageMarkWidth = 6;  // the bar at the left of a further page's band
constexpr COLORREF kPageMark = RGB(255, 200, 0);
constexpr COLORREF kPreviewBackground = RGB(96, 96, 96);

const PreviewSource* SourceOf(HWND preview)
{
    return reinterpret_cast<const PreviewSource*>(GetWindowLongPtrW(preview, GWLP_USERDATA));
}

// The size each frame shows at: the sign's own, narrowed to fit the preview's width.
SIZE ShownFrame(const PreviewSource& source, int clientWidth)
{
    // For an 800×96 sign in a 400-wide client, the width is min(800, 392) = 392 and the height is
    // 96*392/800 = 47. The max(1, …) keeps a tiny window from giving zero. The long long product
    // avoids overflow.
    const int width = std::max(1, std::min(source.width, clientWidth - 2 * kGap));
    const int height = std::max(1, static_cast<int>(static_cast<long long>(source.height) * width /
                                                    std::max(1, source.width)));
    return SIZE{width, height};
}

bool Showable(const PreviewSource* source)
{
    // With a null source or pointer, or a zero size, only the background is painted and the scroll
    // range stays 0.
    return source && source->frames && source->style && source->width > 0 && source->height > 0;
}

int ScrollPosition(HWND preview)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS;
    GetScrollInfo(preview, SB_VERT, &info);
    return info.nPos;
}

void Preview_OnVScroll(HWND preview, int code)
{
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(preview, SB_VERT, &info);
    // Each arrow step, and each wheel notch, moves 20 pixels.
    const int line = 20;
    int position = info.nPos;
    switch (code) {
    case SB_LINEUP: position -= line; break;
    case SB_LINEDOWN: position += line; break;
    case SB_PAGEUP: position -= static_cast<int>(info.nPage); break;
    case SB_PAGEDOWN: position += static_cast<int>(info.nPage); break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: position = info.nTrackPos; break;
    case SB_TOP: position = info.nMin; break;
    case SB_BOTTOM: position = info.nMax; break;
    default: return;
    }
    // SetScrollInfo clamps the position to the range less the page, so SB_BOTTOM's nMax lands on
    // the last full page.
    info.fMask = SIF_POS;
    info.nPos = position;
    SetScrollInfo(preview, SB_VERT, &info, TRUE);
    InvalidateRect(preview, nullptr, FALSE);
}

void Preview_OnPaint(HWND preview)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(preview, &paint);
    DrawPreview(preview, dc);
    EndPaint(preview, &paint);
}

LRESULT Preview_Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        Preview_OnPaint(window);
        return 0;
    case WM_ERASEBKGND:
        return 1;  // the paint covers everything from its own buffer
    case WM_VSCROLL:
        Preview_OnVScroll(window, LOWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        // Each wheel message moves one line, whatever the size of its delta.
        Preview_OnVScroll(window, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN);
        return 0;
    case WM_SIZE:
        RefreshPreview(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

void RegisterStripPreview(HINSTANCE instance)
{
    // A second registration finds the class already there and returns.
    const std::wstring name = WideText(kStripPreviewClass);
    WNDCLASSW existing{};
    if (GetClassInfoW(instance, name.c_str(), &existing))
        return;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = GuardedWindowProc<Preview_Dispatch>;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = name.c_str();
    RegisterClassW(&windowClass);
}

void SetPreviewSource(HWND preview, const PreviewSource* source)
{
    SetWindowLongPtrW(preview, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(source));
    RefreshPreview(preview);
}

void RefreshPreview(HWND preview)
{
    const PreviewSource* source = SourceOf(preview);
    RECT client{};
    GetClientRect(preview, &client);
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE;
    // The page is the client height, so the position runs over the content less what is visible.
    info.nPage = static_cast<UINT>(client.bottom);
    if (Showable(source)) {
        const SIZE shown = ShownFrame(*source, client.right);
        // For 10 frames shown 47 high, the last position is 10*51 + 4 - 1 = 513. That covers 514
        // pixels: a gap above each frame and one below the last.
        info.nMax = static_cast<int>(source->frames->size()) * (shown.cy + kGap) + kGap - 1;
    }
    SetScrollInfo(preview, SB_VERT, &info, TRUE);
    InvalidateRect(preview, nullptr, FALSE);
}

void DrawPreview(HWND preview, HDC dc)
{
    RECT client{};
    GetClientRect(preview, &client);
    if (client.right < 1 || client.bottom < 1)
        return;
    MemoryDc buffer(dc);
    BitmapHandle bitmap(CreateCompatibleBitmap(dc, client.right, client.bottom));
    if (!buffer.Get() || !bitmap)
        return;
    ScopedSelect selectBitmap(buffer.Get(), bitmap.Get());
    SetBkColor(buffer.Get(), kPreviewBackground);
    // ETO_OPAQUE with no text fills the rectangle with the background colour.
    ExtTextOutW(buffer.Get(), 0, 0, ETO_OPAQUE, &client, L"", 0, nullptr);

    const PreviewSource* source = SourceOf(preview);
    if (Showable(source) && !source->frames->empty()) {
        const SIZE shown = ShownFrame(*source, client.right);
        const int pitch = shown.cy + kGap;
        const int scroll = ScrollPosition(preview);
        const int count = static_cast<int>(source->frames->size());
        // With scroll 100, pitch 51 and a client 200 high, first = 96/51 = 1 and last =
        // min(count-1, 300/51) = 5, so frames 1 to 5 are drawn.
        const int first = std::max(0, (scroll - kGap) / pitch);
        const int last = std::min(count - 1, static_cast<int>((scroll + client.bottom) / pitch));
        // One full-size canvas and one text cache are reused for every frame drawn.
        DibCanvas canvas(source->width, source->height);
        TextCache texts(*source->style);
        const bool narrowed = shown.cx != source->width;
        // HALFTONE smooths the narrowed text, and HALFTONE needs the brush origin reset after it.
        SetStretchBltMode(buffer.Get(), narrowed ? HALFTONE : COLORONCOLOR);
        SetBrushOrgEx(buffer.Get(), 0, 0, nullptr);
        const int x = (client.right - shown.cx) / 2;
        for (int k = first; canvas.Valid() && k <= last; ++k) {
            DrawFrame(canvas.Dc(), 0, source->width, source->height, (*source->frames)[k], *source->style, texts);
            ApplyFrameLook(canvas, 0, source->height, *source->style);
            const int y = kGap + k * pitch - scroll;
            StretchBlt(buffer.Get(), x, y, shown.cx, shown.cy, canvas.Dc(), 0, 0, source->width, source->height,
                       SRCCOPY);
            // pages may be null or shorter than frames. A frame flagged as a further page gets a
            // bar at its left.
            if (source->pages && static_cast<std::size_t>(k) < source->pages->size() && (*source->pages)[k]) {
                const RECT mark{x, y, x + kPageMarkWidth, y + shown.cy};
                SetBkColor(buffer.Get(), kPageMark);
                ExtTextOutW(buffer.Get(), 0, 0, ETO_OPAQUE, &mark, L"", 0, nullptr);
            }
        }
    }
    // A single copy of the finished buffer, together with the skipped erase, keeps the window from
    // flickering.
    BitBlt(dc, 0, 0, client.right, client.bottom, buffer.Get(), 0, 0, SRCCOPY);
}

}  // namespace rolva
