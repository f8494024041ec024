#include "platform/files/CFileSystem.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace NSPlatform;

TEST(CFileSystem, StatTellsTheKindOfItem)
{
    CTempFolder folder;
    CTempFolder::Write(folder.File("page.html"), "<p>");
    ASSERT_EQ(::mkdir(folder.File("pages").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("page.html", folder.File("to-page").c_str()), 0);
    ASSERT_EQ(::symlink("pages", folder.File("to-pages").c_str()), 0);

    struct SCase
    {
        std::string path;
        bool folder, file;                  // through Stat, which follows links
        bool linkFolder, linkFile, symlink; // through LinkStat
    };
    const SCase cases[] = {
        {folder.File("page.html"), false, true, false, true, false},
        {folder.File("pages"), true, false, true, false, false},
        {folder.File("pipe"), false, false, false, false, false},
        {"/dev/null", false, false, false, false, false},
        {folder.File("to-page"), false, true, false, false, true},
        {folder.File("to-pages"), true, false, false, false, true},
    };
    for (const SCase& c : cases)
    {
        SFileStat info;
        ASSERT_EQ(CFileSystem::Stat(c.path, info), EFileResult::kOk) << c.path;
        EXPECT_EQ(info.fIsFolder, c.folder) << c.path;
        EXPECT_EQ(info.fIsFile, c.file) << c.path;
        EXPECT_FALSE(info.fIsSymlink) << c.path;
        SFileStat link;
        ASSERT_EQ(CFileSystem::LinkStat(c.path, link), EFileResult::kOk) << c.path;
        EXPECT_EQ(link.fIsFolder, c.linkFolder) << c.path;
        EXPECT_EQ(link.fIsFile, c.linkFile) << c.path;
        EXPECT_EQ(link.fIsSymlink, c.symlink) << c.path;
    }
}

TEST(CFileSystem, StatOfAMissingItemFailsAndTouchesNothing)
{
    CTempFolder folder;
    ASSERT_EQ(::symlink("nowhere", folder.File("dangling").c_str()), 0);
    for (const std::string& path : {folder.File("missing"), folder.File("dangling"), std::string()})
    {
        SFileStat info;
        info.fIsFile = true;
        EXPECT_EQ(CFileSystem::Stat(path, info), EFileResult::kNotFound) << path;
        EXPECT_TRUE(info.fIsFile) << path;
    }
}
