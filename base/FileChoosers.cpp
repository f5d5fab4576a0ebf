#include "base/FileChoosers.h"

#include <commdlg.h>
#include <shlobj.h>
#include <shlwapi.h>

#include <cstring>
#include <vector>

#include "base/CurrentFolder.h"
#include "base/FileStreams.h"
#include "base/Handles.h"
#include "base/ProgramText.h"
#include "base/WindowText.h"
#include "base/core/PathText.h"

namespace rolva {

namespace {

constexpr DWORD kPathCapacity = 1024;

// Room for long paths; the dialogs accept them where the system does.
constexpr DWORD kPathBufferSize = 32768;

// The file-system path of a chosen item, of any length (the fixed MAX_PATH buffer of
// SHGetPathFromIDListW would refuse a longer one); empty for an item that is no folder on disk.
std::string FileSystemPath(LPCITEMIDLIST item)
{
    IShellFolder* parent = nullptr;
    LPCITEMIDLIST child = nullptr;
    if (FAILED(SHBindToParent(item, IID_IShellFolder, reinterpret_cast<void**>(&parent), &child)))
        return {};
    std::string path;
    SFGAOF attributes = SFGAO_FILESYSTEM;
    STRRET name{};
    if (SUCCEEDED(parent->GetAttributesOf(1, &child, &attributes)) && (attributes & SFGAO_FILESYSTEM) &&
        SUCCEEDED(parent->GetDisplayNameOf(child, SHGDN_FORPARSING, &name))) {
        wchar_t* text = nullptr;
        if (SUCCEEDED(StrRetToStrW(&name, child, &text)) && text) {
            path = NarrowText(text);
            CoTaskMemFree(text);
        }
    }
    parent->Release();
    return path;
}

// The filter's label and pattern strings up to the empty one that ends the list, converted in one
// piece with the zeros between them; the wide string's own terminator ends the wide list.
std::wstring WideFilter(const char* filter)
{
    const char* end = filter;
    while (*end)
        end += std::strlen(end) + 1;
    return WideText(std::string_view(filter, static_cast<std::size_t>(end - filter)));
}

// The optional text as UTF-16, or nullptr for none.
const wchar_t* OrNull(const char* text, const std::wstring& wide) { return text ? wide.c_str() : nullptr; }

}  // namespace

std::string FileDialog(HWND owner, bool save, const char* filter, const char* title, const char* defaultEnding)
{
    const CurrentFolderKeeper keepFolder;
    std::vector<wchar_t> path(kPathBufferSize, L'\0');
    const std::wstring wideFilter = filter ? WideFilter(filter) : std::wstring();
    const std::wstring wideTitle = title ? WideText(title) : std::wstring();
    const std::wstring wideEnding = defaultEnding ? WideText(defaultEnding) : std::wstring();
    OPENFILENAMEW dialog{};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400W;  // the 76-byte layout every system knows
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = OrNull(filter, wideFilter);
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathBufferSize - 1;
    dialog.nMaxFileTitle = 256;
    dialog.lpstrTitle = OrNull(title, wideTitle);
    // With the ending added by the dialog itself, its overwrite question covers the file that
    // is written, not the name as typed.
    dialog.lpstrDefExt = save ? OrNull(defaultEnding, wideEnding) : nullptr;
    dialog.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | (save ? OFN_OVERWRITEPROMPT : 0);
    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    return chosen ? NarrowText(path.data()) : std::string();
}

std::string ChooseFileToSave(HWND owner, const char* filter, const char* title, const char* defaultEnding,
                             const std::function<std::string(const std::string&)>& withEnding)
{
    const std::string chosen = FileDialog(owner, true, filter, title, defaultEnding);
    if (chosen.empty())
        return chosen;
    const std::string path = withEnding(chosen);
    if (path != chosen && FileAttributesOf(path) != INVALID_FILE_ATTRIBUTES) {
        const std::string question =
            std::string(PathName(path, IsTextLeadByte)) + " は既に存在します。\r\n上書きしますか？";
        if (ShowMessageBox(owner, question, title, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES)
            return std::string();
    }
    return path;
}

std::string ChooseFileToOpen(HWND owner, const std::string& filter)
{
    const CurrentFolderKeeper keepFolder;
    std::vector<wchar_t> path(kPathCapacity + 4, L'\0');
    // Converted whole, with the zeros between its strings; the wide string's terminator ends the list.
    const std::wstring wideFilter = WideText(filter);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = OPENFILENAME_SIZE_VERSION_400W;  // the 76-byte layout every system knows
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = wideFilter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = kPathCapacity;
    dialog.Flags = OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (GetOpenFileNameW(&dialog) != TRUE)
        return {};
    return NarrowText(path.data());
}

std::string BrowseFolder(HWND owner, const char* title)
{
    const CurrentFolderKeeper keepFolder;
    ComApartment com;  // the folder chooser's shell objects need it
    const std::wstring wideTitle = title ? WideText(title) : std::wstring();
    BROWSEINFOW browse{};
    browse.hwndOwner = owner;
    browse.lpszTitle = OrNull(title, wideTitle);
    browse.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;
    LPITEMIDLIST chosen = SHBrowseForFolderW(&browse);
    if (!chosen)
        return {};
    std::string path = FileSystemPath(chosen);
    CoTaskMemFree(chosen);
    return path;
}

}  // namespace rolva
