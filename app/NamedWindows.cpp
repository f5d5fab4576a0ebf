/*
 * Maps a short name to a window definition and creates that window. Modeless and modal windows are
 * kept apart, so each entry point only finds its own kind. RunModal creates a modal window and
 * hands it to RunModalWindow.
 */
#include "app/NamedWindows.h"

#include <cstring>

#include "base/Modal.h"
#include "base/WindowDefinition.h"
#include "info/AboutWindow.h"
#include "info/SplashWindow.h"
#include "maker/StripMaker.h"
#include "panel/ControlPanel.h"
#include "settings/LedLookWindow.h"
#include "settings/SettingsDialog.h"

namespace rolva {

namespace {

struct NamedWindow {
    const char* name;
    bool modal;  // run by RunModal rather than living for the whole run
    const WindowDefinition& definition;
};

const NamedWindow kNamedWindows[] = {
    {"Ctrl", false, kControlPanelWindow},
    {"Splash", false, kSplashWindow},
    {"About", true, kAboutWindow},
    {"Set", true, kSettingsWindow},
    {"Maker", true, kStripMakerWindow},
    {"LedLook", true, kLedLookWindow},
};

// An unknown name, a null name, or a name listed only under the other modal flag gives nullptr.
// For example, asking for "Set" through CreateNamedWindow creates nothing.
HWND CreateByName(HWND owner, const char* name, bool modal, LPARAM initParam)
{
    for (const NamedWindow& w : kNamedWindows) {
        if (w.modal == modal && name && std::strcmp(name, w.name) == 0)
            return CreateDefinedWindow(owner, w.definition, initParam);
    }
    return nullptr;
}

}  // namespace

HWND CreateNamedWindow(HWND owner, const char* name) { return CreateByName(owner, name, false, 0); }

HWND CreateModalWindow(HWND owner, const char* name, LPARAM initParam)
{
    return CreateByName(owner, name, true, initParam);
}

// If creation fails, nullptr is passed on to RunModalWindow.
int RunModal(HWND owner, const char* name) { return RunModalWindow(owner, CreateModalWindow(owner, name)); }

}  // namespace rolva
