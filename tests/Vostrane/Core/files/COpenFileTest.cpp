/*
 * Checks files on disk as streams: reading an existing file, writing a new version, and loading or
 * saving whole files. The one-argument constructor opens what exists, while the three-argument one
 * starts a new version beside the old content. Only a Close after successful writes puts the new
 * version in place; a failed write, Dispose or destruction without Close keeps the old file. The
 * tests compare both content and the number of folder entries, so leftovers would show.
 */
#include "Vostrane/Core/files/COpenFile.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "Vostrane/Core/support/Exceptions.h"

#include "tests/support/FilesFixture.h"

#include "tests/support/CFileSizeLimit.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

using namespace NSVostrane;

namespace
{

// The path need not exist: the tests for missing files build their specs here and expect the error
// only on opening.
CFileSpec SpecOf(const std::string& path)
{
    const NSPlatform::SFileSpec spec = NSPlatform::FileSpecFromPath(path);
    return CFileSpec(&spec);
}

} // namespace

TEST(COpenFile, ReadingPastTheEndThrowsXRead)
{
    CTempFolder folder;
    CTempFolder::Write(folder.File("five"), "12345");
    const CFileSpec spec = SpecOf(folder.File("five"));
    COpenFile file(&spec);
    EXPECT_EQ(file.GetSize(), 5);
    u8 buffer[8] = {};
    file.Read(3, buffer);
    EXPECT_EQ(file.GetPos(), 3);
    // Two of the five bytes are left, so asking for three fails.
    EXPECT_THROW(file.Read(3, buffer), XRead);
    // A file opened with the spec alone cannot be written.
    EXPECT_THROW(file.Write(1, buffer), XWrite);
}

TEST(COpenFile, OpeningMapsMissingAndUnopenableFiles)
{
    CTempFolder folder;
    const CFileSpec missing = SpecOf(folder.File("missing"));
    EXPECT_THROW(COpenFile file(&missing), XFileNotFound);
    // A folder exists but cannot be opened as a file, which must give a different exception from a
    // missing name.
    std::filesystem::create_directory(folder.File("sub"));
    const CFileSpec sub = SpecOf(folder.File("sub"));
    EXPECT_THROW(COpenFile file(&sub), XOpenFailed);
    const CFileSpec inMissingFolder = SpecOf(folder.File("nowhere/x"));
    EXPECT_THROW(COpenFile file(&inMissingFolder, nullptr, nullptr), XCreateFailed);
}

TEST(COpenFile, CreateReplacesTheOldFileOnClose)
{
    CTempFolder folder;
    // The old content is longer than the new, so a tail left by overwriting in place would be
    // seen.
    CTempFolder::Write(folder.File("doc.vxp"), "a much longer old content");
    const CFileSpec spec = SpecOf(folder.File("doc.vxp"));
    COpenFile file(&spec, nullptr, nullptr);
    // The high byte goes first, so 0x4142 is written as "AB".
    file.Write16Bit(0x4142);
    file.Write(2, "CD");
    // The size is that of the new version, not of the file still on disk.
    EXPECT_EQ(file.GetSize(), 4);
    file.Close();
    EXPECT_EQ(CTempFolder::Read(folder.File("doc.vxp")), "ABCD");
    EXPECT_EQ(CFileSizeLimit::CountEntries(folder.Path()), 1u);
    file.Close(); // a second close does nothing
}

TEST(COpenFile, AFailedSaveLeavesTheOldFileByteForByte)
{
    CTempFolder folder;
    std::string old;
    // The factor 7 shares no divisor with 256, so the 300 bytes run through every byte value, zero
    // included.
    for (int i = 0; i < 300; ++i)
        old.push_back(static_cast<char>(i * 7));
    CTempFolder::Write(folder.File("bank.vxpList"), old);
    const CFileSpec spec = SpecOf(folder.File("bank.vxpList"));

    COpenFile file(&spec, nullptr, nullptr);
    const std::string chunk(600, 'n');
    {
        // The first 600 bytes fit below 1000, the second would reach 1200. The limit ends with
        // this block, so the write after it can succeed and shows that the file itself remembers
        // the failure.
        CFileSizeLimit limit(1000);
        file.Write(600, chunk.data());
        EXPECT_THROW(file.Write(600, chunk.data()), XWrite);
    }
    file.Write(1, "x"); // a later write does not make the file good again
    // Close reports nothing here; a caller learns of the failure only from the XWrite of the
    // earlier write.
    EXPECT_NO_THROW(file.Close());
    EXPECT_EQ(CTempFolder::Read(folder.File("bank.vxpList")), old);
    EXPECT_EQ(CFileSizeLimit::CountEntries(folder.Path()), 1u);
}

TEST(COpenFile, DestructorAndDisposeDiscardTheNewVersion)
{
    CTempFolder folder;
    CTempFolder::Write(folder.File("keep"), "old");
    const CFileSpec spec = SpecOf(folder.File("keep"));
    {
        // Leaving the block without Close drops the new version.
        COpenFile file(&spec, nullptr, nullptr);
        file.Write(3, "new");
    }
    EXPECT_EQ(CTempFolder::Read(folder.File("keep")), "old");
    COpenFile file(&spec, nullptr, nullptr);
    file.Write(3, "new");
    file.Dispose();
    // After Dispose, Close has nothing left to put in place.
    file.Close();
    EXPECT_EQ(CTempFolder::Read(folder.File("keep")), "old");
    EXPECT_EQ(CFileSizeLimit::CountEntries(folder.Path()), 1u);
}

TEST(COpenFile, SaveAndLoadWholeFiles)
{
    CTempFolder folder;
    const CFileSpec spec = SpecOf(folder.File("data.bin"));
    const u8 bytes[4] = {1, 2, 3, 4};
    COpenFile::SaveFile(&spec, nullptr, nullptr, bytes, 4);
    EXPECT_EQ(COpenFile::GetFileSize(&spec), 4);
    u8 two[2] = {};
    // A buffer smaller than the file is filled from its start; asking for more than the file holds
    // throws, as the last check shows.
    COpenFile::LoadFile(&spec, two, 2);
    EXPECT_EQ(two[1], 2);
    std::unique_ptr<CMemoryMedia> all = COpenFile::LoadFile(&spec);
    EXPECT_EQ(all->GetSize(), 4);
    EXPECT_EQ(all->GetBufferPtr()[3], 4);
    u8 many[8] = {};
    EXPECT_THROW(COpenFile::LoadFile(&spec, many, 8), XRead);
}

TEST(COpenFile, AFolderThatRefusesWritingGivesXFileLocked)
{
    CTempFolder folder;
    std::filesystem::create_directory(folder.File("ro"));
    // Entries can still be looked up, but none can be added.
    std::filesystem::permissions(folder.File("ro"), std::filesystem::perms::owner_read |
                                                        std::filesystem::perms::owner_exec);
    // Permissions do not bind the superuser; sysfs refuses new files to all.
    const CFileSpec spec = SpecOf(::geteuid() == 0 ? std::string("/sys/q5-new.txt")
                                                   : std::string(folder.File("ro/new.txt")));
    EXPECT_THROW(COpenFile file(&spec, nullptr, nullptr), XFileLocked);
    std::filesystem::permissions(folder.File("ro"), std::filesystem::perms::owner_all);
}
