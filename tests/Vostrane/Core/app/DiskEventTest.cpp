#include "AppFixture.h"

#include "platform/files/CMountTable.h"
#include "tests/support/CTempFolder.h"

#include <filesystem>

namespace NSAppTest
{
namespace
{

using NSPlatform::SInputEvent;

// A window that records the disk events it is handed, then passes them on
// as the base does.
class CDiskWindow : public CTestWindow
{
public:
    void MacHandleDiskMount(const CMacDiskMountInfo* info) override
    {
        fDiskMounts.push_back(*info);
        CTestWindow::MacHandleDiskMount(info);
    }

    std::vector<CMacDiskMountInfo> fDiskMounts;
};

// A mount table with the root, a stick, a card with a long name and a
// memory file system that is no volume.
class DiskEventTest : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        const std::string& t = fTemp.Path();
        CTempFolder::Write(
            fTemp.File("mountinfo"),
            "1 0 8:1 / / rw - ext4 /dev/sda1 rw\n"
            "41 1 0:40 / " +
                t +
                " rw - tmpfs tmpfs rw\n"
                "112 1 8:17 / /media/ann/My\\040Stick rw - vfat /dev/sdb1 rw\n"
                "113 1 8:33 / /media/ann/A\\040card\\040with\\040a\\040very\\040long\\040name"
                " ro - exfat /dev/sdc1 ro\n");
        NSPlatform::CMountTable::SetTablePath(fTemp.File("mountinfo"));
    }
    void TearDown() override
    {
        NSPlatform::CMountTable::SetTablePath("");
        AppFixture::TearDown();
    }

    void Mount(std::uint32_t id)
    {
        SInputEvent in;
        in.type = SInputEvent::EType::kMounted;
        in.volumeID = id;
        Input(in);
        Pump(3);
    }

    CTempFolder fTemp;
};

TEST_F(DiskEventTest, AMountedVolumeReachesTheApplicationWithItsNameAndIndex)
{
    struct SCase
    {
        std::uint32_t id;
        bool reported;
        s16 refNum;
        const char* name;
    };
    const SCase cases[] = {
        {112, true, 1, "My Stick"},
        {113, true, 2, "A card with a very long nam"}, // 27 bytes and the NUL
        {1, true, 0, "/"},
        {41, false, 0, ""},      // no volume: the lookup fails and the loop goes on
        {999, false, 0, ""},     // gone again before the event was handled
        {0x10070, false, 0, ""}, // beyond the record's 16-bit drive number
    };
    for (const SCase& c : cases)
    {
        fApp->fDiskMounts.clear();
        Mount(c.id);
        ASSERT_EQ(fApp->fDiskMounts.size(), c.reported ? 1u : 0u) << c.id;
        if (!c.reported)
            continue;
        const CMacDiskMountInfo& info = fApp->fDiskMounts[0];
        EXPECT_EQ(info.fMessage, c.id);
        EXPECT_EQ(info.fErr, 0);
        EXPECT_EQ(info.fDriveNumber, c.id);
        EXPECT_EQ(info.fVolumeRefNum, c.refNum);
        EXPECT_STREQ(info.fVolumeName, c.name);
    }
}

TEST_F(DiskEventTest, TheFrontWindowGetsTheEventFirstAndPassesItToTheApplication)
{
    CDiskWindow* window =
        NSTestSupport::OpenTestWindow(std::make_unique<CDiskWindow>(), 100, 100, 300, 200);
    Pump(5);
    ASSERT_EQ(CABCWindow::GetSelected(), window);
    Mount(112);
    ASSERT_EQ(window->fDiskMounts.size(), 1u);
    EXPECT_STREQ(window->fDiskMounts[0].fVolumeName, "My Stick");
    ASSERT_EQ(fApp->fDiskMounts.size(), 1u);
    EXPECT_EQ(fApp->fDiskMounts[0].fVolumeRefNum, 1);
}

} // namespace
} // namespace NSAppTest
