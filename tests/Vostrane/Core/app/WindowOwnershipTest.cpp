// Who owns a window: the window list from CABCWindow::Adopt on, so the
// closing pass frees a closed window; a window with another owner is listed
// but never freed by the list; Take hands a window back.
#include "AppFixture.h"

#include "Vostrane/Core/windows/CWindowHold.h"

namespace NSAppTest
{
namespace
{

// A window that counts its destructions and records whether the window list
// still listed it while it was being destroyed.
class CCountedWindow : public CTestWindow
{
public:
    explicit CCountedWindow(int* destroyed, bool* listedWhileDying = nullptr)
        : CTestWindow("Counted"), fDestroyed(destroyed), fListedWhileDying(listedWhileDying)
    {
    }
    ~CCountedWindow() override
    {
        ++*fDestroyed;
        if (fListedWhileDying != nullptr)
            *fListedWhileDying = CABCWindow::IsWindow(this);
    }

private:
    int* fDestroyed;
    bool* fListedWhileDying;
};

// A window whose constructor does not list it.
class CUnlistedWindow : public CABCWindow
{
public:
    explicit CUnlistedWindow(int* destroyed) : fDestroyed(destroyed) {}
    ~CUnlistedWindow() override { ++*fDestroyed; }

private:
    int* fDestroyed;
};

class WindowOwnershipTest : public AppFixture
{
protected:
    CCountedWindow* Open(int* destroyed, bool* listedWhileDying = nullptr)
    {
        CCountedWindow* window =
            CABCWindow::Adopt(std::make_unique<CCountedWindow>(destroyed, listedWhileDying));
        CGlobalRect frame(100, 100, 400, 300);
        window->PrimeAtPos(&frame);
        return window;
    }
};

TEST_F(WindowOwnershipTest, TheClosingPassFreesAClosedAdoptedWindow)
{
    const u16 before = CABCWindow::CountWindows();
    int destroyed = 0;
    bool listedWhileDying = false;
    CCountedWindow* window = Open(&destroyed, &listedWhileDying);
    ASSERT_EQ(CABCWindow::CountWindows(), before + 1);
    ASSERT_TRUE(CABCWindow::IsWindow(window));

    // Closing only marks the window.
    window->TryClosing();
    EXPECT_TRUE(window->IsMarkedForClosing());
    EXPECT_EQ(destroyed, 0);
    EXPECT_EQ(CABCWindow::CountWindows(), before + 1);

    // The idle pass's closing pass frees it and the list no longer holds it.
    fApp->Idle();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(CABCWindow::CountWindows(), before);
    EXPECT_FALSE(CABCWindow::IsWindow(window));
    // The dying window was still listed during its destructor.
    EXPECT_TRUE(listedWhileDying);

    // Later passes find nothing more to free.
    fApp->Idle();
    CABCWindow::CloseAll();
    EXPECT_EQ(destroyed, 1);
}

TEST_F(WindowOwnershipTest, TheCloseBoxEndsInTheClosingPassToo)
{
    int destroyed = 0;
    CCountedWindow* window = Open(&destroyed);
    ASSERT_TRUE(window->GetNative()->HasCloseBox());
    Pump(5);
    NSPlatform::SInputEvent close;
    close.type = NSPlatform::SInputEvent::EType::kCloseBox;
    close.window = window->GetNative();
    Input(close);
    fApp->DriveCompleteEventLoop();
    EXPECT_EQ(window->fCloseAsked, 1);
    Pump(3);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

TEST_F(WindowOwnershipTest, AHeldWindowIsFreedByTheFirstPassAfterTheRelease)
{
    int destroyed = 0;
    CCountedWindow* window = Open(&destroyed);
    {
        const CWindowHold hold(window);
        window->MarkForClosing();
        fApp->Idle();
        EXPECT_EQ(destroyed, 0);
        EXPECT_TRUE(CABCWindow::IsWindow(window));
        EXPECT_TRUE(window->IsMarkedForClosing());
    }
    fApp->Idle();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(CABCWindow::IsWindow(window));
}

TEST_F(WindowOwnershipTest, AWindowWithAnotherOwnerIsListedButNeverFreedByTheList)
{
    const u16 before = CABCWindow::CountWindows();
    int destroyed = 0;
    auto owned = std::make_unique<CCountedWindow>(&destroyed);
    EXPECT_TRUE(CABCWindow::IsWindow(owned.get()));
    EXPECT_EQ(CABCWindow::CountWindows(), before + 1);
    owned->MarkForClosing();
    fApp->Idle();
    CABCWindow::CloseAll();
    EXPECT_EQ(destroyed, 0);
    EXPECT_TRUE(CABCWindow::IsWindow(owned.get()));
    EXPECT_TRUE(owned->IsMarkedForClosing());
    EXPECT_EQ(CABCWindow::Take(owned.get()), nullptr);

    // Its owner deletes it, and it leaves the list.
    const CABCWindow* gone = owned.get();
    owned.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(CABCWindow::IsWindow(gone));
    EXPECT_EQ(CABCWindow::CountWindows(), before);
}

TEST_F(WindowOwnershipTest, TakeHandsTheWindowBackAndItStaysListedUntilDeleted)
{
    int destroyed = 0;
    CCountedWindow* window = Open(&destroyed);
    std::unique_ptr<CABCWindow> taken = CABCWindow::Take(window);
    ASSERT_EQ(taken.get(), window);
    EXPECT_EQ(CABCWindow::Take(window), nullptr);
    EXPECT_TRUE(CABCWindow::IsWindow(window));
    window->MarkForClosing();
    fApp->Idle();
    EXPECT_EQ(destroyed, 0);

    // Adopted again, the list frees it.
    CABCWindow::Adopt(std::move(taken));
    EXPECT_EQ(CABCWindow::CountWindows(), 1);
    fApp->Idle();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);

    EXPECT_EQ(CABCWindow::Take(nullptr), nullptr);
    CABCWindow::Adopt(nullptr);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

TEST_F(WindowOwnershipTest, AnAdoptedWindowThatItsConstructorDidNotListIsAppended)
{
    int destroyed = 0;
    int first = 0;
    CCountedWindow* listed = Open(&first);
    auto unlisted = std::make_unique<CUnlistedWindow>(&destroyed);
    EXPECT_FALSE(CABCWindow::IsWindow(unlisted.get()));
    CUnlistedWindow* window = CABCWindow::Adopt(std::move(unlisted));
    ASSERT_EQ(CABCWindow::CountWindows(), 2);
    EXPECT_EQ(CABCWindow::GetEnumWindow(0), listed);
    EXPECT_EQ(CABCWindow::GetEnumWindow(1), window);
    CABCWindow::CloseAll();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

TEST_F(WindowOwnershipTest, AnAdoptedWindowDeletedBehindTheListsBackIsNotDeletedTwice)
{
    int destroyed = 0;
    CCountedWindow* window = Open(&destroyed);
    OpenWindow("Other");
    ASSERT_EQ(CABCWindow::CountWindows(), 2);
    // Not the way to delete a window (Take is): the destructor still takes
    // the owning entry out without deleting the window again.
    std::unique_ptr<CABCWindow> stray(window);
    stray.reset();
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(CABCWindow::IsWindow(window));
    ASSERT_EQ(CABCWindow::CountWindows(), 1);
    CABCWindow::CloseAll();
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
}

} // namespace
} // namespace NSAppTest
