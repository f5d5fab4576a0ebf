/*
 * Tests the clip frame-sequence helpers. Numbers separated by ASCII or full-width blanks and
 * commas become frame indices up to 32767. Any other text, or more than kMostClipFrames numbers,
 * gives no value. Strip frame counts drop a partial frame but never go below one.
 */
#include "clip/core/FrameSequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rolva {
namespace {

TEST(FrameSequence, ReadsNumbersBetweenBlanksAndCommas)
{
    struct Case {
        std::string text;
        std::vector<std::int32_t> frames;
    };
    const Case cases[] = {
        {"0 5 3 12", {0, 5, 3, 12}},
        {"  7 ", {7}},
        {"1,2,,3\t4\r\n5", {1, 2, 3, 4, 5}},
        {"007 32767", {7, 32767}},
        {"１０　３", {10, 3}},  // full-width digits and space
        {"4，2", {4, 2}},      // full-width comma
        {"９，　９", {9, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto frames = ParseFrameSequence(c.text);
        ASSERT_TRUE(frames.has_value());
        EXPECT_EQ(c.frames, *frames);
    }
}

TEST(FrameSequence, RefusesAnythingElse)
{
    // Refused are signs, decimals, letters, values above 32767, and incomplete or non-digit
    // multibyte sequences.
    for (const char* text : {"", "   ", ",", "1 -2", "1.5", "a", "3 x", "32768", "99999999999999999999",
                             "Ａ", "\xEF\xBC", "\xEF\xBC\x9A", "\xE3\x80"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseFrameSequence(text).has_value());
    }
    std::string longest, tooLong;
    for (std::size_t i = 0; i < kMostClipFrames; ++i)
        longest += "1 ";
    // One number past the limit makes the whole text fail.
    tooLong = longest + "1";
    EXPECT_EQ(kMostClipFrames, ParseFrameSequence(longest)->size());
    EXPECT_FALSE(ParseFrameSequence(tooLong).has_value());
}

TEST(FrameSequence, EveryFrameAndStripFrames)
{
    EXPECT_EQ((std::vector<std::int32_t>{0, 1, 2}), EveryFrameInTurn(3));
    // A count of zero still yields the single frame 0.
    EXPECT_EQ((std::vector<std::int32_t>{0}), EveryFrameInTurn(0));
    // 171 / 57 gives 3 whole frames. A strip narrower than one frame, or a zero width, still
    // counts as 1.
    EXPECT_EQ(3, StripFrameCount(171, 57));
    EXPECT_EQ(2, StripFrameCount(170, 57));  // a part frame at the end is no frame
    EXPECT_EQ(1, StripFrameCount(40, 57));
    EXPECT_EQ(1, StripFrameCount(171, 0));
}

}  // namespace
}  // namespace rolva
