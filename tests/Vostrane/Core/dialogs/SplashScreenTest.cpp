// The splash screen: its frameless window at the bitmap's size, drawing at
// once, and the minimum time its destructor waits for on the test clock.
#include "DialogsFixture.h"

#include "Vostrane/Core/draw/CPalette.h"
#include "Vostrane/Core/images/CBitmapCache.h"
#include "Vostrane/Core/support/Exceptions.h"
#include "Vostrane/Core/windows/CSplashScreen.h"
#include "platform/draw/CSurface.h"
#include "platform/window/CNativeWindow.h"
#include "platform/window/SEventRecord.h"

#include <cstdlib>

namespace NSDialogsTest
{
namespace
{

// Each test builds its splash screen as a local object, so the end of a scope runs the destructor
// at a known point. Time comes from the fixture's test clock.
class SplashScreenTest : public DialogsFixture
{
protected:
    const TBitmapID fImage{kSplashImageID};
};

TEST_F(SplashScreenTest, AFramelessWindowAtTheBitmapsSizeCentredOnTheMainScreen)
{
    const u16 before = CABCWindow::CountWindows();
    // The colours and the palette are declared before the splash screen, so they are destroyed
    // after it and the pointer it holds stays valid throughout.
    const CRGBColor colours[CPalette::kGivenColors] = {};
    CPalette palette(colours);
    CSplashScreen splash(fImage, 300, &palette);
    EXPECT_EQ(CABCWindow::CountWindows(), before + 1);
    EXPECT_TRUE(CABCWindow::IsWindow(&splash));
    ASSERT_NE(splash.GetNative(), nullptr);
    EXPECT_EQ(splash.GetNative()->Kind(), NSPlatform::EWindowKind::kPopup);
    EXPECT_FALSE(splash.GetNative()->HasCloseBox());
    EXPECT_FALSE(splash.WantsToBeOnWindowsMenu());
    EXPECT_EQ(splash.GetPalette(), &palette);
    char title[256] = {};
    splash.GetTitle(title);
    EXPECT_STREQ(title, "");
    CGlobalRect client;
    splash.GetClientRect(&client);
    EXPECT_EQ(client.GetWidth(), kSplashWidth);
    EXPECT_EQ(client.GetHeight(), kSplashHeight);
    // With no frame the client area is the whole window, so its own edges show the centring on a
    // 1024 by 768 screen.
    EXPECT_EQ(client.fLeft, (1024 - kSplashWidth) / 2);
    EXPECT_EQ(client.fTop, (768 - kSplashHeight) / 2);
    EXPECT_FALSE(splash.IsShown());
}

TEST_F(SplashScreenTest, OpenShowsTheBitmapAtOnceAndLeavesEventsQueued)
{
    CSplashScreen splash(fImage, 0, nullptr);
    // The key is queued before Open, so an Open that took events off the queue would lose it and
    // fail the check below.
    TypeKey(4);
    splash.Open();
    EXPECT_TRUE(splash.IsShown());
    const NSPlatform::CSurface& surface = splash.GetNative()->Surface();
    // One pixel in from two opposite corners: a bitmap drawn shifted or only in part would miss
    // one of them.
    for (const auto& [x, y] : {std::pair{1, 1}, std::pair{kSplashWidth - 2, kSplashHeight - 2}})
    {
        // Components have 16 bits; the shift keeps the high byte, and the tolerance of 3 allows
        // for rounding in the surface's pixel format.
        const NSPlatform::SColor c = surface.GetPixel(x, y);
        EXPECT_NEAR(c.red >> 8, kSplashRed, 3);
        EXPECT_NEAR(c.green >> 8, kSplashGreen, 3);
        EXPECT_NEAR(c.blue >> 8, kSplashBlue, 3);
    }
    // The look at the queue took nothing out of it.
    NSPlatform::SEventRecord event;
    bool keySeen = false;
    // Drains the whole queue, since other events may stand before the key; the or keeps the result
    // once it is seen.
    while (
        NSPlatform::CWindowSystem::Current()->WaitNextEvent(NSPlatform::kEveryEventMask, 0, event))
        keySeen |= event.what == NSPlatform::EEventKind::kKeyDown;
    EXPECT_TRUE(keySeen);
    // Closing gives up the focus only: the window stays on screen.
    splash.Close();
    EXPECT_TRUE(splash.IsShown());
}

TEST_F(SplashScreenTest, TheDestructorWaitsForTheMinimumTimeSinceConstruction)
{
    // The expected end is the larger of the time shown and the minimum: 120 ticks shown of 300
    // leaves 180 for the destructor to wait, while 600 shown leaves none.
    const struct
    {
        u32 shownTicks;
        s32 minimumTicks;
        u32 endTicks;
    } cases[] = {
        {120, 300, 300}, // 2 s of 5 s: 3 s more
        {600, 300, 600}, // 10 s: at once
        {300, 300, 300},
        {0, 0, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.shownTicks);
        const u16 before = CABCWindow::CountWindows();
        // The clock runs on from case to case, so each one measures from its own start.
        const u32 start = Ticks();
        {
            // The inner scope makes the destructor, and with it the wait, run before the elapsed
            // ticks are read.
            CSplashScreen splash(fImage, c.minimumTicks, nullptr);
            EXPECT_EQ(splash.GetStartTick(), start);
            splash.Open();
            EXPECT_NE(fApp->GetBitmapCache()->Find(fImage), nullptr);
            fClock.AdvanceTicks(c.shownTicks);
        }
        EXPECT_EQ(Ticks() - start, c.endTicks);
        EXPECT_EQ(CABCWindow::CountWindows(), before);
        // The bitmap left the cache with the splash screen.
        EXPECT_EQ(fApp->GetBitmapCache()->Find(fImage), nullptr);
    }
}

TEST_F(SplashScreenTest, AMissingBitmapLeavesNoWindow)
{
    const u16 before = CABCWindow::CountWindows();
    // A constructor that throws never gets its own destructor run, so the count below shows that
    // unwinding the base part alone takes the window off the list.
    EXPECT_THROW(CSplashScreen(TBitmapID(kMissingImageID), 300, nullptr), XBase);
    EXPECT_EQ(CABCWindow::CountWindows(), before);
}

} // namespace
} // namespace NSDialogsTest
