/*
 * Creates one child control per table row, in row order, with the parent's instance, and passes
 * each new control to an optional callback that decides whether it receives the table's font.
 */
#include "base/ControlTable.h"

#include <string>

#include "base/ProgramText.h"

namespace rolva {

void CreateControls(HWND parent, const ControlRow* rows, std::size_t count, HFONT font, ControlMade made)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    for (std::size_t i = 0; i < count; ++i) {
        const ControlRow& row = rows[i];
        // A row with no text gives the control no window name rather than an empty one.
        const std::wstring text = row.text ? WideText(row.text) : std::wstring();
        HWND control = CreateWindowExW(row.exStyle, WideText(row.windowClass).c_str(),
                                       row.text ? text.c_str() : nullptr, row.style, row.x, row.y, row.width,
                                       row.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                                       instance, nullptr);
        // Without a callback every control takes the font; the callback runs before WM_SETFONT is
        // sent.
        const bool takesFont = made ? made(control, row) : true;
        if (takesFont)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }
}

}  // namespace rolva
