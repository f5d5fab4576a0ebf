#include "pack/PackOpen.h"

#include <windows.h>

#include "base/FileMessages.h"
#include "base/FileStreams.h"
#include "base/OwnFiles.h"
#include "base/ProgressWindow.h"
#include "base/ProgramText.h"
#include "base/WindowRegistry.h"
#include "base/WindowText.h"
#include "base/core/PathText.h"
#include "document/FileDecoding.h"
#include "document/ScenePaths.h"
#include "document/SignDocument.h"
#include "document/core/LiveLookBlock.h"
#include "document/core/SignKind.h"
#include "pack/PackCodec.h"
#include "pack/PackFileStreams.h"
#include "pack/PackFolder.h"
#include "pack/core/PackFaultText.h"
#include "pack/core/PackSceneNames.h"
#include "scene/Ver4Document.h"

namespace rolva {

namespace {

void ShowBadPackMessage(PackFault fault)
{
    const std::string text = std::string("パックを開けませんでした。\r\n\r\n") + PackFaultText(fault);
    ShowMessageBox(gApp.form, text, "読み込みエラー", MB_OK | MB_ICONERROR);
}

// error: the system's code for why, 0 when there is none to tell.
void ShowFolderMessage(const std::string& folder, std::uint32_t error)
{
    std::string text = "パックを展開するフォルダーに書き込めませんでした。\r\n\r\n" + folder;
    if (error != 0)
        text = ErrorWithSystemText(text, error);
    ShowMessageBox(gApp.form, text, "読み込みエラー", MB_OK | MB_ICONERROR);
}

// What a pack holds at most and the headers and names of its entries: a larger file is no pack.
constexpr std::uint64_t kMaxPackFileBytes = kMaxPackBytes + 256ull * 1024 * 1024;

// The per-user folder and its Packs folder, made where missing.
bool MakeRoot(const std::string& root, std::uint32_t* error)
{
    CreateDirectoryW(WideFileApiPath(OwnFileFoldersInUse().perUser).c_str(), nullptr);
    if (!CreateDirectoryW(WideFileApiPath(root).c_str(), nullptr))
        *error = GetLastError();
    return IsExistingFolder(root);
}

// The pack into folder by way of a part folder of this run's own; the scene's path inside it, or
// a fault.
PackProblem UnpackInto(FileByteSource& file, const std::string& folder, PackDirectory* directory)
{
    PartFolder partFolder(folder);
    if (!partFolder.IsMade())
        return PackProblem{PackFault::WriteFailed, {}, partFolder.Error()};
    const std::string& part = partFolder.Path();

    PackProblem problem;
    {
        PackFileReader stream(file);
        FolderTarget target(part);
        ProgressWindow progress(gApp.form, "パックを開く", "パックを展開しています...", 500);
        problem = UnpackPack(stream, SystemPackCodec(), target, &progress, directory);
    }
    if (problem.fault != PackFault::None)
        return problem;
    // Another run of the program unpacked the same pack meanwhile: its folder serves, and the
    // part goes with partFolder.
    if (IsExistingFolder(folder))
        return problem;
    // A scanner looking into a file just written holds the folder's rename off for a moment.
    const DWORD error = MoveWithRetries(WideFileApiPath(part), WideFileApiPath(folder), 0);
    if (error != 0 && !IsExistingFolder(folder))
        return PackProblem{PackFault::WriteFailed, {}, error};
    return problem;
}

bool UsesPicture(SignKind kind) { return kind == SignKind::Roll || kind == SignKind::Led; }

// Whether the background and each shown sign's picture are ones the pack unpacked, checked
// before the scene is applied: showing it reaches whatever its paths name. What a scene cut
// short holds is applied too: it is checked alike.
bool ScenePicturesArePacked(const Ver4Record& record, const PackDirectory& directory)
{
    if (!NamesPackedEntry(record.backgroundPath, directory, IsTextLeadByte))
        return false;
    for (const SignRecord& sign : record.signs) {
        if (UsesPicture(sign.kind) && !NamesPackedEntry(sign.picturePath, directory, IsTextLeadByte))
            return false;
    }
    return true;
}

// A sign that shows no picture keeps its path as the scene was saved with it, unless that path
// leads out of the pack: then choosing a kind that shows one later would follow it.
bool LeadsOutOfPack(SignKind kind, const std::string& picturePath, const PackDirectory& directory)
{
    return !UsesPicture(kind) && !NamesPackedEntry(picturePath, directory, IsTextLeadByte);
}

// A scene read whole, put right before it is shown: no path out of the pack stays, and the
// background and the shown signs' pictures, which the scene names relative to itself, get
// their full places, so that a scene saved elsewhere from here still finds them.
void PutWholeScenePathsRight(const std::string& scenePath, const PackDirectory& directory, Ver4Record* record)
{
    record->backgroundPath = ExistingScenePathFor(scenePath, record->backgroundPath);
    for (SignRecord& sign : record->signs) {
        if (UsesPicture(sign.kind))
            sign.picturePath = ExistingScenePathFor(scenePath, sign.picturePath);
        else if (LeadsOutOfPack(sign.kind, sign.picturePath, directory))
            sign.picturePath.clear();
    }
}

// After a scene that broke off: the signs it did not reach kept their own kinds and paths, so
// the rule is asked of what each sign holds once the scene is applied; no path gets its full
// place.
void DropPathsOutOfPack(const PackDirectory& directory)
{
    for (SignSlot& slot : gDocument.signs) {
        if (LeadsOutOfPack(static_cast<SignKind>(slot.kind), slot.picturePath, directory))
            slot.picturePath.clear();
    }
}

}  // namespace

FileReadOutcome OpenPackFile(const std::string& path)
{
    FileByteSource file(path);
    if (!file.IsOpen())
        return FileReadOutcome::NotRead;  // as for a data file that cannot be opened

    // The cheap refusals first: a file larger than any pack, then the directory alone, before
    // the whole file is read for its key.
    std::uint64_t size = 0;
    if (file.Size(&size) && size > kMaxPackFileBytes) {
        ShowBadPackMessage(PackFault::TooLarge);
        return FileReadOutcome::NotRead;
    }
    PackDirectory directory;
    PackProblem problem;
    {
        PackFileReader stream(file);
        problem = CheckPack(stream, SystemPackCodec(), &directory);
    }
    if (problem.fault != PackFault::None) {
        ShowBadPackMessage(problem.fault);
        return FileReadOutcome::NotRead;
    }

    const std::string root = PackFoldersRoot();
    std::string key;
    std::uint32_t error = 0;
    bool keyed = false;
    {
        ProgressWindow progress(gApp.form, "パックを開く", "パックを調べています...", 500);
        keyed = PackKey(file, &progress, &key, &error);
    }
    if (!IsWindow(gApp.form) || (!keyed && error == ERROR_CANCELLED))
        return FileReadOutcome::NotRead;
    if (!keyed) {
        ShowBadPackMessage(PackFault::Damaged);
        return FileReadOutcome::NotRead;
    }
    error = 0;
    if (root.empty() || !MakeRoot(root, &error)) {
        ShowFolderMessage(root, error);
        return FileReadOutcome::NotRead;
    }
    const std::string folder = JoinFolderPath(root, key, IsTextLeadByte);
    TidyPackFolders(root, folder);

    // Unpacked whole before, the directory read above says where the scene is.
    if (IsExistingFolder(folder))
        MarkPackFolderUsed(folder);
    else
        problem = UnpackInto(file, folder, &directory);
    if (!IsWindow(gApp.form))
        return FileReadOutcome::NotRead;  // the program ended under the unpacking
    if (problem.fault == PackFault::Cancelled)
        return FileReadOutcome::NotRead;
    if (problem.fault == PackFault::WriteFailed) {
        ShowFolderMessage(folder, problem.errorCode);
        return FileReadOutcome::NotRead;
    }
    if (problem.fault != PackFault::None) {
        ShowBadPackMessage(problem.fault);
        return FileReadOutcome::NotRead;
    }

    FolderTarget names(folder);
    const std::string scenePath = names.FullPath(directory.scenePath);
    Ver4Scene scene;
    ReadResult read;
    const bool opened = DecodeFile(scenePath, DecodeVer4Scene, &scene, &read);
    if (!ScenePicturesArePacked(scene.fields, directory)) {
        RemoveFolderTree(folder);  // a refused pack leaves nothing
        ShowBadPackMessage(PackFault::BadName);
        return FileReadOutcome::NotRead;
    }
    if (!opened)
        return FileReadOutcome::NotRead;  // as for a data file that cannot be opened
    if (read.status == ReadStatus::Ok)
        PutWholeScenePathsRight(scenePath, directory, &scene.fields);
    const FileReadOutcome outcome = ShowVer4Scene(scenePath, scene, read);
    if (outcome == FileReadOutcome::Partly)
        DropPathsOutOfPack(directory);
    return outcome;
}

}  // namespace rolva
