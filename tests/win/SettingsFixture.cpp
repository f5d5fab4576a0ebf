/*
 * Shared support for the settings tests. SceneGuard saves every scene value a test may change and
 * puts it back in its destructor. SettingsDialogTest creates the dialog without running a modal
 * loop and drives its controls with messages. ChooserDriver answers a file or folder chooser from
 * a second thread, because the chooser's own modal loop blocks the test thread. ModalScript runs
 * steps from a thread timer inside a modal loop. Capture turns screen or bitmap pixels into
 * COLORREF values.
 */
#include "SettingsFixture.h"

#include <commctrl.h>
#include <dlgs.h>
#include <shlobj.h>

#include <algorithm>
#include <cstdint>

#include "TestSupport.h"
#include "app/NamedWindows.h"
#include "base/Handles.h"
#include "base/WindowRegistry.h"
#include "display/SignView.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "panel/ControlPanelIds.h"
#include "panel/PanelControls.h"
#include "panel/PanelFields.h"
#include "scene/DocumentApply.h"
#include "settings/ManuscriptTemplate.h"
#include "settings/SettingsIds.h"

namespace rolva::test {

SceneGuard::SceneGuard()
    : formWidth_(gApp.formRecord.Width()),
      formHeight_(gApp.formRecord.Height()),
      panelWidth_(gApp.panelRecord.Width()),
      formEnabled_(IsWindowEnabled(gApp.form) != FALSE),
      panelEnabled_(IsWindowEnabled(gApp.controlPanel) != FALSE),
      gdiplus_(gDocument.gdiplusAvailable),
      backgroundPath_(gDocument.backgroundPath),
      hadBackground_(static_cast<bool>(gDocument.backgroundBitmap))
{
    // The current folder is saved too, because a file chooser may move it and relative paths would
    // then resolve elsewhere.
    currentDirectory_ = CurrentFolder();
    for (int i = 0; i < kSignCount; ++i) {
        const SignSlot& slot = gDocument.signs[i];
        // Each sign's place, size, visibility, kind, corner, frame count, live look, path and
        // display text are saved. Only whether a picture existed is kept, not which one it was.
        signs_[i] = Sign{SignLeft(i),     SignTop(i),        SignWidth(i),           SignHeight(i),
                         SignVisible(i),  slot.kind,         slot.cornerRadius,      ManuscriptFrames(i),
                         slot.liveLook,   slot.picturePath, PanelText(kNumberDisplayIds[i]), static_cast<bool>(gSignViews[i].pictureBitmap)};
    }
}

SceneGuard::~SceneGuard()
{
    gApp.formRecord.SetWidth(formWidth_);
    gApp.formRecord.SetHeight(formHeight_);
    for (int i = 0; i < kSignCount; ++i) {
        const Sign& s = signs_[i];
        SignSlot& slot = gDocument.signs[i];
        SetSignLeft(i, s.left);
        SetSignTop(i, s.top);
        SetSignWidth(i, s.width);
        SetSignHeight(i, s.height);
        // The stored values are restored first; the region, visibility and display are then
        // applied again from them.
        slot.kind = s.kind;
        slot.cornerRadius = s.cornerRadius;
        SetManuscriptFrames(i, s.manuscriptFrames);
        slot.liveLook = s.liveLook;
        slot.picturePath = s.picturePath;
        ApplySignRegion(i);
        ShowSign(i, s.visible);
        SetNumberDisplay(i, s.display);
        // Only a picture the sign did not have is cleared. A picture that was there before stays
        // as the test left it.
        if (!s.hadPicture)
            ClearSignPicture(i);
        // Undoes scroll offsets such as the one GiveStrip leaves.
        MoveSignPictureHome(i);
    }
    gApp.panelRecord.SetWidth(panelWidth_);
    gDocument.backgroundPath = backgroundPath_;
    if (!hadBackground_)
        gDocument.backgroundBitmap.Reset();
    gDocument.gdiplusAvailable = gdiplus_;
    SetCurrentDirectoryW(WideText(currentDirectory_).c_str());
    // The enabled states are restored, then a repaint is pumped, so the next test's captures see a
    // fresh form.
    gApp.panelRecord.Enable(panelEnabled_ ? 1 : 0);
    EnableWindow(gApp.form, formEnabled_);
    InvalidateRect(gApp.form, nullptr, TRUE);
    PumpMessages();
}

// Closes any dialog a test left open, even when an ASSERT ended the test early.
void SettingsDialogTest::TearDown() { Close(); }

void SettingsDialogTest::Open(bool shown)
{
    // The dialog is created without a modal loop, so the test thread keeps control. The form is
    // disabled by hand below, as it is during a real run.
    dialog_ = CreateModalWindow(gApp.form, "Set");
    ASSERT_NE(nullptr, dialog_);
    // With shown false, the dialog stays hidden, for tests that read no pixels.
    if (shown) {
        ShowWindow(dialog_, SW_SHOW);
        UpdateWindow(dialog_);
    }
    EnableWindow(gApp.form, FALSE);
    PumpMessages();
}

void SettingsDialogTest::Close()
{
    // WM_CLOSE is sent only while the window still exists, so Close can be called twice, by a test
    // and by TearDown.
    if (IsWindow(dialog_))
        SendMessageW(dialog_, WM_CLOSE, 0, 0);
    dialog_ = nullptr;
    // Takes the WM_QUIT meant to end a modal loop, which this test did not run.
    PumpMessages();
}

std::string SettingsDialogTest::Text(int id) const { return TextOf(Item(id)); }

void SettingsDialogTest::Type(int id, const char* text) { SetTextOf(Item(id), text); }

void SettingsDialogTest::ClickArrow(int upDownId, bool up) { test::ClickArrow(Item(upDownId), up); }

void SettingsDialogTest::Click(int buttonId)
{
    // BM_CLICK runs the button's handler before it returns; any box or chooser the handler opens
    // must already be answered by a DialogAnswerer or a ChooserDriver.
    SendMessageW(Item(buttonId), BM_CLICK, 0, 0);
    PumpMessages(1);
}

void SettingsDialogTest::ChooseKind(int sign, int index)
{
    HWND list = Item(kKindListIds[sign]);
    // CB_SETCURSEL raises no CBN_SELCHANGE itself, so the notification is sent to the dialog by
    // hand, as a person's choice would raise it.
    SendMessageW(list, CB_SETCURSEL, index, 0);
    SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(kKindListIds[sign], CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
    PumpMessages(1);
}

namespace {

// The text of the folder chooser's selected tree item.
std::string SelectedFolderName(HWND tree)
{
    // Reads the selected tree item; if there is no item or the read fails, the result is an empty
    // string.
    const auto item = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    wchar_t text[MAX_PATH] = {};
    TVITEMW info{};
    info.mask = TVIF_TEXT;
    info.hItem = item;
    info.pszText = text;
    info.cchTextMax = MAX_PATH;
    if (!item || !SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info)))
        return {};
    return NarrowText(text);
}

// Selects a folder in the chooser's tree, asking again until the tree has taken it: the tree
// fills itself while the chooser starts.
void SelectFolder(HWND chooser, const std::string& path)
{
    HWND tree = FindWindowExW(chooser, nullptr, WC_TREEVIEWW, nullptr);
    // The last part of the path after its final backslash; for a path without a backslash, npos +
    // 1 wraps to 0 and the whole path is used.
    const std::string name = path.substr(path.find_last_of('\\') + 1);
    const std::wstring widePath = WideText(path);
    // At most 50 tries, 100 ms apart, about 5 seconds in all; after that it gives up without a
    // word and Answer presses OK anyway.
    for (int attempt = 0; attempt < 50; ++attempt) {
        SendMessageW(chooser, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(widePath.c_str()));
        Sleep(100);
        if (SameTextIgnoringCase(SelectedFolderName(tree), name))
            return;
    }
}

}  // namespace

