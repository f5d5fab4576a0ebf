#include "app/RecentFiles.h"

#include <windows.h>

#include <vector>

#include "app/MenuIds.h"
#include "app/Menus.h"
#include "base/FileMessages.h"
#include "base/FileStreams.h"
#include "base/OwnFiles.h"
#include "base/ProgramText.h"
#include "base/WindowRegistry.h"
#include "display/RollAnimation.h"
#include "panel/PanelGreyed.h"
#include "scene/FileCommands.h"

namespace rolva {

namespace {

RecentList gRecent;

// More than four of the longest paths: anything larger is not a list this program wrote.
constexpr std::uint32_t kRecentFileMaxBytes = 3 + (kRecentPathMaxBytes + 2) * kRecentFileCount;

// The list's paths as the program holds them, whichever way the file was written.
std::string ReadRecentFileText() { return TextFromSavedBytes(ReadOwnFileText(".recent", kRecentFileMaxBytes)); }

// Written whole or not at all, like the settings file, and where it went is told with it at
// the end of the run.
void WriteRecentFile() { WriteOwnFileText(".recent", SavedBytesOfText(EncodeRecentList(gRecent))); }

int ExitItemPosition(HMENU file)
{
    const int count = GetMenuItemCount(file);
    for (int position = 0; position < count; ++position) {
        if (GetMenuItemID(file, position) == static_cast<UINT>(kCommandExit))
            return position;
    }
    return count;
}

void InsertMenuEntry(HMENU menu, int position, UINT type, UINT id, const std::string& label)
{
    std::wstring text = WideText(label);
    MENUITEMINFOW item{};
    item.cbSize = sizeof item;
    item.fMask = MIIM_TYPE | MIIM_ID;
    item.fType = type;
    item.wID = id;
    item.dwTypeData = text.data();
    InsertMenuItemW(menu, position, TRUE, &item);
}

// The list between the separator under 名前をつけて保存 and a separator of its own above 終了.
void ShowRecentMenu()
{
    HMENU file = gMenus.file;
    if (!file || !IsMenu(file))
        return;
    for (int i = 0; i < static_cast<int>(kRecentFileCount); ++i)
        DeleteMenu(file, kCommandRecentFirst + i, MF_BYCOMMAND);
    DeleteMenu(file, kRecentSeparatorId, MF_BYCOMMAND);
    if (gRecent.empty())
        return;
    const int exit = ExitItemPosition(file);
    for (std::size_t i = 0; i < gRecent.size(); ++i)
        InsertMenuEntry(file, exit + static_cast<int>(i), MFT_STRING, kCommandRecentFirst + static_cast<UINT>(i),
                        RecentMenuLabel(static_cast<int>(i) + 1, gRecent[i], IsTextLeadByte));
    InsertMenuEntry(file, exit + static_cast<int>(gRecent.size()), MFT_SEPARATOR, kRecentSeparatorId, "");
}

}  // namespace

std::string RecentFilesPath() { return OwnFileBesideExecutable(".recent"); }

void LoadRecentFiles()
{
    gRecent = DecodeRecentList(ReadRecentFileText(), IsTextLeadByte);
    ShowRecentMenu();
}

const RecentList& RecentFiles() { return gRecent; }

void AddRecentFile(const std::string& path)
{
    NoteRecentFile(gRecent, path, IsTextLeadByte);
    WriteRecentFile();
    ShowRecentMenu();
}

bool IsRecentFileCommand(int id)
{
    return id >= kCommandRecentFirst && id < kCommandRecentFirst + static_cast<int>(kRecentFileCount);
}

void OpenRecentFile(int id)
{
    const std::size_t index = static_cast<std::size_t>(id - kCommandRecentFirst);
    if (!IsRecentFileCommand(id) || index >= gRecent.size() || !RollThreadsIdle())
        return;
    const std::string path = gRecent[index];
    if (IsExistingFile(path)) {
        OpenSceneFile(path);
        return;
    }
    RemoveRecentFile(gRecent, path, IsTextLeadByte);
    WriteRecentFile();
    ShowRecentMenu();
    // As around every other box: the panel cannot start a roll underneath it.
    const PanelGreyedMeanwhile greyed;
    ShowMissingRecentFileMessage(path);
}

}  // namespace rolva
