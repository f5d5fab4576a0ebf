/*
 * Works with 32-bit bitmaps: it creates one with direct access to its pixels, copies a rectangle
 * between two bitmaps through a pair of memory DCs, and reads a bitmap's dimensions.
 */
#include "base/Dib32.h"

#include "base/Handles.h"

namespace rolva {

HBITMAP CreateDib32(int width, int height, std::uint32_t** pixels)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    // A negative height stores row 0 first, so pixel (x, y) sits at pixels[y * width + x], each
    // row width 32-bit values long.
    info.bmiHeader.biHeight = -height;  // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // With DIB_RGB_COLORS the DC is not used.
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    *pixels = bitmap ? static_cast<std::uint32_t*>(bits) : nullptr;
    return bitmap;
}

bool CopyBitmapPixels(HBITMAP source, int left, int top, HBITMAP target, int width, int height)
{
    MemoryDc from(nullptr);
    MemoryDc into(nullptr);
    // If either DC is missing, the copy ends before any bitmap is selected.
    if (!from.Get() || !into.Get())
        return false;
    ScopedSelect fromSource(from.Get(), source);
    ScopedSelect intoTarget(into.Get(), target);
    // Copies width by height pixels from (left, top) in the source to the target's top-left
    // corner.
    return BitBlt(into.Get(), 0, 0, width, height, from.Get(), left, top, SRCCOPY) != FALSE;
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    // A null or unreadable handle gives a size of 0 by 0.
    if (!bitmap || !GetObjectW(bitmap, sizeof info, &info))
        return SIZE{0, 0};
    return SIZE{info.bmWidth, info.bmHeight};
}

}  // namespace rolva
