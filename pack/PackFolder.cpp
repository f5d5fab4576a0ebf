/*
 * Manages the folders that scene packs are unpacked into under the per-user Packs folder. PackKey
 * reads the whole file for its size and CRC-32, and the result names the pack's folder. A
 * PartFolder holds one run's unpacking, guarded by a lock file that is deleted on close, until the
 * caller moves the part folder into place. TidyPackFolders removes part folders whose lock is free
 * and folders unused for kUnusedPackDays; MarkPackFolderUsed renews a folder's write time so it
 * counts as used. FolderTarget receives the unpacker's folders and files, one FileSink at a time.
 */
#include "pack/PackFolder.h"

#include <cstdio>

#include <zlib.h>

#include "base/Handles.h"
#include "base/OwnFiles.h"
#include "base/ProgramText.h"
#include "base/core/PathText.h"

namespace rolva {

namespace {

// Removes the folder and everything under it, depth first, ignoring failures, so something that
// cannot be deleted leaves its parent folders in place as well.
void RemoveTreeW(const std::wstring& folder)
{
    WIN32_FIND_DATAW found{};
    {
        // The inner block closes the search handle before RemoveDirectoryW runs on the folder.
        const FindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
        if (search) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                const std::wstring path = folder + L"\\" + name;
                const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
                const bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
                // Attributes are reset first because DeleteFileW refuses a read-only file.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                // A folder that is a reparse point is removed as the link itself and never
                // descended into, so nothing it points to is deleted.
                if (isFolder && !isLink)
                    RemoveTreeW(path);
                else if (isFolder)
                    RemoveDirectoryW(path.c_str());
                else
                    DeleteFileW(path.c_str());
            } while (FindNextFileW(search.Get(), &found));
        }
    }
    RemoveDirectoryW(folder.c_str());
}

}  // namespace

// A new file written straight, removed again when its data breaks off.
class FolderTarget::FileSink final : public ByteSink {
public:
    // CREATE_NEW fails on an existing file, so an entry never overwrites one; share mode 0 keeps
    // other openers out while it is written.
    explicit FileSink(const std::wstring& path)
        : path_(path),
          // The system's function: with UNICODE defined, the headers rename the target's own
          // CreateFile to CreateFileW too, and that one would be found first in here.
          file_(::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr))
    {
        if (!file_)
            lastError_ = GetLastError();
    }
    bool IsOpen() const { return static_cast<bool>(file_); }
    bool Write(const void* data, std::uint32_t size, std::uint32_t* bytesWritten) override
    {
        DWORD put = 0;
        const BOOL ok = WriteFile(file_.Get(), data, size, &put, nullptr);
        *bytesWritten = ok ? put : 0;
        // On failure bytesWritten is 0 and the system's code is kept for LastError.
        if (!ok)
            lastError_ = GetLastError();
        return ok != FALSE;
    }
    std::uint32_t LastError() const override { return lastError_; }
    bool Close(bool keep)
    {
        // The handle is closed before DeleteFileW, which could not remove the file while this
        // unshared handle stays open; true is returned whether or not the delete succeeds.
        file_.Reset();
        if (!keep)
            DeleteFileW(path_.c_str());
        return true;
    }

private:
    std::wstring path_;
    FileHandle file_;
    std::uint32_t lastError_ = 0;
};

std::string PackFoldersRoot()
{
    const std::string& perUser = OwnFileFoldersInUse().perUser;
    // With no per-user folder the result is empty, which the caller treats as nowhere to unpack.
    if (perUser.empty())
        return perUser;
    return JoinFolderPath(perUser, "Packs", IsTextLeadByte);
}

bool PackKey(FileByteSource& file, Progress* progress, std::string* key, std::uint32_t* error)
{
    std::uint64_t size = 0;
    if (!file.Size(&size) || !file.SeekTo(0)) {
        *error = file.LastError();
        return false;
    }
    // The file is read from its start in 1 MiB pieces, whatever position it had before.
    std::vector<std::uint8_t> buffer(1 << 20);
    uLong crc = crc32(0, nullptr, 0);
    std::uint64_t done = 0;
    while (true) {
        std::uint32_t got = 0;
        if (!file.Read(buffer.data(), static_cast<std::uint32_t>(buffer.size()), &got)) {
            *error = file.LastError();
            return false;
        }
        if (got == 0)
            break;
        crc = crc32(crc, buffer.data(), got);
        done += got;
        if (progress && !progress->Continue(static_cast<std::int64_t>(done), static_cast<std::int64_t>(size))) {
            *error = ERROR_CANCELLED;
            return false;
        }
    }
    char text[40];
    // The key is the size in hex, a dash, then the CRC as eight hex digits; e.g. 4096 bytes with
    // CRC 0x1A2B3C4D give "1000-1a2b3c4d". Packs with the same size and CRC share one folder.
    std::snprintf(text, sizeof text, "%llx-%08lx", static_cast<unsigned long long>(size),
                  static_cast<unsigned long>(crc));
    *key = text;
    return true;
}

void RemoveFolderTree(const std::string& folder) { RemoveTreeW(WideFileApiPath(folder)); }

