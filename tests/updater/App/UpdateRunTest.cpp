// The whole update through the real application object and its event loop:
// the program starts, the instrument arrives, the user clicks Update, the
// image goes out packet by packet, the instrument reports it loaded, and
// the Quit button reads "Done".

#include "UpdaterAppFixture.h"

#include <ostream>

namespace NSUpdaterAppTest
{
namespace
{

struct SRun
{
    const char* name;
    std::uint8_t mode; // what the instrument runs when it arrives
    bool attachedAtStart;
};

void PrintTo(const SRun& run, std::ostream* out)
{
    *out << run.name;
}

class UpdateRunTest : public UpdaterAppFixture, public ::testing::WithParamInterface<SRun>
{
};

TEST_P(UpdateRunTest, TheWholeImageArrivesAndTheWindowSaysDone)
{
    const SRun& run = GetParam();
    SetInstrument(run.mode);
    fAttachedAtStart = run.attachedAtStart;
    // Four data packets, the last one short.
    const std::vector<std::uint8_t> image = COSImageBuilder::OfLength(3 * 16384 + 100, 131, 9);
    Start(&image);
    if (!run.attachedAtStart)
    {
        for (int i = 0; i < 5; ++i)
            Pass();
        EXPECT_EQ(TextOf(Window().GetStatusText()), "No Zarn Velorix Q5 Connected");
        EXPECT_FALSE(Window().GetUpdateButton().IsMacEnabled());
        PlugIn();
    }
    ASSERT_TRUE(RunUntil([] { return gState == kURSUpdate || gState == kURSOS; }));
    EXPECT_EQ(GetUpdaterRunState(), run.mode == 1 ? kURSUpdate : kURSOS);
    ASSERT_TRUE(RunUntil([this] { return Window().GetUpdateButton().IsMacEnabled(); }));

    // Quit asks first while the instrument waits; Cancel keeps the program.
    AnswerAlerts(1); // the question's second button, Cancel
    Click(Window().GetQuitButton());
    for (int i = 0; i < 10; ++i)
        Pass();
    EXPECT_EQ(fAlerts,
              std::vector<std::string>{"The synth is not updated. Are you sure you want to quit?"});
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRunningEventLoop);
    ASSERT_NE(fApp->GetMainWindow(), nullptr);

    Click(Window().GetUpdateButton());
    // While the image goes out, Quit cannot be pressed.
    ASSERT_TRUE(RunUntilState(kURSSending));
    Pass();
    EXPECT_FALSE(Window().GetQuitButton().IsMacEnabled());
    ASSERT_TRUE(RunUntilState(kURSFinish));
    Pass();

    const CSimBootLoader::SRecord record = fSim.GetUpdaterRecord();
    EXPECT_TRUE(record.fFaults.empty());
    EXPECT_EQ(record.fImage, image);
    EXPECT_TRUE(record.fEndOk);
    EXPECT_TRUE(record.fSaved);
    EXPECT_EQ(record.fRebootRequests, run.mode == 1 ? 0 : 1);
    EXPECT_EQ(TextOf(Window().GetStatusText()), "Loading");
    EXPECT_EQ(TitleOf(Window().GetQuitButton()), "Done");
    EXPECT_TRUE(Window().GetQuitButton().IsMacEnabled());
    EXPECT_FALSE(Window().GetUpdateButton().IsMacEnabled());

    // Done ends the program without a question.
    Click(Window().GetQuitButton());
    ASSERT_TRUE(RunUntil([this] { return fApp->GetRunState() == CApplication::kQuitting; }));
    EXPECT_EQ(fApp->GetMainWindow(), nullptr);
    fApp->Finish();
    EXPECT_EQ(fApp->GetUSBHandler(), nullptr);
}

// An instrument in its boot loader takes the image at once; one running its
// operating system is asked to reboot first and takes it when it comes back,
// without a second click; one attached before the program started is found
// at the start.
INSTANTIATE_TEST_SUITE_P(Instruments, UpdateRunTest,
                         ::testing::Values(SRun{"BootLoader", 1, false},
                                           SRun{"OperatingSystem", 0, false},
                                           SRun{"AttachedBeforeTheStart", 1, true}),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace NSUpdaterAppTest
