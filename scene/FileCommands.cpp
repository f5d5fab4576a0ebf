#include "scene/FileCommands.h"

#include <commdlg.h>

#include <vector>

#include "base/CurrentFolder.h"
#include "base/FileChoosers.h"
#include "base/WindowRegistry.h"
#include "display/RollAnimation.h"
#include "document/core/DataFileKind.h"
#include "panel/PanelGreyed.h"
#include "scene/SceneFile.h"
#include "scene/Ver3Import.h"
#include "scene/Ver4Document.h"

namespace rolva {

namespace {

// Label and pattern pairs, each part ended by a zero byte, the list by one more.
const char kOpenFilter[] = "RolvaVer4(*.rv4)\0*.rv4\0RolvaVer3(*.rv3)\0*.rv3\0Rolva(デジタル)Ver3(*.rvd)\0*.rvd\0"
                           "Rolvaパック(*.rvp)\0*.rvp\0";
const char kSaveFilter[] = "RolvaVer4(*.rv4)\0*.rv4\0";
const char kSaveTitle[] = "名前をつけて保存";

PackOpener gPackOpener = nullptr;

// Nothing while a sign rolls; else open runs with the control panel greyed, which gets the
// focus after.
template <typename Open>
void OpenWhileNoSignRolls(Open open)
{
    if (!RollThreadsIdle())
        return;
    const PanelGreyedMeanwhile greyed;
    open();
}

}  // namespace

void SetPackOpener(PackOpener opener) { gPackOpener = opener; }

void OpenDataFile(const std::string& path)
{
    FileReadOutcome outcome = FileReadOutcome::NotRead;
    switch (DataFileKindOf(path)) {
    case DataFileKind::Ver4:
        outcome = ReadVer4File(path);
        break;
    case DataFileKind::Ver3:
        outcome = ReadVer3File(path);
        break;
    case DataFileKind::DigitalVer3:
        outcome = ReadDigitalVer3File(path);
        break;
    case DataFileKind::Pack:
        if (gPackOpener)
            outcome = gPackOpener(path);
        break;
    case DataFileKind::None:
        break;
    }
    NoteSceneRead(path, outcome);
}

void OpenCommand()
{
    OpenWhileNoSignRolls([] {
        const std::string path = FileDialog(gApp.form, false, kOpenFilter, "ファイルを開く");
        if (!path.empty())
            OpenDataFile(path);
    });
}

void OpenSceneFile(const std::string& path)
{
    OpenWhileNoSignRolls([&path] { OpenDataFile(path); });
}

void SaveAsCommand()
{
    // A name the dialog gave back with another ending (route.rv3) gets ".rv4" added.
    const std::string path = ChooseFileToSave(gApp.form, kSaveFilter, kSaveTitle, "rv4",
                                              [](const std::string& chosen) { return WithVer4Ending(chosen); });
    if (path.empty())
        return;
    if (WriteVer4File(path))
        NoteSceneSaved(path);
}

void SaveCommand()
{
    const std::string target = InPlaceSaveTarget(SceneFilePath());
    if (target.empty()) {
        SaveAsCommand();
        return;
    }
    if (WriteVer4File(target))
        NoteSceneSaved(target);
}

}  // namespace rolva
