/*
 * Converts between the program's 0x00RRGGBB colours and COLORREF around the system colour dialog,
 * which opens fully expanded at the current colour and keeps its custom swatches in the caller's
 * array.
 */
#include "base/ColourChooser.h"

#include <commdlg.h>

namespace rolva {

COLORREF ColourRefOf(std::uint32_t rgb) { return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

bool ChooseRgbColour(HWND owner, std::uint32_t& rgb, COLORREF (&customColours)[16])
{
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof choose;
    choose.hwndOwner = owner;
    choose.rgbResult = ColourRefOf(rgb);
    choose.lpCustColors = customColours;
    choose.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!ChooseColorW(&choose))
        return false;
    // Repacked from the dialog's COLORREF: pure red, 0x000000FF there, comes back as 0x00FF0000.
    rgb = (static_cast<std::uint32_t>(GetRValue(choose.rgbResult)) << 16) |
          (static_cast<std::uint32_t>(GetGValue(choose.rgbResult)) << 8) | GetBValue(choose.rgbResult);
    return true;
}

}  // namespace rolva
