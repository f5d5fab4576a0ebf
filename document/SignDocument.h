// The one configuration the whole program shows and edits: the Form's background and the two
// sign slots. The Form's size and each sign's place and size are not kept here: the windows
// hold them (see display/SignWindows.h and the Form record), and what a sign shows during the
// run is display/SignView.h's.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "base/Handles.h"
#include "document/core/SceneLiveLook.h"
#include "document/core/SignKind.h"

namespace rolva {

// What a scene saves of a sign.
struct SignSlot {
    std::uint8_t kind = static_cast<std::uint8_t>(SignKind::Roll);
    std::int32_t speed = 0;                  // ms of pause after every one-pixel step
    std::int32_t interval = 0;               // ms of extra pause at each whole frame
    std::int32_t cornerRadius = 0;           // ellipse size of the rounded corners; 0 is square
    std::string picturePath;                 // strip file (roll) or frame folder (LED)
    SignLiveLook liveLook;                   // an LED-style sign's pages, scrolling and dot look
};

struct SignDocument {
    std::string backgroundPath;
    BitmapHandle backgroundBitmap;
    SignSlot signs[kSignCount];
    std::int32_t gdiplusAvailable = 0;  // 1 when Gdiplus.dll could be loaded
    std::string sceneFolder;            // folder of the data file opened last, for moved scenes
};

// Lives for the whole run; opening a data file overwrites it field by field.
extern SignDocument gDocument;

// Puts every field back to its start-up value and frees the bitmaps (used by tests and start-up).
void ResetDocument();

}  // namespace rolva
