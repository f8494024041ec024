/*
 * Drives CMountWatcher at two levels. The first test calls the static NewVolumes with hand-made
 * volume lists and one known list that is carried from step to step. The second builds real
 * watchers over ordinary files through CMountTable's table path.
 */
#include "platform/files/CMountWatcher.h"

#include "platform/files/CMountTable.h"
#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NSPlatform;

namespace
{

SMountEntry Mount(std::uint32_t id, std::uint32_t minor, const char* point)
{
    SMountEntry entry;
    entry.fMountID = id;
    entry.fMajor = 8;
    entry.fMinor = minor;
    entry.fMountPoint = point;
    entry.fSource = "/dev/sdx";
    return entry;
}

std::vector<std::uint32_t> Ids(const std::vector<SMountEntry>& entries)
{
    std::vector<std::uint32_t> ids;
    for (const SMountEntry& entry : entries)
        ids.push_back(entry.fMountID);
    return ids;
}

// Each step hands the watcher the volumes of the table at that moment.
TEST(CMountWatcher, NewVolumesAreThoseNotSeenInTheTableBefore)
{
    // The major number is 8 for every entry, so the volumes differ in mount id, minor number and
    // mount point.
    const SMountEntry root = Mount(22, 1, "/");
    const SMountEntry efi = Mount(30, 2, "/boot/efi");
    const SMountEntry stick = Mount(112, 17, "/media/ann/STICK");
    const SMountEntry reused = Mount(30, 33, "/media/ann/CARD"); // the id of efi, once it went
    struct SStep
    {
        std::vector<SMountEntry> volumes;
        std::vector<std::uint32_t> added;
    };
    // Step by step: 112 is new once, then known. Efi leaves in the fourth row, so its id 30 counts
    // as new in the fifth. The stick is gone in the sixth and is reported again in the seventh.
    const SStep steps[] = {
        {{root, efi}, {}},      {{root, efi, stick}, {112}},   {{root, efi, stick}, {}},
        {{root, stick}, {}},    {{root, stick, reused}, {30}}, {{root}, {}},
        {{root, stick}, {112}},
    };
    std::vector<SMountEntry> known = {root, efi};
    for (std::size_t i = 0; i < std::size(steps); ++i)
    {
        EXPECT_EQ(Ids(CMountWatcher::NewVolumes(steps[i].volumes, known)), steps[i].added) << i;
        // This check has to follow the call above, which rewrites known to the volumes just seen.
        EXPECT_EQ(Ids(known), Ids(steps[i].volumes)) << i;
    }
}

// Only the kernel's table marks a change; a plain file or a missing one
// never reports a volume.
TEST(CMountWatcher, ATableWithoutChangeMarksReportsNothing)
{
    CTempFolder temp;
    const std::string plain = temp.File("mountinfo");
    CTempFolder::Write(plain, "22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n");
    for (const std::string& path : {plain, temp.File("missing")})
    {
        CMountTable::SetTablePath(path);
        CMountWatcher watcher;
        // For the missing path this write still goes to the plain file, so the watched path stays
        // absent.
        CTempFolder::Write(plain, "22 1 259:2 / / rw - ext4 /dev/nvme0n1p2 rw\n"
                                  "112 22 8:17 / /media/x rw - vfat /dev/sdb1 rw\n");
        EXPECT_TRUE(watcher.TakeNewVolumes().empty()) << path;
        CMountTable::SetTablePath("");
    }
}

} // namespace