ChooserDriver::ChooserDriver(std::string name) : name_(std::move(name))
{
    // The event is manual-reset, so once set it stays set. The thread starts at once, before the
    // click that will open a chooser.
    InitializeCriticalSection(&lock_);
    stop_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
}

ChooserDriver::~ChooserDriver()
{
    // Stops the watcher and waits for it, so none of the fields below is read while the thread may
    // still write them.
    SetEvent(stop_);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(stop_);
    DeleteCriticalSection(&lock_);
    if (stuck_)
        ADD_FAILURE() << "the chooser stayed open on \"" << name_ << "\" and was cancelled";
}

// The getters copy under the lock, because the watcher thread writes these fields.
bool ChooserDriver::Answered() const
{
    EnterCriticalSection(&lock_);
    const bool answered = answered_;
    LeaveCriticalSection(&lock_);
    return answered;
}

bool ChooserDriver::WasFolderChooser() const
{
    EnterCriticalSection(&lock_);
    const bool folder = folder_;
    LeaveCriticalSection(&lock_);
    return folder;
}

std::string ChooserDriver::Caption() const
{
    EnterCriticalSection(&lock_);
    std::string caption = caption_;
    LeaveCriticalSection(&lock_);
    return caption;
}

std::vector<std::string> ChooserDriver::Types() const
{
    EnterCriticalSection(&lock_);
    std::vector<std::string> types = types_;
    LeaveCriticalSection(&lock_);
    return types;
}

