// The whole exchange between the updater and the simulated instrument, one
// scenario per row: what the instrument runs, which image the updater
// carries, what the user and the cable do, and how it must end.

#include "tests/updater/Portable/UpdaterHarness.h"

#include <algorithm>
#include <optional>

using namespace NSUpdaterTest;
using E = COSImageBuilder::ECorruption;

namespace
{
// The defaults describe an instrument in its loader with OS 1.30 and an update that ends well, so
// a row sets only what differs. fDrive has no usable default, and the test calls it unchecked, so
// every row must set one.
struct SScenario
{
    std::string fName;
    std::vector<std::uint8_t> fImage;
    std::uint8_t fMode = 1;
    std::uint16_t fOsVersion = 130;
    std::uint16_t fBuild = 7;
    std::uint8_t fVariant = 0;
    CSimBootLoader::SScript fScript;
    // The user's and the cable's part; EXPECTs on the way are the scenario's.
    std::function<void(CUpdaterHarness&)> fDrive;
    EUpdaterRunState fEndState = kURSFinish;
    std::string fEndStatus;
    // The whole image arrived: begin, data packets, end with the right sum,
    // closing packet.
    bool fImageArrives = false;
};

SScenario Row(std::string name, std::vector<std::uint8_t> image)
{
    SScenario s;
    s.fName = std::move(name);
    s.fImage = std::move(image);
    return s;
}

// Lets GoogleTest print a row by its name. It has to stay in the namespace of SScenario to be
// found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const SScenario& s)
{
    return out << s.fName;
}

// A failing ASSERT leaves only this function, so a caller goes on with its next step. The test
// body asks HasFatalFailure afterwards to stop there.
void ConnectAndPress(CUpdaterHarness& h)
{
    ASSERT_TRUE(h.Connect());
    h.fHandler->UpdatePressed();
}

void PressAndFinish(CUpdaterHarness& h)
{
    ConnectAndPress(h);
    ASSERT_TRUE(h.RunUntilState(kURSFinish));
}

// Builds the rows before any test runs, so nothing here may need a harness. The expectations sit
// in the lambdas, which run later, each with the harness of its own test. None of them may capture
// a local of this function, as they outlive it.
std::vector<SScenario> Scenarios()
{
    std::vector<SScenario> list;
    const std::vector<std::uint8_t> worked = COSImageBuilder::Worked1024();

    {
        SScenario s = Row("BootLoaderUpdates", worked);
        s.fDrive = [](CUpdaterHarness& h)
        {
            ASSERT_TRUE(h.Connect());
            EXPECT_EQ(gState, kURSUpdate) << "Update is possible at once";
            h.fHandler->UpdatePressed();
            EXPECT_EQ(gState, kURSSending);
            ASSERT_TRUE(h.RunUntilState(kURSFinish));
        };
        s.fEndStatus = "Loading";
        s.fImageArrives = true;
        list.push_back(s);
    }
    {
        SScenario s = Row("InstrumentRestartsAfterLoading", worked);
        // Two seconds after loading the instrument comes back by itself, and its OS identity then
        // turns "Loading" into "Done!".
        s.fScript.fRestartAfterLoadMs = 2000;
        s.fDrive = [](CUpdaterHarness& h)
        {
            PressAndFinish(h);
            ASSERT_TRUE(h.RunUntil([&] { return h.Status() == "Done!"; }, 300));
            // The instrument began with version 130, so 125 can only have come from the image.
            EXPECT_EQ(h.fSim.GetVersionRecord().fOsVersion, 125);
        };
        s.fEndStatus = "Done!";
        s.fImageArrives = true;
        list.push_back(s);
    }
    {
        SScenario s = Row("OSRebootsIntoLoaderAndSendsByItself", worked);
        s.fMode = 0;
        s.fOsVersion = 124;
        s.fDrive = [](CUpdaterHarness& h)
        {
            ASSERT_TRUE(h.Connect());
            EXPECT_EQ(gState, kURSOS);
            // Cleared after connecting, so the comparison below covers only the states from the
            // press on. It is exact, so an extra recorded state such as kURSUpdate fails it.
            h.fStates.clear();
            h.fHandler->UpdatePressed();
            EXPECT_EQ(gState, kURSReboot);
            EXPECT_EQ(h.Status(), "Send reboot request, waiting for reconnect...");
            EXPECT_EQ(h.fSim.GetUpdaterRecord().fRebootRequests, 1);
            ASSERT_TRUE(h.RunUntilState(kURSFinish));
            // No second press: the loader's identity started the transfer.
            const std::vector<EUpdaterRunState> expected = {kURSReboot, kURSSending, kURSFinish};
            EXPECT_EQ(h.fStates, expected);
        };
        s.fEndStatus = "Loading";
        s.fImageArrives = true;
        list.push_back(s);
    }
    // One instrument comes back 5 seconds after the 20-second limit and the other never does. Both
    // must end the same way.
    for (const std::uint32_t delay : {25000u, CSimBootLoader::kNever})
    {
        SScenario s =
            Row(delay == CSimBootLoader::kNever ? "RebootWithoutReturn" : "RebootReturnsTooLate",
                worked);
        s.fMode = 0;
        s.fScript.fRebootDelayMs = delay;
        s.fDrive = [](CUpdaterHarness& h)
        {
            ConnectAndPress(h);
            const std::uint32_t pressed = h.NowMs();
            // Away, the instrument is not an error.
            ASSERT_TRUE(h.RunUntil([&] { return h.NowMs() - pressed >= 5000; }));
            EXPECT_EQ(gState, kURSReboot);
            EXPECT_EQ(h.Status(), "Send reboot request, waiting for reconnect...");
            ASSERT_TRUE(h.RunUntilState(kURSUnknown));
            EXPECT_GE(h.NowMs() - pressed, 20000u);
            // The limit may be noticed up to two idle periods late, but never early, as the line
            // above demands.
            EXPECT_LE(h.NowMs() - pressed, 20000u + 2 * CUpdaterHarness::kIdleRateMs);
        };
        s.fEndState = kURSUnknown;
        s.fEndStatus = "Reboot failed.";
        list.push_back(s);
    }
    {
        SScenario s = Row("RebootIgnored", worked);
        s.fMode = 0;
        s.fScript.fIgnoreReboot = true;
        s.fDrive = [](CUpdaterHarness& h)
        {
            ConnectAndPress(h);
            // The instrument stays, its port open: the deadline still counts.
            ASSERT_TRUE(h.RunUntilState(kURSUnknown));
            // An open port shows that the instrument never left, so giving up rests on the time
            // alone and not on a disconnection.
            EXPECT_TRUE(CUSBManager::gManager->IsPortOpen(0));
        };
        s.fEndState = kURSUnknown;
        s.fEndStatus = "Reboot failed.";
        list.push_back(s);
    }
    for (const E corruption : COSImageBuilder::AllCorruptions())
    {
        SScenario s = Row("Refuses_" + std::string(COSImageBuilder::Name(corruption)),
                          COSImageBuilder()
                              .Section("BOOT", 100, 0)
                              .Section("CODE", 2000, 0x00010000)
                              .Make(corruption));
        // GoogleTest allows only letters, digits and underscores in the names of parameterized
        // tests.
        std::replace(s.fName.begin(), s.fName.end(), '-', '_');
        // No pass follows the press, so the image must already be refused when UpdatePressed
        // returns.
        s.fDrive = ConnectAndPress;
        // A refused image leaves the handler in kURSWorking with the error on show. It does not
        // fall back to kURSUnknown.
        s.fEndState = kURSWorking;
        s.fEndStatus = "Error while sending OS file";
        list.push_back(s);
    }
    {
        SScenario s = Row("PortHeldByAnotherProgram", worked);
        s.fDrive = [](CUpdaterHarness& h)
        {
            // Refuses exactly as many opens as the manager tries. One more attempt would succeed,
            // so the count below also proves that it gave up.
            h.fSim.RefuseOpens(CUSBManager::kOpenTries);
            h.PlugIn();
            h.Pass();
            EXPECT_EQ(h.fSim.GetOpenAttempts(), CUSBManager::kOpenTries);
            // Pressing Update without an open port must leave both the state and the error text as
            // they are.
            h.fHandler->UpdatePressed();
            h.Pass();
        };
        s.fEndState = kURSUnknown;
        s.fEndStatus = "Error: Synth already connected to another application.";
        list.push_back(s);
    }
    // 65,536 bytes fill four data packets exactly, which leaves room to interrupt the transfer in
    // the middle.
    const std::vector<std::uint8_t> fourPackets = COSImageBuilder::OfLength(4 * 16384);
    {
        SScenario s = Row("UnplugWhileSending", fourPackets);
        s.fDrive = [](CUpdaterHarness& h)
        {
            ConnectAndPress(h);
            // Waits for the second of four packets, so the cable is pulled with the transfer half
            // done.
            ASSERT_TRUE(
                h.RunUntil([&] { return h.fSim.GetUpdaterRecord().fDataCounts.size() == 2; }));
            h.fSim.Unplug();
            h.Pass();
        };
        s.fEndState = kURSUnknown;
        s.fEndStatus = "No Zarn Velorix Q5 Connected";
        list.push_back(s);
    }
    {
        SScenario s = Row("UnplugWhileSendingThenAgain", fourPackets);
        s.fDrive = [](CUpdaterHarness& h)
        {
            ConnectAndPress(h);
            ASSERT_TRUE(
                h.RunUntil([&] { return h.fSim.GetUpdaterRecord().fDataCounts.size() == 2; }));
            h.fSim.Unplug();
            h.Pass();
            ASSERT_TRUE(h.Connect());
            EXPECT_EQ(gState, kURSUpdate);
            // The new transfer starts from the beginning. The final checks want exactly four data
            // counts and the whole image, so the two packets from before the break must not be
            // counted.
            h.fHandler->UpdatePressed();
            ASSERT_TRUE(h.RunUntilState(kURSFinish));
        };
        s.fEndStatus = "Loading";
        s.fImageArrives = true;
        list.push_back(s);
    }
    {
        SScenario s = Row("WriteFailsWhileSending", fourPackets);
        s.fDrive = [](CUpdaterHarness& h)
        {
            ConnectAndPress(h);
            h.Pass();
            // Set after one pass, so the transfer is already under way when the write fails. The
            // failed packet never reaches the record, which stays at one data packet.
            h.fSim.FailNextWrite();
            h.Pass();
            EXPECT_EQ(h.fSim.GetUpdaterRecord().fDataCounts.size(), 1u);
            // The instrument restarting is no sign of success here.
            h.fSim.Unplug();
            h.Pass();
            // After a failed write, unplugging changes neither state nor text, unlike in
            // UnplugWhileSending, where it leads to kURSUnknown. The user can still read the
            // error.
            EXPECT_EQ(gState, kURSWorking);
            EXPECT_EQ(h.Status(), "Error while sending OS file");
            ASSERT_TRUE(h.Connect());
        };
        // The loader's identity takes kURSWorking back to kURSUpdate, so the user can try again.
        s.fEndState = kURSUpdate;
        s.fEndStatus = "Zarn Velorix Q5, OS version 1.30 ";
        list.push_back(s);
    }
    {
        SScenario s = Row("ErrorSuffixKeptAndCleared", worked);
        s.fOsVersion = 0xFFFF;
        s.fScript.fStatusError = 1;
        s.fScript.fStatusText = "Flash error";
        s.fDrive = [](CUpdaterHarness& h)
        {
            ASSERT_TRUE(h.Connect());
            // The loader's identity keeps the suffix.
            EXPECT_EQ(h.Status(), "Zarn Velorix Q5, no OS (Flash error)");
            h.fSim.Unplug();
            h.Pass();
            CSimBootLoader::SScript fine;
            // The script is changed while the instrument is unplugged, so the next connection
            // reads a status without the error, and that clears the suffix.
            h.fSim.SetUpdaterScript(fine);
            ASSERT_TRUE(h.Connect());
            EXPECT_EQ(h.Status(), "Zarn Velorix Q5, no OS ");
            h.fHandler->UpdatePressed();
            ASSERT_TRUE(h.RunUntilState(kURSFinish));
        };
        s.fEndStatus = "Loading";
        s.fImageArrives = true;
        list.push_back(s);
    }
    {
        SScenario s = Row("OSIdentityClearsTheSuffix", worked);
        s.fMode = 0;
        s.fOsVersion = 124;
        s.fScript.fStatusError = 1;
        s.fScript.fStatusText = "Flash error";
        // The error arrives here as well, but the identity of a running OS drops it. Only the
        // loader's identity keeps the suffix.
        s.fDrive = [](CUpdaterHarness& h) { ASSERT_TRUE(h.Connect()); };
        s.fEndState = kURSOS;
        s.fEndStatus = "Zarn Velorix Q5, OS version 1.24 ";
        list.push_back(s);
    }
    // Lengths on both sides of a packet boundary. 16,384 fits one packet, 16,385 needs a second
    // one for a single byte, and 32,769 needs a third. Since packets are padded to full length,
    // only the count in the header tells the instrument where the image ends.
    for (const std::uint32_t length : {16383u, 16384u, 16385u, 16384u + 724u, 32768u, 32769u})
    {
        SScenario s = Row("Length" + std::to_string(length), COSImageBuilder::OfLength(length));
        s.fDrive = PressAndFinish;
        s.fEndStatus = "Loading";
        s.fImageArrives = true;
        list.push_back(s);
    }
    struct SIdentity
    {
        const char* fName;
        std::uint8_t fMode;
        std::uint16_t fVersion;
        std::uint8_t fVariant;
        EUpdaterRunState fState;
        const char* fStatus;
    };
    // The mode chooses the wording, "OS version" or "test version", and the state. The last two
    // digits of the version follow the point, so 105 shows as 1.05 and 201 as 2.01. Odd versions
    // add the build.
    for (const SIdentity& id : {
             SIdentity{"LoaderWithoutOS", 1, 0xFFFF, 0, kURSUpdate, "Zarn Velorix Q5, no OS "},
             SIdentity{"LoaderOddVersion", 1, 125, 0, kURSUpdate,
                       "Zarn Velorix Q5, OS version 1.25 build 9 "},
             SIdentity{"OSEvenVersion", 0, 124, 1, kURSOS, "Zarn Velorix Q5X, OS version 1.24 "},
             SIdentity{"OSOddVersion", 0, 201, 3, kURSOS,
                       "Zarn Velorix Q5 Korvet, OS version 2.01 build 9 "},
             SIdentity{"TestMode", 2, 130, 2, kURSOS, "Zarn Velorix Q5 Stallo, test version 1.30 "},
             SIdentity{"UnknownVariant", 0, 105, 7, kURSOS,
                       "Unknown Zarn Velorix Q5, OS version 1.05 build 9 "},
         })
    {
        SScenario s = Row(std::string("Identity") + id.fName, worked);
        s.fMode = id.fMode;
        s.fOsVersion = id.fVersion;
        // Differs from the image's build 7, so a text that took its build from the image would
        // fail.
        s.fBuild = 9;
        s.fVariant = id.fVariant;
        s.fDrive = [](CUpdaterHarness& h) { ASSERT_TRUE(h.Connect()); };
        s.fEndState = id.fState;
        s.fEndStatus = id.fStatus;
        list.push_back(s);
    }
    return list;
}

class UpdateScenario : public testing::TestWithParam<SScenario>
{
};
} // namespace

