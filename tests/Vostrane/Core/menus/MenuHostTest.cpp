// The menu bar in the window the user works in: one bar whose strip moves to
// the active document window that carries it and back to the main window,
// one tracking at a time, its menus set up for the window in front as
// before.
#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/controls/CNativeControlView.h"
#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/menus/CMenuBar.h"
#include "Vostrane/Core/views/CView.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "platform/controls/CControlTracker.h"
#include "platform/draw/CScreens.h"
#include "platform/menus/CMenuBarWindow.h"
#include "platform/menus/CMenuLayout.h"
#include "platform/menus/CMenuPainter.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/headless/CHeadlessWindow.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CFileMenuTestApplication.h"
#include "tests/support/CRunningTestApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace NSVostrane;

namespace
{

constexpr TMenuCommandID kOpen = NSTestSupport::CFileMenuTestApplication::kOpen;
constexpr TMenuCommandID kSave = NSTestSupport::CFileMenuTestApplication::kSave;
constexpr TMenuCommandID kClose = NSTestSupport::CFileMenuTestApplication::kClose;
constexpr int kMenuBarHeight = 22;

// A program with a File menu: Open is always enabled, Save only by a
// document in front.
class CHostApplication : public NSTestSupport::CFileMenuTestApplication
{
public:
    explicit CHostApplication(const CApplicationStartupInfo* info)
        : CFileMenuTestApplication(info, false)
    {
    }
};

// A document window that enables Save; it carries the menu bar or not, and
// one that carries it keeps the bar's band at its top above its view.
class CDocument : public CDocumentWindow
{
public:
    // The view is placed before the band is set, so its top of 10 is measured without the bar; in
    // a carrying window it then moves down to 10 + 22 = 32. The band's height comes from the
    // running application, which must therefore exist before a document is made.
    explicit CDocument(bool carries)
        : CDocumentWindow(kGrowZoomDocumentStyle, "Document"), fCarries(carries),
          fView(GetRootView())
    {
        *fView.GetRectPtr() = CLocalRect(10, 10, 110, 60);
        if (carries)
            MacSetTopBand(CApplication::Get()->GetMenuBarBand());
    }

    bool CarriesMenuBar() const override { return fCarries; }
    // The document itself turns Save on at each set-up, so Save can be chosen only while a
    // document takes part in the set-up.
    void SetupMenus(CMenuBar* bar) override
    {
        bar->SetMenuItemEnable(kSave, true);
        CDocumentWindow::SetupMenus(bar);
    }

    bool fCarries;
    CView fView;
};

NSPlatform::SPoint Centre(const NSPlatform::SPixelRect& r)
{
    return NSPlatform::SPoint{static_cast<std::int16_t>((r.top + r.bottom) / 2),
                              static_cast<std::int16_t>((r.left + r.right) / 2)};
}

class MenuHostTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    // The order matters: the application needs the desktop, and the main window needs the
    // application whose bar it is to show. Adopt takes over the ownership, so fMain is a plain
    // pointer that stays valid until the windows are closed in TearDown.
    void SetUp() override
    {
        InstallDesktop(kMenuBarHeight);
        fApp = NSTestSupport::CRunningTestApplication::Start<CHostApplication>("Host Test");
        fMain = CABCWindow::Adopt(std::make_unique<CApplicationWindow>());
        fMain->Prime();
    }

