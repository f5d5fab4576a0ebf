// The strip maker's files past MAX_PATH: a strip, an LED folder of frames and the saved list are
// written and read back where only the wide functions with the long-path form reach; the ANSI
// file functions stop at MAX_PATH on Windows (and in Wine) even with the "\\?\" prefix.
#include <gtest/gtest.h>

#include <string>

#include "TestSupport.h"
#include "base/ProgramText.h"
#include "maker/FrameDrawing.h"
#include "maker/StripWriter.h"
#include "maker/core/FrameList.h"
#include "maker/core/MakerStyle.h"

namespace rolva {
namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 24;

// Builds the long-path form by putting "\\?\" before the wide path. That prefix turns off path
// normalisation, so the path must already be absolute and use backslashes, as the TempFolder-based
// paths here do.
std::wstring Extended(const std::string& path) { return L"\\\\?\\" + WideText(path); }

// Gives INVALID_FILE_ATTRIBUTES when nothing can be reached at the path, so the tests use it as an
// existence check that works past MAX_PATH.
DWORD Attributes(const std::string& path) { return GetFileAttributesW(Extended(path).c_str()); }

class StripWriterLongPathTest : public testing::Test {
protected:
    void SetUp() override
    {
        top_ = test::TempFolder() + "rolva-maker-long";
        // Clears whatever a run that stopped before TearDown left behind, so every directory below
        // is created fresh.
        test::RemoveTreeWide(Extended(top_));
        folder_ = top_;
        CreateDirectoryW(Extended(folder_).c_str(), nullptr);
        // Each of the four levels adds a backslash and 70 letters, 4 × 71 = 284 characters, so
        // folder_ passes MAX_PATH (260) whatever the temp folder's length. CreateDirectoryW makes
        // only the last component, hence one call per level in order.
        for (char level = 'a'; level < 'e'; ++level) {
            folder_ += "\\" + std::string(70, level);
            CreateDirectoryW(Extended(folder_).c_str(), nullptr);
        }
        document_.style = DefaultMakerStyle();
        document_.style.face = InstalledFaceFor(document_.style.face);
        document_.listText = "東京\r\n大阪\r\n";
        // Two lines of list text; the LED test expects 001.bmp and 002.bmp and no 003.bmp from
        // them.
        list_ = ParseFrameList(document_.listText, IsTextLeadByte);
    }
    void TearDown() override { test::RemoveTreeWide(Extended(top_)); }

    std::string top_;
    std::string folder_;  // more than MAX_PATH characters
    MakerDocument document_;
    FrameList list_;
};

TEST_F(StripWriterLongPathTest, AStripAndItsListAreWrittenAndReadBackPastMaxPath)
{
    // Both asserts make sure the nesting really exists and really passed MAX_PATH; without them a
    // pass would prove nothing about long paths.
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, Attributes(folder_));
    ASSERT_GT(folder_.size(), static_cast<size_t>(MAX_PATH));
    const std::string strip = folder_ + "\\strip.bmp";

    test::ProgressLog progress;
    const WriteResult result = WriteRollStrip(strip, list_, document_, kWidth, kHeight, progress);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, Attributes(strip));
    // No file with the .rolva-new suffix may be left beside the finished strip.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, Attributes(strip + ".rolva-new"));

    MakerDocument read;
    // The list and face must survive the round trip through the maker file found from the strip's
    // long path.
    ASSERT_TRUE(ReadMakerFile(MakerFileOfStrip(strip, IsTextLeadByte), read));
    EXPECT_EQ(document_.listText, read.listText);
    EXPECT_EQ(document_.style.face, read.style.face);
}

TEST_F(StripWriterLongPathTest, AnLedFolderIsMadeAndFilledPastMaxPath)
{
    const std::string led = folder_ + "\\led";
    test::ProgressLog progress;
    const WriteResult result = WriteLedFolder(led, list_, document_, kWidth, kHeight, progress);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, Attributes(led + "\\001.bmp"));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, Attributes(led + "\\002.bmp"));
    // A third frame file would mean more frames were written than the two list lines give.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, Attributes(led + "\\003.bmp"));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, Attributes(led + "\\001.bmp.rolva-new"));

    MakerDocument read;
    ASSERT_TRUE(ReadMakerFile(MakerFileOfFolder(led, IsTextLeadByte), read));
    EXPECT_EQ(document_.listText, read.listText);
}

}  // namespace
}  // namespace rolva
