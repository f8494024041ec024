// The About box run by its real modal loop on the headless desktop with the
// editor's resource file as built: the version text, the maker's address
// that opens the web page, OK only while the event loop runs, and its
// picture.

#include "Vostrane/Core/controls/CPushButtonView.h"
#include "Vostrane/Core/files/CVostraneFileVersion.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "platform/draw/CPngWriter.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Dialogs/CDialogAbout.h"
#include "portable/Panel/graphs/Graph.h"
#include "portable/Panel/parts/KnobGUI.h"
#include "tests/sim/CAlertAnswerer.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CEditorDesktopTest.h"
#include "tests/support/CModalDialogDriver.h"
#include "tests/support/ScriptedMouse.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{

using TDriver = NSTestSupport::CModalDialogDriver<CDialogAbout>;
using TStep = TDriver::TStep;

// The editor's test application, whose run state a test may set.
class CAboutTestApplication : public NSTestSupport::CEditorTestApplication
{
public:
    using CEditorTestApplication::CEditorTestApplication;
    using CEditorTestApplication::SetRunState;
};

// Runs the About box inside the test through a driver that feeds it scripted steps. A test calls
// one of the Start overloads, then Run as often as it likes; Run blocks in the box's modal loop,
// so whatever a test wants to see of the open box has to be read in a step. fApp, fSystem and
// fClock come from the base fixture and are shared by the steps, the driver and the alerts.
class AboutDialogTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    // Stops the editor only if fApp is still set, so a test may leave it running, as all but the
    // version test do.
    void TearDown() override
    {
        if (fApp)
            Stop();
    }

    // The editor as StartEditor starts it, on an application of our own: on
    // Q5Edit.rsrc as built, or on a resource file of the test's own.
    void Start()
    {
        InstallDesktop(22);
        OpenEditorResources();
        StartAboutApplication();
    }
    void Start(std::vector<std::uint8_t> resources)
    {
        InstallDesktop(22);
        fResources.Open(std::move(resources));
        StartAboutApplication();
    }
    // The common tail of both Start overloads, which differ only in the resource file. It runs
    // once the desktop is installed and the resources are open.
    void StartAboutApplication()
    {
        auto app = NSTestSupport::CRunningTestApplication::Start<CAboutTestApplication>("Editor");
        // Taken before the move, which leaves app empty. fApp becomes the owner; fAboutApp only
        // keeps the derived type, through which SetRunState can be called.
        fAboutApp = app.get();
        fApp = std::move(app);
        KnobGUI::InitBitmaps();
        Graph::InitBitmaps();
    }
    void Stop()
    {
        // The driver was built on the application and the system, so it goes first. fAboutApp does
        // not own its object and would dangle after the editor has stopped.
        fDriver.reset();
        fAboutApp = nullptr;
        StopEditor();
    }

    // Opens the box once and returns when it has closed. The steps must close it themselves,
    // normally with ClickOK as the last one, because a box closed by the driver counts as a
    // failure.
    void Run(std::vector<TStep> steps, CAlertAnswerer* alerts = nullptr)
    {
        // Built before the box runs, as nothing could feed steps once the modal loop has begun. It
        // is a member so that the steps can reach it.
        fDriver = std::make_unique<TDriver>(*fApp, *fSystem, fClock, std::move(steps), alerts);
        CDialogAbout::Run();
        EXPECT_EQ(fDriver->fOpened, 1);
        EXPECT_FALSE(fDriver->fClosedByDriver);
        fDriver.reset();
    }
    TStep ClickOK()
    {
        // Captures this and not the driver: the step is made before Run creates fDriver, which is
        // looked up only when the step runs.
        return [this](CDialogAbout& d) { fDriver->Click(d.GetOK()); };
    }
    // A click at a point of the box, as the user makes it.
    TStep ClickAt(NSVostrane::s16 x, NSVostrane::s16 y)
    {
        return [this, x, y](CDialogAbout& d)
        {
            // The press is scripted for now and the release for two ticks later, so the box gets
            // them as two separate events in that order.
            fSystem->Script(NSTestSupport::LeftButtonEventAt(d, true, x, y));
            fSystem->Script(NSTestSupport::LeftButtonEventAt(d, false, x, y), fClock.Ticks() + 2);
        };
    }

    CAboutTestApplication* fAboutApp = nullptr;
    // Set before a box's modal loop starts; the steps dereference it without a check, so they may
    // run only inside that loop.
    std::unique_ptr<TDriver> fDriver;
};

