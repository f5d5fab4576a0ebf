#include "app/Startup.h"

#include <commctrl.h>

#include "app/CommandLineFile.h"
#include "app/DropFiles.h"
#include "app/Form.h"
#include "app/Menus.h"
#include "app/RecentFiles.h"
#include "app/SoundMenu.h"
#include "base/AppMessages.h"
#include "base/ProgramText.h"
#include "base/WindowRegistry.h"
#include "display/PictureLoader.h"
#include "document/SignDocument.h"
#include "info/SplashWindow.h"
#include "pack/PackOpen.h"
#include "resources/ResourceIds.h"
#include "scene/FileCommands.h"
#include "scene/SceneFile.h"
#include "settings/ManuscriptTemplate.h"
#include "sound/SignSounds.h"

namespace rolva {

namespace {

constexpr DWORD kFormStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr int kFormStartSize = 450;


HFONT CreateWindowFont()
{
    return CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_STROKE_PRECIS,
                       CLIP_STROKE_PRECIS, DRAFT_QUALITY, FF_SWISS, WideText("ＭＳ Ｐゴシック").c_str());
}

void RegisterWindowClass(const wchar_t* name, WNDPROC procedure, HICON icon, HICON smallIcon)
{
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    wc.lpfnWndProc = procedure;
    wc.hInstance = gApp.instance;
    wc.hIcon = icon;
    wc.hIconSm = smallIcon;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = gApp.buttonFace;
    wc.lpszClassName = name;
    RegisterClassExW(&wc);
}

void StartCommonControls()
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = 0xFF;
    InitCommonControlsEx(&controls);
}

// The fonts, the class background and the menus every window of the run shares, and the two
// window classes.
void PrepareWindows(HINSTANCE instance)
{
    for (FontHandle& font : gApp.fonts)
        font.Reset(CreateWindowFont());
    // A class background brush belongs to the system once the class is registered: it frees it
    // when the class is unregistered, at the latest when the process ends, so the program never
    // deletes it and it stays valid for every window of the two classes until then.
    gApp.buttonFace = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
    gMenus = BuildMenus();

    RegisterWindowClass(kWideDialogClass, DefWindowProcW, LoadIconW(nullptr, IDI_APPLICATION),
                        LoadIconW(nullptr, IDI_WINLOGO));
    HICON programIcon = LoadIconW(instance, MAKEINTRESOURCEW(IDI_PROGRAM));
    RegisterWindowClass(kWideFormClass, FormProc, programIcon, programIcon);
}

// Once the splash has gone the Form stands free: the file named on the command line opens, and
// the sound files that cannot be used are told in a box of their own over the Form.
void Startup_OnSplashGone()
{
    OpenCommandLineFile();
    PostMessageW(gApp.form, kSoundFilesMessage, 0, 0);
}

// The rooms that call one another through app/, told so before any of their windows exists:
// the recent list fills the File menu and hears of each scene file, packs open through the
// scene's Open, and start-up goes on when the splash has gone.
void WireRooms()
{
    LoadRecentFiles();
    SetSceneFileListener(AddRecentFile);
    SetPackOpener(OpenPackFile);
    SetSplashGoneListener(Startup_OnSplashGone);
}

// The scene as a run starts: what pictures the system can read, and the manuscript template of
// one frame for each sign.
void PrepareDocument()
{
    gDocument.gdiplusAvailable = ProbeGdiplus();
    ResetManuscriptFrames();
}

}  // namespace

HWND StartApplication(HINSTANCE instance)
{
    gApp.instance = instance;
    StartCommonControls();
    PrepareWindows(instance);
    WireRooms();
    PrepareDocument();

    // WM_CREATE makes the signs, the control panel and the splash, and puts the windows where
    // the settings file has them, before the Form shows.
    HWND form = CreateWindowExW(0, kWideFormClass, WideText(kFormTitle).c_str(), kFormStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, kFormStartSize, kFormStartSize, nullptr, nullptr, instance, nullptr);
    if (!form)
        return nullptr;
    AcceptFileDrops(form);
    StartSignSounds();
    UpdateSoundMenu(gMenus.sound);
    // Sound files that cannot be used are told once the loop runs, over the Form, not in the
    // middle of making it; with a splash, once the splash has gone.
    if (!gApp.splash)
        PostMessageW(form, kSoundFilesMessage, 0, 0);
    return form;
}

}  // namespace rolva
