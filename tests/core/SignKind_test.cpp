#include "document/core/SignKind.h"

#include <gtest/gtest.h>

#include <string>

namespace rolva {
namespace {

// The labels are the program's UTF-8 text, as the kind lists show them.
TEST(SignKindLabel, GivesTheLabelsAndNothingForUnknownKinds)
{
    EXPECT_EQ(std::string("幕式"), SignKindLabel(0));
    EXPECT_EQ(std::string("LED風"), SignKindLabel(1));
    EXPECT_EQ(std::string("使用しない（非表示）"), SignKindLabel(2));
    EXPECT_EQ(nullptr, SignKindLabel(3));
    EXPECT_EQ(nullptr, SignKindLabel(255));
}

}  // namespace
}  // namespace rolva
