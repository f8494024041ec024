// The application toolbar: its strip under the menu bar in the main
// window, the screen that window leaves to the other windows, documents
// kept below it (dialogs and floating windows are not moved), never the
// selected window, and its ownership by the application.
#include "FloatersFixture.h"

#include "Vostrane/Core/dialogs/CModelessDialog.h"
#include "Vostrane/Core/draw/CGraphicManager.h"
#include "Vostrane/Core/windows/CApplicationToolbar.h"
#include "Vostrane/Core/windows/CApplicationWindow.h"
#include "Vostrane/Core/windows/CScreenInfo.h"

namespace NSFloatersTest
{
namespace
{

// Adds the main window, which hosts the toolbar, to the desktop of the base fixture. The window
// list owns it, so fMain is only an observer and dangles once CloseAll has run.
class ApplicationToolbarTest : public FloatersFixture
{
protected:
    void SetUp() override
    {
        FloatersFixture::SetUp();
        fMain = CABCWindow::Adopt(std::make_unique<CApplicationWindow>());
        fMain->Prime();
    }

    CApplicationToolbar* SetToolbar(s16 height = 96)
    {
        auto toolbar = std::make_unique<CApplicationToolbar>(height);
        // Read before the move empties the unique pointer. The application owns the toolbar from
        // then on, so the returned pointer is valid only until the toolbar is replaced, removed or
        // closed with the windows.
        CApplicationToolbar* observed = toolbar.get();
        fApp->SetToolbar(std::move(toolbar));
        return observed;
    }

    // The main window's content.
    CGlobalRect Client() const
    {
        CGlobalRect client;
        fMain->GetClientRect(&client);
        return client;
    }

