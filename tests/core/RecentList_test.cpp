/*
 * Tests the recent-files list: a path comparison, how the list is updated and shortened, its
 * one-path-a-line text file with the decode that filters it, and the numbered menu label. Every
 * call takes a lead-byte test, Shift-JIS in most cases and UTF-8 for the program's own text, so
 * that a trail byte equal to a backslash, '/' or a letter is never taken as a character of its
 * own.
 */
#include "app/core/RecentList.h"
#include "tests/core/CodePages.h"

#include <gtest/gtest.h>

#include <string>

namespace rolva {
namespace {

TEST(SameFilePath, ComparesLettersInAnyCaseButTwoByteCharactersExactly)
{
    // Letter case is folded and '/' counts as a backslash, but a trailing blank or another ending
    // makes two paths differ; the last case shows the separator rule does not reach a trail byte.
    const struct {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"C:\\Scenes\\Bus.rv4", "c:\\scenes\\BUS.RV4", true},
        {"C:/scenes/bus.rv4", "C:\\scenes\\bus.rv4", true},
        {"C:\\scenes\\bus.rv4", "C:\\scenes\\bus.rv3", false},
        {"C:\\scenes\\bus.rv4", "C:\\scenes\\bus.rv4 ", false},
        // Two katakana whose second bytes are the letters 'A' and 'a': different characters.
        {"\x83\x41.rv4", "\x83\x61.rv4", false},
        {"\x83\x41.rv4", "\x83\x41.RV4", true},
        {"\x95\x5C.rv4", "\x95/.rv4", false},  // 表 ends in the byte '\', which is no separator
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.same, SameFilePath(c.a, c.b, test::IsLeadByte932)) << c.a << " | " << c.b;
}

TEST(NoteRecentFile, PutsThePathOnTopMovesAReopenedOneAndKeepsFour)
{
    // Each call compares through SameFilePath, keeps the newest spelling (A.RV4 replaces a.rv4),
    // puts the path first and holds four at most.
    RecentList list;
    NoteRecentFile(list, "a.rv4", test::IsLeadByte932);
    NoteRecentFile(list, "b.rv3", test::IsLeadByte932);
    NoteRecentFile(list, "c.rvd", test::IsLeadByte932);
    EXPECT_EQ((RecentList{"c.rvd", "b.rv3", "a.rv4"}), list);

    NoteRecentFile(list, "A.RV4", test::IsLeadByte932);  // the same file, named in another case: moves, not doubled
    EXPECT_EQ((RecentList{"A.RV4", "c.rvd", "b.rv3"}), list);

    NoteRecentFile(list, "d.rv4", test::IsLeadByte932);
    NoteRecentFile(list, "e.rv4", test::IsLeadByte932);
    EXPECT_EQ((RecentList{"e.rv4", "d.rv4", "A.RV4", "c.rvd"}), list) << "the oldest falls off the end";

    NoteRecentFile(list, "e.rv4", test::IsLeadByte932);
    EXPECT_EQ((RecentList{"e.rv4", "d.rv4", "A.RV4", "c.rvd"}), list) << "the top one stays where it is";
    NoteRecentFile(list, "c.rvd", test::IsLeadByte932);
    EXPECT_EQ((RecentList{"c.rvd", "e.rv4", "d.rv4", "A.RV4"}), list) << "the last one moves up";
}

TEST(RemoveRecentFile, TakesOutTheFileInAnyCaseAndNothingElse)
{
    // Removal uses the same case-folding comparison; a path not in the list leaves it as it was.
    RecentList list{"a.rv4", "b.rv4", "c.rv4"};
    RemoveRecentFile(list, "B.Rv4", test::IsLeadByte932);
    EXPECT_EQ((RecentList{"a.rv4", "c.rv4"}), list);
    RemoveRecentFile(list, "x.rv4", test::IsLeadByte932);
    EXPECT_EQ((RecentList{"a.rv4", "c.rv4"}), list);
}

TEST(RecentListFile, EncodesOnePathALineAndDecodesItBack)
{
    // Each path is followed by \r\n, the last one included, and decoding gives the same list back,
    // an empty list included.
    const RecentList list{"C:\\路線\\表.rv4", "D:\\old\\bus.rv3", "\\\\server\\share\\led.rvd"};
    const std::string text = EncodeRecentList(list);
    EXPECT_EQ("C:\\路線\\表.rv4\r\nD:\\old\\bus.rv3\r\n\\\\server\\share\\led.rvd\r\n", text);
    EXPECT_EQ(list, DecodeRecentList(text, test::IsLeadByte932));
    EXPECT_EQ(RecentList{}, DecodeRecentList(EncodeRecentList({}), test::IsLeadByte932));
}

TEST(RecentListFile, DecodesAnyBytesIntoAListOfAtMostFourDataFiles)
{
    // longPath is kRecentPathMaxBytes + 7 bytes, past the limit, so it is dropped while the short
    // line after it is kept. The other cases: any of \r\n, \n or \r ends a line and blank lines
    // are skipped, a fifth path is dropped, a case-only duplicate keeps its first spelling, other
    // endings and a folder are dropped, and a line holding a NUL or a tab is dropped whole.
    const std::string longPath = "C:\\" + std::string(kRecentPathMaxBytes, 'x') + ".rv4";
    const struct {
        std::string bytes;
        RecentList expected;
    } cases[] = {
        {"", {}},
        {"a.rv4", {"a.rv4"}},                           // no line end after the last line
        {"a.rv4\nb.rv4\rc.rv4\r\n\r\n\n", {"a.rv4", "b.rv4", "c.rv4"}},
        {"a.rv4\r\nb.rv4\r\nc.rv4\r\nd.rv4\r\ne.rv4\r\n", {"a.rv4", "b.rv4", "c.rv4", "d.rv4"}},
        {"a.rv4\r\nA.RV4\r\nb.rv4\r\n", {"a.rv4", "b.rv4"}},  // one file listed once
        {"notes.txt\r\nfolder\r\nbus.rv4\r\n", {"bus.rv4"}},  // only data files
        {std::string("a\0b.rv4\r\nc\tb.rv4\r\nok.rv4", 24), {"ok.rv4"}},  // no control bytes
        {longPath + "\r\nshort.rv4\r\n", {"short.rv4"}},
        {std::string("\xFF\xFE\x00\x01", 4), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, DecodeRecentList(c.bytes, test::IsLeadByte932)) << c.bytes.substr(0, 40);
}

TEST(RecentMenuLabel, NumbersThePathDoublesAmpersandsAndShortensLongPaths)
{
    // A label is "&n " and the path with each '&' doubled, so the menu shows it rather than taking
    // it as an access key. A long path keeps its root, C: or the server and share, and as many
    // last components as fit, with "..." for the rest; the file name stays even when it alone is
    // too long. Worked: deep is 90 wide and comes back 42 wide.
    EXPECT_EQ("&1 C:\\scenes\\bus.rv4", RecentMenuLabel(1, "C:\\scenes\\bus.rv4", test::IsLeadByte932));
    EXPECT_EQ("&4 C:\\R&&D\\a&&b.rv4", RecentMenuLabel(4, "C:\\R&D\\a&b.rv4", test::IsLeadByte932));

    const std::string a(25, 'a'), b(25, 'b'), c(25, 'c');
    const std::string deep = "C:\\" + a + "\\" + b + "\\" + c + "\\route.rv4";
    EXPECT_EQ("&2 C:\\...\\" + c + "\\route.rv4", RecentMenuLabel(2, deep, test::IsLeadByte932));
    const std::string share = "\\\\server\\share\\aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\\bus.rv4";
    EXPECT_EQ("&3 \\\\server\\share\\...\\bus.rv4", RecentMenuLabel(3, share, test::IsLeadByte932));
    const std::string longName = "C:\\a\\" + std::string(70, 'n') + ".rv4";
    EXPECT_EQ("&1 C:\\...\\" + std::string(70, 'n') + ".rv4", RecentMenuLabel(1, longName, test::IsLeadByte932));

    // 表 (0x95 0x5C) ends in the byte '\': no cut may fall inside it.
    const std::string kanji = "C:\\" + std::string(30, 'a') + "\\" + std::string(20, 'b') + "\\\x95\x5C\x95\x5C.rv4";
    // Worked: the path is 63 wide (3 + 30 + 1 + 20 + 1, 4 for two kanji, 4) and shortens to 36; a
    // cut that took 0x5C as a separator would fall between 0x95 and 0x5C.
    EXPECT_EQ("&1 C:\\...\\" + std::string(20, 'b') + "\\\x95\x5C\x95\x5C.rv4", RecentMenuLabel(1, kanji, test::IsLeadByte932));

    // The program's UTF-8 text shortens where its Shift-JIS form did: a kanji counts 2 and a
    // half-width kana 1, whatever their UTF-8 bytes.
    const struct {
        std::string path, label;
    } utf8[] = {
        {"C:\\" + std::string(30, 'a') + "\\" + std::string(20, 'b') + "\\表表.rv4",
         "&1 C:\\...\\" + std::string(20, 'b') + "\\表表.rv4"},
        {"C:\\方向幕\\東京駅前行き\\急行.rv4", "&1 C:\\方向幕\\東京駅前行き\\急行.rv4"},  // 31 wide
        {"C:\\" + std::string(10, 'a') + "\\東京駅前行きの方向幕と側面の幕\\東京駅前行きの急行.rv4",
         "&1 C:\\...\\東京駅前行きの方向幕と側面の幕\\東京駅前行きの急行.rv4"},
        {"C:\\" + std::string(10, 'a') + "\\ｺﾝﾄﾛｰﾙｺﾝﾄﾛｰﾙｺﾝﾄﾛｰﾙｺﾝﾄﾛｰﾙ\\ｺﾝﾄﾛｰﾙｺﾝﾄﾛｰﾙ.rv4",
         "&1 C:\\" + std::string(10, 'a') + "\\ｺﾝﾄﾛｰﾙｺﾝﾄﾛｰﾙｺﾝﾄﾛｰﾙｺﾝﾄﾛｰﾙ\\ｺﾝﾄﾛｰﾙｺﾝﾄﾛｰﾙ.rv4"},  // 55 wide: 127 bytes of UTF-8
    };
    // Width, not bytes, decides: the 55-wide case is 127 bytes yet stays whole, the 63-wide kanji
    // path is cut as its Shift-JIS form is, and the 67-wide one keeps both last components at 60
    // wide.
    for (const auto& c : utf8)
        EXPECT_EQ(c.label, RecentMenuLabel(1, c.path, test::IsLeadByteUtf8)) << c.path;
}

}  // namespace
}  // namespace rolva
