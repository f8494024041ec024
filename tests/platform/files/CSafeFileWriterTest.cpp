/*
 * Exercises CSafeFileWriter from Begin through File().Write to Commit, and along the paths where
 * the commit never comes or is refused. New contents stay away from the target until Commit
 * succeeds; otherwise the old contents must survive. Most tests also count the folder's entries,
 * because a temporary left behind would show up there as a second one.
 */
#include "platform/files/CSafeFileWriter.h"

#include "tests/support/CTempFolder.h"

#include "tests/support/CFileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

using namespace NSPlatform;

TEST(CSafeFileWriter, CommitReplacesTheFileAndLeavesNoTemporary)
{
    CTempFolder folder;
    const std::string target = folder.File("song.vxp");
    CTempFolder::Write(target, "old contents");
    ::chmod(target.c_str(), 0640);

    CSafeFileWriter writer;
    ASSERT_EQ(writer.Begin(target), EFileResult::kOk);
    ASSERT_EQ(writer.File().Write("new", 3), EFileResult::kOk);
    // The three bytes are already written at this point, so this read proves that they went
    // somewhere other than the target.
    EXPECT_EQ(CTempFolder::Read(target), "old contents"); // untouched until the commit
    ASSERT_EQ(writer.Commit(), EFileResult::kOk);

    EXPECT_EQ(CTempFolder::Read(target), "new");
    EXPECT_EQ(CFileSizeLimit::CountEntries(folder.Path()), 1u);
    struct stat info
    {
    };
    ::stat(target.c_str(), &info);
    // The mode was set to 0640 before Begin. A file created afresh would take its mode from the
    // umask, so the writer has to carry the old one over.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST(CSafeFileWriter, DiscardAndDestructorKeepTheOldFile)
{
    CTempFolder folder;
    const std::string target = folder.File("keep.txt");
    CTempFolder::Write(target, "precious");
    {
        // The block ends without a Commit, which leaves the clean-up to the destructor.
        CSafeFileWriter writer;
        ASSERT_EQ(writer.Begin(target), EFileResult::kOk);
        ASSERT_EQ(writer.File().Write("xx", 2), EFileResult::kOk);
    }
    EXPECT_EQ(CTempFolder::Read(target), "precious");
    EXPECT_EQ(CFileSizeLimit::CountEntries(folder.Path()), 1u);

    CSafeFileWriter writer;
    ASSERT_EQ(writer.Begin(target), EFileResult::kOk);
    writer.MarkFailed();
    // No write failed here; MarkFailed alone must make Commit refuse and remove the temporary.
    EXPECT_NE(writer.Commit(), EFileResult::kOk);
    EXPECT_EQ(CTempFolder::Read(target), "precious");
    EXPECT_EQ(CFileSizeLimit::CountEntries(folder.Path()), 1u);
}

TEST(CSafeFileWriter, AWriteFailingMidwayLeavesTheOldFile)
{
    CTempFolder folder;
    const std::string target = folder.File("big.bin");
    const std::string old(300, 'o');
    CTempFolder::Write(target, old);

    CSafeFileWriter writer;
    ASSERT_EQ(writer.Begin(target), EFileResult::kOk);
    {
        CFileSizeLimit limit(1000);
        const std::string chunk(600, 'n');
        // The first 600 bytes fit under the limit of 1000; the second 600 would bring the file to
        // 1200, so that write has to fail.
        ASSERT_EQ(writer.File().Write(chunk.data(), chunk.size()), EFileResult::kOk);
        EXPECT_NE(writer.File().Write(chunk.data(), chunk.size()), EFileResult::kOk);
    }
    writer.MarkFailed();
    EXPECT_NE(writer.Commit(), EFileResult::kOk);
    EXPECT_EQ(CTempFolder::Read(target), old);
    EXPECT_EQ(CFileSizeLimit::CountEntries(folder.Path()), 1u);
}

TEST(CSafeFileWriter, WritesThroughASymbolicLink)
{
    CTempFolder folder;
    const std::string real = folder.File("real.txt");
    const std::string link = folder.File("link.txt");
    CTempFolder::Write(real, "before");
    // The link's text is relative, so it is resolved from the link's own folder and not from the
    // working directory.
    ASSERT_EQ(::symlink("real.txt", link.c_str()), 0);

    CSafeFileWriter writer;
    ASSERT_EQ(writer.Begin(link), EFileResult::kOk);
    ASSERT_EQ(writer.File().Write("after", 5), EFileResult::kOk);
    ASSERT_EQ(writer.Commit(), EFileResult::kOk);

    // Renaming a temporary over the link's path would replace the link itself by a plain file,
    // with real.txt still reading "before".
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(CTempFolder::Read(real), "after");
}

TEST(CSafeFileWriter, RefusesMissingFoldersAndFolders)
{
    CTempFolder folder;
    CSafeFileWriter writer;
    // Begin does not create the missing parent folder. The same writer is then used again after
    // this refusal.
    EXPECT_EQ(writer.Begin(folder.File("missing/x.txt")), EFileResult::kNotFound);
    std::filesystem::create_directory(folder.File("sub"));
    EXPECT_EQ(writer.Begin(folder.File("sub")), EFileResult::kIsFolder);
}

TEST(CSafeFileWriter, AFolderThatRefusesWritingIsLocked)
{
    CTempFolder folder;
    ::chmod(folder.Path().c_str(), 0555);
    // Permissions do not bind the superuser; sysfs refuses new files to all.
    const std::string target = ::geteuid() == 0 ? "/sys/q5-new.txt" : folder.File("new.txt");
    CSafeFileWriter writer;
    // The refusal comes from Begin, so a caller learns of it before writing anything.
    EXPECT_EQ(writer.Begin(target), EFileResult::kLocked);
}
