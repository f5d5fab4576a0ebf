// The settings file beside the executable on the real Form and control panel: each whole value
// is applied in file order, a cut value and everything after it is not, and saving writes the
// places the windows have. Where the executable's folder refuses the settings file and the
// recent list, both go to the per-user folder, are read back from there, and the end of the run
// says so once.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "TestSupport.h"
#include "app/RecentFiles.h"
#include "app/WindowPlacement.h"
#include "base/ExecutableFiles.h"
#include "base/OwnFiles.h"
#include "base/WindowRegistry.h"

namespace rolva {
namespace {

using test::ReadFileBytes;
using test::WriteFileBytes;

// Form left, top, width, height, then the panel's left and top.
struct Places {
    // A bare array of six ints in a fixed order, so a whole set can be compared with memcmp and
    // written by LittleEndian in that same order.
    int values[6];
};

// Reads the places through gApp.formRecord and gApp.panelRecord. The panel gives only its left and
// top, since its size is no part of a Places.
Places CurrentPlaces()
{
    return Places{{gApp.formRecord.Left(), gApp.formRecord.Top(), gApp.formRecord.Width(),
                   gApp.formRecord.Height(), gApp.panelRecord.Left(), gApp.panelRecord.Top()}};
}

void MoveWindowsTo(const Places& p)
{
    // The Form gets both place and size; SWP_NOZORDER leaves the stacking order as it is.
    SetWindowPos(gApp.form, nullptr, p.values[0], p.values[1], p.values[2], p.values[3], SWP_NOZORDER);
    // The panel is only moved: SWP_NOSIZE makes SetWindowPos ignore the 0, 0 width and height.
    SetWindowPos(gApp.controlPanel, nullptr, p.values[4], p.values[5], 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}

// Builds the bytes the settings file is expected to hold: each of the six values as four bytes,
// least significant first, 24 bytes in all. For example, 450 (0x1C2) gives C2 01 00 00, and -40,
// once cast to uint32, gives D8 FF FF FF.
std::string LittleEndian(const Places& p)
{
    std::string bytes;
    for (int v : p.values) {
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    }
    return bytes;
}

// Puts both windows back and takes the settings file away again.
class WindowPlacementTest : public testing::Test {
protected:
    // Keeps the places each test starts from so TearDown can put the windows back, and deletes any
    // settings file so every test begins with none.
    void SetUp() override
    {
        saved_ = CurrentPlaces();
        path_ = test::SettingsFileOfThisProgram();
        DeleteFileW(WideText(path_).c_str());
    }

    // PumpMessages lets the moves be handled before the next test reads the places.
    void TearDown() override
    {
        MoveWindowsTo(saved_);
        DeleteFileW(WideText(path_).c_str());
        test::PumpMessages();
    }

    // Where each row starts; every value in the file differs from it.
    static constexpr Places kStart{{20, 30, 450, 450, 380, 280}};
    static constexpr Places kStored{{33, 44, 470, 410, 1500, -40}};  // the panel off the screen

    std::string path_;

private:
    Places saved_{};
};

TEST_F(WindowPlacementTest, ExecutableNameWithIniEnding)
{
    // The path of the settings file is the executable's own with ".ini" on the end. Swapping its
    // last three characters for "chm" must give the ".chm" file, so both share one stem.
    EXPECT_EQ(path_, FileBesideExecutable(".ini"));
    EXPECT_EQ(path_.substr(0, path_.size() - 3) + "chm", FileBesideExecutable(".chm"));
}

TEST_F(WindowPlacementTest, LoadAppliesEveryWholeValueAndNothingAfterACut)
{
    struct Case {
        size_t fileBytes;
        int valuesApplied;
    };
    // A file of n bytes is expected to apply the first n/4 whole values, at most six. With 10
    // bytes, two whole values and two bytes of the third are present, so only form left and top
    // change, and the width stays 450.
    const Case cases[] = {
        {0, 0},   // an empty file changes nothing
        {10, 2},  // the third value is cut: not applied as a zero-filled number
        {12, 3},  // the Form's place and width only
        {24, 6},
        {30, 6},  // bytes after the sixth value are ignored
    };
    // Six extra bytes after the 24 value bytes give the 30-byte case something to ignore.
    const std::string whole = LittleEndian(kStored) + std::string("\x7F\x7F\x7F\x7F\x7F\x7F", 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileBytes);
        // Each case starts from kStart, so an unapplied value shows as its kStart value.
        MoveWindowsTo(kStart);
        WriteFileBytes(path_, whole.substr(0, c.fileBytes));

        LoadWindowPlacement();

        const Places now = CurrentPlaces();
        const char* const names[] = {"form left", "form top", "form width", "form height", "panel left", "panel top"};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(k < c.valuesApplied ? kStored.values[k] : kStart.values[k], now.values[k]) << names[k];
    }
}

TEST_F(WindowPlacementTest, NoFileLeavesThePlaces)
{
    MoveWindowsTo(kStart);
    LoadWindowPlacement();
    const Places now = CurrentPlaces();
    // Places holds only the int array, so memcmp over it compares all six values at once.
    EXPECT_EQ(0, std::memcmp(kStart.values, now.values, sizeof now.values));
}

TEST_F(WindowPlacementTest, SaveWritesTheCurrentPlacesOverAnOlderFile)
{
    // The old file is 40 bytes, longer than the 24 that are saved, so an exact match below shows
    // none of its bytes remain.
    WriteFileBytes(path_, std::string(40, '\x55'));
    MoveWindowsTo(Places{{61, 72, 480, 420, 500, 310}});

    SaveWindowPlacement();

    RECT form{}, panel{};
    GetWindowRect(gApp.form, &form);
    GetWindowRect(gApp.controlPanel, &panel);
    // Expected bytes come from GetWindowRect on the real windows rather than from the values asked
    // for. The next check still confirms the Form landed at 61.
    const Places expected{{form.left, form.top, form.right - form.left, form.bottom - form.top, panel.left, panel.top}};
    EXPECT_EQ(61, expected.values[0]) << "the windows stand where they were put";
    EXPECT_EQ(LittleEndian(expected), ReadFileBytes(path_));
    // After saving, no file with the ".rolva-new" ending may be left beside the settings file.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(WideText(path_ + ".rolva-new").c_str()));

    // What was saved comes back.
    MoveWindowsTo(kStart);
    LoadWindowPlacement();
    const Places now = CurrentPlaces();
    EXPECT_EQ(0, std::memcmp(expected.values, now.values, sizeof now.values));
}

TEST_F(WindowPlacementTest, SaveWhileTheFormIsMinimisedWritesTheRestoredPlaces)
{
    const Places restored{{61, 72, 480, 420, 500, 310}};
    MoveWindowsTo(restored);
    ShowWindow(gApp.form, SW_MINIMIZE);
    test::PumpMessages();
    // Stops the test if the Form did not become iconic, as the byte check would then prove
    // nothing.
    ASSERT_TRUE(IsIconic(gApp.form));

    SaveWindowPlacement();
    ShowWindow(gApp.form, SW_RESTORE);
    test::PumpMessages();

    EXPECT_EQ(LittleEndian(restored), ReadFileBytes(path_)) << "not the minimised place and size";
}

// The work area of the monitor nearest the window, that is, its screen less any taskbars. It is
// the bound the windows are expected to be brought back within.
RECT WorkAreaNear(HWND window)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &info);
    return info.rcWork;
}

