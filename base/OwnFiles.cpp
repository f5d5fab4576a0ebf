/*
 * Decides where the program's own files (settings) are kept and how they are read and written:
 * beside the executable first, or in a "Rolva" folder under the user's local application data. The
 * folders are worked out once, on first use, unless UseOwnFileFolders sets them first. Reads take
 * whichever copy CopyToRead chooses. Writes fall back from the executable's folder to the per-user
 * one. Each outcome is recorded in gRun, so ShowOwnFilesNotice can tell the user once where the
 * settings went, or that they were not saved.
 */
#include "base/OwnFiles.h"

#include <shlobj.h>

#include <map>
#include <vector>

#include "base/ExecutableFiles.h"
#include "base/FileStreams.h"
#include "base/ProgramText.h"
#include "base/WindowRegistry.h"
#include "base/WindowText.h"
#include "base/core/OwnFileRules.h"
#include "base/core/PathText.h"

namespace rolva {

namespace {

// What this run did with the files, for the notice at its end.
struct OwnFilesRun {
    OwnFileFolders folders;
    bool foldersKnown = false;
    // A later write with the same ending replaces the entry, so only each file's latest outcome
    // reaches the notice.
    std::map<std::string, OwnFileWrite> lastWrites;  // by ending
    bool perUserRead = false;
    bool told = false;
};

OwnFilesRun gRun;

// The folder as the program's text that names it again: a user name the program's code page
// lacks gets the short name the system keeps for it, and without one there is no usable folder.
std::string AnsiFolder(const std::wstring& folder)
{
    // The narrow text is usable only if converting it back gives the same wide text; a character
    // the code page lacks fails that round trip.
    const std::string ansi = NarrowText(folder.c_str());
    if (!ansi.empty() && WideText(ansi) == folder)
        return ansi;
    const std::wstring shortName = ShortPathNameOf(folder);
    if (shortName.empty())
        return std::string();
    const std::string shortAnsi = NarrowText(shortName);
    return WideText(shortAnsi) == shortName ? shortAnsi : std::string();
}

std::string RealPerUserFolder()
{
    wchar_t local[MAX_PATH] = {};
    // CSIDL_FLAG_CREATE has the folder made if it is missing. A failure gives an empty folder,
    // which OwnFilePerUser turns into "no per-user place".
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, local)))
        return std::string();
    const std::string folder = AnsiFolder(local);
    return folder.empty() ? folder : JoinFolderPath(folder, "Rolva", IsTextLeadByte);
}

OwnFileFolders RealFolders()
{
    // The name part is the start of every own file's name; InFolder adds the ending to it.
    const std::string stem = FileBesideExecutable("");
    return OwnFileFolders{std::string(PathFolder(stem, IsTextLeadByte)), RealPerUserFolder(),
                          std::string(PathName(stem, IsTextLeadByte))};
}

std::string InFolder(const std::string& folder, const char* ending)
{
    return JoinFolderPath(folder, OwnFileFoldersInUse().name + ending, IsTextLeadByte);
}

OwnFileCopy CopyAt(const std::string& path)
{
    OwnFileCopy copy;
    // A copy that cannot be opened keeps lastWrite at 0. The FILETIME halves are joined into one
    // 64-bit count.
    copy.readable = FileByteSource(path).IsOpen();
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (copy.readable && GetFileAttributesExW(WideFileApiPath(path).c_str(), GetFileExInfoStandard, &data))
        copy.lastWrite = (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                         data.ftLastWriteTime.dwLowDateTime;
    return copy;
}

// The per-user folder without a closing separator, as the user reads it.
std::string ShownPerUserFolder()
{
    std::string folder = OwnFileFoldersInUse().perUser;
    // An empty name part means the folder ends in a separator, which is a single byte and can be
    // dropped as one char.
    if (!folder.empty() && PathName(folder, IsTextLeadByte).empty())
        folder.pop_back();
    return folder;
}

const char kWhat[] = "設定（ウィンドウの位置と最近使ったファイル）を";

}  // namespace

const OwnFileFolders& OwnFileFoldersInUse()
{
    if (!gRun.foldersKnown) {
        gRun.folders = RealFolders();
        gRun.foldersKnown = true;
    }
    return gRun.folders;
}

