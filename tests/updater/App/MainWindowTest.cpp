// The updater's window on a headless desktop: what it shows in each run
// state, with and without an image, and without USB.

#include "UpdaterAppFixture.h"

#include "Vostrane/Core/controls/CProgressBarView.h"

namespace NSUpdaterAppTest
{
namespace
{

// Adds a shortcut to the fixture that puts the program into a chosen run state without a device.
class UpdaterMainWindowTest : public UpdaterAppFixture
{
protected:
    // Writes the program-wide state directly and has the application set up its window at once, so
    // a test can check the controls right after the call.
    void SetUpState(EUpdaterRunState state)
    {
        gState = state;
        fApp->ForceSetup();
    }
};

TEST_F(UpdaterMainWindowTest, ShowsTheImageAndTheProductWhenStarted)
{
    struct SCase
    {
        std::uint16_t version;
        const char* text;
    };
    // An odd version carries the image's build number.
    for (const SCase c : {SCase{124, "OS version 1.24"}, SCase{125, "OS version 1.25, build 7"}})
    {
        SCOPED_TRACE(c.version);
        // Both images carry build 7, so the text for version 124 also shows that an even version
        // leaves it out. The version is in hundredths: 125 reads as 1.25.
        const std::vector<std::uint8_t> image = COSImageBuilder::OfLength(2048, c.version, 7);
        Start(&image);
        CMainWindow& window = Window();
        char title[256] = {};
        window.GetTitle(title);
        EXPECT_STREQ(title, "Q5Update");
        EXPECT_EQ(TextOf(window.GetWelcomeText()),
                  "This program will update the OS in your Zarn Velorix Q5 to:");
        EXPECT_EQ(TextOf(window.GetVersionText()), c.text);
        EXPECT_EQ(TextOf(window.GetCurrentText()), "Connected synth:");
        EXPECT_EQ(TextOf(window.GetStatusText()), "No Zarn Velorix Q5 Connected");
        EXPECT_EQ(TitleOf(window.GetQuitButton()), "Quit");
        EXPECT_EQ(TitleOf(window.GetUpdateButton()), "Update");
        EXPECT_TRUE(window.IsShown());
        EXPECT_EQ(GetUpdaterRunState(), kURSUnknown);
        // Start runs again for the next version, so everything is taken down here: the windows
        // first, then the application, then the resource file. The number is cleared because it no
        // longer stands for an open file.
        CABCWindow::CloseAll();
        fApp.reset();
        NSPlatform::CResourceManager::Close(fResources);
        fResources = NSPlatform::CResourceManager::kNoFile;
    }
}

// Update is offered in two states, kURSUpdate and kURSOS, and Quit is barred only while
// kURSSending lasts.
TEST_F(UpdaterMainWindowTest, EachRunStateEnablesItsButtons)
{
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    Start(&image);
    CMainWindow& window = Window();
    struct SCase
    {
        EUpdaterRunState state;
        bool update;
        bool quit;
        const char* quitTitle;
    };
    // In the order of the states: the title "Done" stays once finished.
    const SCase cases[] = {
        {kURSUnknown, false, true, "Quit"},  {kURSConnected, false, true, "Quit"},
        {kURSUpdate, true, true, "Quit"},    {kURSOS, true, true, "Quit"},
        {kURSReboot, false, true, "Quit"},   {kURSRebooted, false, true, "Quit"},
        {kURSSending, false, false, "Quit"}, {kURSWorking, false, true, "Quit"},
        {kURSFinish, false, true, "Done"},
    };
    // One window goes through all the states, so each step also checks that nothing is left over
    // from the one before. This is why kURSFinish has to stay last.
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.state);
        SetUpState(c.state);
        EXPECT_EQ(window.GetUpdateButton().IsEnabled(), c.update);
        EXPECT_EQ(window.GetQuitButton().IsEnabled(), c.quit);
        EXPECT_EQ(TitleOf(window.GetQuitButton()), c.quitTitle);
        // The platform controls follow at the update pass.
        EXPECT_EQ(window.GetUpdateButton().IsMacEnabled(), c.update);
        EXPECT_EQ(window.GetQuitButton().IsMacEnabled(), c.quit);
    }
}

TEST_F(UpdaterMainWindowTest, ShowsTheHandlersStatusAndProgress)
{
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    Start(&image);
    CUSBHandler* handler = fApp->GetUSBHandler();
    ASSERT_NE(handler, nullptr);
    // The placeholder is replaced by the product's name on its way to the window.
    handler->SetStatus("Found #PRODUCT#");
    EXPECT_EQ(TextOf(Window().GetStatusText()), "Found Zarn Velorix Q5");

    struct SCase
    {
        std::uint16_t reported;
        std::uint16_t shown;
    };
    // Percent become thousandths; more than 100 % fills the bar and no more.
    for (const SCase c :
         {SCase{0, 0}, SCase{42, 420}, SCase{100, 1000}, SCase{250, 1000}, SCase{26881, 1000}})
    {
        SCOPED_TRACE(c.reported);
        // The percentage goes into the last two bytes, high byte first: 26881 is 0x6901 and is
        // sent as 0x69 0x01. Ten times that no longer fits in 16 bits, yet the bar has to stop at
        // 1000.
        const std::uint8_t progress[] = {0x82, 0, static_cast<std::uint8_t>(c.reported >> 8),
                                         static_cast<std::uint8_t>(c.reported)};
        handler->USBmessage(progress, sizeof progress);
        // The message alone is not relied on to move the bar; the setup pass brings the window up
        // to date before it is read.
        fApp->ForceSetup();
        EXPECT_EQ(Window().GetProgressBar().GetPos(), c.shown);
    }
}

// Without an image no USB handler is created, and the window has to cope with the null.
TEST_F(UpdaterMainWindowTest, WithoutAnImageNothingCanBeUpdated)
{
    Start(nullptr);
    EXPECT_EQ(fApp->GetUSBHandler(), nullptr);
    CMainWindow& window = Window();
    EXPECT_EQ(TextOf(window.GetVersionText()), "No OS resource");
    EXPECT_EQ(TextOf(window.GetStatusText()), "");
    // Whatever the program-wide state says, no handler means nothing to do.
    SetUpState(kURSUpdate);
    EXPECT_FALSE(window.GetUpdateButton().IsEnabled());
    EXPECT_TRUE(window.GetQuitButton().IsEnabled());
    // The button is disabled, so the click must do nothing; the passes give any effect time to
    // appear before the run state is checked.
    Click(window.GetUpdateButton());
    for (int i = 0; i < 5; ++i)
        Pass();
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRunningEventLoop);
}

TEST_F(UpdaterMainWindowTest, WithoutUSBTheProgramStillWaitsForTheInstrument)
{
    // Has to be set before Start, which brings up the application.
    fUsbWorks = false;
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    Start(&image);
    // The handler depends on the image and not on working USB, so it exists here.
    ASSERT_NE(fApp->GetUSBHandler(), nullptr);
    // Repeated passes show that the failure neither changes the state nor ends the program later
    // on.
    for (int i = 0; i < 20; ++i)
        Pass();
    EXPECT_EQ(GetUpdaterRunState(), kURSUnknown);
    EXPECT_EQ(TextOf(Window().GetStatusText()), "No Zarn Velorix Q5 Connected");
    EXPECT_FALSE(Window().GetUpdateButton().IsEnabled());
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRunningEventLoop);
}

} // namespace
} // namespace NSUpdaterAppTest
