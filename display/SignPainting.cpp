/*
 * Draws a sign into any device context the way its frame window shows it. It builds the sign's
 * rounded region, clips the context to it, fills white and copies the part of the picture that
 * falls inside the sign, then puts the context's own clip back. CreateSignRegion is also what
 * ApplySignRegion gives the frame window, so the drawn sign and the window have the same shape.
 * DrawFormBackground copies the document's background bitmap to the context's origin.
 */
#include "display/SignPainting.h"

#include <algorithm>

#include "base/Dib32.h"
#include "base/Handles.h"
#include "document/SignDocument.h"

namespace rolva {

HRGN CreateSignRegion(int width, int height, int cornerRadius)
{
    // The right and bottom edges lie one past width and height, so the region is one pixel wider
    // and taller than the sign. Both axes of the corner ellipse are cornerRadius.
    return CreateRoundRectRgn(0, 0, width + 1, height + 1, cornerRadius, cornerRadius);
}

void PaintSign(HDC dc, int x, int y, int width, int height, int cornerRadius, HBITMAP picture, int pictureLeft,
               int pictureTop)
{
    // The region's extra pixel lies outside the client area: clip to both, as the window does.
    RegionHandle clip(CreateSignRegion(width, height, cornerRadius));
    // Intersecting with the width by height rectangle trims that extra pixel, and the offset then
    // moves the region to (x, y) in the context.
    RegionHandle client(CreateRectRgn(0, 0, width, height));
    CombineRgn(clip.Get(), clip.Get(), client.Get(), RGN_AND);
    OffsetRgn(clip.Get(), x, y);

    // GetClipRgn copies into an existing region and returns 1 only when the context has a clip of
    // its own.
    RegionHandle previous(CreateRectRgn(0, 0, 0, 0));
    const bool hadClip = GetClipRgn(dc, previous.Get()) == 1;
    // RGN_AND keeps any clip the caller already set.
    ExtSelectClipRgn(dc, clip.Get(), RGN_AND);

    const RECT sign{x, y, x + width, y + height};
    FillRect(dc, &sign, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));  // stock: never deleted
    if (picture) {
        const SIZE size = BitmapSize(picture);
        MemoryDc memory(dc);
        ScopedSelect select(memory.Get(), picture);
        // Only the part inside the sign: the picture may be far taller or wider than a window can be.
        const int firstRow = pictureTop < 0 ? -pictureTop : 0;
        const int top = pictureTop < 0 ? 0 : pictureTop;
        const int rows = std::min<int>(size.cy - firstRow, height - top);
        const int firstColumn = pictureLeft < 0 ? -pictureLeft : 0;
        const int left = pictureLeft < 0 ? 0 : pictureLeft;
        const int columns = std::min<int>(size.cx - firstColumn, width - left);
        // A picture lying wholly outside the sign leaves rows or columns at 0 or below, and
        // nothing is copied.
        if (rows > 0 && columns > 0)
            BitBlt(dc, x + left, y + top, columns, rows, memory.Get(), firstColumn, firstRow, SRCCOPY);
    }
    // A null region removes the clip when the context had none before.
    SelectClipRgn(dc, hadClip ? previous.Get() : nullptr);
}

void DrawFormBackground(HDC dc)
{
    HBITMAP background = gDocument.backgroundBitmap.Get();
    // With no background bitmap the context is left as it is.
    if (!background)
        return;
    BITMAP info{};
    GetObjectW(background, sizeof info, &info);
    MemoryDc memory(dc);
    ScopedSelect select(memory.Get(), background);
    // The bitmap is copied at its own size, without stretching.
    BitBlt(dc, 0, 0, info.bmWidth, info.bmHeight, memory.Get(), 0, 0, SRCCOPY);
}

}  // namespace rolva
