/*
 * Checks item status and folder listing against real items made in a temporary folder: files,
 * folders, pipes and symbolic links. Stat follows links and LinkStat does not, and ListFolder
 * reports a link as a link. The outputs differ on failure: Stat leaves its record as it was, while
 * ListFolder empties its list.
 */
#include "platform/files/CFileSystem.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace NSPlatform;

TEST(CFileSystem, StatTellsTheKindOfItem)
{
    CTempFolder folder;
    CTempFolder::Write(folder.File("page.html"), "<p>");
    ASSERT_EQ(::mkdir(folder.File("pages").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0644), 0);
    // The targets are relative, so they resolve against the folder that holds the link, wherever
    // the temporary folder lies.
    ASSERT_EQ(::symlink("page.html", folder.File("to-page").c_str()), 0);
    ASSERT_EQ(::symlink("pages", folder.File("to-pages").c_str()), 0);

    struct SCase
    {
        std::string path;
        bool folder, file;                  // through Stat, which follows links
        bool linkFolder, linkFile, symlink; // through LinkStat
    };
    // A pipe and a device are neither file nor folder, though asking about them succeeds. A link
    // seen through LinkStat is only a link, whatever it points to.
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

// A dangling link counts as missing because Stat looks for its target; an empty path gives the
// same result. The flag is set beforehand so that a record cleared on failure would show.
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

TEST(CFileSystem, ListFolderGivesTheNamesInByteOrderWithTheirKinds)
{
    CTempFolder folder;
    CTempFolder::Write(folder.File("b.txt"), "b");
    CTempFolder::Write(folder.File("B.txt"), "B");
    ASSERT_EQ(::mkdir(folder.File("sub").c_str(), 0755), 0);
    ASSERT_EQ(::mkfifo(folder.File("pipe").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("sub", folder.File("to-sub").c_str()), 0);

    std::vector<SFolderEntry> entries;
    ASSERT_EQ(CFileSystem::ListFolder(folder.Path(), entries), EFileResult::kOk);
    using EKind = SFolderEntry::EKind;
    // Byte order puts capitals first: "B.txt" (0x42) comes before "b.txt" (0x62). The link to a
    // folder keeps its own kind and is not followed.
    EXPECT_EQ(entries, (std::vector<SFolderEntry>{{"B.txt", EKind::kFile},
                                                  {"b.txt", EKind::kFile},
                                                  {"pipe", EKind::kOther},
                                                  {"sub", EKind::kFolder},
                                                  {"to-sub", EKind::kLink}}));
    std::vector<std::string> names;
    ASSERT_EQ(CFileSystem::ListFolder(folder.Path(), names), EFileResult::kOk);
    EXPECT_EQ(names, (std::vector<std::string>{"B.txt", "b.txt", "pipe", "sub", "to-sub"}));

    // A failed listing must not leave old names behind that a caller could take for the folder's
    // contents. Here the list holds six names before the call, and entries still holds five before
    // the next one.
    names.push_back("stale");
    EXPECT_EQ(CFileSystem::ListFolder(folder.File("missing"), names), EFileResult::kNotFound);
    EXPECT_TRUE(names.empty());
    EXPECT_EQ(CFileSystem::ListFolder(folder.File("b.txt"), entries), EFileResult::kNotFolder);
    EXPECT_TRUE(entries.empty());
}