void UseOwnFileFolders(const OwnFileFolders& folders)
{
    // Resetting the whole record also clears the write outcomes, the per-user read and the told
    // flag from before.
    gRun = OwnFilesRun{};
    gRun.folders = folders;
    gRun.foldersKnown = true;
}

std::string OwnFileBesideExecutable(const char* ending)
{
    return InFolder(OwnFileFoldersInUse().besideExecutable, ending);
}

std::string OwnFilePerUser(const char* ending)
{
    return OwnFileFoldersInUse().perUser.empty() ? std::string() : InFolder(OwnFileFoldersInUse().perUser, ending);
}

std::string OwnFileToRead(const char* ending)
{
    const std::string beside = OwnFileBesideExecutable(ending);
    const std::string perUser = OwnFilePerUser(ending);
    // Without a per-user folder, that copy counts as absent, so the copy beside the executable is
    // read.
    const OwnFileCopy perUserCopy = perUser.empty() ? OwnFileCopy{} : CopyAt(perUser);
    if (CopyToRead(CopyAt(beside), perUserCopy) != OwnFilePlace::PerUser)
        return beside;
    gRun.perUserRead = true;
    return perUser;
}

std::uint32_t WriteOwnFile(const char* ending, const std::function<std::uint32_t(const std::string& path)>& write)
{
    // operator[] creates the entry; every path below sets it.
    OwnFileWrite& outcome = gRun.lastWrites[ending];
    std::uint32_t error = write(OwnFileBesideExecutable(ending));
    if (error == 0) {
        outcome = OwnFileWrite::BesideExecutable;
        return 0;
    }
    // Whatever kept the file from the executable's folder (no right to write there, a read-only
    // file, a full or removed drive), the user's own folder is the next best place.
    if (const std::string perUser = OwnFilePerUser(ending); !perUser.empty()) {
        // The result is ignored: the call fails when the folder already exists, and write reports
        // any real problem.
        CreateDirectoryW(WideFileApiPath(OwnFileFoldersInUse().perUser).c_str(), nullptr);
        error = write(perUser);
    }
    // With no per-user folder, the first error stands and the outcome is Failed.
    outcome = error == 0 ? OwnFileWrite::PerUser : OwnFileWrite::Failed;
    return error;
}

std::string ReadOwnFileText(const char* ending, std::size_t maxBytes)
{
    FileByteSource file(OwnFileToRead(ending));
    if (!file.IsOpen())
        return std::string();
    std::string text;
    char chunk[4096];
    std::uint32_t got = 0;
    // The loop stops on a failed read or a zero-byte read (the end). maxBytes can be passed by
    // less than one chunk: with 5000 the loop reads 4096, then stops at 8192.
    while (text.size() < maxBytes && file.Read(chunk, sizeof chunk, &got) && got > 0)
        text.append(chunk, got);
    return text;
}

std::uint32_t WriteOwnFileText(const char* ending, const std::string& text)
{
    return WriteOwnFile(ending,
                        [&text](const std::string& path) { return WriteUserFileBytes(path, text.data(), text.size()); });
}

void ShowOwnFilesNotice(HWND owner)
{
    // The notice is shown at most once per run. told is set only when a notice is actually shown,
    // so a run that needed none can still show one later.
    if (gRun.told)
        return;
    std::vector<OwnFileWrite> writes;
    for (const auto& [ending, write] : gRun.lastWrites)
        writes.push_back(write);
    const std::string folder = ShownPerUserFolder();
    std::string text;
    UINT icon = MB_ICONINFORMATION;
    switch (NoticeAtEnd(writes, gRun.perUserRead)) {
    case OwnFilesNotice::None:
        return;
    case OwnFilesNotice::KeptPerUser:
        text = std::string(kWhat) + "プログラムと同じフォルダーに保存できないため、次のフォルダーに保存しました。\r\n\r\n" +
               folder + "\r\n\r\n次回の起動時は、このフォルダーから読み込みます。";
        break;
    case OwnFilesNotice::NotSaved:
        icon = MB_ICONEXCLAMATION;
        text = std::string(kWhat) + "保存できませんでした。\r\n\r\n" +
               (folder.empty() ? std::string("プログラムと同じフォルダーに書き込めません。")
                               : "プログラムと同じフォルダーにも、次のフォルダーにも書き込めません。\r\n\r\n" + folder);
        break;
    }
    gRun.told = true;
    ShowMessageBox(owner, text, kFormTitle, MB_OK | icon);
}

}  // namespace rolva
