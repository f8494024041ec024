// The characters the instrument shows in names, and the blanking of the
// others in names made elsewhere in the editor.

#include "portable/Dialogs/NameUtils.h"
#include "portable/File/DocumentNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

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

TEST(NameCharsTest, BlankingNamesAgreesWithTheNameCharacters)
{
    std::string all;
    for (int code = 1; code < 256; ++code)
        all += static_cast<char>(code);
    std::string blanked = all;
    EXPECT_TRUE(Utils::RemoveNonVelorixChars(blanked));
    ASSERT_EQ(blanked.size(), all.size());
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        const char kept = NameUtils::IsVelorixChar(all[i]) ? all[i] : ' ';
        EXPECT_EQ(blanked[i], kept) << static_cast<int>(static_cast<unsigned char>(all[i]));
    }
    std::string names(NameUtils::kVelorixChars);
    EXPECT_FALSE(Utils::RemoveNonVelorixChars(names));
    EXPECT_EQ(names, NameUtils::kVelorixChars);
}

} // namespace
