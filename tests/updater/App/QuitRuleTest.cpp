// Every way of ending the updater follows one rule: refused while the image
// is being sent, asked about while an instrument waits for its update, at
// once otherwise. The ways: the Quit button, the Quit command (Ctrl+Q), the
// window's close box and a quit request from the desktop (SIGTERM too).

#include "UpdaterAppFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"

namespace NSUpdaterAppTest
{
namespace
{

constexpr const char* kQuestion = "The synth is not updated. Are you sure you want to quit?";
constexpr std::uint16_t kQKey = 20;
constexpr std::uint16_t kReturnKey = 40;
// The answers of the question: its default button is "Yes".
constexpr int kYes = 0;
constexpr int kCancel = 1;

enum class EWay
{
    kQuitButton,
    kQuitCommand,
    kCloseBox,
    kDesktopQuit
};

const char* Name(EWay way)
{
    switch (way)
    {
    case EWay::kQuitButton:
        return "Quit button";
    case EWay::kQuitCommand:
        return "Quit command";
    case EWay::kCloseBox:
        return "close box";
    case EWay::kDesktopQuit:
        return "desktop quit";
    }
    return "";
}

// Ask only scripts input into the headless window system; the program acts on it during the passes
// that Ended makes. While those run, the idle hook set by AnswerAlerts answers an alert and
// records its text in fAlerts, so a test calls AnswerAlerts first, then Ask, then Ended, and only
// then reads the results.
class QuitRuleTest : public UpdaterAppFixture
{
protected:
    // The Quit button and the close box go through Window(), which throws once the main window is
    // gone, so those two ways need a running program. The other two name no window.
    void Ask(EWay way)
    {
        switch (way)
        {
        case EWay::kQuitButton:
            Click(Window().GetQuitButton());
            return;
        case EWay::kQuitCommand:
        {
            NSPlatform::SInputEvent in;
            in.type = NSPlatform::SInputEvent::EType::kKey;
            in.key = kQKey;
            in.modifiers = NSPlatform::kInputCtrl;
            in.pressed = true;
            fSystem->Script(in);
            // The same event is sent again with only the pressed flag changed, so the release
            // carries the same key and modifier as the press.
            in.pressed = false;
            fSystem->Script(in);
            return;
        }
        case EWay::kCloseBox:
            CloseBox();
            return;
        case EWay::kDesktopQuit:
        {
            NSPlatform::SInputEvent in;
            in.type = NSPlatform::SInputEvent::EType::kQuit;
            fSystem->Script(in);
            return;
        }
        }
    }

    // Whether the program ended; it is given a fixed number of passes.
    bool Ended()
    {
        // The loop stops at the first pass that leaves the program quitting, so no further pass
        // runs on a program that has ended. A refusal costs all 60 passes.
        for (int i = 0; i < 60 && fApp->GetRunState() != CApplication::kQuitting; ++i)
            Pass();
        return fApp->GetRunState() == CApplication::kQuitting;
    }

