/*
 * Checks how mounted volumes are listed and how a file is matched to its volume, using a
 * hand-written table in the Linux mountinfo format. The fixture creates real folders, names them
 * as mount points and directs the static table path at that file. Listing by index, the boot
 * volume and a file's volume name all depend on this table. Because the path is shared by the
 * whole process, it is set again after each test.
 */
#include "Vostrane/Core/files/CVolumeInfo.h"
#include "Vostrane/Core/files/CFileSpec.h"
#include "Vostrane/Core/files/FileSpecPacking.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "platform/files/CFileSystem.h"
#include "platform/files/CMountTable.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace NSVostrane;

namespace
{

// A mount table whose volumes are folders of a temporary folder: a
// read-only stick with a space in its name, a card whose name is not
// ASCII, and a memory file system that is no volume.
class CVolumeInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folders have to exist because dates are later compared with those of the mount
        // points. "My Stickers" begins like "My Stick" to catch matching by bare text prefix.
        for (const char* folder : {"My Stick/deeper", "B\xC3\xA4nke", "scratch", "My Stickers"})
            std::filesystem::create_directories(fTemp.File(folder));
        const std::string& t = fTemp.Path();
        // Spaces are written as the octal escape \040, since a blank separates the fields. The
        // proc and tmpfs mounts are no volumes and the malformed line must be skipped, which
        // leaves three volumes.
        CTempFolder::Write(fTemp.File("mountinfo"),
                           "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
                           "2 1 0:5 / /proc rw - proc proc rw\n"
                           "3 1 8:17 / " +
                               t +
                               "/My\\040Stick ro,nosuid - vfat /dev/sdb1 ro\n"
                               "this line is no mount\n"
                               "4 1 8:33 / " +
                               t +
                               "/B\xC3\xA4nke rw - exfat /dev/sdc1 rw\n"
                               "5 1 0:40 / " +
                               t + "/scratch rw - tmpfs tmpfs rw\n");
        NSPlatform::CMountTable::SetTablePath(fTemp.File("mountinfo"));
    }
    // Runs after a failed test too, so the temporary table does not stay selected for later ones.
    void TearDown() override { NSPlatform::CMountTable::SetTablePath(""); }

    CTempFolder fTemp;
};

TEST_F(CVolumeInfoTest, EachVolumeOfTheTableInOrder)
{
    struct SVolume
    {
        std::string mountPoint;
        const char* name;
        u8 locked;
    };
    // The lock flag follows the ro mount option, so only the stick has it. The two UTF-8 bytes C3
    // A4 become the single byte 8A in the volume name.
    const SVolume volumes[] = {
        {"/", "/", 0},
        {fTemp.File("My Stick"), "My Stick", 1},
        {fTemp.File("B\xC3\xA4nke"), "B\x8Anke", 0}, // Mac Roman inside
    };
    // The index counts volumes, not lines: the stick has index 1 although it stands third in the
    // table.
    for (u16 index = 0; index < std::size(volumes); ++index)
    {
        const SVolume& v = volumes[index];
        std::unique_ptr<CVolumeInfo> info;
        ASSERT_TRUE(CVolumeInfo::CreateEnumVolumeInfo(index, &info)) << index;
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->fAlwaysOne, 1);
        EXPECT_STREQ(info->fVolumeName, v.name);
        EXPECT_EQ(info->fHardwareLocked, v.locked) << index;
        EXPECT_GT(info->fNumAllocBlocks, 0u) << index;
        EXPECT_LE(info->fNumFreeAllocBlocks, info->fNumAllocBlocks) << index;
        EXPECT_GT(info->fNumFiles, 0u) << index;
        EXPECT_EQ(info->fNumFolders, 0u);
        NSPlatform::SFileStat folder;
        // The expected dates come from the mount point's folder itself, so the check holds
        // whenever the test runs.
        ASSERT_EQ(NSPlatform::CFileSystem::Stat(v.mountPoint, folder),
                  NSPlatform::EFileResult::kOk);
        EXPECT_EQ(info->fModificationDate, DateFromUnixTime(folder.fModified)) << index;
        EXPECT_EQ(info->fCreationDate, DateFromUnixTime(folder.fCreated)) << index;

        NSPlatform::SMountEntry entry;
        char name[CVolumeInfo::kVolumeNameSize];
        ASSERT_TRUE(GetVolumeInfo(index, &entry, name));
        // The mount point keeps its UTF-8 path, while the name beside it is converted.
        EXPECT_EQ(entry.fMountPoint, v.mountPoint);
        EXPECT_STREQ(name, v.name);
    }

    // It starts out non-null to show that a failed call clears the pointer; index 3 is the first
    // past the end.
    std::unique_ptr<CVolumeInfo> past = std::make_unique<CVolumeInfo>();
    EXPECT_FALSE(CVolumeInfo::CreateEnumVolumeInfo(3, &past));
    EXPECT_EQ(past, nullptr);
    NSPlatform::SMountEntry entry;
    char name[CVolumeInfo::kVolumeNameSize];
    EXPECT_FALSE(GetVolumeInfo(3, &entry, name));
    EXPECT_STREQ(CVolumeInfo::CreateBootVolumeInfo()->fVolumeName, "/");
}

