// The picture a sign's control holds: a bitmap shown whole, or, for a roll strip deeper than a
// window can show whole (display/core/StripBand.h), one of two band bitmaps cut from it. The
// control shows one band while the other takes the next cut, so no band changes while shown.
// During a roll only the sign's roll thread touches its bands; SetSignPicture runs while the
// sign is at rest.
#pragma once

#include <windows.h>

#include <cstdint>

namespace rolva {

// Shows a bitmap (owned by the slot) in the sign's picture control at (0, 0): the whole bitmap,
// or for a strip deeper than 32,767 rows its first band. A deep strip whose band cannot be
// made leaves the control empty, so the sign shows white rather than part of a picture. An LED
// frame at play stops, and its later pages go.
void SetSignPicture(int sign, HBITMAP bitmap);

// Puts the sign's strip at scrollOffset in a frame of viewHeight rows and draws the picture
// control: at y = scrollOffset for a strip shown whole, through a band (cut afresh when the
// view leaves the band held) for a deep one. Runs on the roll thread during a roll.
void PlaceSignStrip(int sign, std::int32_t scrollOffset, int viewHeight);

}  // namespace rolva
