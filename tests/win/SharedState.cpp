/*
 * Captures the program's shared scene as an ordered map of readable names to text. The scene
 * covers the Form and panel windows, each panel control, the Form's menu and window procedure,
 * open dialogs and stray windows, every sign's slot, view and picture, the background, and the
 * scene, settings and recent-files files. Differences turns two captures into readable lines.
 * PutSharedStateBack closes what tests opened, captures again, and writes back from the start
 * capture only the groups that differ. SharedStateListener::OnTestEnd runs this after each test
 * against the capture RememberStartState took, reports what changed, and adopts whatever could not
 * be put back as the new baseline.
 */
#include "SharedState.h"

#include <windows.h>
#include <commctrl.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "TestSupport.h"
#include "app/RecentFiles.h"
#include "base/WindowRegistry.h"
#include "display/LedSign.h"
#include "display/RollAnimation.h"
#include "display/SignView.h"
#include "display/SignWindows.h"
#include "document/SignDocument.h"
#include "panel/Keypad.h"
#include "panel/PanelControls.h"
#include "scene/DocumentApply.h"
#include "scene/SceneFile.h"
#include "settings/ManuscriptTemplate.h"

namespace rolva::test {

namespace {

// Every panel-control key starts with this prefix. In the sorted map these keys therefore form one
// run, which PutPanelBack walks from lower_bound.
const std::string kPanelControl = "panel control ";

// Compared against after each test, and replaced by the state that remains after a put-back.
SharedState gStartState;  // what start-up left; what could not be put back becomes part of it

// Yes reads these back, so only "yes" counts as on.
std::string Flag(bool on) { return on ? "yes" : "no"; }

// Formats a handle with %p. HandleValue parses it back in base 16, and strtoull in base 16 also
// accepts a leading 0x.
std::string HandleText(const void* handle)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", handle);
    return text;
}

std::uintptr_t HandleValue(const std::string& text) { return std::strtoull(text.c_str(), nullptr, 16); }

// Gives a one-based name; for example, sign 0 and "left" give "sign 1 left". With an empty what it
// gives the prefix "sign 1 ", whose trailing space keeps it from matching keys of sign 10.
std::string SignName(int sign, const char* what) { return "sign " + std::to_string(sign + 1) + " " + what; }

// Records only whether the file exists and the low 32 bits of its size. A same-size change of
// content does not show. Any failed attribute query reads as "absent".
std::string FileState(const std::string& path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(WideText(path).c_str(), GetFileExInfoStandard, &data))
        return "absent";
    return "present, " + std::to_string(data.nFileSizeLow) + " bytes";
}

// GetWindowRect gives the outer rectangle in screen coordinates. For a minimised window this is
// its minimised place, which is why PutWindowBack restores the window before sizing it.
void AddWindowPlace(SharedState& state, const std::string& name, HWND window)
{
    RECT outer{};
    GetWindowRect(window, &outer);
    state[name + " left"] = std::to_string(outer.left);
    state[name + " top"] = std::to_string(outer.top);
    state[name + " width"] = std::to_string(outer.right - outer.left);
    state[name + " height"] = std::to_string(outer.bottom - outer.top);
    state[name + " shown"] = Flag(IsWindowVisible(window));
    state[name + " minimised"] = Flag(IsIconic(window));
    state[name + " maximised"] = Flag(IsZoomed(window));
    state[name + " enabled"] = Flag(IsWindowEnabled(window));
    state[name + " text"] = TextOf(window);
}

// Each item's text and state, submenus in brackets.
std::string MenuText(HMENU menu)
{
    // Each item gives id:text plus flags, ending with "|". Submenus recurse inside brackets, so
    // the whole menu tree is one value.
    std::string text;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW item{};
        item.cbSize = sizeof item;
        item.fMask = MIIM_STATE | MIIM_SUBMENU | MIIM_ID | MIIM_FTYPE;
        GetMenuItemInfoW(menu, i, TRUE, &item);
        text += std::to_string(item.wID) + ":" + MenuItemText(menu, i, MF_BYPOSITION);
        if (item.fType & MFT_SEPARATOR)
            text += "(separator)";
        if (item.fState & MFS_GRAYED)
            text += "(grey)";
        if (item.fState & MFS_CHECKED)
            text += "(checked)";
        if (item.hSubMenu)
            text += "[" + MenuText(item.hSubMenu) + "]";
        text += "|";
    }
    return text;
}