// Runs on the watcher thread. A tree view marks a folder chooser. In a file chooser, cmb1 is the
// type list and the name box is cmb13 or, failing that, edt1. An empty name presses Cancel.
void ChooserDriver::Answer(HWND chooser)
{
    const std::string caption = TextOf(chooser);
    HWND tree = FindWindowExW(chooser, nullptr, WC_TREEVIEWW, nullptr);
    const bool folder = tree != nullptr;
    // The chooser fills its lists after it first shows.
    WaitUntil([&] {
        return folder ? SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0) != 0
                      : SendMessageW(GetDlgItem(chooser, cmb1), CB_GETCOUNT, 0, 0) > 0;
    });
    std::vector<std::string> types;
    if (folder) {
        if (!name_.empty())
            SelectFolder(chooser, name_);
    } else {
        HWND typeList = GetDlgItem(chooser, cmb1);
        const LRESULT count = SendMessageW(typeList, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
            types.push_back(ComboEntryText(typeList, static_cast<int>(i)));
        HWND nameBox = GetDlgItem(chooser, cmb13);
        if (!nameBox)
            nameBox = GetDlgItem(chooser, edt1);
        if (!name_.empty())
            SetTextOf(nameBox, name_);
    }
    Sleep(100);
    // The results are published before any button is pressed, so they are in place once the
    // chooser closes and the test's click returns.
    EnterCriticalSection(&lock_);
    answered_ = true;
    folder_ = folder;
    caption_ = caption;
    types_ = types;
    LeaveCriticalSection(&lock_);
    const int button = name_.empty() ? IDCANCEL : IDOK;
    PostMessageW(chooser, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(chooser, button)));
    // A chooser that stays (it refused the name) is cancelled, so the test fails instead of waiting.
    const auto gone = [chooser] { return !IsWindow(chooser) || !IsWindowVisible(chooser); };
    if (WaitUntil(gone))
        return;
    stuck_ = true;
    PostMessageW(chooser, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(chooser, IDCANCEL)));
    if (!WaitUntil(gone))
        PostMessageW(chooser, WM_CLOSE, 0, 0);
}

// Polls every 20 ms until stop is set. It answers at most one chooser and then ends.
DWORD WINAPI ChooserDriver::Run(LPVOID self)
{
    ChooserDriver& me = *static_cast<ChooserDriver*>(self);
    while (WaitForSingleObject(me.stop_, 20) == WAIT_TIMEOUT) {
        if (HWND chooser = FindOwnDialog()) {
            me.Answer(chooser);
            return 0;
        }
    }
    return 0;
}

