/*
 * Implements the shared test helpers: message pumping and polling with time limits, window and
 * control text through the W functions converted to UTF-8, GDI object and kernel handle counts
 * with fallbacks for Wine, file, folder and BMP helpers, dropped-file memory, and a thread that
 * answers dialogs. The pumping helpers serve the test thread's windows, while DialogAnswerer's
 * thread has no windows and so polls with WaitUntil. Two globals are shared: gFixtureFolder, which
 * SetFixtureFolder replaces and FixturePath reads, and gStartupPanelPlace, which StartupPanelPlace
 * returns only after RememberStartupPlaces has stored it.
 */
#include "TestSupport.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <cstring>

#include "base/Handles.h"
#include "base/ProgramText.h"
#include "base/WindowRegistry.h"
#include "display/RollAnimation.h"
#include "display/SignWindows.h"

namespace rolva::test {

namespace {
// A relative default, resolved against the current folder until SetFixtureFolder replaces it.
// FixturePath joins it to a name with a backslash.
std::string gFixtureFolder = "tests/fixtures";
}

void PumpMessages(int rounds)
{
    // Each round drains the queue and then waits at most 10 ms. Work posted while a message was
    // being handled is therefore dispatched in the next round.
    for (int round = 0; round < rounds; ++round) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        // Wake as soon as anything arrives, such as a roll thread's window call.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

bool PumpUntil(const std::function<bool()>& done, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        // DWORD subtraction stays correct across GetTickCount's wrap-around, because unsigned
        // arithmetic gives the elapsed time modulo 2^32.
        if (GetTickCount() - start > limitMs)
            return false;
        PumpMessages(1);
    }
    return true;
}

bool WaitUntil(const std::function<bool()>& done, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > limitMs)
            return false;
        // Sleeps instead of pumping, because the caller has no windows of its own to serve.
        Sleep(10);
    }
    return true;
}

bool WaitUntilIdle(DWORD limitMs)
{
    // Signs 0 and 1 are the two that can roll.
    const bool idle = PumpUntil([] { return !IsRolling(0) && !IsRolling(1); }, limitMs);
    PumpMessages();  // the ended rolls' messages give the keys back
    return idle;
}

bool SignRegionContains(int sign, int x, int y)
{
    // An empty region serves as the target GetWindowRgn copies into. A window without a region
    // makes it return ERROR, which counts as not inside.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool inside = GetWindowRgn(SignFrameHandle(sign), region) != ERROR && PtInRegion(region, x, y);
    DeleteObject(region);
    return inside;
}

RECT SignRegionBox(int sign)
{
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    // When the window has no region, the region stays empty and the box comes back all zeros.
    GetWindowRgn(SignFrameHandle(sign), region);
    RECT box{};
    GetRgnBox(region, &box);
    DeleteObject(region);
    return box;
}

void ClickArrow(HWND upDown, bool up)
{
    RECT rc{};
    GetClientRect(upDown, &rc);
    // The x is the centre, and the y is a quarter or three quarters down. For a client height of
    // 40 that is y 10 for the upper arrow and y 30 for the lower one.
    const LPARAM at = MAKELPARAM(rc.right / 2, up ? rc.bottom / 4 : rc.bottom * 3 / 4);
    SendMessageW(upDown, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(upDown, WM_LBUTTONUP, 0, at);
    PumpMessages(1);
}

testing::AssertionResult CentredOn(const RECT& screen, const RECT& box)
{
    // Example: screen 0..1920 and a box from 459 to 1460 give left 459 and right 460, which
    // passes, since the odd pixel sits on the right.
    const LONG left = box.left - screen.left, right = screen.right - box.right;
    const LONG top = box.top - screen.top, bottom = screen.bottom - box.bottom;
    const bool inside = left >= 0 && right >= 0 && top >= 0 && bottom >= 0;
    const bool across = right == left || right == left + 1;
    const bool down = bottom == top || bottom == top + 1;
    if (inside && across && down)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "margins left " << left << ", right " << right << ", top " << top
                                       << ", bottom " << bottom;
}

namespace {
RECT gStartupPanelPlace{};
}

// Must run before any test moves the panel; until then StartupPanelPlace returns an empty rect.
void RememberStartupPlaces() { GetWindowRect(gApp.controlPanel, &gStartupPanelPlace); }

RECT StartupPanelPlace() { return gStartupPanelPlace; }

void SetFixtureFolder(const std::string& folder) { gFixtureFolder = folder; }

std::string FixturePath(const char* name) { return gFixtureFolder + "\\" + name; }

namespace {

// Wine answers GetGuiResources with 0. Its GDI handle values are small slot numbers with a
// generation in the high word, and a handle with a zero high word names whatever lives in that
// slot, so asking every slot for its object type counts the live objects.
DWORD CountLiveGdiSlots()
{
    // Slot 0 would be the null handle, so the probe starts at 1.
    DWORD count = 0;
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(slot)) != 0)
            ++count;
    }
    return count;
}

