// The native windows of the modeless and frameless kinds, layouts from dialog resources,
// refused constructions, and the document window statics.
#include "DialogsFixture.h"

#include "Vostrane/Core/dialogs/CModelessDialog.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "Vostrane/Core/windows/CNoFrameWindow.h"
#include "platform/window/CNativeWindow.h"

#include <functional>
#include <new>

namespace NSDialogsTest
{
namespace
{

using NSPlatform::EWindowKind;

// Adds nothing to the shared fixture but a suite name of its own. Tests create windows through
// Make, which hands them to the window list, and then use plain pointers that are good only until
// the window is closed.
class WindowKindsTest : public DialogsFixture
{
};

// The window list owns what these make: the closing pass (or TearDown)
// deletes it.
template <class TWindow, class... TArgs> TWindow* Make(TArgs... args)
{
    // Arguments are taken by value, so string literals arrive as plain character pointers and the
    // style constants as copies. Adopt takes over the unique_ptr, so callers must not delete the
    // result.
    return CABCWindow::Adopt(std::make_unique<TWindow>(args...));
}

// Looks at the view side of resizing. The kinds test compares it with the same flag as the native
// window's IsResizable, so the two cannot drift apart unnoticed.
bool HasSizeBox(const CABCWindow* window)
{
    return window->GetRootView()->GetWindowSizeBoxView() != nullptr;
}

TEST_F(WindowKindsTest, EachKindMakesItsNativeWindow)
{
    // The table holds functions, not windows, so each window is created inside the loop, after the
    // count it is compared with has been taken.
    const struct
    {
        const char* name;
        std::function<CABCWindow*()> make;
        EWindowKind kind;
        bool closeBox;
        bool resizable;
        bool onWindowsMenu;
        bool wantsClose;
    } cases[] = {
        {"modeless 0", [] { return Make<CModelessDialog>(CModelessDialog::kTitledDialog, "D"); },
         EWindowKind::kDocument, true, false, true, true},
        {"modeless 1",
         [] { return Make<CModelessDialog>(CModelessDialog::kTitledContextHelpDialog, "D"); },
         EWindowKind::kDocument, true, false, true, true},
        {"modeless 2",
         [] { return Make<CModelessDialog>(CModelessDialog::kResizeableTitledDialog, "D"); },
         EWindowKind::kDocument, true, true, true, true},
        {"no frame", [] { return Make<CNoFrameWindow>(); }, EWindowKind::kPopup, false, false, true,
         false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Windows from earlier cases are still in the list, so the count is taken afresh and only
        // the difference of one matters.
        const u16 before = CABCWindow::CountWindows();
        CABCWindow* window = c.make();
        EXPECT_EQ(CABCWindow::CountWindows(), before + 1);
        EXPECT_TRUE(CABCWindow::IsWindow(window));
        ASSERT_NE(window->GetNative(), nullptr);
        EXPECT_EQ(window->GetNative()->Kind(), c.kind);
        EXPECT_EQ(window->GetNative()->HasCloseBox(), c.closeBox);
        EXPECT_EQ(window->GetNative()->IsResizable(), c.resizable);
        EXPECT_EQ(HasSizeBox(window), c.resizable);
        EXPECT_EQ(window->WantsToBeOnWindowsMenu(), c.onWindowsMenu);
        EXPECT_EQ(window->WantsCloseMenu(), c.wantsClose);
        // Construction alone must not put the window on screen.
        EXPECT_FALSE(window->IsShown());
    }
}

TEST_F(WindowKindsTest, TitledFormsKeepTheirTitle)
{
    char title[256] = {};
    Make<CModelessDialog>(CModelessDialog::kTitledDialog, "Modeless")->GetTitle(title);
    EXPECT_STREQ(title, "Modeless");
    // The buffer still holds "Modeless" here, so the check for an empty title also shows that
    // GetTitle writes the terminator when there is no title.
    Make<CNoFrameWindow>()->GetTitle(title);
    EXPECT_STREQ(title, "");
}

TEST_F(WindowKindsTest, ResourceFormsTakeLayoutTitleAndSizeAndAreCentred)
{
    // The sizes are those of the client area. The frame may be larger, which is why the loop reads
    // the two rectangles separately.
    const struct
    {
        const char* name;
        std::function<CABCWindow*()> make;
        const char* title;
        s16 width;
        s16 height;
    } cases[] = {
        {"modeless",
         [] { return Make<CModelessDialog>(CModelessDialog::kTitledDialog, kLayoutID); }, "Layout",
         300, 120},
        // An empty title in the layout becomes the program's name.
        {"untitled modeless",
         [] { return Make<CModelessDialog>(CModelessDialog::kTitledDialog, kUntitledLayoutID); },
         "Test", 120, 80},
        {"no frame", [] { return Make<CNoFrameWindow>(kLayoutID); }, "Layout", 300, 120},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CABCWindow* window = c.make();
        char title[256] = {};
        window->GetTitle(title);
        EXPECT_STREQ(title, c.title);
        CGlobalRect client;
        window->GetClientRect(&client);
        EXPECT_EQ(client.GetWidth(), c.width);
        EXPECT_EQ(client.GetHeight(), c.height);
        CGlobalRect frame;
        window->GetFrameRect(&frame);
        // On a screen 1024 wide, equal margins make the left and right edges add up to 1024: a
        // frame 300 wide would run from 362 to 662. The sum works for any frame width that leaves
        // an even remainder; the vertical position is not checked.
        EXPECT_EQ(frame.fLeft + frame.fRight, 1024);
        // Finding item 1 shows that the layout's items were built too, not just its title and
        // size.
        EXPECT_NE(window->GetDialogItemInfo(1), nullptr);
    }
}

TEST_F(WindowKindsTest, RefusedConstructionsLeaveNothingInTheWindowList)
{
    const u16 before = CABCWindow::CountWindows();
    EXPECT_THROW(CModelessDialog(CModelessDialog::kTitledDialog, kMissingLayoutID), XBase);
    // Braces are needed: with parentheses the statement would declare a variable named
    // kMissingLayoutID instead of constructing a window from it.
    EXPECT_THROW(CNoFrameWindow{kMissingLayoutID}, XBase);
    // The cast passes a style that the kinds test does not use. This refusal is expected as
    // std::bad_alloc, unlike the missing layouts, which give XBase.
    EXPECT_THROW(CModelessDialog(static_cast<CModelessDialog::EStyle>(3), "Bad"), std::bad_alloc);
    EXPECT_EQ(CABCWindow::CountWindows(), before);
}

TEST_F(WindowKindsTest, OnlyDocumentWindowsConvertToDocumentWindows)
{
    // Starts as null and must still be null after both refusals, so the one successful conversion
    // comes last.
    CDocumentWindow* document = nullptr;
    EXPECT_FALSE(WindowToDocumentWindow(
        Make<CModelessDialog>(CModelessDialog::kTitledDialog, "Modeless"), &document));
    EXPECT_EQ(document, nullptr);
    EXPECT_FALSE(WindowToDocumentWindow(Make<CNoFrameWindow>(), &document));
    EXPECT_EQ(document, nullptr);
    CABCWindow* window = Make<CDocumentWindow>(CDocumentWindow::kDocumentStyle, "Doc");
    EXPECT_TRUE(WindowToDocumentWindow(window, &document));
    // The pointers have different static types; the comparison converts the document window to its
    // base, so it tests for the same object.
    EXPECT_EQ(document, window);
}

// A document window that counts whether it was asked before closing.
class CAskedWindow : public CDocumentWindow
{
public:
    CAskedWindow(bool* deleted) : CDocumentWindow(kDocumentStyle, "Asked"), fDeleted(deleted) {}
    // Reports the deletion through the caller's flag, because the window itself can no longer be
    // looked at by then.
    ~CAskedWindow() override { *fDeleted = true; }
    bool IsCloseOK() override
    {
        // Counts the question and then refuses, so a window that closes all the same was closed
        // without regard to the answer.
        ++fAsked;
        return false;
    }

    int fAsked = 0;
    bool* fDeleted;
};

TEST_F(WindowKindsTest, AutoDeleteDocumentWindowsCloseAtTheNextIdleWithoutBeingAsked)
{
    bool flaggedGone = false;
    bool keptGone = false;
    bool clearedGone = false;
    // Three document windows take different paths: one is marked when the closing call comes, one
    // is never marked, and one is marked but cleared again. The modeless dialog stands for windows
    // that are not document windows.
    CAskedWindow* flagged = Make<CAskedWindow>(&flaggedGone);
    CAskedWindow* kept = Make<CAskedWindow>(&keptGone);
    CAskedWindow* cleared = Make<CAskedWindow>(&clearedGone);
    CModelessDialog* dialog = Make<CModelessDialog>(CModelessDialog::kTitledDialog, "D");
    flagged->MarkAsAutoDelete(true);
    cleared->MarkAsAutoDelete(true);
    EXPECT_FALSE(kept->IsAutoDelete());

    // Clears the mark on both windows at once; only the first is marked again, so it alone should
    // go.
    CDocumentWindow::MarkAllAsNotAutoDeleteDocumentWindows();
    EXPECT_FALSE(flagged->IsAutoDelete());
    EXPECT_FALSE(cleared->IsAutoDelete());
    flagged->MarkAsAutoDelete(true);

    CDocumentWindow::CloseAllAutoDeleteDocumentWindows();
    // The closing call only marks the window. It is still alive here, so its pointer may be used
    // until Idle runs.
    EXPECT_TRUE(flagged->IsMarkedForClosing());
    EXPECT_FALSE(flaggedGone);
    // Idle performs the deletion. From here on only flaggedGone may be consulted, not the flagged
    // pointer.
    fApp->Idle();
    EXPECT_TRUE(flaggedGone);
    EXPECT_FALSE(keptGone);
    EXPECT_FALSE(clearedGone);
    // The surviving window was not even asked, so the closing call passed it over rather than
    // being turned down by it.
    EXPECT_EQ(kept->fAsked, 0);
    EXPECT_TRUE(CABCWindow::IsWindow(kept));
    EXPECT_TRUE(CABCWindow::IsWindow(cleared));
    EXPECT_TRUE(CABCWindow::IsWindow(dialog));
}

} // namespace
} // namespace NSDialogsTest