RECT OuterRect(HWND window)
{
    RECT rc{};
    GetWindowRect(window, &rc);
    return rc;
}

TEST_F(WindowPlacementTest, KeepOnScreenBringsBackOnlyAWindowOnNoMonitor)
{
    // Both windows are put where no monitor is: the Form past the right and bottom, the panel past
    // the left and bottom.
    MoveWindowsTo(Places{{5000, 4000, 450, 450, -3000, 9000}});
    KeepWindowsOnScreen();
    const RECT work = WorkAreaNear(gApp.form);
    const RECT form = OuterRect(gApp.form);
    // The Form's right and bottom edges are expected to meet the work area's, so the window is
    // moved only as far as the nearest edge.
    EXPECT_EQ(work.right, form.right) << "moved left just onto the screen";
    EXPECT_EQ(work.bottom, form.bottom);
    EXPECT_EQ(450, form.right - form.left) << "the size stays";
    EXPECT_EQ(450, form.bottom - form.top);
    const RECT panel = OuterRect(gApp.controlPanel);
    EXPECT_EQ(work.left, panel.left);
    EXPECT_EQ(work.bottom, panel.bottom);

    // Partly on the screen: left where it was put.
    const Places partly{{-100, -10, 450, 450, work.right - 50, 300}};
    MoveWindowsTo(partly);
    KeepWindowsOnScreen();
    const Places now = CurrentPlaces();
    EXPECT_EQ(0, std::memcmp(partly.values, now.values, sizeof now.values));
}


