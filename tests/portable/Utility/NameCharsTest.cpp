// The characters the instrument shows in names.

#include "portable/Utility/NameUtils.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

TEST(NameCharsTest, ExactlyTheBytesFrom32To125AreNameCharacters)
{
    for (int code = 0; code < 256; ++code)
    {
        const char c = static_cast<char>(code);
        EXPECT_EQ(NameUtils::IsVelorixChar(c), code >= 32 && code <= 125) << code;
    }
    // The set lists each of them once, in ascending order.
    ASSERT_EQ(std::strlen(NameUtils::kVelorixChars), 94u);
    for (int i = 0; i < 94; ++i)
        EXPECT_EQ(static_cast<unsigned char>(NameUtils::kVelorixChars[i]), 32 + i) << i;
}

} // namespace