    CApplicationWindow* fMain = nullptr;
};

TEST_F(ApplicationToolbarTest, IsAFramelessStripUnderTheMenuBarMovedUpByOne)
{
    // Made but not handed to the application: it already has its place and its native window, yet
    // it is hidden and the application does not know it. The unique pointer deletes it at the end
    // of the test.
    auto toolbar = std::make_unique<CApplicationToolbar>(96);
    const CGlobalRect c = Client();
    // The strip begins on the last row of the menu bar, at 22 - 1 = 21 below the content's top,
    // and ends at 22 + 95 = 117, which makes its 96 pixels.
    EXPECT_EQ(Frame(toolbar.get()),
              CGlobalRect(c.fLeft, static_cast<s16>(c.fTop + kMenuBarHeight - 1), c.fRight,
                          static_cast<s16>(c.fTop + kMenuBarHeight + 95)));
    EXPECT_EQ(toolbar->GetNative()->Host(), fMain->GetNative());
    EXPECT_EQ(toolbar->GetNative()->Kind(), NSPlatform::EWindowKind::kToolbar);
    EXPECT_TRUE(toolbar->GetNative()->IsFloating());
    EXPECT_FALSE(toolbar->GetNative()->HasCloseBox());
    EXPECT_TRUE(toolbar->IsWindowIsControlWindow());
    EXPECT_FALSE(toolbar->WantsToBeActive());
    EXPECT_FALSE(toolbar->IsShown());
    EXPECT_TRUE(CABCWindow::IsWindow(toolbar.get()));
    EXPECT_EQ(fApp->GetToolbar(), nullptr);
}

TEST_F(ApplicationToolbarTest, ASetToolbarIsShownAndTheScreenLeavesItOut)
{
    const CScreenInfo without = CGraphicManager::GetScreenInfo(0);
    EXPECT_FALSE(without.fHasToolbar);
    EXPECT_EQ(without.fUsableRect.fTop, Frame(fMain).fBottom);

    CApplicationToolbar* toolbar = SetToolbar(96);
    EXPECT_EQ(fApp->GetToolbar(), toolbar);
    EXPECT_TRUE(toolbar->IsShown());
    EXPECT_EQ(Client().fBottom, Frame(toolbar).fBottom) << "the main window grows by it";
    const CScreenInfo with = CGraphicManager::GetScreenInfo(0);
    EXPECT_TRUE(with.fHasToolbar);
    // One less than the 96 asked for, because the strip's first row overlaps the menu bar and
    // takes no further room from the screen.
    EXPECT_EQ(with.fToolbarHeight, 95);
    EXPECT_EQ(with.fMenuBarHeight, kMenuBarHeight);
    EXPECT_EQ(with.fUsableRect, CGlobalRect(0, Frame(fMain).fBottom, 1024, 768));
    EXPECT_EQ(with.fScreenRect, CGlobalRect(0, 0, 1024, 768));
}

TEST_F(ApplicationToolbarTest, NewWindowsCascadeBelowIt)
{
    CApplicationToolbar* toolbar = SetToolbar(96);
    CTestDocument* document = CABCWindow::Adopt(std::make_unique<CTestDocument>());
    const CGlobalRect frame = document->SuggestStackedPositionFrame(300, 200);
    // The cascade starts 2 pixels below the main window's frame, which itself ends one pixel below
    // the toolbar, so the new frame begins 3 below the strip.
    EXPECT_EQ(frame.fTop, Frame(fMain).fBottom + 2);
    EXPECT_EQ(Frame(fMain).fBottom, Frame(toolbar).fBottom + 1);
}

TEST_F(ApplicationToolbarTest, IsNeverTheSelectedWindowAndAClickKeepsItBehind)
{
    CApplicationToolbar* toolbar = SetToolbar();
    // The main window and the toolbar are both open here, and neither counts as selected.
    EXPECT_EQ(CABCWindow::GetSelected(), nullptr);
    CTestDocument* document = OpenDocument(100, 300);
    // The view needs the focus for the keys typed at the end to reach it. They show that the click
    // on the toolbar took neither the selection nor the typing away.
    document->fView.SetFocus();
    EXPECT_EQ(CABCWindow::GetSelected(), document);

    Click(toolbar, 500, 10);
    EXPECT_EQ(CABCWindow::GetSelected(), document);
    EXPECT_EQ(fSystem->FrontNonFloatingWindow(), document->GetNative());
    Type();
    EXPECT_GT(document->fView.fKeys, 0);
}

TEST_F(ApplicationToolbarTest, SetHeightMovesDocumentsOutFromUnderIt)
{
    CApplicationToolbar* toolbar = SetToolbar(27);
    // Frame tops below the main window with the 27-pixel toolbar (bottom
    // 71), under it with the 96-pixel one (bottom 140).
    ASSERT_EQ(Frame(fMain).fBottom, 71);
    // Content from 110 to 510: its top must give way to the taller toolbar, and plenty of height
    // is left when the bottom stays.
    CTestDocument* tall = OpenDocument(100, 110, 300, 400);
    // Content from 110 to 140, which ends above the new top of 142, so its bottom cannot stay and
    // the minimum height decides.
    CTestDocument* shortOne = OpenDocument(500, 110, 300, 30);
    shortOne->fMinHeight = 60;
    // Far below either height of the toolbar, so it must not move at all.
    CTestDocument* clear = OpenDocument(100, 600, 300, 100);
    CModelessDialog* dialog = CABCWindow::Adopt(
        std::make_unique<CModelessDialog>(CModelessDialog::kTitledDialog, "Dialog"));
    Show(dialog, 600, 80, 200, 100);
    // The dialog and the floater both lie in the band the taller toolbar takes, which shows that
    // they are spared for their kind and not for their place.
    CTestFloater* floater = OpenFloater(850, 60, 100, 100);
    const CGlobalRect tallBefore = Frame(tall);
    const CGlobalRect shortBefore = Frame(shortOne);
    const CGlobalRect clearBefore = Frame(clear);
    const CGlobalRect dialogBefore = Frame(dialog);
    const CGlobalRect floaterBefore = Frame(floater);

    // The same height again must leave the documents where they are.
    toolbar->SetHeight(27);
    EXPECT_EQ(Frame(tall), tallBefore);

    toolbar->SetHeight(96);
    const CGlobalRect c = Client();
    EXPECT_EQ(Frame(toolbar),
              CGlobalRect(c.fLeft, static_cast<s16>(c.fTop + kMenuBarHeight - 1), c.fRight,
                          static_cast<s16>(c.fTop + kMenuBarHeight + 95)));
    const CGlobalRect bar = Frame(fMain);
    // The main window grows by the difference of the heights: 71 + (96 - 27) = 140. The documents'
    // new top is therefore 142.
    EXPECT_EQ(bar.fBottom, 140);
    // A document's top goes to the main window's bottom plus 2 and its
    // bottom stays, unless that leaves less than its minimum height.
    EXPECT_EQ(Frame(tall), CGlobalRect(tallBefore.fLeft, static_cast<s16>(bar.fBottom + 2),
                                       tallBefore.fRight, tallBefore.fBottom));
    const CGlobalRect moved = Frame(shortOne);
    EXPECT_EQ(moved.fTop, bar.fBottom + 2);
    CGlobalRect client;
    shortOne->GetClientRect(&client);
    // The minimum applies to the content and not to the frame, so the client rectangle is
    // measured.
    EXPECT_EQ(client.GetHeight(), 60);
    EXPECT_EQ(moved.fLeft, shortBefore.fLeft);
    EXPECT_EQ(Frame(clear), clearBefore);
    EXPECT_EQ(Frame(dialog), dialogBefore);
    EXPECT_EQ(Frame(floater), floaterBefore);
}

TEST_F(ApplicationToolbarTest, ADocumentDraggedUnderItComesBackBelowIt)
{
    SetToolbar(96);
    CTestDocument* document = OpenDocument(100, 300, 300, 200);
    CModelessDialog* dialog = CABCWindow::Adopt(
        std::make_unique<CModelessDialog>(CModelessDialog::kTitledDialog, "Dialog"));
    Show(dialog, 600, 300, 200, 100);
    const s16 barBottom = Frame(fMain).fBottom;

    // Dragged so that the frame's top lies 10 pixels above the main window's
    // bottom plus 2.
    const s16 topWidth = static_cast<s16>(Frame(document).fTop - 300);
    const CGlobalRect before = Frame(document);
    Drag(document, 100, static_cast<s16>(barBottom + 2 - 10 + topWidth));
    const CGlobalRect after = Frame(document);
    EXPECT_EQ(after.fTop, barBottom + 2);
    // The drag moves the bottom by as much as the content, from 300 to the new position. Only the
    // top is then corrected, so the document changes its height instead of being shifted back as a
    // whole.
    EXPECT_EQ(after.fBottom, before.fBottom - 300 + barBottom + 2 - 10 + topWidth);

    Drag(dialog, 600, static_cast<s16>(barBottom - 10));
    CGlobalRect client;
    dialog->GetClientRect(&client);
    // A dialog stays where it was dropped, 10 pixels above the main window's bottom.
    EXPECT_EQ(client.fTop, barBottom - 10);
}

// A strip of the main window, which stays on the desktop in the background:
// hidden, it would leave a blank band there.
TEST_F(ApplicationToolbarTest, StaysShownInTheMainWindowWhileTheProgramIsSuspended)
{
    CApplicationToolbar* toolbar = SetToolbar();
    fApp->Suspend();
    EXPECT_TRUE(toolbar->IsShown());
    // The count shows that suspending did ask for floating windows to be hidden. The toolbar's
    // native window is a floating one too, so staying shown is an exception made for it.
    EXPECT_EQ(fApp->GetHideFloatersCount(), 1);
    fApp->Resume();
    EXPECT_TRUE(toolbar->IsShown());
    EXPECT_EQ(fApp->GetHideFloatersCount(), 0);
}

TEST_F(ApplicationToolbarTest, QuittingNeitherAsksNorClosesIt)
{
    CApplicationToolbar* toolbar = SetToolbar();
    OpenDocument();
    // Closes the document but neither the main window nor the toolbar, which are the two windows
    // counted below.
    ASSERT_TRUE(CABCWindow::TryClosingAllWindows());
    EXPECT_TRUE(CABCWindow::IsWindow(toolbar));
    EXPECT_TRUE(CABCWindow::IsWindow(fMain));
    EXPECT_EQ(CABCWindow::CountWindows(), 2);
    EXPECT_EQ(fApp->GetToolbar(), toolbar);
}

TEST_F(ApplicationToolbarTest, ASecondToolbarReplacesAndDeletesTheFirst)
{
    CApplicationToolbar* first = SetToolbar(96);
    // The second toolbar is made while the first still exists, so the two addresses differ and
    // IsWindow cannot mistake one for the other. Afterwards the first pointer may be compared but
    // not followed.
    CApplicationToolbar* second = SetToolbar(27);
    EXPECT_FALSE(CABCWindow::IsWindow(first));
    EXPECT_EQ(fApp->GetToolbar(), second);
    fApp->SetToolbar(nullptr);
    EXPECT_FALSE(CABCWindow::IsWindow(second));
    EXPECT_EQ(fApp->GetToolbar(), nullptr);
    // Once the toolbar is gone, the screen information no longer reports one.
    EXPECT_FALSE(CGraphicManager::GetScreenInfo(0).fHasToolbar);
}

TEST_F(ApplicationToolbarTest, AToolbarDeletedWithTheWindowsIsForgotten)
{
    SetToolbar();
    // Deletes the toolbar through the window list, although the application owns it. The
    // application must drop its pointer then, or it would later delete the same window again.
    CABCWindow::CloseAll();
    EXPECT_EQ(fApp->GetToolbar(), nullptr);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

// A program that sets its toolbar in Initialize, quits at its first idle
// and checks the toolbar in CleanUp.
class CToolbarApplication : public CApplication
{
public:
    explicit CToolbarApplication(const CApplicationStartupInfo* info) : CApplication(info) {}

    void Initialize() override
    {
        CApplication::Initialize();
        // The main window has to exist before the toolbar is made, since it is the toolbar's host.
        CABCWindow::Adopt(std::make_unique<CApplicationWindow>())->Prime();
        SetToolbar(std::make_unique<CApplicationToolbar>(40));
    }
    void Idle() override
    {
        CApplication::Idle();
        RequestQuit();
    }
    // Noted in a flag because the toolbar is gone by the time Run returns and can no longer be
    // asked for.
    void CleanUp() override { fToolbarAtCleanUp = GetToolbar() != nullptr; }

    bool fToolbarAtCleanUp = false;
};

TEST_F(ApplicationToolbarTest, RunDeletesItAfterCleanUp)
{
    // The fixture's windows and its application go first, so that the test's own application is
    // the only one. fMain dangles from here on, and the fixture's TearDown finds nothing left to
    // delete.
    CABCWindow::CloseAll();
    fApp.reset();
    CApplicationStartupInfo info("Toolbar", CApplication::GetFileSpecForCurrentApplication());
    CToolbarApplication app(&info);
    app.Run();
    EXPECT_TRUE(app.fToolbarAtCleanUp);
    EXPECT_EQ(app.GetToolbar(), nullptr);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

} // namespace
} // namespace NSFloatersTest