// EnumChildWindows calls this for every descendant of the panel. Keys are built from the control
// id, so controls sharing an id write the same keys and the one enumerated last wins.
BOOL CALLBACK AddPanelControl(HWND control, LPARAM stateAddress)
{
    SharedState& state = *reinterpret_cast<SharedState*>(stateAddress);
    const std::string name = kPanelControl + std::to_string(GetDlgCtrlID(control));
    state[name + " text"] = TextOf(control);
    state[name + " enabled"] = Flag(IsWindowEnabled(control));
    state[name + " shown"] = Flag(IsWindowVisible(control));
    // Only up-down controls get a position key, read with UDM_GETPOS32.
    if (ClassOf(control) == UPDOWN_CLASSA)
        state[name + " position"] = std::to_string(static_cast<int>(SendMessageW(control, UDM_GETPOS32, 0, 0)));
    return TRUE;
}

// Top-level windows of this program's classes on this thread besides the Form and the panel,
// shown or hidden: a window a test left behind, such as a box nobody answered. Windows of other
// threads are left out: asking them for their text could wait on a thread that does not pump.
bool IsLeftBehind(HWND window)
{
    // The thread test comes first so that TextOf is never asked of another thread's window.
    // "#32770" is the system dialog class that message boxes use.
    if (GetWindowThreadProcessId(window, nullptr) != GetCurrentThreadId() || window == gApp.form ||
        window == gApp.controlPanel)
        return false;
    const std::string windowClass = ClassOf(window);
    return windowClass == "#32770" || windowClass == kDialogClass || windowClass == kFormClass;
}

// Appends class, quoted text and a hidden marker to the list. An empty list means no window was
// left behind.
BOOL CALLBACK AddLeftBehind(HWND window, LPARAM listAddress)
{
    if (IsLeftBehind(window)) {
        std::string& list = *reinterpret_cast<std::string*>(listAddress);
        list += ClassOf(window) + " \"" + TextOf(window) + (IsWindowVisible(window) ? "\"; " : "\" hidden; ");
    }
    return TRUE;
}

BOOL CALLBACK DestroyLeftBehind(HWND window, LPARAM)
{
    if (IsLeftBehind(window))
        DestroyWindow(window);
    return TRUE;
}

// Captures one sign's placement, slot, view, keypad entry, roll, picture and watched folder under
// names from SignName.
void AddSign(SharedState& state, int sign)
{
    const SignSlot& slot = gDocument.signs[sign];
    const SignView& view = gSignViews[sign];
    state[SignName(sign, "left")] = std::to_string(SignLeft(sign));
    state[SignName(sign, "top")] = std::to_string(SignTop(sign));
    state[SignName(sign, "width")] = std::to_string(SignWidth(sign));
    state[SignName(sign, "height")] = std::to_string(SignHeight(sign));
    state[SignName(sign, "visible")] = std::to_string(SignVisible(sign));
    state[SignName(sign, "frame shown")] = Flag(IsWindowVisible(SignFrameHandle(sign)));
    // Only the region's bounding box is recorded, so a change of shape within the same box does
    // not show.
    const RECT box = SignRegionBox(sign);
    state[SignName(sign, "region")] = std::to_string(box.left) + "," + std::to_string(box.top) + "," +
                                      std::to_string(box.right) + "," + std::to_string(box.bottom);
    state[SignName(sign, "kind")] = std::to_string(slot.kind);
    state[SignName(sign, "speed")] = std::to_string(slot.speed);
    state[SignName(sign, "interval")] = std::to_string(slot.interval);
    state[SignName(sign, "corner radius")] = std::to_string(slot.cornerRadius);
    state[SignName(sign, "picture path")] = slot.picturePath;
    state[SignName(sign, "manuscript frames")] = std::to_string(ManuscriptFrames(sign));
    state[SignName(sign, "current frame")] = std::to_string(view.currentFrame);
    state[SignName(sign, "target frame")] = std::to_string(view.targetFrame);
    state[SignName(sign, "scroll offset")] = std::to_string(view.scrollOffset);
    state[SignName(sign, "keypad entry")] = KeypadEntry(sign);
    state[SignName(sign, "rolling")] = Flag(IsRolling(sign));
    // A sign without a bitmap reads "0x0"; PutSignBack uses this to decide between clearing and
    // reloading.
    const SIZE picture = view.pictureBitmap ? BitmapSize(view.pictureBitmap.Get()) : SIZE{0, 0};
    state[SignName(sign, "picture size")] = std::to_string(picture.cx) + "x" + std::to_string(picture.cy);
    // Records both the view's bitmap handle and the one the picture control shows, so a swapped
    // bitmap is seen even when its size matches.
    state[SignName(sign, "picture")] =
        HandleText(view.pictureBitmap.Get()) + ", shown " +
        HandleText(reinterpret_cast<HANDLE>(SendMessageW(SignPictureHandle(sign), STM_GETIMAGE, IMAGE_BITMAP, 0)));
    // Converts the picture control's top-left corner from screen coordinates into the frame's
    // client coordinates and keeps only y.
    RECT control{};
    GetWindowRect(SignPictureHandle(sign), &control);
    POINT corner{control.left, control.top};
    ScreenToClient(SignFrameHandle(sign), &corner);
    state[SignName(sign, "picture top")] = std::to_string(corner.y);
    state[SignName(sign, "watched folder")] = WatchedLedFolder(sign);
}

