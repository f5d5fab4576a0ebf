/*
 * Saves the scene on screen as a pack file. MakePackPlan maps the background and sign pictures to
 * entries. Names that cannot go into a pack stop the save, and missing pictures need the user's
 * consent. The scene, rewritten to name the entries, is encoded in memory. WritePack writes the
 * scene first, then copies each picture in chunks while a progress window can cancel, and commits
 * the ReplacingFileSink only after the writer has finished and the stream has flushed.
 * SavePackCommand asks for a path and runs SaveScenePack.
 */
#include "pack/PackSave.h"

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/FileChoosers.h"
#include "base/FileMessages.h"
#include "base/FileStreams.h"
#include "base/ProgressWindow.h"
#include "base/ProgramText.h"
#include "base/WindowRegistry.h"
#include "base/WindowText.h"
#include "base/core/PathText.h"
#include "display/LedSign.h"
#include "document/ScenePaths.h"
#include "document/SceneText.h"
#include "document/SignDocument.h"
#include "document/core/DataFileKind.h"
#include "document/core/LiveLookBlock.h"
#include "pack/PackCodec.h"
#include "pack/PackFileStreams.h"
#include "pack/core/PackPlan.h"
#include "pack/core/PackReader.h"
#include "pack/core/PackWriter.h"
#include "scene/Ver4Document.h"