TEST_F(CVolumeInfoTest, AFileIsOnTheMountThatHoldsItsFolder)
{
    struct SCase
    {
        const char* folder;
        const char* volume;
    };
    const SCase cases[] = {
        {"My Stick", "My Stick"},
        {"My Stick/deeper", "My Stick"},
        {"My Stickers", "/"},   // a longer name is no folder of the stick
        {"scratch", "scratch"}, // a mount that is no volume still holds its files
        {"", "/"},
    };
    for (const SCase& c : cases)
    {
        // The unnamed case is the temporary folder itself, which lies on none of the listed mounts
        // below the root.
        const std::string folder =
            std::string(c.folder).empty() ? fTemp.Path() : fTemp.File(c.folder);
        // The file song.vxp is never created; only its folder has to exist, as the missing folder
        // at the end shows.
        const NSPlatform::SFileSpec spec{folder, "song.vxp"};
        // The prefilled name would expose a call that returns without writing.
        char name[CVolumeInfo::kVolumeNameSize] = "unchanged";
        CFileSpec(&spec).MacGetVolumeName(name);
        EXPECT_STREQ(name, c.volume) << c.folder;
    }
    const NSPlatform::SFileSpec missing{fTemp.File("nowhere"), "song.vxp"};
    char name[CVolumeInfo::kVolumeNameSize];
    EXPECT_THROW(CFileSpec(&missing).MacGetVolumeName(name), XBase);
}

TEST_F(CVolumeInfoTest, AnUnreadableTableFailsEveryLookup)
{
    NSPlatform::CMountTable::SetTablePath(fTemp.File("missing"));
    std::unique_ptr<CVolumeInfo> info;
    // Even index 0 throws here. False is kept for an index past the end, so a caller can tell an
    // unreadable table from a finished listing.
    EXPECT_THROW(CVolumeInfo::CreateEnumVolumeInfo(0, &info), XFile);
    EXPECT_THROW(CVolumeInfo::CreateBootVolumeInfo(), XFile);
    NSPlatform::SMountEntry entry;
    char name[CVolumeInfo::kVolumeNameSize];
    EXPECT_THROW(GetVolumeInfo(0, &entry, name), XFile);
    const NSPlatform::SFileSpec spec{fTemp.Path(), "song.vxp"};
    EXPECT_THROW(CFileSpec(&spec).MacGetVolumeName(name), XBase);

    // A table without a mount of the root has no boot volume.
    CTempFolder::Write(fTemp.File("rootless"), "3 1 8:17 / /media/x rw - vfat /dev/sdb1 rw\n");
    // The table is readable and its vfat mount would count as a volume, so the missing root alone
    // causes the failure. The new path takes effect at the next lookup.
    NSPlatform::CMountTable::SetTablePath(fTemp.File("rootless"));
    EXPECT_THROW(CVolumeInfo::CreateBootVolumeInfo(), XFile);

    // The system's own table always has one.
    NSPlatform::CMountTable::SetTablePath("");
    EXPECT_STREQ(CVolumeInfo::CreateBootVolumeInfo()->fVolumeName, "/");
}

} // namespace
