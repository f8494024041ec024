/*
 * Covers the state the graphics manager keeps, such as the current port and the palette seed last
 * seen, along with screen queries and the bitmap targets derived from a screen. Tests first change
 * the platform's screens or ports and then ask the manager. Because the manager works from what it
 * remembers, a change made directly on the platform goes unnoticed until it polls or syncs, and
 * some tests rely on that gap.
 */
#include "DrawFixture.h"
#include "Vostrane/Core/images/CBitmapDest.h"

using namespace NSVostrane;
using NSPlatform::CScreens;
using NSPlatform::SScreenDevice;

using CGraphicManagerTest = DrawFixture;

TEST_F(CGraphicManagerTest, StandardPaletteIsAGreyRamp)
{
    const CPalette* p = fManager->GetStandardPalette();
    EXPECT_TRUE(p->GetColor(5).IsEqual(CRGBColor::kBlack));
    EXPECT_TRUE(p->GetColor(6).IsEqual(CRGBColor(277, 277, 277)));
    // Grey i is i * 65535 / 236 in whole numbers, so the first step is 277 and the last grey, i =
    // 235, is 65257. The ramp stops short of white, which is the fixed entry 0.
    const u16 last = static_cast<u16>(235u * 65535u / 236u);
    EXPECT_TRUE(p->GetColor(240).IsEqual(CRGBColor(last, last, last)));
    EXPECT_TRUE(p->GetColor(0).IsEqual(CRGBColor::kWhite));
}

TEST_F(CGraphicManagerTest, SeedWatchRebuildsTheTargetOnlyOnAChange)
{
    EXPECT_EQ(fManager->GetBitmapDestForMainScreen(), nullptr);
    fManager->ScreenBitDepthOrPaletteChanged();
    const CBitmapDest* first = fManager->GetBitmapDestForMainScreen();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetBitDepth(), 32);
    fManager->MacPollForSeedChange(); // the seed was recorded at construction
    // The same pointer means that nothing was rebuilt, so a caller may keep the target across
    // polls while the seed stands still.
    EXPECT_EQ(fManager->GetBitmapDestForMainScreen(), first);
    CScreens::SetDepth(0, 16);
    // The new depth changes the seed, and this poll notices it and replaces the target. The old
    // pointer is not read again from here on.
    fManager->MacPollForSeedChange();
    const CBitmapDest* second = fManager->GetBitmapDestForMainScreen();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetBitDepth(), 16);
    // A 16-bit target holds colours directly, so it has no palette, colour table or map to look
    // them up in.
    EXPECT_EQ(second->GetPalette(), nullptr);
    EXPECT_EQ(second->GetColorTable(), nullptr);
    EXPECT_EQ(second->GetJPEGColorMap()[0], nullptr);
}

TEST_F(CGraphicManagerTest, EightBitMainScreenTargetCarriesTheScreensSeedAndAnRgbMap)
{
    CScreens::SetDepth(0, 8);
    CBitmapDest dest;
    EXPECT_EQ(dest.GetBitDepth(), 8);
    ASSERT_NE(dest.GetColorTable(), nullptr);
    EXPECT_EQ(dest.GetColorTable()->Seed(), CGraphicManager::MacGetMainDevicePaletteSeed());
    // Entry 1 of the standard table: red and green full, blue 0xCC.
    EXPECT_EQ(dest.GetJPEGColorMap()[0][1], 0xFF);
    // The maps are split into red, green and blue, in that order, and are indexed by palette entry
    // with one byte for a value.
    EXPECT_EQ(dest.GetJPEGColorMap()[1][1], 0xFF);
    EXPECT_EQ(dest.GetJPEGColorMap()[2][1], 0xCC);
    EXPECT_EQ(dest.GetJPEGColorMap()[2][255], 0);
}

TEST_F(CGraphicManagerTest, TargetFromADepthAndPalette)
{
    CBitmapDest dest(8, fManager->GetStandardPalette());
    ASSERT_NE(dest.GetPalette(), nullptr);
    EXPECT_TRUE(dest.GetPalette()->GetColor(6).IsEqual(CRGBColor(277, 277, 277)));
    // The map keeps the high byte of the 16-bit channel: 277 >> 8 is 1.
    EXPECT_EQ(dest.GetJPEGColorMap()[0][6], 277 >> 8);
    CBitmapDest direct(32, fManager->GetStandardPalette());
    // A 32-bit target has no use for indexes, so the palette passed in is not kept.
    EXPECT_EQ(direct.GetPalette(), nullptr);
}

