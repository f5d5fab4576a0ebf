#include "display/core/HeaderBytes.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rolva {
namespace {

const std::uint8_t kBytes[] = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};

TEST(HeaderBytes, ReadsBothOrdersUpToTheLastByte)
{
    HeaderBytes in(kBytes, sizeof kBytes);
    EXPECT_EQ(0x0201u, in.Le16(0));
    EXPECT_EQ(0x0102u, in.Be16(0));
    EXPECT_EQ(0x06050403u, in.Le32(2));
    EXPECT_EQ(0x03040506u, in.Be32(2));
    EXPECT_EQ(0x06u, in.Byte(5));
    EXPECT_TRUE(in.ok());
}

// A value that would reach past the end gives 0, and every read after it does too, even one that
// fits: the fields of a header are read in a row and the header judged once.
TEST(HeaderBytes, AReadPastTheEndFailsForGood)
{
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t (HeaderBytes::*read)(std::size_t);
    } cases[] = {
        {"one byte past", 6, &HeaderBytes::Byte},
        {"a 16-bit value across the end", 5, &HeaderBytes::Le16},
        {"a 32-bit value across the end", 3, &HeaderBytes::Be32},
        {"an offset that wraps around", SIZE_MAX - 1, &HeaderBytes::Le32},
    };
    for (const auto& c : cases) {
        HeaderBytes in(kBytes, sizeof kBytes);
        EXPECT_EQ(0u, (in.*c.read)(c.at)) << c.what;
        EXPECT_FALSE(in.ok()) << c.what;
        EXPECT_EQ(0u, in.Le16(0)) << c.what;
    }
}

}  // namespace
}  // namespace rolva