// at throws if the name is missing. atoi turns text that is not a number into 0.
int Number(const SharedState& state, const std::string& name) { return std::atoi(state.at(name).c_str()); }

bool Yes(const SharedState& state, const std::string& name) { return state.at(name) == "yes"; }

// The start state beside the state now, to put back only what differs.
struct Restore {
    const SharedState& start;
    const SharedState& now;
    // A name missing on either side counts as a difference.
    bool Differs(const std::string& name) const
    {
        const auto before = start.find(name), after = now.find(name);
        return before == start.end() || after == now.end() || before->second != after->second;
    }
    // Walks the start keys from lower_bound while they still start with the prefix. Keys present
    // only in now are not checked here.
    bool AnyDiffers(const std::string& prefix) const
    {
        for (auto it = start.lower_bound(prefix); it != start.end() && it->first.rfind(prefix, 0) == 0; ++it) {
            if (Differs(it->first))
                return true;
        }
        return false;
    }
};

void PutWindowBack(const Restore& r, const std::string& name, HWND window)
{
    // Restores a minimised or maximised window first, so that SetWindowPos below sets its normal
    // place.
    if (IsIconic(window) || IsZoomed(window))
        ShowWindow(window, SW_RESTORE);
    // The four sizes are rewritten together, from the start values, whenever any one of them
    // differs.
    if (r.Differs(name + " left") || r.Differs(name + " top") || r.Differs(name + " width") ||
        r.Differs(name + " height")) {
        SetWindowPos(window, nullptr, Number(r.start, name + " left"), Number(r.start, name + " top"),
                     Number(r.start, name + " width"), Number(r.start, name + " height"),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (r.Differs(name + " shown"))
        ShowWindow(window, Yes(r.start, name + " shown") ? SW_SHOWNA : SW_HIDE);
    if (r.Differs(name + " text"))
        SetTextOf(window, r.start.at(name + " text"));
    if (r.Differs(name + " enabled"))
        EnableWindow(window, Yes(r.start, name + " enabled"));
}

void PutSignBack(const Restore& r, int sign)
{
    // A sign is put back all or nothing: if any of its keys differs, every value is rewritten from
    // the start capture.
    if (!r.AnyDiffers(SignName(sign, "")))
        return;
    const SharedState& start = r.start;
    // The roll is stopped first, so a running animation cannot overwrite the frames written below.
    StopRoll(sign);
    SignSlot& slot = gDocument.signs[sign];
    slot.kind = static_cast<std::uint8_t>(Number(start, SignName(sign, "kind")));
    slot.speed = Number(start, SignName(sign, "speed"));
    slot.interval = Number(start, SignName(sign, "interval"));
    slot.cornerRadius = Number(start, SignName(sign, "corner radius"));
    slot.picturePath = start.at(SignName(sign, "picture path"));
    SetManuscriptFrames(sign, static_cast<std::int16_t>(Number(start, SignName(sign, "manuscript frames"))));
    SignView& view = gSignViews[sign];
    view.currentFrame = static_cast<std::int16_t>(Number(start, SignName(sign, "current frame")));
    view.targetFrame = Number(start, SignName(sign, "target frame"));
    view.scrollOffset = Number(start, SignName(sign, "scroll offset"));
    SetKeypadEntry(sign, start.at(SignName(sign, "keypad entry")));
    SetSignLeft(sign, Number(start, SignName(sign, "left")));
    SetSignTop(sign, Number(start, SignName(sign, "top")));
    SetSignWidth(sign, Number(start, SignName(sign, "width")));
    SetSignHeight(sign, Number(start, SignName(sign, "height")));
    // The region is applied after width, height and radius are set, because it is built from them.
    ApplySignRegion(sign);
    ShowSign(sign, Number(start, SignName(sign, "visible")));
    // The picture is touched only when a handle differs. A start size of "0x0" means the sign had
    // no bitmap.
    if (r.Differs(SignName(sign, "picture"))) {
        if (start.at(SignName(sign, "picture size")) == "0x0")
            ClearSignPicture(sign);
        else
            ReloadSignStrip(sign);
    }
    MoveSignPictureHome(sign);
}

// The panel's fields before the signs: a field's change notice writes into the sign's slot,
// which the sign's own values then overwrite.
void PutPanelBack(const Restore& r)
{
    // Keys have the form "panel control <id> <what>". atoi reads the id up to the space, and idEnd
    // skips past it to what; for example, "panel control 1012 position" gives id 1012 and what
    // "position". Only differing keys are written.
    for (auto it = r.start.lower_bound(kPanelControl);
         it != r.start.end() && it->first.rfind(kPanelControl, 0) == 0; ++it) {
        const std::string& name = it->first;
        if (!r.Differs(name))
            continue;
        const size_t idEnd = name.find(' ', kPanelControl.size());
        HWND control = PanelControl(std::atoi(name.substr(kPanelControl.size()).c_str()));
        const std::string what = name.substr(idEnd + 1);
        if (what == "text")
            SetTextOf(control, it->second);
        else if (what == "enabled")
            EnableWindow(control, it->second == "yes");
        else if (what == "shown")
            ShowWindow(control, it->second == "yes" ? SW_SHOWNA : SW_HIDE);
        else if (what == "position")
            SendMessageW(control, UDM_SETPOS32, 0, std::atoi(it->second.c_str()));
    }
}

}  // namespace

SharedState TakeSharedState()
{
    SharedState state;
    AddWindowPlace(state, "Form", gApp.form);
    AddWindowPlace(state, "panel window", gApp.controlPanel);
    state["Form menu"] = MenuText(GetMenu(gApp.form));
    // The Form's window procedure is recorded, so a subclass left in place, such as an uninstalled
    // recorder, shows as a difference.
    state["Form procedure"] = HandleText(reinterpret_cast<void*>(GetWindowLongPtrW(gApp.form, GWLP_WNDPROC)));
    state["panel record enabled"] = std::to_string(gApp.panelRecord.Enabled());
    // EnumChildWindows passes the map's address to AddPanelControl as an LPARAM.
    EnumChildWindows(gApp.controlPanel, AddPanelControl, reinterpret_cast<LPARAM>(&state));
    std::string others;
    EnumWindows(AddLeftBehind, reinterpret_cast<LPARAM>(&others));
    state["other windows"] = others;
    state["About open"] = Flag(gApp.about != nullptr);
    state["settings open"] = Flag(gApp.settings != nullptr);
    state["strip maker open"] = Flag(gApp.maker != nullptr);
    state["splash open"] = Flag(gApp.splash != nullptr);
    state["mouse captured"] = Flag(GetCapture() != nullptr);
    MSG quit;
    // PM_NOREMOVE only looks, so taking the capture leaves a pending WM_QUIT where it was.
    state["quit waiting"] = Flag(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE) != FALSE);
    for (int sign = 0; sign < kSignCount; ++sign)
        AddSign(state, sign);
    state["background path"] = gDocument.backgroundPath;
    state["background loaded"] = Flag(static_cast<bool>(gDocument.backgroundBitmap));
    state["GDI+ available"] = std::to_string(gDocument.gdiplusAvailable);
    state["scene folder"] = gDocument.sceneFolder;
    state["scene file"] = SceneFilePath();
    state["settings file"] = FileState(SettingsFileOfThisProgram());
    state["recent files file"] = FileState(RecentFilesPath());
    state["current folder"] = CurrentFolder();
    return state;
}

