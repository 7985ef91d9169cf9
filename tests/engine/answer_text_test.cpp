#include "engine/answer_text.h"

#include <gtest/gtest.h>

namespace sumora::engine {
namespace {

TEST(IntegerText, ZeroAndNegativesAndHundred) {
    EXPECT_EQ(integerText(0), " 0");
    EXPECT_EQ(integerText(-1), "-1");
    EXPECT_EQ(integerText(100), " 100");
}

}  // namespace
}  // namespace sumora::engine