    // The menu items are reset and set up again first, so the answer reflects the run state of
    // this moment. A menu bar without the command also gives false, which would agree with the
    // sending row of the table but fail the other seven.
    bool QuitItemEnabled()
    {
        CMenuBar* bar = fApp->GetMenuBar();
        bar->ResetAllMenuItems();
        fApp->DispatchSetupMenus(bar);
        CMenu* menu = nullptr;
        u16 index = 0;
        if (!bar->CommandIDToMenu(CBaseApp::kQuitCommand, &menu, &index))
            return false;
        CMenuItemInfo info;
        menu->GetItemInfo(index, &info);
        return !info.fDisabledFlag;
    }
};

// Runs 4 ways times 8 table rows, each on a newly started program. With kURSUpdate and Cancel, for
// example, the question is recorded once, the window stays and the state is still kURSUpdate; with
// Yes the same state ends the program.
TEST_F(QuitRuleTest, EachWayToQuitFollowsTheRunState)
{
    struct SCase
    {
        EUpdaterRunState state;
        int answer;
        bool asked;
        bool ends;
    };
    // Where no question is expected, the answer is the one that would spoil the result if a
    // question did appear: Cancel would keep a program that should end, and Yes would end the one
    // that must go on sending.
    const SCase cases[] = {
        {kURSUnknown, kCancel, false, true}, {kURSFinish, kCancel, false, true},
        {kURSWorking, kCancel, false, true}, {kURSUpdate, kCancel, true, false},
        {kURSUpdate, kYes, true, true},      {kURSOS, kCancel, true, false},
        {kURSOS, kYes, true, true},          {kURSSending, kYes, false, false},
    };
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    for (const EWay way :
         {EWay::kQuitButton, EWay::kQuitCommand, EWay::kCloseBox, EWay::kDesktopQuit})
        for (const SCase& c : cases)
        {
            SCOPED_TRACE(std::string(Name(way)) + ", state " + std::to_string(c.state) +
                         ", answer " + std::to_string(c.answer));
            // The fixture object lives through all the rows and AnswerAlerts only appends, so
            // texts of the previous row would otherwise be compared again.
            fAlerts.clear();
            Start(&image);
            // The answering hook is stored in the application object, so this has to follow Start,
            // which creates a new one.
            AnswerAlerts(c.answer);
            // The state is written straight into the global; no instrument is attached in this
            // test.
            gState = c.state;
            fApp->ForceSetup();
            EXPECT_EQ(QuitItemEnabled(), c.state != kURSSending);

            Ask(way);
            const bool ended = Ended();
            EXPECT_EQ(ended, c.ends);
            EXPECT_EQ(fAlerts,
                      c.asked ? std::vector<std::string>{kQuestion} : std::vector<std::string>{});
            if (ended)
            {
                EXPECT_EQ(fApp->GetMainWindow(), nullptr);
                // Clean-up comes after the event loop has quit, as at the end of Run; the main
                // window must be gone before it, not because of it.
                fApp->Finish();
            }
            else
            {
                EXPECT_NE(fApp->GetMainWindow(), nullptr);
                EXPECT_EQ(GetUpdaterRunState(), c.state);
                // A refused quit leaves the windows open, so they are closed here before the
                // application is destroyed, in the order TearDown uses.
                CABCWindow::CloseAll();
            }
            fApp.reset();
            NSPlatform::CResourceManager::Close(fResources);
            // Marks the file as closed; otherwise TearDown would close the last row's file a
            // second time.
            fResources = NSPlatform::CResourceManager::kNoFile;
        }
}

TEST_F(QuitRuleTest, AboutShowsTheProgramsAlert)
{
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    Start(&image);
    AnswerAlerts(kYes);
    CMenuBar* bar = fApp->GetMenuBar();
    bar->ResetAllMenuItems();
    fApp->DispatchSetupMenus(bar);
    CMenu* menu = nullptr;
    u16 index = 0;
    ASSERT_TRUE(bar->CommandIDToMenu(CBaseApp::kAboutCommand, &menu, &index));
    CMenuItemInfo info;
    menu->GetItemInfo(index, &info);
    EXPECT_FALSE(info.fDisabledFlag);
    EXPECT_FALSE(info.fCheckedFlag);
    EXPECT_STREQ(info.fName, "About Q5Update\xC9");

    // The call returns only after the alert has been answered from the idle hook inside the
    // alert's own loop, so fAlerts can be read without another pass.
    fApp->DispatchHandleMenuSelection(bar, CBaseApp::kAboutCommand);
    EXPECT_EQ(fAlerts, std::vector<std::string>{"Q5Update 1.0"});
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRunningEventLoop);
}

// The window's close box while the About box waits for its OK is refused:
// the main window stays, with the About box over it, and the program runs
// on once OK is given (by Return, after the close box).
TEST_F(QuitRuleTest, TheCloseBoxWaitsWhileTheAboutBoxIsUp)
{
    const std::vector<std::uint8_t> image = COSImageBuilder::Worked1024();
    Start(&image);
    const CABCWindow* main = fApp->GetMainWindow();
    ASSERT_NE(main, nullptr);
    // The hook runs on every idle, so this flag keeps the input from being scripted twice. It also
    // proves afterwards that the About box was really seen.
    bool pressed = false;
    // The menu call below does not return while the box is up, so the input has to come from
    // inside its loop. This takes the place of AnswerAlerts, whose click would answer the box
    // before the close box was tried.
    fApp->fOnIdle = [&]
    {
        if (pressed)
            return;
        for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
            if (dynamic_cast<CAlertBox*>(CABCWindow::GetEnumWindow(i)) != nullptr)
            {
                pressed = true;
                CloseBox();
                NSPlatform::SInputEvent key;
                key.type = NSPlatform::SInputEvent::EType::kKey;
                key.key = kReturnKey;
                key.pressed = true;
                fSystem->Script(key);
                key.pressed = false;
                fSystem->Script(key);
            }
    };
    fApp->DispatchHandleMenuSelection(fApp->GetMenuBar(), CBaseApp::kAboutCommand);

    EXPECT_TRUE(pressed);
    EXPECT_TRUE(CABCWindow::IsWindow(main)) << "the main window went while the About box was up";
    // These passes would bring out a close that was merely put off until the box was answered.
    for (int i = 0; i < 20; ++i)
        Pass();
    EXPECT_EQ(fApp->GetRunState(), CApplication::kRunningEventLoop);
    EXPECT_EQ(fApp->GetMainWindow(), main);
    for (u16 i = 0; i < CABCWindow::CountWindows(); ++i)
        EXPECT_EQ(dynamic_cast<CAlertBox*>(CABCWindow::GetEnumWindow(i)), nullptr)
            << "the About box is still up";
}

} // namespace
} // namespace NSUpdaterAppTest