    void TearDown() override
    {
        // A pump set by a test may refer to that test's local variables, which are gone by now, so
        // it is dropped first and the framework's own pump is put back for later tests. The rest
        // undoes SetUp in reverse: windows, application, desktop.
        NSPlatform::CControlTracker::SetPump({});
        CNativeControlView::InstallTrackingPump();
        CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    // Opens a document 400 wide and 300 high, selects it and runs the loop, because the strip
    // changes windows in a loop pass and not within Select. The framework owns the document; the
    // tests end it early with CABCWindow::Take and a reset of the result.
    CDocument* Open(bool carries, s16 top)
    {
        CDocument* document = CABCWindow::Adopt(std::make_unique<CDocument>(carries));
        const CGlobalRect frame(100, top, 500, static_cast<s16>(top + 300));
        document->PrimeAtPos(&frame);
        document->Select();
        Pump();
        return document;
    }

    NSPlatform::CMenuBarWindow& Bar() const { return *fApp->fBar.MacGetBarWindow(); }
    // The native window is asked for afresh at each call, as the strip's host changes between loop
    // passes.
    const NSPlatform::CNativeWindow* Host() const { return Bar().Window().Host(); }

    void Pump(int passes = 5)
    {
        for (int i = 0; i < passes; ++i)
            fApp->DriveCompleteEventLoop();
    }

    void Press(NSPlatform::SPoint where, bool pressed, std::optional<std::uint32_t> tick = {})
    {
        NSPlatform::SInputEvent in;
        in.type = NSPlatform::SInputEvent::EType::kMouseButton;
        in.button = NSPlatform::kInputLeftButton;
        in.pressed = pressed;
        in.position = where;
        fSystem->Script(in, tick);
    }

    // Presses on the File title wherever the bar is, moves to the item and
    // releases there; the loop passes carry it out.
    void Choose(u16 item)
    {
        // The title's place is read at the time of the call, so the same code works in whichever
        // window the strip currently sits. Items count from 1 in the layout: 1 is Open and 2 is
        // Save. The shift puts the top of rectangle 0 at the lower edge of the title, which turns
        // the menu's own coordinates into global ones.
        const NSPlatform::SPixelRect title = Bar().TitleRects().at(0);
        const NSPlatform::CMenuLayout layout(*fApp->fFile.MacGetMenuHandle());
        const NSPlatform::SPoint at =
            Centre(layout.ItemRect(item).Offset(title.left, title.bottom - layout.ItemRect(0).top));
        Press(Centre(title), true);
        NSPlatform::SInputEvent motion;
        motion.type = NSPlatform::SInputEvent::EType::kMouseMotion;
        motion.position = at;
        // The move and the release are queued for 10 and 50 ticks later before any pass runs,
        // since the menu's tracking takes them from the queue within Pump.
        fSystem->Script(motion, fClock.Ticks() + 10);
        Press(at, false, fClock.Ticks() + 50);
        Pump();
    }

    std::unique_ptr<CHostApplication> fApp;
    CApplicationWindow* fMain = nullptr;
};

} // namespace

TEST_F(MenuHostTest, TheStripMovesToTheActiveDocumentWindowThatCarriesItAndBackToTheMainWindow)
{
    // The starting point for all that follows: with no document open the main window holds the
    // strip.
    ASSERT_EQ(Host(), fMain->GetNative());
    EXPECT_EQ(fApp->GetMenuBarBand(), kMenuBarHeight);
    CDocument* first = Open(true, 200);
    EXPECT_EQ(first->GetInnerRect().fTop, kMenuBarHeight) << "the band above its own views";
    EXPECT_EQ(first->fView.GetRect().fTop, 10 + kMenuBarHeight);

    // Each step selects a window, or closes one, and the strip follows.
    CDocument* plain = Open(false, 250);
    ASSERT_EQ(CABCWindow::GetNonFloatingSelected(), plain);
    // Both variables are filled in by steps of the table, so its lambdas capture them by
    // reference. The pop-up lives on to the end of the test, so the later steps run with it still
    // there.
    CDocument* second = nullptr;
    std::unique_ptr<NSPlatform::CNativeWindow> popUp;
    // The expected host is a function because the second document does not exist yet when the
    // table is built; it is asked for after the step has run.
    struct SStep
    {
        const char* what;
        std::function<void()> act;
        std::function<const CABCWindow*()> host;
    };
    // The steps build on each other and cannot be reordered: the last two destroy the windows that
    // earlier ones selected or opened. The first does nothing, as opening the plain document has
    // already brought about its state.
    const SStep steps[] = {
        {"a document that carries no bar in front", [] {},
         [this]() -> const CABCWindow* { return fMain; }},
        {"the first document selected again", [&] { first->Select(); },
         [&]() -> const CABCWindow* { return first; }},
        {"a pop-up of the platform's own in front",
         [&]
         {
             NSPlatform::SWindowSpec spec;
             spec.kind = NSPlatform::EWindowKind::kPopup;
             spec.bounds = NSPlatform::SRect{220, 120, 260, 220};
             popUp = fSystem->NewWindow(spec);
             popUp->Show();
         },
         [&]() -> const CABCWindow* { return first; }},
        {"a second document", [&] { second = Open(true, 300); },
         [&]() -> const CABCWindow* { return second; }},
        {"the second goes", [&] { CABCWindow::Take(second).reset(); },
         [&]() -> const CABCWindow* { return first; }},
        {"the first goes, the plain one is in front", [&] { CABCWindow::Take(first).reset(); },
         [this]() -> const CABCWindow* { return fMain; }},
    };
    for (const SStep& step : steps)
    {
        SCOPED_TRACE(step.what);
        step.act();
        Pump();
        const CABCWindow* expected = step.host();
        EXPECT_EQ(Host(), expected->GetNative());
        CGlobalRect client;
        expected->GetClientRect(&client);
        // The strip must cover the full width of the host's client area and its top 22 rows: a
        // client top of 200 gives a bar from 200 to 222.
        EXPECT_EQ(Bar().Window().ClientBounds(),
                  (NSPlatform::SRect{client.fTop, client.fLeft,
                                     static_cast<std::int16_t>(client.fTop + kMenuBarHeight),
                                     client.fRight}));
        EXPECT_EQ(Bar().TitleRects().at(0).top, client.fTop);
        // The position alone would not show that the bar was drawn, so a pixel of the host's
        // presented image is compared too. It lies five from the right edge and five down, within
        // the 22 rows of the strip. The cast holds because the desktop of these tests is headless.
        const auto& shown =
            static_cast<const NSPlatform::CHeadlessWindow*>(expected->GetNative())->Presented();
        EXPECT_EQ(shown.GetPixel(shown.Width() - 5, 5), NSPlatform::CMenuPainter::BackColor());
    }
    EXPECT_EQ(fApp->fBar.MacGetBarWindow(), &Bar()) << "one bar all along";
}