// "Beside the executable" and "per user" pointed at folders of the test's own; the per-user one
// is not made beforehand, as on a first run.
class OwnFilesTest : public WindowPlacementTest {
protected:
    // Base SetUp runs first, so the saved places and path come from the real folders; those
    // folders are kept in real_ for TearDown.
    void SetUp() override
    {
        WindowPlacementTest::SetUp();
        real_ = OwnFileFoldersInUse();
        root_ = test::TempFolder() + "rolva-own-files";
        // Clears any tree left by an earlier run before the two folders are made.
        test::RemoveTree(root_);
        CreateDirectoryW(WideText(root_).c_str(), nullptr);
        beside_ = root_ + "\\program";
        CreateDirectoryW(WideText(beside_).c_str(), nullptr);
        perUser_ = root_ + "\\user";
        // The third field is the file stem, as Beside and PerUser show.
        UseOwnFileFolders({beside_, perUser_, "win_tests"});
    }

    void TearDown() override
    {
        // The real folders come back before the tree goes, so reloading the recent list reads from
        // them; base TearDown runs last to restore the windows.
        UseOwnFileFolders(real_);
        test::RemoveTree(root_);
        LoadRecentFiles();  // the File menu as the real folders have it
        WindowPlacementTest::TearDown();
    }

    std::string Beside(const char* ending) const { return beside_ + "\\win_tests" + ending; }
    std::string PerUser(const char* ending) const { return perUser_ + "\\win_tests" + ending; }

    static void MakeReadOnly(const std::string& path, const std::string& bytes)
    {
        WriteFileBytes(path, bytes);
        SetFileAttributesW(WideText(path).c_str(), FILE_ATTRIBUTE_READONLY);
    }

    // Saves both files as the end of a run does, and gives the boxes the notice showed.
    static std::vector<test::DialogAnswerer::Seen> SaveBothAndTell(const Places& places, const std::string& recent)
    {
        MoveWindowsTo(places);
        // Made before anything is saved, so any box shown while it lives is answered with IDOK and
        // recorded.
        test::DialogAnswerer answer(IDOK);
        // The tests read the recent list from disk afterwards, so adding a file is expected to
        // write it.
        AddRecentFile(recent);
        SaveWindowPlacement();
        ShowOwnFilesNotice(gApp.form);
        ShowOwnFilesNotice(gApp.form);  // at most once a run
        return answer.SeenSoFar();
    }

    std::string root_;
    std::string beside_;
    std::string perUser_;

private:
    OwnFileFolders real_;
};

constexpr Places kSaved{{61, 72, 480, 420, 500, 310}};
const char kScene[] = "C:\\scenes\\bus.rv4";

TEST_F(OwnFilesTest, RefusedBesideTheProgramBothFilesGoPerUserAndTheUserIsToldOnce)
{
    struct Case {
        const char* refusal;
        bool readOnlyFiles;  // else the folder is gone
    };
    // Two ways for the folder beside the program to refuse: read-only files already there, or the
    // folder removed.
    for (const Case c : {Case{"read-only files", true}, Case{"no such folder", false}}) {
        SCOPED_TRACE(c.refusal);
        if (c.readOnlyFiles) {
            MakeReadOnly(Beside(".ini"), std::string(24, '\x11'));
            MakeReadOnly(Beside(".recent"), "C:\\old.rv4\r\n");
        } else {
            test::RemoveTree(beside_);
        }
        // Set again once the refusal is arranged, as a fresh run would start.
        UseOwnFileFolders({beside_, perUser_, "win_tests"});

        const auto seen = SaveBothAndTell(kSaved, kScene);

        EXPECT_EQ(LittleEndian(kSaved), ReadFileBytes(PerUser(".ini")));
        EXPECT_EQ(std::string(kScene) + "\r\n", ReadFileBytes(PerUser(".recent")));
        if (c.readOnlyFiles) {
            EXPECT_EQ(std::string(24, '\x11'), ReadFileBytes(Beside(".ini"))) << "left as it was";
            EXPECT_EQ("C:\\old.rv4\r\n", ReadFileBytes(Beside(".recent")));
        }
        ASSERT_EQ(1u, seen.size()) << "one box for both files";
        EXPECT_EQ("RolvaVer4", seen[0].caption);
        EXPECT_EQ(gApp.form, seen[0].owner);
        EXPECT_EQ("設定（ウィンドウの位置と最近使ったファイル）をプログラムと同じフォルダーに保存できないため、"
                  "次のフォルダーに保存しました。\r\n\r\n" +
                      perUser_ + "\r\n\r\n次回の起動時は、このフォルダーから読み込みます。",
                  seen[0].text);

        // The next run reads both from there, and says nothing more when they go there again.
        UseOwnFileFolders({beside_, perUser_, "win_tests"});
        MoveWindowsTo(kStart);
        LoadWindowPlacement();
        LoadRecentFiles();
        const Places now = CurrentPlaces();
        EXPECT_EQ(0, std::memcmp(kSaved.values, now.values, sizeof now.values));
        EXPECT_EQ(RecentList{kScene}, RecentFiles());
        EXPECT_TRUE(SaveBothAndTell(kSaved, kScene).empty()) << "the folder in use is no news";

        // The tree is rebuilt with only the program folder, so the next case again starts with no
        // per-user folder.
        test::RemoveTree(root_);
        CreateDirectoryW(WideText(root_).c_str(), nullptr);
        CreateDirectoryW(WideText(beside_).c_str(), nullptr);
    }
}

