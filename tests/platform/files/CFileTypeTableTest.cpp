/*
 * Registers one extension and looks it up in another case; the table is shared by the process, so
 * the test clears it before and after.
 */
#include "platform/files/CFileTypeTable.h"

#include <gtest/gtest.h>

using namespace NSPlatform;

TEST(CFileTypeTable, LooksUpTheExtensionWithoutCase)
{
    CFileTypeTable::Clear();
    CFileTypeTable::Register(".vxpList", 0x5658504C, 0x5A41524E);
    std::uint32_t type = 1, creator = 1;
    EXPECT_TRUE(CFileTypeTable::Lookup("bank.VXPLIST", type, creator));
    EXPECT_EQ(type, 0x5658504Cu);
    EXPECT_EQ(creator, 0x5A41524Eu);
    // A failed lookup sets both outputs to zero instead of leaving the previous match.
    EXPECT_FALSE(CFileTypeTable::Lookup("notes.unknown", type, creator));
    EXPECT_EQ(type, 0u);
    EXPECT_EQ(creator, 0u);
    EXPECT_FALSE(CFileTypeTable::Lookup("noextension", type, creator));
    CFileTypeTable::Clear();
}