TEST_F(CGraphicManagerTest, SamePortWithAnotherDeviceIsMadeCurrentOnce)
{
    NSPlatform::CSurface surface(4, 4, 32);
    NSPlatform::CPort port(&surface);
    const CMacSuperPort first(&port, CScreens::Main());
    const CMacSuperPort second(&port, nullptr);
    fManager->MacSetSuperPort(&first);
    EXPECT_EQ(NSPlatform::CPort::Current(), &port);
    NSPlatform::CPort::SetCurrent(nullptr); // changed behind the cache's back
    // The manager compares the port and ignores the device, so it takes this one for current
    // already and does not call the platform. That is why the platform's port stays null.
    fManager->MacSetSuperPort(&second);
    EXPECT_EQ(NSPlatform::CPort::Current(), nullptr);
    // After a sync the manager no longer believes that the port is current, so setting the same
    // one again reaches the platform.
    fManager->MacSyncSuperPort();
    fManager->MacSetSuperPort(&second);
    EXPECT_EQ(NSPlatform::CPort::Current(), &port);
    // Clears the port on both sides before the local port and surface go out of scope.
    fManager->MacSetNoSuperPort();
    EXPECT_EQ(NSPlatform::CPort::Current(), nullptr);
    EXPECT_EQ(fManager->MacGetSuperPort().GetPort(), nullptr);
}

TEST_F(CGraphicManagerTest, TheMainScreensUsableRectIsItsWorkArea)
{
    // The menu bar is a strip of the program's main window (none here): the
    // usable rectangle is what the desktop's panels leave.
    CScreens::SetMenuBarHeight(22);
    SScreenDevice main;
    main.bounds = {0, 0, 1024, 768};
    main.workArea = {0, 30, 1024, 740};
    main.isMain = true;
    CScreens::SetDevices({main});
    const CScreenInfo info = CGraphicManager::GetScreenInfo(0);
    EXPECT_TRUE(info.fIsMainScreen);
    EXPECT_TRUE(info.fHasMenuBar);
    EXPECT_FALSE(info.fHasToolbar);
    EXPECT_EQ(info.fMenuBarHeight, 22);
    EXPECT_TRUE(info.fScreenRect.IsEqual(CGlobalRect(0, 0, 1024, 768)));
    // The menu bar height is reported but not subtracted: the top is the work area's 30, not 22 or
    // 52.
    EXPECT_TRUE(info.fUsableRect.IsEqual(CGlobalRect(0, 30, 1024, 740)));
    EXPECT_EQ(info.fBitDepth, 32);
}

TEST_F(CGraphicManagerTest, ScreensAreCountedInDeviceOrderActiveOnly)
{
    SScreenDevice main, inactive, second, printer;
    main.bounds = {0, 0, 1024, 768};
    main.isMain = true;
    inactive.bounds = {2000, 0, 2100, 100};
    inactive.active = false;
    second.bounds = {1024, 0, 2048, 768};
    second.depth = 16;
    printer.isScreen = false;
    CScreens::SetDevices({inactive, main, printer, second});
    // The inactive device and the printer get no index, so main is screen 0 although it is second
    // in the list, and the last device is screen 1.
    EXPECT_EQ(CGraphicManager::CountScreens(), 2);
    EXPECT_EQ(CGraphicManager::GetMainScreenIndex(), 0);
    const CScreenInfo s1 = CGraphicManager::GetScreenInfo(1);
    EXPECT_EQ(s1.fScreenRect.fLeft, 1024);
    EXPECT_EQ(s1.fBitDepth, 16);
    EXPECT_FALSE(s1.fIsMainScreen);
    EXPECT_EQ(s1.fUsableRect.fTop, 0);
    // An index past the end gives an empty description and no error, which a caller can tell by
    // its bit depth of 0.
    const CScreenInfo none = CGraphicManager::GetScreenInfo(2);
    EXPECT_EQ(none.fBitDepth, 0);
    EXPECT_FALSE(none.fIsMainScreen);
    EXPECT_TRUE(none.fScreenRect.IsEqual(CGlobalRect()));
    EXPECT_EQ(CGraphicManager::GetMainScreenRect().fRight, 1024);
    EXPECT_EQ(CGraphicManager::GetMainScreenBitDepth(), 32);
}