// Only one script is current at a time; constructing a second one replaces the first.
ModalScript* ModalScript::current_ = nullptr;

ModalScript::ModalScript(std::vector<std::function<void()>> steps) : steps_(std::move(steps))
{
    current_ = this;
    // A timer with no window is a thread timer: any message loop on this thread, the modal
    // dialog's included, calls Tick every 50 ms.
    timer_ = SetTimer(nullptr, 0, 50, Tick);
}

ModalScript::~ModalScript()
{
    if (timer_)
        KillTimer(nullptr, timer_);
    current_ = nullptr;
}

// Runs one step per tick. After the last step it kills the timer and closes a settings dialog that
// is still open, so a script whose steps never close it does not hang the test.
void CALLBACK ModalScript::Tick(HWND, UINT, UINT_PTR, DWORD)
{
    static bool running = false;
    ModalScript* script = current_;
    // A step that opens a modal box of its own would otherwise see the next steps run inside it.
    if (!script || running)
        return;
    running = true;
    if (script->next_ < script->steps_.size()) {
        script->steps_[script->next_++]();
    } else {
        KillTimer(nullptr, script->timer_);
        script->timer_ = 0;
        if (IsWindow(gApp.settings))
            SendMessageW(gApp.settings, WM_CLOSE, 0, 0);
    }
    running = false;
}

bool Capture::Has(COLORREF colour) const
{
    return std::find(pixels.begin(), pixels.end(), colour) != pixels.end();
}

namespace {

// A negative height makes the DIB top-down, so row 0 is the top row, as it is in a window's client
// area.
BITMAPINFO TopDown32(int width, int height)
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

// Each 32-bit pixel is read as 0x00RRGGBB and turned into COLORREF order with RGB(), so a raw
// 0x00FF0000 becomes RGB(255, 0, 0) and compares directly with the tests' RGB constants.
Capture FromRaw(int width, int height, const std::uint32_t* raw)
{
    Capture capture;
    capture.width = width;
    capture.height = height;
    capture.pixels.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < capture.pixels.size(); ++i)
        capture.pixels[i] = RGB((raw[i] >> 16) & 0xFF, (raw[i] >> 8) & 0xFF, raw[i] & 0xFF);
    return capture;
}

}  // namespace

// Copies from the screen DC at the window's client origin, so the capture holds what is on screen,
// including any window that covers it.
Capture CaptureClient(HWND window)
{
    RECT rc{};
    GetClientRect(window, &rc);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    WindowDc screen(nullptr);
    MemoryDc memory(screen.Get());
    BITMAPINFO info = TopDown32(rc.right, rc.bottom);
    void* bits = nullptr;
    BitmapHandle dib(CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    // If the DIB cannot be created, for example for an empty client area, an empty capture is
    // returned.
    if (!dib)
        return {};
    {
        ScopedSelect select(memory.Get(), dib.Get());
        BitBlt(memory.Get(), 0, 0, rc.right, rc.bottom, screen.Get(), origin.x, origin.y, SRCCOPY);
    }
    // Makes GDI finish writing into the DIB's bits before they are read.
    GdiFlush();
    return FromRaw(rc.right, rc.bottom, static_cast<const std::uint32_t*>(bits));
}

Capture BitmapPixels(HBITMAP bitmap)
{
    const SIZE size = BitmapSize(bitmap);
    std::vector<std::uint32_t> raw(static_cast<size_t>(size.cx) * size.cy);
    BITMAPINFO info = TopDown32(size.cx, size.cy);
    WindowDc screen(nullptr);
    // GetDIBits converts the bitmap to the 32-bit top-down layout whatever its own format; its
    // return value is not checked.
    GetDIBits(screen.Get(), bitmap, 0, size.cy, raw.data(), &info, DIB_RGB_COLORS);
    return FromRaw(size.cx, size.cy, raw.data());
}

}  // namespace rolva::test
