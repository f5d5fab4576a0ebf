#include "base/ControlTable.h"

#include <string>

#include "base/ProgramText.h"

namespace rolva {

namespace {

// A class named by its text, or the atom a MAKEINTATOM pointer carries, as it is.
const wchar_t* WideClass(const char* windowClass, const std::wstring& wide)
{
    return IS_INTRESOURCE(windowClass) ? reinterpret_cast<const wchar_t*>(windowClass) : wide.c_str();
}

}  // namespace

void CreateControls(HWND parent, const ControlRow* rows, std::size_t count, HFONT font, ControlMade made)
{
    HINSTANCE instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    for (std::size_t i = 0; i < count; ++i) {
        const ControlRow& row = rows[i];
        const std::wstring windowClass = IS_INTRESOURCE(row.windowClass) ? std::wstring() : WideText(row.windowClass);
        const std::wstring text = row.text ? WideText(row.text) : std::wstring();
        HWND control = CreateWindowExW(row.exStyle, WideClass(row.windowClass, windowClass),
                                       row.text ? text.c_str() : nullptr, row.style, row.x, row.y, row.width,
                                       row.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(row.id)),
                                       instance, nullptr);
        const bool takesFont = made ? made(control, row) : true;
        if (takesFont)
            SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), 0);
    }
}

}  // namespace rolva