// Wine answers GetProcessHandleCount with TRUE and a count of 0. Kernel handle values are
// multiples of four from a table that fills from the lowest free entry, and GetHandleInformation
// accepts exactly the live ones, so probing the table up to a long run of free entries counts them.
DWORD CountLiveHandles()
{
    constexpr int kFreeRunAtTheEnd = 1024;
    DWORD count = 0;
    int freeRun = 0;
    // Starts at 4, since 0 is the null handle and values go in steps of four. The loop ends after
    // 1024 failing values in a row; for example, live handles at 4..400 followed by 1024 free
    // entries end it at 4496.
    for (UINT_PTR value = 4; freeRun < kFreeRunAtTheEnd; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) {
            ++count;
            freeRun = 0;
        } else {
            ++freeRun;
        }
    }
    return count;
}

}  // namespace

std::string SettingsFileOfThisProgram()
{
    std::string folder = ModulePath(nullptr);
    // Keeps everything up to and including the last backslash, so only the file name is replaced.
    folder.resize(folder.find_last_of('\\') + 1);
    return folder + "win_tests.ini";
}

DWORD GdiObjectCount()
{
    const DWORD count = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    // A zero is taken as the Wine answer, and the slot probe replaces it.
    return count != 0 ? count : CountLiveGdiSlots();
}

DWORD HandleCount()
{
    DWORD count = 0;
    // A successful call that reports 0 counts as unanswered, since a running process always holds
    // handles.
    if (GetProcessHandleCount(GetCurrentProcess(), &count) && count != 0)
        return count;
    return CountLiveHandles();
}

std::string ClassOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return NarrowText(name);
}

std::string TextOf(HWND window)
{
    // The length can overstate but never understate; the copy says how much there really was.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // GetWindowTextW returns the number of characters it copied, without the terminator, so
    // resizing to it drops both the terminator and any overstatement.
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return NarrowText(text);
}

void SetTextOf(HWND window, std::string_view text) { SetWindowTextW(window, WideText(text).c_str()); }

std::string ItemTextOf(HWND dialog, int id) { return TextOf(GetDlgItem(dialog, id)); }

void SetItemTextOf(HWND dialog, int id, std::string_view text)
{
    SetDlgItemTextW(dialog, id, WideText(text).c_str());
}

std::string ComboEntryText(HWND combo, int index)
{
    // CB_ERR (-1) for an index outside the list gives an empty text.
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT got =
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
    return NarrowText(text);
}

LRESULT AddComboEntry(HWND combo, std::string_view text)
{
    return SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideText(text).c_str()));
}

std::string MenuItemText(HMENU menu, UINT item, UINT flags)
{
    // The first call, with no buffer, gives the length; the second copies into a buffer one larger
    // for the terminator, and its return trims the label.
    const int length = GetMenuStringW(menu, item, nullptr, 0, flags);
    if (length <= 0)
        return {};
    std::wstring label(static_cast<std::size_t>(length) + 1, L'\0');
    label.resize(static_cast<std::size_t>(GetMenuStringW(menu, item, label.data(), length + 1, flags)));
    return NarrowText(label);
}

bool SameTextIgnoringCase(std::string_view a, std::string_view b)
{
    return lstrcmpiW(WideText(a).c_str(), WideText(b).c_str()) == 0;
}

void ReplaceSelection(HWND edit, std::string_view text, bool undoable)
{
    // The wParam of EM_REPLACESEL decides whether the replacement can be undone.
    SendMessageW(edit, EM_REPLACESEL, undoable, reinterpret_cast<LPARAM>(WideText(text).c_str()));
}

COLORREF ScreenPixel(HWND window, int x, int y)
{
    POINT p{x, y};
    ClientToScreen(window, &p);
    // Reads the screen, not the window's DC, so a window covering this one changes the result.
    WindowDc screen(nullptr);
    return GetPixel(screen.Get(), p.x, p.y);
}