TEST_P(UpdateScenario, RunsAgainstTheSimulatedInstrument)
{
    const SScenario& s = GetParam();
    CUpdaterHarness h;
    h.SetInstrument(s.fMode, s.fOsVersion, s.fBuild, 10, s.fVariant);
    h.fSim.SetUpdaterScript(s.fScript);
    // The image belongs to the test parameter, which outlives the harness, so the pointer stays
    // good for the whole run.
    h.Start(&s.fImage);
    // gState is a global that earlier tests have changed, so this also shows that Start puts it
    // back.
    EXPECT_EQ(gState, kURSUnknown);
    EXPECT_EQ(h.Status(), "No Zarn Velorix Q5 Connected");

    s.fDrive(h);
    // A fatal failure inside fDrive leaves only the lambda. Without this, the end checks would add
    // failures that merely follow from the first.
    if (HasFatalFailure())
        return;

    EXPECT_EQ(gState, s.fEndState);
    EXPECT_EQ(h.Status(), s.fEndStatus);
    const CSimBootLoader::SRecord record = h.fSim.GetUpdaterRecord();
    if (s.fImageArrives)
    {
        EXPECT_TRUE(record.fBegun);
        // Version and build are big-endian in the image header: bytes 00 7D make 0 << 8 | 125,
        // which is 125.
        EXPECT_EQ(record.fVersion, s.fImage[0] << 8 | s.fImage[1]);
        EXPECT_EQ(record.fBuild, s.fImage[4] << 8 | s.fImage[5]);
        EXPECT_EQ(record.fAddress, 0xFFFFFFFFu);
        EXPECT_EQ(record.fSize, s.fImage.size());
        EXPECT_TRUE(record.fImage == s.fImage) << "the reassembled image differs";
        EXPECT_EQ(record.fDataCounts, DataCounts(s.fImage.size()));
        EXPECT_TRUE(record.fEndOk);
        // The end packet carries the sum of the image's own bytes. The zeros that pad the last
        // data packet would add nothing to it.
        EXPECT_EQ(record.fEndSum, ByteSum(s.fImage));
        EXPECT_TRUE(record.fSaved);
        EXPECT_TRUE(record.fFaults.empty());
        // One begin, the data packets, one end and one closing packet, in
        // that order, for the transfer that completed.
        std::vector<std::uint8_t> expected = {0x0A};
        expected.reserve(DataCounts(s.fImage.size()).size() + 3);
        expected.insert(expected.end(), DataCounts(s.fImage.size()).size(), 0x0B);
        expected.push_back(0x0C);
        expected.push_back(0x0E);
        const std::vector<std::uint8_t> codes = h.TransferCodes();
        // Guards the step back from the end below, which would leave the vector if fewer codes had
        // been sent.
        ASSERT_GE(codes.size(), expected.size());
        // Only the tail is compared, because after an interrupted transfer the codes of the first
        // attempt come before those of the one that completed.
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(),
                               codes.end() - static_cast<std::ptrdiff_t>(expected.size())));
        EXPECT_EQ(h.fHandler->GetProgress(), 100);
    }
    else
    {
        EXPECT_FALSE(record.fSaved);
        // A transfer that is broken off or never started must still not have sent the instrument
        // anything it counts as a fault.
        EXPECT_TRUE(record.fFaults.empty());
        // The status tells the refused images apart from the other failures. Rows that break off
        // in the middle have sent codes by then, and they end with another text.
        if (s.fEndStatus == "Error while sending OS file")
        {
            EXPECT_TRUE(h.TransferCodes().empty()) << "a refused image sends nothing";
            EXPECT_FALSE(record.fBegun);
        }
    }
}

// The last argument names each test after its row, so row names must be unique as well as valid in
// GoogleTest.
INSTANTIATE_TEST_SUITE_P(Updater, UpdateScenario, testing::ValuesIn(Scenarios()),
                         [](const testing::TestParamInfo<SScenario>& info)
                         { return info.param.fName; });