TEST_F(OwnFilesTest, WrittenInNeitherPlaceTheUserIsToldTheSettingsWereNotSaved)
{
    // Empty read-only files in both places leave neither write able to succeed.
    MakeReadOnly(Beside(".ini"), "");
    CreateDirectoryW(WideText(perUser_).c_str(), nullptr);
    MakeReadOnly(PerUser(".ini"), "");

    MoveWindowsTo(kSaved);
    test::DialogAnswerer answer(IDOK);
    SaveWindowPlacement();
    ShowOwnFilesNotice(gApp.form);
    const auto seen = answer.SeenSoFar();

    ASSERT_EQ(1u, seen.size());
    // The text ends with the per-user folder, with no line after it.
    EXPECT_EQ("設定（ウィンドウの位置と最近使ったファイル）を保存できませんでした。\r\n\r\n"
              "プログラムと同じフォルダーにも、次のフォルダーにも書き込めません。\r\n\r\n" +
                  perUser_,
              seen[0].text);
}

TEST_F(OwnFilesTest, WritableBesideTheProgramLeavesThePerUserFolderAlone)
{
    const auto seen = SaveBothAndTell(kSaved, kScene);

    EXPECT_EQ(LittleEndian(kSaved), ReadFileBytes(Beside(".ini")));
    EXPECT_EQ(std::string(kScene) + "\r\n", ReadFileBytes(Beside(".recent")));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesW(WideText(perUser_).c_str())) << "not even made";
    EXPECT_TRUE(seen.empty());
}

// Sets only the last-write time, the third time argument. The SYSTEMTIME fixes everything but the
// day, so a larger day means written later.
void SetLastWrite(const std::string& path, int day)
{
    HANDLE file = CreateFileW(WideText(path).c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // An ASSERT in a void helper returns only from the helper; the test goes on.
    ASSERT_NE(INVALID_HANDLE_VALUE, file) << path;
    SYSTEMTIME when{2024, 5, 0, static_cast<WORD>(day), 12, 0, 0, 0};
    FILETIME time{};
    SystemTimeToFileTime(&when, &time);
    SetFileTime(file, nullptr, nullptr, &time);
    CloseHandle(file);
}

TEST_F(OwnFilesTest, ReadingTakesTheCopyWrittenLast)
{
    constexpr Places kOther{{90, 80, 500, 430, 520, 330}};
    struct Case {
        const char* what;
        int besideDay;  // 0: no file there
        int perUserDay;
        const Places* read;
        const char* recent;
    };
    // A beside day of 0 writes no beside files, and on equal days the beside copy is expected to
    // win.
    const Case cases[] = {
        {"only per user", 0, 3, &kSaved, "C:\\user.rv4"},
        {"per user written later", 2, 3, &kSaved, "C:\\user.rv4"},
        {"beside written later", 4, 3, &kOther, "C:\\beside.rv4"},
        {"written at the same time", 3, 3, &kOther, "C:\\beside.rv4"},
    };
    CreateDirectoryW(WideText(perUser_).c_str(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Deleted in each case, so no beside copy outlives the case that wrote it.
        DeleteFileW(WideText(Beside(".ini")).c_str());
        DeleteFileW(WideText(Beside(".recent")).c_str());
        if (c.besideDay) {
            WriteFileBytes(Beside(".ini"), LittleEndian(kOther));
            WriteFileBytes(Beside(".recent"), "C:\\beside.rv4\r\n");
            SetLastWrite(Beside(".ini"), c.besideDay);
            SetLastWrite(Beside(".recent"), c.besideDay);
        }
        // The per-user copies are written with kSaved in every case; only their day changes.
        WriteFileBytes(PerUser(".ini"), LittleEndian(kSaved));
        WriteFileBytes(PerUser(".recent"), "C:\\user.rv4\r\n");
        SetLastWrite(PerUser(".ini"), c.perUserDay);
        SetLastWrite(PerUser(".recent"), c.perUserDay);

        MoveWindowsTo(kStart);
        LoadWindowPlacement();
        LoadRecentFiles();

        const Places now = CurrentPlaces();
        EXPECT_EQ(0, std::memcmp(c.read->values, now.values, sizeof now.values));
        EXPECT_EQ(RecentList{c.recent}, RecentFiles());
    }
}

}  // namespace
}  // namespace rolva