PartFolder::PartFolder(const std::string& folder)
{
    char tag[40];
    // Process id plus tick count makes the name differ between runs, and the ".part" ending is
    // what TidyPackFolders looks for.
    std::snprintf(tag, sizeof tag, ".%lu-%lu.part", static_cast<unsigned long>(GetCurrentProcessId()),
                  static_cast<unsigned long>(GetTickCount()));
    path_ = folder + tag;
    // The lock is made before the folder, exclusive and deleted on close, so it exists exactly
    // while this handle is open; TidyPackFolders can delete it only once the handle is closed.
    lock_.Reset(CreateFileW(WideFileApiPath(path_ + ".lock").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!lock_) {
        error_ = GetLastError();
        return;
    }
    // made_ records whether this object created the folder and so must remove it.
    made_ = CreateDirectoryW(WideFileApiPath(path_).c_str(), nullptr) != FALSE;
    if (!made_)
        error_ = GetLastError();
}

PartFolder::~PartFolder()
{
    // After the caller has moved the part into place, the part path no longer exists and nothing
    // is removed.
    if (made_ && FileAttributesOf(path_) != INVALID_FILE_ATTRIBUTES)
        RemoveFolderTree(path_);
}

void TidyPackFolders(const std::string& root, const std::string& keep)
{
    FILETIME nowTime{};
    GetSystemTimeAsFileTime(&nowTime);
    const auto ticks = [](const FILETIME& t) { return (static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    // FILETIME counts 100 ns ticks, so one day is 24*60*60*10^7 ticks.
    const std::uint64_t unusedTicks = static_cast<std::uint64_t>(kUnusedPackDays) * 24 * 60 * 60 * 10000000ull;
    const std::uint64_t now = ticks(nowTime);
    const std::wstring folder = WideFileApiPath(root);
    const std::wstring kept = WideFileApiPath(keep);
    std::vector<std::wstring> gone;
    WIN32_FIND_DATAW found{};
    {
        const FindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &found));
        if (!search)
            return;
        do {
            const std::wstring name = found.cFileName;
            const std::wstring path = folder + L"\\" + name;
            const bool isFolder = (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
            // Only folders are looked at; ".", "..", and the kept folder (compared without case)
            // are skipped.
            if (!isFolder || name == L"." || name == L".." || lstrcmpiW(path.c_str(), kept.c_str()) == 0)
                continue;
            // A name longer than five characters ending in ".part" marks an unpacking; its age is
            // not considered.
            const bool isPart = name.size() > 5 && lstrcmpiW(name.c_str() + name.size() - 5, L".part") == 0;
            if (isPart) {
                // A lock that is held refuses to go: its run still works in the folder.
                const std::wstring lock = path + L".lock";
                if (DeleteFileW(lock.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND)
                    gone.push_back(path);
                continue;
            }
            const std::uint64_t used = ticks(found.ftLastWriteTime);
            // used < now guards against a write time in the future, which would otherwise wrap the
            // unsigned difference into a huge age.
            if (used < now && now - used > unusedTicks)
                gone.push_back(path);
        } while (FindNextFileW(search.Get(), &found));
    }
    // Removal runs only after the search handle is closed, so the folder being listed is not
    // changed during the listing.
    for (const std::wstring& path : gone)
        RemoveTreeW(path);
}

void MarkPackFolderUsed(const std::string& folder)
{
    // FILE_FLAG_BACKUP_SEMANTICS is needed to open a folder; full sharing lets other runs use it
    // meanwhile. Only the last write time is set, which is the time TidyPackFolders checks.
    const FileHandle handle(CreateFileW(WideFileApiPath(folder).c_str(), FILE_WRITE_ATTRIBUTES,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!handle)
        return;
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    SetFileTime(handle.Get(), nullptr, nullptr, &now);
}

FolderTarget::FolderTarget(std::string folder) : folder_(std::move(folder)) {}

FolderTarget::~FolderTarget()
{
    // A file still open when the target goes was never finished, so it is deleted.
    if (file_)
        file_->Close(false);
}

std::string FolderTarget::FullPath(const std::string& path) const
{
    // '/' is never the second byte of a double-byte character.
    std::string local = path;
    // Entry paths use '/', which becomes '\' before the path is joined under the target folder.
    for (char& c : local) {
        if (c == '/')
            c = '\\';
    }
    return JoinFolderPath(folder_, local, IsTextLeadByte);
}

bool FolderTarget::MakeFolder(const std::string& path, std::uint32_t* error)
{
    if (CreateDirectoryW(WideFileApiPath(FullPath(path)).c_str(), nullptr))
        return true;
    *error = GetLastError();
    return false;
}

ByteSink* FolderTarget::CreateFile(const std::string& path, std::uint32_t* error)
{
    // The sink stays owned here; the returned pointer is valid until CloseFile or the next
    // CreateFile.
    file_ = std::make_unique<FileSink>(WideFileApiPath(FullPath(path)));
    if (!file_->IsOpen()) {
        *error = file_->LastError();
        file_.reset();
        return nullptr;
    }
    current_ = path;
    return file_.get();
}

bool FolderTarget::CloseFile(bool keep, std::uint32_t*)
{
    // With no open file the result is false and the error argument is not touched.
    if (!file_)
        return false;
    file_->Close(keep);
    file_.reset();
    return true;
}

}  // namespace rolva
