// Floating windows: their native windows, their layer above the documents,
// the Close command, the window-list menu items and the keyboard capture.
#include "FloatersFixture.h"

#include "Vostrane/Core/menus/CMenu.h"
#include "Vostrane/Core/views/CWindowSizeBoxView.h"

namespace NSFloatersTest
{
namespace
{

using NSPlatform::EWindowKind;

class FloaterWindowTest : public FloatersFixture
{
};

TEST_F(FloaterWindowTest, MakesAFloatingNativeWindowWithItsTitle)
{
    for (const bool resizable : {false, true})
    {
        SCOPED_TRACE(resizable);
        // The floater of the first round is still open in the second, so the count is compared
        // with the one just before.
        const u16 before = CABCWindow::CountWindows();
        CFloaterWindow* floater =
            CABCWindow::Adopt(std::make_unique<CTestFloater>("Textpad", resizable));
        EXPECT_EQ(CABCWindow::CountWindows(), before + 1);
        ASSERT_NE(floater->GetNative(), nullptr);
        EXPECT_EQ(floater->GetNative()->Kind(), EWindowKind::kFloating);
        EXPECT_TRUE(floater->GetNative()->HasCloseBox());
        EXPECT_EQ(floater->GetNative()->IsResizable(), resizable);
        EXPECT_EQ(floater->IsResizable(), resizable);
        // Only a resizable floater has a size box in its root view, and that box is the small
        // kind.
        const CABCWindow::CWindowSizeBoxView* box = floater->GetRootView()->GetWindowSizeBoxView();
        EXPECT_EQ(box != nullptr, resizable);
        if (box != nullptr)
        {
            EXPECT_FALSE(box->IsBig());
        }
        char title[256] = {};
        floater->GetTitle(title);
        EXPECT_STREQ(title, "Textpad");
        EXPECT_FALSE(floater->IsShown());
        EXPECT_FALSE(floater->WantsToBeOnWindowsMenu());
        EXPECT_TRUE(floater->WantsCloseMenu());
    }
}

TEST_F(FloaterWindowTest, StaysInFrontOfTheDocuments)
{
    CTestFloater* floater = OpenFloater();
    CTestDocument* first = OpenDocument();
    CTestDocument* second = OpenDocument(150, 250);
    // The documents were opened after the floater and still do not get in front of it.
    // GetNonFloatingSelected looks past the floating layer and follows the document selected last.
    EXPECT_EQ(CABCWindow::GetSelected(), floater);
    EXPECT_EQ(CABCWindow::GetNonFloatingSelected(), second);
    first->Select();
    EXPECT_EQ(CABCWindow::GetSelected(), floater);
    EXPECT_EQ(CABCWindow::GetNonFloatingSelected(), first);
}

TEST_F(FloaterWindowTest, IsNeverListedAmongTheWindowsOfAMenu)
{
    OpenDocument();
    OpenFloater();
    CMenu menu;
    menu.AppendItem("Zoom", 1);
    ASSERT_TRUE(menu.InsertWindowList(1, 0));
    // "Zoom" at index 0 and the document at index 1. The floater is open as well but adds no item.
    ASSERT_EQ(menu.CountItems(), 2);
    CMenuItemInfo info;
    menu.GetItemInfo(1, &info);
    EXPECT_STREQ(info.fName, "Document");
    EXPECT_EQ(CABCWindow::CountWindowsWhoWantsToBeOnWindowList(), 1);
}

TEST_F(FloaterWindowTest, TheCloseCommandClosesIt)
{
    CTestFloater* floater = OpenFloater();
    floater->HandleMenuSelection(nullptr, kCloseCommand);
    // The command only marks the window, and the next idle deletes it. The pointer may be followed
    // up to that call and not after it.
    EXPECT_TRUE(floater->IsMarkedForClosing());
    fApp->Idle();
    EXPECT_FALSE(CABCWindow::IsWindow(floater));
}

TEST_F(FloaterWindowTest, AClickGivesItTheCaptureAndTheTyping)
{
    CTestDocument* document = OpenDocument();
    CTestFloater* floater = OpenFloater();
    // The document's view has the focus first, so the keys counted below show that the click took
    // the typing away from it.
    document->fView.SetFocus();
    ASSERT_TRUE(document->fView.HasFocus());

    // The point (10, 10) lies in the focusable view, which covers the top-left 100 x 50 of the
    // content.
    Click(floater, 10, 10);
    EXPECT_EQ(CFloaterWindow::GetFloaterKeyboardCapture(), floater);
    EXPECT_TRUE(floater->fView.HasFocus());
    Type();
    EXPECT_GT(floater->fView.fKeys, 0);
    EXPECT_EQ(document->fView.fKeys, 0);
}

TEST_F(FloaterWindowTest, AClickInADocumentEndsTheCapture)
{
    CTestDocument* document = OpenDocument();
    CTestFloater* floater = OpenFloater();
    Click(floater, 10, 10);
    ASSERT_TRUE(floater->fView.HasFocus());

    // Inside the document's content but outside its 100 x 50 view, so the capture ends even though
    // no view there is clicked for the focus.
    Click(document, 200, 150);
    EXPECT_EQ(CFloaterWindow::GetFloaterKeyboardCapture(), nullptr);
    EXPECT_FALSE(floater->fView.HasFocus());
    // Exactly one notice: losing the capture and losing the focus must not be reported separately.
    EXPECT_EQ(floater->fView.fFocusLost, 1);
    Type();
    EXPECT_EQ(floater->fView.fKeys, 0);
}

TEST_F(FloaterWindowTest, TheFloaterClickedLastHoldsTheCapture)
{
    CTestFloater* first = OpenFloater(500, 300);
    // Placed to the right of the first, which ends at 700, so neither click can land on the wrong
    // floater.
    CTestFloater* second = OpenFloater(750, 300);
    Click(first, 10, 10);
    Click(second, 10, 10);
    EXPECT_EQ(CFloaterWindow::GetFloaterKeyboardCapture(), second);
    EXPECT_FALSE(first->fView.HasFocus());
    EXPECT_TRUE(second->fView.HasFocus());
}

TEST_F(FloaterWindowTest, DraggingOrClosingEndsTheCapture)
{
    struct SCase
    {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture and both
        // windows as arguments. They call Drag through a pointer to the fixture class, which is
        // why Drag is public there.
        void (*end)(FloaterWindowTest*, CTestFloater*, CTestDocument*);
    };
    const SCase cases[] = {
        {"drag of a document",
         [](FloaterWindowTest* t, CTestFloater*, CTestDocument* d) { t->Drag(d, 120, 260); }},
        {"drag of the floater",
         [](FloaterWindowTest* t, CTestFloater* f, CTestDocument*) { t->Drag(f, 620, 320); }},
        {"closing of the floater",
         [](FloaterWindowTest*, CTestFloater* f, CTestDocument*) { f->MarkForClosing(); }},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTestDocument* document = OpenDocument();
        CTestFloater* floater = OpenFloater();
        Click(floater, 10, 10);
        ASSERT_EQ(CFloaterWindow::GetFloaterKeyboardCapture(), floater);
        c.end(this, floater, document);
        EXPECT_EQ(CFloaterWindow::GetFloaterKeyboardCapture(), nullptr);
        EXPECT_FALSE(floater->fView.HasFocus());
        // Each case starts with windows of its own, none left over from the one before.
        CABCWindow::CloseAll();
    }
}

TEST_F(FloaterWindowTest, ADeletedFloaterDoesNotStayTheCaptureWindow)
{
    CTestFloater* floater = OpenFloater();
    Click(floater, 10, 10);
    ASSERT_EQ(CFloaterWindow::GetFloaterKeyboardCapture(), floater);
    // Take hands the floater over from the window list, and the reset deletes it at once, without
    // the marking that would end the capture earlier. The destructor has to let go of the capture
    // itself.
    CABCWindow::Take(floater).reset();
    EXPECT_EQ(CFloaterWindow::GetFloaterKeyboardCapture(), nullptr);
    // Ending a capture that no window holds must do nothing. With a stale pointer this call would
    // reach the deleted floater.
    CFloaterWindow::EndFloaterKeyboardCapture();
}

} // namespace
} // namespace NSFloatersTest
