#include "AppFixture.h"

#include "Vostrane/Core/app/CTimer.h"

namespace NSAppTest
{
namespace
{

class IdleTest : public AppFixture
{
protected:
    // Puts the clock at `ms` on the 32-bit millisecond clock's count.
    void ClockAt(std::uint64_t ms) { fClock.AdvanceTo(ms * 1000); }
};

TEST_F(IdleTest, IdleRunsOnlyOnceTheIntervalHasPassed)
{
    ClockAt(1000);
    fApp->DriveIdle();
    ASSERT_EQ(fApp->fIdleCount, 1);
    ASSERT_EQ(fApp->GetPreviousIdleMS(), 1000);
    ClockAt(1050);
    fApp->DriveIdle();
    EXPECT_EQ(fApp->fIdleCount, 1);
    ClockAt(1051);
    fApp->DriveIdle();
    EXPECT_EQ(fApp->fIdleCount, 2);
}

TEST_F(IdleTest, WhileBoostedEveryCallIdles)
{
    ClockAt(500);
    fApp->StartBoostIdle();
    fApp->DriveIdle();
    fApp->DriveIdle();
    EXPECT_EQ(fApp->fIdleCount, 2);
    fApp->StopBoostIdle();
    fApp->DriveIdle();
    EXPECT_EQ(fApp->fIdleCount, 2);

    // An unbalanced stop counts as no boost.
    fApp->StopBoostIdle();
    EXPECT_FALSE(fApp->IsIdleBoosted());
    fApp->StartBoostIdle();
}

TEST_F(IdleTest, IdleGoesOnAcrossTheWrapOfTheMillisecondClock)
{
    // 2^31 ms after start the signed 32-bit clock wraps to its lowest value.
    const std::uint64_t wrap = std::uint64_t(1) << 31;
    ClockAt(wrap - 20);
    fApp->DriveIdle();
    ASSERT_EQ(fApp->fIdleCount, 1);
    EXPECT_EQ(fApp->GetPreviousIdleMS(), 0x7FFFFFEC);
    ClockAt(wrap + 30);
    EXPECT_LT(CTimer::GetSystemMS(), 0);
    fApp->DriveIdle();
    EXPECT_EQ(fApp->fIdleCount, 1) << "only 50 ms have passed";
    ClockAt(wrap + 31);
    fApp->DriveIdle();
    EXPECT_EQ(fApp->fIdleCount, 2);
    ClockAt(wrap + 60);
    fApp->DriveIdle();
    EXPECT_EQ(fApp->fIdleCount, 2);
}

TEST_F(IdleTest, TheLoopIdlesAboutEveryFiftyMillisecondsWhenNothingHappens)
{
    for (int i = 0; i < 40; ++i)
        fApp->DriveCompleteEventLoop();
    // Each empty pass sleeps 3 ticks (50 ms) on the test clock and idles
    // when more than 50 ms have passed.
    EXPECT_GE(fApp->fIdleCount, 19);
    EXPECT_LE(fApp->fIdleCount, 40);
}

TEST_F(IdleTest, ClockConversionsTruncateTowardZero)
{
    EXPECT_EQ(CTimer::TicksToMS(6), 100);
    EXPECT_EQ(CTimer::TicksToMS(1), 16);
    EXPECT_EQ(CTimer::MSToTicks(50), 3);
    EXPECT_EQ(CTimer::MSToTicks(16), 0);
    EXPECT_EQ(CTimer::TicksToMS(-1), -16);
}

TEST_F(IdleTest, WaitsEndOnTheTestClock)
{
    const u32 start = CTimer::GetSystemTick();
    EXPECT_GE(CTimer::WaitForTicks(8), start + 8);
    const TMilliSecond ms = CTimer::GetSystemMS();
    EXPECT_GE(CTimer::MSBetween(ms, CTimer::WaitForMS(1000)), 1000);
}

TEST_F(IdleTest, WindowsMarkedForClosingGoAtTheNextIdle)
{
    CTestWindow* a = OpenWindow("A");
    CTestWindow* b = OpenWindow("B");
    CTestWindow* c = OpenWindow("C");
    a->MarkForClosing();
    b->MarkForClosing();
    EXPECT_EQ(CABCWindow::CountWindows(), 3);
    fApp->StartBoostIdle();
    fApp->DriveIdle();
    fApp->StopBoostIdle();
    ASSERT_EQ(CABCWindow::CountWindows(), 1);
    EXPECT_EQ(CABCWindow::GetEnumWindow(0), c);

    fApp->StartBoostIdle();
    fApp->DriveIdle();
    fApp->StopBoostIdle();
    EXPECT_EQ(CABCWindow::CountWindows(), 1);
}

TEST_F(IdleTest, TheMemoryReserveIsSetAside)
{
    EXPECT_TRUE(fApp->HasMemoryReserve());
}

} // namespace
TEST_F(IdleTest, TheReserveIsGivenUpOnceAndSetAsideAgainAtTheNextIdle)
{
    const s32 reserve = CApplicationStartupInfo::kDefaultReserveSize;
    EXPECT_EQ(fApp->DoGrowZone(100), reserve);
    EXPECT_FALSE(fApp->HasMemoryReserve());
    EXPECT_TRUE(fApp->IsLowMemoryWarningDue());
    // Nothing is left to give.
    EXPECT_EQ(fApp->DoGrowZone(100), 0);

    // Memory is plentiful again: the reserve comes back and the warning is
    // withdrawn before it is shown.
    fApp->StartBoostIdle();
    fApp->DriveIdle();
    fApp->StopBoostIdle();
    EXPECT_TRUE(fApp->HasMemoryReserve());
    EXPECT_FALSE(fApp->IsLowMemoryWarningDue());
    EXPECT_EQ(CABCWindow::CountWindows(), 0);
    EXPECT_EQ(fApp->DoGrowZone(0), reserve);
}

} // namespace NSAppTest