TEST_F(MenuHostTest, TheMenusAreSetUpForTheWindowInFrontWhereverTheStripIs)
{
    CDocument* document = Open(true, 200);
    ASSERT_EQ(Host(), document->GetNative());
    Choose(2);
    EXPECT_EQ(fApp->fCommands, std::vector<TMenuCommandID>{kSave});

    CABCWindow::Take(document).reset();
    Pump();
    ASSERT_EQ(Host(), fMain->GetNative());
    // The list of commands is not cleared between choices, so a choice that does nothing leaves it
    // as it was. Open is chosen afterwards to show that the menu still works in the main window
    // and that only Save was refused.
    Choose(2);
    EXPECT_EQ(fApp->fCommands, std::vector<TMenuCommandID>{kSave}) << "no document: Save is off";
    Choose(1);
    EXPECT_EQ(fApp->fCommands, (std::vector<TMenuCommandID>{kSave, kOpen}));
}

TEST_F(MenuHostTest, AStripTrackingAPressStaysInItsWindowUntilTheTrackingEnds)
{
    // The window that is to lose the strip is opened last, so it is in front and the other
    // document is there to take the strip over.
    CDocument* second = Open(true, 300);
    CDocument* first = Open(true, 200);
    // The native pointer is kept for comparison, as the window is destroyed before the hosts are
    // checked.
    const NSPlatform::CNativeWindow* firstNative = first->GetNative();
    ASSERT_EQ(Host(), firstNative);

    // While the press is tracked the window of the strip is marked for
    // closing and the program asks for the strip elsewhere.
    std::vector<const NSPlatform::CNativeWindow*> hostsWhileTracking;
    // The pump may run many times during one tracking, so both requests are repeated and the host
    // is noted after each. Marking only announces the closing; the window has to last until the
    // tracking is over.
    NSPlatform::CControlTracker::SetPump(
        [&]
        {
            first->MarkForClosing();
            fApp->MacHostMenuBar();
            hostsWhileTracking.push_back(Host());
        });
    Choose(2);
    // The pump refers to local variables and must be gone before they are.
    NSPlatform::CControlTracker::SetPump({});
    // Without this check the loop below would pass over an empty list and prove nothing.
    ASSERT_FALSE(hostsWhileTracking.empty());
    for (const NSPlatform::CNativeWindow* host : hostsWhileTracking)
        EXPECT_EQ(host, firstNative);
    // The choice is still carried out although its window was marked for closing while the menu
    // was open.
    EXPECT_EQ(fApp->fCommands, std::vector<TMenuCommandID>{kSave});

    // The loop's closing pass took the window; the next pass moved the strip.
    EXPECT_FALSE(CABCWindow::IsWindow(first));
    EXPECT_EQ(Host(), second->GetNative());
    EXPECT_TRUE(Bar().Window().IsShown());
}