TEST_F(AboutDialogTest, TheVersionTextGivesMajorMinorRevisionAndTheBuild)
{
    // The version bytes are given with an explicit length of 7 because they contain zeros. Built
    // from the literal alone, the string for 2.0.0 would end after its first byte.
    struct SCase
    {
        const char* what;
        // The application's "vers" 1; none for the editor's own.
        std::optional<std::string> vers;
        // Minor and revision run together after a single dot: 1.3.2 reads 1.32, and 12.3.4 further
        // down reads 12.34. The build number stays 320 whatever version the application has.
        const char* text;
    } const cases[] = {
        {"the editor's own", std::nullopt, "VERSION 1.00 BUILD 320"},
        {"1.3.2", std::string("\x01\x32\x80\x00\x00\x00\x00", 7), "VERSION 1.32 BUILD 320"},
        {"2.0.0", std::string("\x02\x00\x80\x00\x00\x00\x00", 7), "VERSION 2.00 BUILD 320"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        if (c.vers)
            Start(EditorResources({{"vers", 1, *c.vers}}, {{"vers", 1, ""}}));
        else
            Start();
        // The text is checked twice, here as computed and below as the open box shows it, so a box
        // that failed to set its text would still be caught.
        EXPECT_EQ(CDialogAbout::VersionText(fApp->GetVersion()), c.text);
        std::string shown;
        Run({[&](CDialogAbout& d)
             {
                 // One more than the longest string, for the terminating zero.
                 std::vector<char> text(NSVostrane::CStaticTextView::kMaxStringLength + 1);
                 d.GetVersion().GetString(text.data());
                 shown = text.data();
                 fDriver->Click(d.GetOK());
             }});
        EXPECT_EQ(shown, c.text);
        // The next case opens another resource file, which happens only in Start, so this editor
        // has to end first.
        Stop();
    }
    // Needs no running editor: the version is built directly, to cover a major number of two
    // digits.
    EXPECT_EQ(CDialogAbout::VersionText(NSVostrane::CVostraneFileVersion(12, 3, 4)),
              "VERSION 12.34 BUILD 320");
}

TEST_F(AboutDialogTest, OnlyAClickInsideTheAddressRunsTheWebPageCommand)
{
    Start();
    struct SCase
    {
        // The points pin down the edges of the address: x from 25 to 91 and y from 115 to 124 are
        // inside. One pixel further, at x 24 or 92 or at y 114 or 125, nothing opens, nor does it
        // at (200, 120), which has the right height but lies far to the right.
        NSVostrane::s16 x, y;
        bool opens;
    } const cases[] = {
        {25, 115, true},  {91, 124, true},  {24, 115, false},  {25, 125, false},
        {92, 115, false}, {25, 114, false}, {200, 120, false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        // New for each case, so that Shown lists the alerts of this click alone.
        CAlertAnswerer alerts(*fSystem, fClock, 1, CAlertAnswerer::EButtons::kRecorded);
        // The click on the address does not have to close the box; the OK step after it ends the
        // loop in both kinds of case.
        Run({ClickAt(c.x, c.y), ClickOK()}, &alerts);
        // The build's web page address is empty by default: the command
        // tells the user so.
        EXPECT_EQ(alerts.Shown(),
                  c.opens ? std::vector<std::string>{"[STOP]Error opening webpage. No web page "
                                                     "address was set when the program was "
                                                     "built.[ok]"}
                          : std::vector<std::string>{});
    }
}

TEST_F(AboutDialogTest, OkIsEnabledOnlyWhileTheEventLoopRuns)
{
    Start();
    // Adopt takes over ownership and box is a plain pointer to the window. No loop runs yet, so
    // the test calls SetupState by hand.
    CDialogAbout* box = NSVostrane::CABCWindow::Adopt(std::make_unique<CDialogAbout>());
    struct SCase
    {
        NSVostrane::CApplication::ERunState state;
        bool enabled;
    } const cases[] = {
        {NSVostrane::CApplication::kRunningEventLoop, true},
        {NSVostrane::CApplication::kRequestingQuit, false},
        {NSVostrane::CApplication::kRunningEventLoop, true},
    };
    // The third case returns to the running state to show that OK is enabled again, and not merely
    // enabled at first.
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.state));
        fAboutApp->SetRunState(c.state);
        box->SetupState();
        EXPECT_EQ(box->GetOK().IsEnabled(), c.enabled);
    }
    fAboutApp->SetRunState(NSVostrane::CApplication::kRunningEventLoop);
    // A running box closes with OK.
    bool closedByOK = false;
    // Made here and not through Run, which would open a box of its own instead of using this one.
    fDriver = std::make_unique<TDriver>(*fApp, *fSystem, fClock, std::vector<TStep>{ClickOK()});
    fDriver->fOnGone = [&] { closedByOK = true; };
    box->PrimeAtCentre();
    CDialogAbout::DoModalDialog(box);
    EXPECT_TRUE(closedByOK);
    EXPECT_FALSE(fDriver->fClosedByDriver);
}

TEST_F(AboutDialogTest, TheBoxShowsThePictureWithALineAlongItsBottomEdge)
{
    Start();
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/about.png";
    // A picture left by an earlier run would let the check for the file pass without anything
    // having been written.
    std::filesystem::remove(path);
    int lineGrey = 0;
    int width = 0;
    int pictureColours = 0;
    Run({[&](CDialogAbout& d)
         {
             // Draws what is still waiting to be drawn, since the pixels are read straight from
             // the surface.
             NSVostrane::CABCWindow::UpdateAll();
             NSPlatform::CSurface const& surface = d.GetNative()->Surface();
             NSPlatform::CPngWriter::Write(surface, path);
             width = surface.Width();
             for (int x = 0; x < surface.Width(); ++x)
             {
                 const NSPlatform::SColor p = surface.GetPixel(x, 240);
                 // Adds 1 for a pixel of exactly this grey. The sum must equal the width, so one
                 // wrong pixel in row 240 fails the test.
                 lineGrey += p.RedByte() == 0x77 && p.GreenByte() == 0x77 && p.BlueByte() == 0x77;
             }
             // The picture is not one flat colour.
             const NSPlatform::SColor corner = surface.GetPixel(0, 0);
             // Samples every eighth pixel above the line, 30 rows of 50, or 1500 points. More than
             // 100 of them must differ from the top left corner.
             for (int y = 0; y < 240; y += 8)
                 for (int x = 0; x < 400; x += 8)
                 {
                     const NSPlatform::SColor p = surface.GetPixel(x, y);
                     pictureColours += p.RedByte() != corner.RedByte() ||
                                       p.GreenByte() != corner.GreenByte() ||
                                       p.BlueByte() != corner.BlueByte();
                 }
             fDriver->Click(d.GetOK());
         }});
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(width, 400);
    EXPECT_EQ(lineGrey, width);
    EXPECT_GT(pictureColours, 100);
}

} // namespace
