/*
 * Checks how SFileSpec splits and rejoins paths, and which leaf names are accepted.
 */
#include "platform/files/SFileSpec.h"

#include <gtest/gtest.h>

#include <vector>

using namespace NSPlatform;

TEST(SFileSpec, SplitsPathsIntoFolderAndLeaf)
{
    EXPECT_EQ(FileSpecFromPath("/a/b/c.txt"), (SFileSpec{"/a/b", "c.txt"}));
    EXPECT_EQ(FileSpecFromPath("/top"), (SFileSpec{"/", "top"}));
    EXPECT_EQ(FileSpecFromPath("//a//b/"), (SFileSpec{"/a", "b"}));
    EXPECT_EQ(FileSpecFromPath("/"), (SFileSpec{"/", ""}));
    EXPECT_EQ((SFileSpec{"/", "top"}).Path(), "/top");
    EXPECT_EQ((SFileSpec{"/a", ""}).Path(), "/a");
    // A relative path still yields a folder that starts at the root.
    EXPECT_EQ(FileSpecFromPath("rel").fFolder.front(), '/');
}

TEST(SFileSpec, LeafNamesCannotLeaveTheirFolder)
{
    EXPECT_TRUE(IsValidLeafName("song.vxp"));
    EXPECT_TRUE(IsValidLeafName(".profile"));
    EXPECT_TRUE(IsValidLeafName("..."));
    // The last name needs its explicit length of 3; without it the string would end at the zero
    // byte and be the valid name "a".
    for (const std::string& bad :
         std::vector<std::string>{"", ".", "..", "a/b", "/", std::string("a\0b", 3)})
        EXPECT_FALSE(IsValidLeafName(bad)) << bad;
}
