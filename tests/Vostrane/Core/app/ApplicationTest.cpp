/*
 * Checks how an application starts, runs and follows the desktop's focus. The start is tried on
 * screens of too little depth, where the constructor throws and leaves its alert to be read, and a
 * full Run is followed from Initialize to CleanUp. The startup record is checked alone, without an
 * application being built from it. The focus test scripts events to a window and watches both the
 * application and the window's root view.
 */
#include "AppFixture.h"

namespace NSAppTest
{
namespace
{

class ApplicationTest : public AppFixture
{
};

TEST_F(ApplicationTest, AnUnsupportedScreenDepthStopsTheStartWithItsAlert)
{
    // Each depth replaces the whole device list with a single main screen, so the earlier ones
    // have no influence on the next start.
    for (int depth : {1, 2, 4})
    {
        NSPlatform::SScreenDevice main;
        main.bounds = NSPlatform::SPixelRect{0, 0, 640, 480};
        main.isMain = true;
        main.depth = depth;
        NSPlatform::CScreens::SetDevices({main});
        CApplicationStartupInfo info("Depth Test",
                                     CApplication::GetFileSpecForCurrentApplication());
        EXPECT_THROW(CTestApplication app(&info), XBase) << depth;
        // The constructor threw, so there is no object to ask; the alert is read through static
        // calls. ASSERT stops here when it is absent, before the lines below dereference it.
        ASSERT_TRUE(CApplication::GetFailedStartAlert().has_value());
        EXPECT_EQ(CApplication::GetFailedStartAlert()->fAlertID, 10006);
        EXPECT_EQ(CApplication::GetFailedStartAlert()->fParamText,
                  "Depth Test cannot run!\rYour screen is set to an unsupported color depth. "
                  "Please Quit, increase the color depth and try again.");
    }
}

TEST_F(ApplicationTest, RunGoesFromInitializeThroughTheLoopToCleanUp)
{
    struct CRunApp : CTestApplication
    {
        using CTestApplication::CTestApplication;
        std::vector<std::string> fSteps;
        void Initialize() override
        {
            CTestApplication::Initialize();
            fSteps.push_back("initialize");
            // Had this request been kept, the loop would end without the three idle passes checked
            // below.
            RequestQuit(); // overwritten when the loop starts
        }
        void Idle() override
        {
            CTestApplication::Idle();
            // The base has already counted this pass, so the request is made in the third one, and
            // a final count of 3 shows that no fourth followed.
            if (fIdleCount == 3)
                RequestQuit();
        }
        void CleanUp() override { fSteps.push_back("cleanup"); }
    };
    // The fixture's application goes first, so that the one built here is the one
    // CApplication::Get() returns.
    fApp.reset();
    CApplicationStartupInfo info("Run", CApplication::GetFileSpecForCurrentApplication());
    CRunApp app(&info);
    EXPECT_EQ(CApplication::Get(), &app);
    app.Run();
    EXPECT_EQ(app.fSteps, (std::vector<std::string>{"initialize", "cleanup"}));
    EXPECT_EQ(app.fIdleCount, 3);
    EXPECT_EQ(app.GetIdleRate(), 50);
    EXPECT_EQ(app.GetRunState(), CApplication::kQuitting);
}

TEST_F(ApplicationTest, TheStartupRecordCutsTheNameAndSetsTheReserve)
{
    const std::string longName(200, 'n');
    CApplicationStartupInfo info(longName.c_str(),
                                 CApplication::GetFileSpecForCurrentApplication());
    // Of the 200 characters passed in, the first 128 are kept.
    EXPECT_EQ(std::string(info.fApplicationName), std::string(128, 'n'));
    EXPECT_EQ(info.fMacGrowZoneReserveSize, 40000);
}

TEST_F(ApplicationTest, SuspendAndResumeFollowTheDesktopsFocus)
{
    CTestWindow* window = OpenWindow();
    // These passes let the new window settle, so the application is known to be active before the
    // focus is taken away.
    Pump(5);
    EXPECT_TRUE(fApp->IsActive());
    NSPlatform::SInputEvent lost;
    lost.type = NSPlatform::SInputEvent::EType::kFocusLost;
    lost.window = window->GetNative();
    Input(lost);
    Pump(5);
    EXPECT_FALSE(fApp->IsActive());
    // Losing the focus disables the window's root view as well, and gaining it back enables it
    // again below.
    EXPECT_FALSE(window->GetRootView()->IsEnabled());
    NSPlatform::SInputEvent gained;
    gained.type = NSPlatform::SInputEvent::EType::kFocusGained;
    gained.window = window->GetNative();
    Input(gained);
    Pump(5);
    EXPECT_TRUE(fApp->IsActive());
    EXPECT_TRUE(window->GetRootView()->IsEnabled());
}

} // namespace
} // namespace NSAppTest
