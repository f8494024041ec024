/*
 * Checks the reading of the Linux mount table: parsing its lines, choosing the volumes to show,
 * loading the table in use and asking for a volume's sizes. Parse turns text into entries and
 * returns how many lines it skipped, Volumes filters those entries, and Read loads the file that
 * SetTablePath has chosen. That path is shared by the process, so CTableScope limits a change to
 * one block. The tests use fixture files, lines written in place and, at the end, the running
 * system's own table.
 */
#include "platform/files/CMountTable.h"
#include "tests/support/BuildPaths.h"

#include "tests/support/CTempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NSPlatform;

namespace
{

const std::string kFixtures =
    std::string(NSTestSupport::SourceDir()) + "/tests/fixtures/mountinfo/";

// Points the table at a file for the test's life.
class CTableScope
{
public:
    // Copying is ruled out because a copy's destructor would end the redirection while the first
    // scope is still alive.
    explicit CTableScope(const std::string& path) { CMountTable::SetTablePath(path); }
    ~CTableScope() { CMountTable::SetTablePath(""); }
    CTableScope(const CTableScope&) = delete;
    CTableScope& operator=(const CTableScope&) = delete;
};

std::vector<SMountEntry> ParseFile(const std::string& name, std::size_t* skipped)
{
    std::vector<SMountEntry> table;
    *skipped = CMountTable::Parse(CTempFolder::Read(kFixtures + name), table);
    return table;
}

// Reduces a table to its mount points, so that one comparison covers both which entries are there
// and their order.
std::vector<std::string> MountPoints(const std::vector<SMountEntry>& table)
{
    std::vector<std::string> points;
    for (const SMountEntry& entry : table)
        points.push_back(entry.fMountPoint);
    return points;
}

TEST(CMountTable, EveryFieldOfADesktopsTableIsRead)
{
    struct SRow
    {
        std::uint32_t id, parent, major, minor;
        const char* root;
        const char* point;
        const char* type;
        const char* source;
        bool readOnly;
        bool deviceVolume;
    };
    // The mount points are the decoded ones: mountinfo separates fields by spaces and writes a
    // space within a name as \040. Whether an entry is a device volume does not hang on the major
    // number being nonzero, as the ext4 mount 0:51 in the container table below counts as one too.
    const SRow rows[] = {
        {22, 1, 259, 2, "/", "/", "ext4", "/dev/nvme0n1p2", false, true},
        {23, 22, 0, 21, "/", "/proc", "proc", "proc", false, false},
        {24, 22, 0, 22, "/", "/sys", "sysfs", "sysfs", false, false},
        {30, 22, 259, 1, "/", "/boot/efi", "vfat", "/dev/nvme0n1p1", false, true},
        {41, 22, 0, 35, "/", "/tmp", "tmpfs", "tmpfs", false, false},
        {112, 22, 8, 17, "/", "/media/ann/MY SYNTH BANKS", "vfat", "/dev/sdb1", true, true},
        {118, 22, 8, 33, "/banks", "/media/ann/back\\slash", "exfat", "/dev/sdc1", false, true},
    };
    // Starts at a value the parse cannot give for this file, so the 0 checked below must have been
    // written.
    std::size_t skipped = 99;
    const std::vector<SMountEntry> table = ParseFile("desktop.txt", &skipped);
    EXPECT_EQ(skipped, 0u);
    // Stops the test here on a wrong count, since the loop uses the same index for both lists.
    ASSERT_EQ(table.size(), std::size(rows));
    for (std::size_t i = 0; i < table.size(); ++i)
    {
        const SMountEntry& e = table[i];
        const SRow& r = rows[i];
        EXPECT_EQ(e.fMountID, r.id) << i;
        EXPECT_EQ(e.fParentID, r.parent) << i;
        EXPECT_EQ(e.fMajor, r.major) << i;
        EXPECT_EQ(e.fMinor, r.minor) << i;
        EXPECT_EQ(e.fRoot, r.root) << i;
        EXPECT_EQ(e.fMountPoint, r.point) << i;
        EXPECT_EQ(e.fFileSystem, r.type) << i;
        EXPECT_EQ(e.fSource, r.source) << i;
        EXPECT_EQ(e.IsReadOnly(), r.readOnly) << i;
        EXPECT_EQ(e.IsDeviceVolume(), r.deviceVolume) << i;
    }
}

TEST(CMountTable, AMalformedLineIsSkippedWhole)
{
    // Each line breaks one rule of the form: id, parent, major:minor, root, mount point, options,
    // any optional fields, "-", type, source, super options, with single spaces between. Escapes
    // are a backslash and three octal digits: \400 would be 4 * 64 = 256, one more than a byte
    // holds, and 4294967296 is 2^32, one more than an id holds.
    const char* bad[] = {
        "31 22 8:1 / /a rw - ext4 /dev/sda1",            // a field short after "-"
        "31 22 8:1 / /a rw - ext4 /dev/sda1 rw extra",   // a field too many
        "31 22 8:1 / /a rw shared:1 ext4 /dev/sda1 rw",  // no "-"
        "31 22 8:1 / /a - ext4 /dev/sda1 rw",            // no options
        "x 22 8:1 / /a rw - ext4 /dev/sda1 rw",          // an id that is no number
        "4294967296 22 8:1 / /a rw - ext4 /dev/sda1 rw", // beyond 32 bits
        "-1 22 8:1 / /a rw - ext4 /dev/sda1 rw",
        "31 22 8-1 / /a rw - ext4 /dev/sda1 rw", // no ':' in the device
        "31 22 8: / /a rw - ext4 /dev/sda1 rw",
        "31 22 8:1 / a rw - ext4 /dev/sda1 rw",      // a relative mount point
        "31 22 8:1 x /a rw - ext4 /dev/sda1 rw",     // a relative root
        "31 22 8:1 / /a\\04 rw - ext4 /dev/sda1 rw", // an escape cut short
        "31 22 8:1 / /a\\0 rw - ext4 /dev/sda1 rw",
        "31 22 8:1 / /a\\ rw - ext4 /dev/sda1 rw",
        "31 22 8:1 / /a\\400 rw - ext4 /dev/sda1 rw", // beyond a byte
        "31 22 8:1 / /a\\000 rw - ext4 /dev/sda1 rw", // a NUL
        "31 22 8:1 / /a\\08x rw - ext4 /dev/sda1 rw", // not octal
        "31 22 8:1 / /a rw - ext4 /dev/sda\\9 rw",
        "31 22 8:1 / /a  rw - ext4 /dev/sda1 rw", // two spaces
        "31 22 8:1 / /a rw - ext4 /dev/sda1 rw ", // a trailing space
        " 31 22 8:1 / /a rw - ext4 /dev/sda1 rw",
        "31",
    };
    for (const char* line : bad)
    {
        std::vector<SMountEntry> table;
        // The line has no newline at its end, so an unfinished last line is judged like the
        // others.
        const std::size_t skipped = CMountTable::Parse(line, table);
        EXPECT_EQ(skipped, 1u) << line;
        EXPECT_TRUE(table.empty()) << line;
    }

    std::size_t skipped = 0;
    // Bad lines cost only themselves: four are counted as skipped and the two good ones are kept.
    const std::vector<SMountEntry> table = ParseFile("malformed.txt", &skipped);
    EXPECT_EQ(skipped, 4u);
    EXPECT_EQ(MountPoints(table), (std::vector<std::string>{"/", "/media/ann/last"}));
}

TEST(CMountTable, VolumesAreTheRootThenTheDeviceMountsInTableOrder)
{
    std::size_t skipped = 0;
    const std::vector<SMountEntry> desktop = ParseFile("desktop.txt", &skipped);
    // The proc, sysfs and tmpfs mounts drop out; the rest keep the order of the table.
    EXPECT_EQ(MountPoints(CMountTable::Volumes(desktop)),
              (std::vector<std::string>{"/", "/boot/efi", "/media/ann/MY SYNTH BANKS",
                                        "/media/ann/back\\slash"}));

    // A container: the root is no device, and a later mount over "/" hides
    // the first.
    std::vector<SMountEntry> container;
    CMountTable::Parse("5 1 0:50 / / rw - overlay overlay rw\n"
                       "6 5 0:51 / /data rw - ext4 /dev/vdb rw\n"
                       "7 5 0:52 / / ro - tmpfs tmpfs ro\n",
                       container);
    // The root is listed although neither of its mounts is a device. Mounts 5 and 7 both lie on
    // "/", and the later one is what a path reaches, so it gives the single root entry, placed
    // first.
    const std::vector<SMountEntry> volumes = CMountTable::Volumes(container);
    ASSERT_EQ(MountPoints(volumes), (std::vector<std::string>{"/", "/data"}));
    EXPECT_EQ(volumes[0].fMountID, 7u);
    // Without a root in the table none is made up.
    EXPECT_TRUE(CMountTable::Volumes({}).empty());
}

TEST(CMountTable, ReadTakesTheTableInUse)
{
    CTempFolder temp;
    const std::string oversized = temp.File("big.txt");
    // One byte above the limit. The content is only newlines, so the size alone has to cause the
    // refusal.
    CTempFolder::Write(oversized, std::string(CMountTable::kMaxTableBytes + 1, '\n'));
    struct SCase
    {
        std::string path;
        EFileResult result;
        std::size_t entries;
    };
    // Malformed lines do not make Read fail: that file gives kOk with its two good entries. A
    // missing or oversized file gives an error and an empty table.
    const SCase cases[] = {
        {kFixtures + "desktop.txt", EFileResult::kOk, 7},
        {kFixtures + "malformed.txt", EFileResult::kOk, 2},
        {temp.File("missing.txt"), EFileResult::kNotFound, 0},
        {oversized, EFileResult::kShortIO, 0},
    };
    for (const SCase& c : cases)
    {
        // Ends with each pass of the loop, so after the last one the table in use is the system's
        // again, as checked below.
        CTableScope scope(c.path);
        std::vector<SMountEntry> table;
        EXPECT_EQ(CMountTable::Read(table), c.result) << c.path;
        EXPECT_EQ(table.size(), c.entries) << c.path;
    }

    // The kernel's own table always has the root.
    EXPECT_EQ(CMountTable::TablePath(), CMountTable::kSystemTable);
    std::vector<SMountEntry> system;
    ASSERT_EQ(CMountTable::Read(system), EFileResult::kOk);
    const std::vector<SMountEntry> volumes = CMountTable::Volumes(system);
    ASSERT_FALSE(volumes.empty());
    EXPECT_EQ(volumes[0].fMountPoint, "/");
}

TEST(CMountTable, VolumeStatOfAFolderAndOfNothing)
{
    CTempFolder temp;
    SVolumeStat stat;
    ASSERT_EQ(CMountTable::VolumeStat(temp.Path(), stat), EFileResult::kOk);
    EXPECT_GT(stat.fBlockSize, 0u);
    // Equality is allowed because a volume may be empty, or may report 0 free of 0 file slots.
    EXPECT_LE(stat.fFreeBlocks, stat.fBlocks);
    EXPECT_LE(stat.fFreeFileSlots, stat.fFileSlots);
    // The temporary folder has just been created there, so its volume must be writable.
    EXPECT_FALSE(stat.fReadOnly);
    EXPECT_EQ(CMountTable::VolumeStat(temp.File("missing"), stat), EFileResult::kNotFound);
}

} // namespace
