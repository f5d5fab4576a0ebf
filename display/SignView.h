// What each sign shows during this run: its picture, the frame it stands on and where its strip
// is. None of it is saved with a scene (document/SignDocument.h holds what is). The UI thread
// owns every field but the two a roll thread moves while it runs, which are atomics.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstdint>

#include "base/Handles.h"
#include "document/core/SignKind.h"

namespace rolva {

struct SignView {
    // Set by the sign's roll thread as its roll reaches the frame, by the UI thread at rest.
    std::atomic<std::int16_t> currentFrame{0};  // frame a roll sign shows now
    // Moved by the sign's roll thread at every step, by the UI thread at rest; read by both.
    std::atomic<std::int32_t> scrollOffset{0};  // y of the picture inside the frame window
    std::int32_t targetFrame = 0;               // frame last asked for
    BitmapHandle pictureBitmap;                 // strip of a roll sign, frame of an LED sign
    HRGN region = nullptr;                      // borrowed: the frame window owns it once set
};

// Lives for the whole run, one for each sign.
extern SignView gSignViews[kSignCount];

// Puts the sign on frame 0 with its strip at the top, as asked and as shown: after 強, a new
// picture or folder, or a deleted picture. Only the record: the picture control is not moved.
void ResetRollState(int sign);

}  // namespace rolva