COLORREF BitmapPixel(HBITMAP bitmap, int x, int y)
{
    WindowDc screen(nullptr);
    MemoryDc memory(screen.Get());
    ScopedSelect select(memory.Get(), bitmap);
    return GetPixel(memory.Get(), x, y);
}

SIZE BitmapSize(HBITMAP bitmap)
{
    BITMAP info{};
    // Only the width and height of the BITMAP are used; a handle that is not a bitmap leaves them
    // zero.
    GetObjectW(bitmap, sizeof info, &info);
    return SIZE{info.bmWidth, info.bmHeight};
}

}  // namespace rolva::test

namespace rolva::test {

namespace {

struct FindContext {
    DWORD process;
    HWND found;
};

BOOL CALLBACK MatchOwnDialog(HWND window, LPARAM context)
{
    FindContext& find = *reinterpret_cast<FindContext*>(context);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // #32770 is the system class of dialog boxes. Returning FALSE stops the enumeration at the
    // first match.
    if (process == find.process && IsWindowVisible(window) && ClassOf(window) == "#32770") {
        find.found = window;
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND FindOwnDialog()
{
    FindContext find{GetCurrentProcessId(), nullptr};
    EnumWindows(MatchOwnDialog, reinterpret_cast<LPARAM>(&find));
    return find.found;
}

HGLOBAL DroppedFiles(const std::vector<std::string>& paths, POINT point)
{
    std::wstring list;
    for (const std::string& path : paths)
        list += WideText(path) + L'\0';
    list += L'\0';
    // GHND gives movable, zeroed memory. The list already ends in two nulls: one after the last
    // path and one for the end.
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    // pFiles is the offset from the start of the block to the list, which follows the header
    // directly.
    header->pFiles = sizeof(DROPFILES);
    header->pt = point;
    header->fNC = FALSE;
    header->fWide = TRUE;
    std::memcpy(header + 1, list.data(), list.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    return memory;
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    HANDLE h =
        CreateFileW(WideText(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // On failure the ASSERT returns from this void function, so nothing is written to an invalid
    // handle.
    ASSERT_NE(INVALID_HANDLE_VALUE, h) << path;
    DWORD written = 0;
    WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(h);
}

std::string ReadFileBytes(const std::string& path)
{
    std::string bytes;
    HANDLE h = CreateFileW(WideText(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return bytes;
    char buffer[4096];
    DWORD got = 0;
    // Stops at end of file, when a read succeeds with 0 bytes, or on a read error.
    while (ReadFile(h, buffer, sizeof buffer, &got, nullptr) && got > 0)
        bytes.append(buffer, got);
    CloseHandle(h);
    return bytes;
}

void RemoveTreeWide(const std::wstring& folder)
{
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = found.cFileName;
            // Skipping . and .. keeps the recursion from reaching the folder itself or its parent.
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            // Clears read-only and hidden so that DeleteFileW and RemoveDirectoryW do not refuse
            // the entry.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTreeWide(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(search, &found));
        FindClose(search);
    }
    // Runs after the contents are gone; it fails without a report when something could not be
    // removed.
    RemoveDirectoryW(folder.c_str());
}

void WriteSolidBmp(const std::string& path, int width, int height, COLORREF colour)
{
    WriteColumnsBmp(path, width, height, [colour](int) { return colour; });
}

void WriteColumnsBmp(const std::string& path, int width, int height, const std::function<COLORREF(int)>& columnColour)
{
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = width;
    // A positive height stores rows bottom-up, which does not matter here because each column has
    // one colour from top to bottom.
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 32;
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof file + sizeof info;
    // Example: 4 × 2 pixels give 14 + 40 + 32 = 86 bytes.
    file.bfSize = file.bfOffBits + static_cast<DWORD>(width * height * 4);
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    for (int i = 0; i < width * height; ++i) {
        const COLORREF colour = columnColour(i % width);
        // COLORREF holds 0x00BBGGRR, while a 32-bit BMP pixel is 0x00RRGGBB in little-endian
        // order, so the channels are rearranged.
        const DWORD pixel = static_cast<DWORD>(GetRValue(colour)) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
        bytes.append(reinterpret_cast<const char*>(&pixel), 4);
    }
    WriteFileBytes(path, bytes);
}

std::string TempFolder()
{
    wchar_t temp[MAX_PATH] = {};
    // GetTempPathW returns the folder with its closing backslash, so callers append a name
    // directly.
    GetTempPathW(MAX_PATH, temp);
    return NarrowText(temp);
}

std::string ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(module, path, MAX_PATH);
    return NarrowText(path);
}

std::string SystemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    GetSystemDirectoryW(folder, MAX_PATH);
    return NarrowText(folder);
}

std::string CurrentFolder()
{
    // The first call's size counts the terminator, and the second call's return does not, so the
    // resize drops the terminator.
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    std::wstring folder(size, L'\0');
    folder.resize(GetCurrentDirectoryW(size, folder.data()));
    return NarrowText(folder);
}

std::string FreshTempFolder(const std::string& name)
{
    const std::string folder = TempFolder() + name;
    RemoveTree(folder);
    CreateDirectoryW(WideText(folder).c_str(), nullptr);
    return folder;
}

void RemoveTree(const std::string& folder) { RemoveTreeWide(WideText(folder)); }

std::map<std::string, std::string> FolderContents(const std::string& folder)
{
    std::map<std::string, std::string> contents;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((WideText(folder) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return contents;
    do {
        // Only files are read; subfolders are not descended into.
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            const std::string name = NarrowText(found.cFileName);
            contents[name] = ReadFileBytes(folder + "\\" + name);
        }
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return contents;
}

testing::AssertionResult FolderHolds(const std::string& folder, const std::map<std::string, std::string>& expected)
{
    const auto found = FolderContents(folder);
    std::string differing;
    // Names missing or changed come first, then names that only the folder has.
    for (const auto& [name, bytes] : expected) {
        const auto it = found.find(name);
        if (it == found.end())
            differing += " " + name + " (gone)";
        else if (it->second != bytes)
            differing += " " + name + " (changed)";
    }
    for (const auto& entry : found)
        if (!expected.count(entry.first))
            differing += " " + entry.first + " (new)";
    if (differing.empty())
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << folder << ":" << differing;
}

DialogAnswerer::DialogAnswerer(int button) : button_(button)
{
    InitializeCriticalSection(&lock_);
    stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

DialogAnswerer::~DialogAnswerer()
{
    // The thread is joined before its handles and the lock are released, since Run uses all of
    // them.
    SetEvent(stop_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(stop_);
    DeleteCriticalSection(&lock_);
    // stuck_ is read only after the thread has ended, so no lock is needed for it.
    if (stuck_)
        ADD_FAILURE() << "a dialog stayed open after button " << button_ << " and had to be closed";
}

std::vector<DialogAnswerer::Seen> DialogAnswerer::SeenSoFar() const
{
    EnterCriticalSection(&lock_);
    // The copy is taken under the lock because Run may be appending at the same time.
    std::vector<Seen> copy = seen_;
    LeaveCriticalSection(&lock_);
    return copy;
}

DWORD WINAPI DialogAnswerer::Run(LPVOID self)
{
    DialogAnswerer& me = *static_cast<DialogAnswerer*>(self);
    // Polls every 20 ms until the destructor sets stop_.
    while (WaitForSingleObject(me.stop_, 20) == WAIT_TIMEOUT) {
        HWND dialog = FindOwnDialog();
        if (!dialog)
            continue;
        Seen seen;
        seen.caption = TextOf(dialog);
        // The message text of a message box is its static control 0xFFFF.
        seen.text = ItemTextOf(dialog, 0xFFFF);
        seen.owner = GetWindow(dialog, GW_OWNER);
        EnterCriticalSection(&me.lock_);
        me.seen_.push_back(seen);
        LeaveCriticalSection(&me.lock_);
        // stuck_ is written only on this thread.
        if (!me.Answer(dialog))
            me.stuck_ = true;
    }
    return 0;
}

bool DialogAnswerer::Answer(HWND dialog) const
{
    const auto gone = [dialog] { return !IsWindow(dialog) || !IsWindowVisible(dialog); };
    // Posting rather than sending keeps this thread from blocking on the dialog. The box counts as
    // gone once it is destroyed or hidden.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button_, BN_CLICKED), 0);
    if (WaitUntil(gone, 2000))
        return true;
    // Cancel first and then WM_CLOSE, each given 2 s; the result is false once the button alone
    // did not close the box.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    if (!WaitUntil(gone, 2000))
        PostMessageW(dialog, WM_CLOSE, 0, 0);
    WaitUntil(gone, 2000);
    return false;
}

}  // namespace rolva::test
