// The handler's own duties around the conversation: its image and version
// text, instruments found at start, failures on the port, replies left
// waiting, and its end.

#include "tests/updater/Portable/UpdaterHarness.h"

using namespace NSUpdaterTest;

// The version number is in hundredths with two digits kept after the point: 205 gives "2.05" and
// 100 gives "1.00". The build is shown for 125 and 205 but left out for 124 and 100, although
// those images carry one too. An image of three bytes gives an empty text.
TEST(CUSBHandler, VersionTextOfTheImage)
{
    struct SCase
    {
        std::uint16_t fVersion;
        std::uint16_t fBuild;
        const char* fText;
    };
    for (const SCase& c :
         {SCase{124, 9, "OS version 1.24"}, SCase{125, 9, "OS version 1.25, build 9"},
          SCase{205, 300, "OS version 2.05, build 300"}, SCase{100, 1, "OS version 1.00"}})
    {
        CUpdaterHarness h;
        const std::vector<std::uint8_t> image =
            COSImageBuilder::OfLength(800, c.fVersion, c.fBuild);
        h.Start(&image);
        EXPECT_STREQ(h.fHandler->GetVersion(), c.fText);
        EXPECT_STREQ(h.fHandler->GetProduct(), "Zarn Velorix Q5");
        EXPECT_EQ(h.fHandler->GetProgress(), 0);
    }
    CUpdaterHarness h;
    const std::vector<std::uint8_t> tiny = {0, 125, 1};
    h.Start(&tiny);
    EXPECT_STREQ(h.fHandler->GetVersion(), "");
}

// The attached flag must be set before Start, because the instrument is found while starting: the
// state is already kURSConnected, and the clock has moved at least 1000 ms, before any pass. One
// pass then makes a single status request and a single identity request and reaches kURSUpdate.
TEST(CUSBHandler, AnInstrumentAttachedAtStartIsFound)
{
    CUpdaterHarness h;
    h.fAttachedAtStart = true;
    h.SetInstrument(1);
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    h.Start(&image);
    EXPECT_EQ(gState, kURSConnected);
    EXPECT_EQ(h.Status(), "Found Zarn Velorix Q5");
    EXPECT_GE(h.NowMs(), 1000u) << "the wait after an arrival";
    h.Pass();
    EXPECT_EQ(gState, kURSUpdate);
    EXPECT_EQ(h.fSim.GetUpdaterRecord().fStatusRequests, 1);
    EXPECT_EQ(h.fSim.GetUpdaterRecord().fIdentityRequests, 1);
}

TEST(CUSBHandler, AFailedReadStartsOver)
{
    CUpdaterHarness h;
    h.SetInstrument(1);
    h.Start(nullptr);
    h.PlugIn();
    // Set after the arrival and before the first pass, so it is a read of the opening conversation
    // that fails.
    h.fSim.StallNextBulkRead();
    h.Pass();
    EXPECT_EQ(gState, kURSUnknown);
    EXPECT_EQ(h.Status(), "No Zarn Velorix Q5 Connected");
    EXPECT_FALSE(CUSBManager::gManager->IsPortOpen(0));
    // The instrument is taken away and a pass is run before Connect plugs it in again, so that the
    // handler meets a new arrival.
    h.fSim.Unplug();
    h.Pass();
    EXPECT_TRUE(h.Connect()) << "a later arrival starts again";
    EXPECT_EQ(gState, kURSUpdate);
}

// A reply that comes in while the handler waits for the user stays unread through ten passes, then
// is read first after Update is pressed. The identity status is saved beforehand to show that it
// was not overwritten.
TEST(CUSBHandler, RepliesWaitWhileNoneIsDue)
{
    CUpdaterHarness h;
    h.SetInstrument(1);
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    h.Start(&image);
    ASSERT_TRUE(h.Connect());
    const std::string identity = h.Status();
    const std::vector<std::uint8_t> later = CSimBootLoader::StatusReply(0, "Later");
    h.fSim.SendBulk(later);
    for (int i = 0; i < 10; ++i)
        h.Pass();
    EXPECT_EQ(gState, kURSUpdate);
    EXPECT_EQ(h.Status(), identity) << "not read in the update state";
    h.fHandler->UpdatePressed();
    h.Pass();
    EXPECT_EQ(h.Status(), "Later") << "read once sending";
}

// Update is pressed once before any arrival and once after a ready instrument has left. The state
// in between is asserted, since without it the second press would only repeat the first case.
TEST(CUSBHandler, UpdateDoesNothingWithoutAnInstrumentReady)
{
    CUpdaterHarness h;
    h.SetInstrument(1);
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    h.Start(&image);
    h.fHandler->UpdatePressed();
    EXPECT_EQ(gState, kURSUnknown);
    h.PlugIn();
    h.Pass();
    ASSERT_EQ(gState, kURSUpdate);
    h.fSim.Unplug();
    h.Pass();
    EXPECT_EQ(gState, kURSUnknown);
    h.fHandler->UpdatePressed();
    EXPECT_EQ(gState, kURSUnknown);
    EXPECT_TRUE(h.TransferCodes().empty());
}

// The instrument gets as far as being ready without an image; only pressing Update fails. The
// error and kURSWorking are set within the press itself, with no pass needed, and no transfer is
// started.
TEST(CUSBHandler, WithoutAnImageUpdateReportsTheError)
{
    CUpdaterHarness h;
    h.SetInstrument(1);
    h.Start(nullptr);
    EXPECT_STREQ(h.fHandler->GetVersion(), "");
    ASSERT_TRUE(h.Connect());
    h.fHandler->UpdatePressed();
    EXPECT_EQ(gState, kURSWorking);
    EXPECT_EQ(h.Status(), "Error while sending OS file");
    EXPECT_TRUE(h.TransferCodes().empty());
}

TEST(CUSBHandler, EndingClosesThePort)
{
    CUpdaterHarness h;
    h.SetInstrument(1);
    const std::vector<std::uint8_t> image = COSImageBuilder::OfLength(3 * 16384);
    h.Start(&image);
    ASSERT_TRUE(h.Connect());
    h.fHandler->UpdatePressed();
    // This pass lets the update get under way, so the handler is destroyed in the middle of its
    // work rather than while waiting.
    h.Pass();
    h.fHandler.reset();
    EXPECT_EQ(h.fSim.GetCloses(), 1);
    EXPECT_EQ(CUSBManager::gManager, nullptr);
    EXPECT_EQ(gFileDesc.mFileData, nullptr) << "the transfer no longer reads the image copy";
}