namespace rolva {

namespace {

const char kCaption[] = "パックで保存";
const char kPackFilter[] = "Rolvaパック(*.rvp)\0*.rvp\0";
constexpr std::size_t kMissingShown = 10;

// The plan sees a folder only if it exists as one; its names come from ListLedFolder.
class DiskFiles final : public PackFiles {
public:
    bool IsFile(const std::string& path) override { return IsExistingFile(path); }
    bool ListFolder(const std::string& folder, std::vector<std::string>* names) override
    {
        if (!IsExistingFolder(folder))
            return false;
        *names = ListLedFolder(folder);
        return true;
    }
};

// The scene's paths where the pictures are now: a moved scene finds them beside its file.
PackScenePaths ScenePathsOnScreen()
{
    PackScenePaths paths;
    paths.background = ExistingScenePath(gDocument.backgroundPath);
    for (int sign = 0; sign < kSignCount; ++sign) {
        paths.kinds[sign] = gDocument.signs[sign].kind;
        paths.pictures[sign] = ExistingScenePath(gDocument.signs[sign].picturePath);
    }
    return paths;
}

bool PackWithoutMissing(const std::vector<std::string>& missing)
{
    std::string text = "次の絵が見つかりません：\r\n\r\n";
    // At most kMissingShown names are listed; e.g. 13 missing pictures give 10 lines plus one line
    // counting the other 3.
    for (std::size_t i = 0; i < missing.size() && i < kMissingShown; ++i)
        text += missing[i] + "\r\n";
    if (missing.size() > kMissingShown)
        text += "ほか " + std::to_string(missing.size() - kMissingShown) + " 件\r\n";
    text += "\r\nこれらを入れずにパックを保存しますか？";
    // No is the default button, so pressing Enter does not pack without the pictures.
    return ShowMessageBox(gApp.form, text, kCaption, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

PackTime LastWriteTime(const std::string& path)
{
    PackTime time;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    FILETIME local{};
    SYSTEMTIME parts{};
    // If any step fails, or the year is before 1980, the default PackTime is kept.
    if (GetFileAttributesExW(WideFileApiPath(path).c_str(), GetFileExInfoStandard, &data) &&
        FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) && FileTimeToSystemTime(&local, &parts) &&
        parts.wYear >= 1980) {
        time = PackTime{parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute, parts.wSecond};
    }
    return time;
}

// Pictures go into the pack a chunk at a time: a strip of hundreds of megabytes is never held
// whole, and the progress window answers between chunks.
constexpr std::uint32_t kCopyChunk = 64 * 1024;

enum class WriteEnd { Written, Failed, Cancelled };

// One picture into its entry; done counts the bytes of all pictures so far.
WriteEnd CopyIntoPack(const PlannedFile& picture, PackWriter& writer, Progress& progress, std::uint64_t total,
                      std::uint64_t* done, std::uint32_t* error)
{
    FileByteSource file(picture.source, FileSharing::Anyone);
    if (!file.IsOpen()) {
        *error = file.LastError();
        return WriteEnd::Failed;
    }
    // A BeginFile failure sets no error, so WritePack falls back to the stream's error.
    if (!writer.BeginFile(picture.entry, LastWriteTime(picture.source)))
        return WriteEnd::Failed;
    std::vector<std::uint8_t> chunk(kCopyChunk);
    for (;;) {
        std::uint32_t got = 0;
        if (!file.Read(chunk.data(), kCopyChunk, &got)) {
            *error = file.LastError();
            return WriteEnd::Failed;
        }
        if (got == 0)
            break;
        *done += got;
        // A picture that grew while it was packed would make a pack no reader opens.
        if (*done > kMaxPackBytes) {
            *error = ERROR_FILE_TOO_LARGE;
            return WriteEnd::Failed;
        }
        // A writer failure likewise leaves error unset.
        if (!writer.WriteToFile(chunk.data(), got))
            return WriteEnd::Failed;
        // Cancel is checked after each chunk; total holds the sizes measured before writing, so
        // done can pass it if a picture grew.
        if (!progress.Continue(static_cast<std::int64_t>(*done), static_cast<std::int64_t>(total)))
            return WriteEnd::Cancelled;
    }
    return writer.EndFile() ? WriteEnd::Written : WriteEnd::Failed;
}

std::uint64_t TotalSize(const std::vector<PlannedFile>& files)
{
    std::uint64_t total = 0;
    for (const PlannedFile& file : files) {
        WIN32_FILE_ATTRIBUTE_DATA data{};
        // A picture whose attributes cannot be read adds nothing here; CopyIntoPack reports it
        // when opening fails.
        if (GetFileAttributesExW(WideFileApiPath(file.source).c_str(), GetFileExInfoStandard, &data))
            total += (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }
    return total;
}

// The scene first, then each picture; the target is replaced only when all are in.
WriteEnd WritePack(const std::string& path, const std::string& sceneEntry, const std::vector<std::uint8_t>& scene,
                   const PackPlan& plan, std::uint64_t total, std::uint32_t* error)
{
    ReplacingFileSink file(path);
    if (!file.IsOpen()) {
        *error = file.LastError();
        return WriteEnd::Failed;
    }
    PackFileWriter stream(file);
    {
        PackWriter writer(stream);
        ProgressWindow progress(gApp.form, kCaption, "パックを作成しています...", 500);
        PackTime now;
        SYSTEMTIME local{};
        GetLocalTime(&local);
        now = PackTime{local.wYear, local.wMonth, local.wDay, local.wHour, local.wMinute, local.wSecond};
        // The scene entry goes in first, in one piece from memory, stamped with the current local
        // time.
        bool ok = writer.IsOpen() && writer.AddFile(sceneEntry, scene.data(), scene.size(), now);
        std::uint64_t done = 0;
        for (const PlannedFile& picture : plan.files) {
            if (!ok)
                break;
            const WriteEnd end = CopyIntoPack(picture, writer, progress, total, &done, error);
            // A failure that carries a system code (open, read, too large) returns at once; a
            // writer failure leaves error 0 and is handled below through the stream.
            if (end == WriteEnd::Cancelled || (end == WriteEnd::Failed && *error != 0))
                return end;
            ok = end == WriteEnd::Written;
        }
        if (!ok || !writer.Finish() || !stream.Flush()) {
            *error = stream.Error() ? stream.Error() : kErrorDiskFull;
            return WriteEnd::Failed;
        }
    }
    // Commit runs only after the block has ended, so the writer and progress window are already
    // gone; an early return skips it entirely.
    if (!file.Commit()) {
        *error = file.LastError();
        return WriteEnd::Failed;
    }
    return WriteEnd::Written;
}

}  // namespace

bool SaveScenePack(const std::string& path)
{
    DiskFiles disk;
    const PackPlan plan = MakePackPlan(ScenePathsOnScreen(), disk, SystemPackCodec());
    // The pack would hold a name no reader could turn back into this file.
    if (!plan.unconvertible.empty()) {
        const std::string text = "次の名前はパックに入れられない文字を含むため、パックで保存できません：\r\n\r\n" +
                                 plan.unconvertible + "\r\n\r\n名前を変えてから、もう一度保存してください。";
        ShowMessageBox(gApp.form, text, kCaption, MB_OK | MB_ICONERROR);
        return false;
    }
    // Missing pictures are left out only if the user agrees.
    if (!plan.missing.empty() && !PackWithoutMissing(plan.missing))
        return false;
    const std::uint64_t total = TotalSize(plan.files);
    // Sizes are checked before anything is written; CopyIntoPack checks again while copying.
    if (total > kMaxPackBytes) {
        ShowMessageBox(gApp.form, "絵の合計が大きすぎるため、パックにできません（2GBまで）。", kCaption,
                       MB_OK | MB_ICONERROR);
        return false;
    }

    Ver4Scene scene;
    SceneOnScreen(&scene);
    // The saved scene names the entries the plan chose, not the paths on disk.
    scene.fields.backgroundPath = plan.scene.background;
    for (int sign = 0; sign < kSignCount; ++sign)
        scene.fields.signs[sign].picturePath = plan.scene.pictures[sign];
    MemoryByteSink sceneBytes;
    // The plan refused a packed name Shift-JIS lacks; a picture it found missing keeps its path.
    SceneNamesNotKept notKept;
    EncodeVer4Scene(SceneForFile(scene, &notKept), sceneBytes);

    std::string packName;
    // A pack file name that cannot become UTF-8 is passed to SceneEntryName as empty.
    if (!SystemPackCodec().systemToUtf8(PathName(path, IsTextLeadByte), &packName))
        packName.clear();
    std::uint32_t error = 0;
    const WriteEnd end = WritePack(path, SceneEntryName(packName), sceneBytes.Bytes(), plan, total, &error);
    // The program is ending (the Form went while the pack was written): no box after it.
    if (end == WriteEnd::Failed && IsWindow(gApp.form))
        ShowSaveErrorMessage(error);
    return end == WriteEnd::Written;
}

void SavePackCommand()
{
    // The lambda puts the pack ending on the chosen name; an empty path saves nothing.
    const std::string path = ChooseFileToSave(gApp.form, kPackFilter, kCaption, "rvp",
                                              [](const std::string& chosen) { return WithPackEnding(chosen); });
    if (!path.empty())
        SaveScenePack(path);
}

}  // namespace rolva