// Makes two passes. The first, over now, reports changed and new names, a new name showing
// "(none)" as its start value. The second, over start, reports names now gone. Lines come in name
// order within each pass.
std::vector<std::string> Differences(const SharedState& start, const SharedState& now)
{
    std::vector<std::string> lines;
    for (const auto& [name, value] : now) {
        const auto before = start.find(name);
        const std::string was = before == start.end() ? "(none)" : before->second;
        if (was != value)
            lines.push_back(name + ": \"" + was + "\" at start, \"" + value + "\" now");
    }
    for (const auto& [name, value] : start) {
        if (!now.count(name))
            lines.push_back(name + ": \"" + value + "\" at start, gone now");
    }
    return lines;
}

void PutSharedStateBack(const SharedState& start)
{
    // Answers with Cancel any box that closing or restoring raises; each one is reported as a
    // failure at the end.
    DialogAnswerer strayBoxes(IDCANCEL);
    ReleaseCapture();
    bool closed = false;
    // Closes each open dialog with WM_CLOSE. Pumping three rounds instead of one when any was
    // closed gives the closing time to finish.
    for (HWND* window : {&gApp.maker, &gApp.settings, &gApp.about, &gApp.splash}) {
        if (IsWindow(*window)) {
            SendMessageW(*window, WM_CLOSE, 0, 0);
            closed = true;
        }
    }
    // Also takes a WM_QUIT meant for a modal loop the test did not run.
    PumpMessages(closed ? 3 : 1);
    // Stray windows are destroyed only when the start had none. Otherwise the baseline's own
    // windows would be destroyed too.
    if (start.at("other windows").empty())
        EnumWindows(DestroyLeftBehind, 0);
    // Clears pointers to windows that no longer exist, so they are not captured as still open.
    for (HWND* window : {&gApp.maker, &gApp.settings, &gApp.about, &gApp.splash}) {
        if (*window && !IsWindow(*window))
            *window = nullptr;
    }
    const SharedState now = TakeSharedState();
    // The capture is retaken after closing, and nothing more is done when it already matches the
    // start.
    if (now != start) {
        const Restore r{start, now};
        // The Form's procedure is put back from its captured hex text before anything else is done
        // to the Form.
        if (r.Differs("Form procedure"))
            SetWindowLongPtrW(gApp.form, GWLP_WNDPROC, static_cast<LONG_PTR>(HandleValue(start.at("Form procedure"))));
        PutWindowBack(r, "Form", gApp.form);
        PutWindowBack(r, "panel window", gApp.controlPanel);
        PutPanelBack(r);
        for (int sign = 0; sign < kSignCount; ++sign)
            PutSignBack(r, sign);
        // Called after every sign is put back, then any watch a sign needs is set up again.
        ReleaseLedFolderWatches();
        if (r.Differs("background path") || r.Differs("background loaded")) {
            gDocument.backgroundPath = start.at("background path");
            if (Yes(start, "background loaded"))
                ReloadBackground();
            else
                gDocument.backgroundBitmap.Reset();
        }
        gDocument.gdiplusAvailable = Number(start, "GDI+ available");
        gDocument.sceneFolder = start.at("scene folder");
        if (start.at("scene file").empty())
            NoteSceneRead("", FileReadOutcome::Partly);
        // Only a file that was absent at start is handled; a file that existed then is left as it
        // is now.
        if (start.at("settings file") == "absent")
            DeleteFileW(WideText(SettingsFileOfThisProgram()).c_str());
        // A changed menu is handled the same way as a changed recent-files file: the file goes if
        // it was absent at start, then the list is loaded again.
        if (r.Differs("recent files file") || r.Differs("Form menu")) {
            if (start.at("recent files file") == "absent")
                DeleteFileW(WideText(RecentFilesPath()).c_str());
            LoadRecentFiles();
        }
        SetCurrentDirectoryW(WideText(start.at("current folder")).c_str());
        gApp.panelRecord.Enable(Number(start, "panel record enabled"));
        // Repaints the Form and pumps once, so the capture taken next sees the scene settled.
        InvalidateRect(gApp.form, nullptr, TRUE);
        PumpMessages(1);
    }
    // Each box the answerer saw is reported, because a put-back should not raise any.
    for (const DialogAnswerer::Seen& box : strayBoxes.SeenSoFar())
        ADD_FAILURE() << "a box opened while the scene was put back, and was cancelled: \"" << box.caption << "\" "
                      << box.text;
}

// Must run before the first test, so OnTestEnd has a baseline to compare with.
void RememberStartState() { gStartState = TakeSharedState(); }

const SharedState& StartState() { return gStartState; }

// Returns quietly when nothing changed. Otherwise it reports every difference and puts the scene
// back. Whatever still differs afterwards is reported once and becomes the new baseline, so the
// same leftover is not blamed on every later test.
void SharedStateListener::OnTestEnd(const testing::TestInfo& test)
{
    const std::vector<std::string> left = Differences(gStartState, TakeSharedState());
    if (left.empty())
        return;
    std::string list;
    for (const std::string& line : left)
        list += "\n  " + line;
    ADD_FAILURE() << test.test_suite_name() << "." << test.name()
                  << " left the shared scene changed (a fixture puts back what its tests change):" << list;
    PutSharedStateBack(gStartState);
    const SharedState now = TakeSharedState();
    for (const std::string& line : Differences(gStartState, now))
        ADD_FAILURE() << "could not put back " << line << "; later tests are checked against it as it is now";
    gStartState = now;
}

}  // namespace rolva::test
