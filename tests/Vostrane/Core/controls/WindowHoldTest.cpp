/*
 * Checks that a window marked for closing survives idle passes while CWindowHold objects refer to
 * it, and is deleted by idling once they are gone.
 */
#include "ControlsFixture.h"

#include "Vostrane/Core/windows/CWindowHold.h"

namespace NSControlsTest
{
namespace
{

using WindowHoldTest = ControlsFixture;

TEST_F(WindowHoldTest, AHeldWindowMarkedForClosingOutlivesTheClosingPassUntilReleased)
{
    bool deleted = false;
    CTestWindow* other = OpenWindow("Other", 500, 100, 100, 100);
    other->fDeleted = &deleted;
    {
        CWindowHold hold(other);
        // Two holds on one window must both count; the end of the scope releases them together.
        CWindowHold second(other);
        other->MarkForClosing();
        fApp->IdleNow();
        Pump(3);
        EXPECT_FALSE(deleted);
        EXPECT_TRUE(CABCWindow::IsWindow(other));
        EXPECT_TRUE(other->IsMarkedForClosing());
    }
    // Releasing the holds does not delete the window by itself; the next idle does.
    EXPECT_FALSE(deleted);
    fApp->IdleNow();
    Pump(3);
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(CABCWindow::IsWindow(other));
}

TEST_F(WindowHoldTest, HoldingNoWindowDoesNothing)
{
    CWindowHold hold(nullptr);
    EXPECT_EQ(hold.GetWindow(), nullptr);
}

} // namespace
} // namespace NSControlsTest
