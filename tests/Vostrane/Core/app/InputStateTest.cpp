/*
 * Modifier words, key records and click records are built from raw values and read back through
 * their accessors, with no window involved. The mouse tests differ because CMouse works through
 * static calls, so its tracking, watch count and current cursor carry on from one call to the
 * next. Those tests therefore end tracking and balance each Watch with an Unwatch. The cursor
 * tests compare two views of the same thing: the id CMouse remembers and the cursor the headless
 * desktop really shows.
 */
#include "Vostrane/Core/app/CClickSpec.h"
#include "Vostrane/Core/app/CKeySpec.h"
#include "Vostrane/Core/app/CModifierKeyStatus.h"
#include "Vostrane/Core/app/CMouse.h"
#include "platform/window/SEventRecord.h"
#include "tests/support/CHeadlessDesktopTest.h"

#include <gtest/gtest.h>

namespace
{

using namespace NSVostrane;

TEST(ModifierKeyStatus, AModifierWordSetsBothSides)
{
    // The word has one bit for the command key, 0x0100, and cannot tell left from right, so both
    // sides read as down.
    const CModifierKeyStatus command(0x0100);
    EXPECT_TRUE(command.IsMenuShortcutKeyDown());
    EXPECT_TRUE(command.MacIsLeftCommandKeyDown());
    EXPECT_TRUE(command.MacIsRightCommandKeyDown());
    EXPECT_FALSE(command.IsShiftKeyDown());

    // 0x1F00 is the five bits 0x0100 to 0x1000 together. Alt Graphics has no bit among them and
    // must stay up even when the others are all down.
    const CModifierKeyStatus all(static_cast<s16>(0x1F00));
    EXPECT_TRUE(all.IsCapsLockKeyDown());
    EXPECT_TRUE(all.MacIsLeftShiftKeyDown() && all.MacIsRightShiftKeyDown());
    EXPECT_TRUE(all.MacIsLeftControlKeyDown() && all.MacIsRightControlKeyDown());
    EXPECT_TRUE(all.IsAlternateKeyDown());
    EXPECT_TRUE(all.IsDragCopyKeyDown());
    EXPECT_FALSE(all.MacIsAltGraphicsKeyDown());
}

// Packs the key code into the second byte of the message and the character into the lowest: code
// 36 with 'x' gives 0x2478. The default time of 6 is in ticks of a sixtieth of a second.
NSPlatform::SEventRecord KeyRecord(NSPlatform::EEventKind kind, u8 code, u8 character,
                                   u16 modifiers = 0, u32 when = 6)
{
    NSPlatform::SEventRecord r;
    r.what = kind;
    r.message = static_cast<u32>(code) << 8 | character;
    r.modifiers = modifiers;
    r.when = when;
    return r;
}

TEST(KeySpec, KeyRecordsMapThroughTheKeyTable)
{
    struct SCase
    {
        u8 code;
        CKeySpec::EVirtualKey key;
    };
    // The character is 'x' in every case, so the expected key can come only from the code. Codes
    // 10 and 127 have no key, and 255 tries the largest code a byte can hold.
    const SCase cases[] = {
        {0, CKeySpec::kA},         {10, CKeySpec::kUnknownKey},  {36, CKeySpec::kReturn},
        {48, CKeySpec::kTab},      {53, CKeySpec::kEscape},      {76, CKeySpec::kNumberPadEnter},
        {126, CKeySpec::kArrowUp}, {127, CKeySpec::kUnknownKey}, {255, CKeySpec::kUnknownKey}};
    for (const SCase& c : cases)
    {
        const CKeySpec key(KeyRecord(NSPlatform::EEventKind::kKeyDown, c.code, 'x'));
        EXPECT_EQ(key.fVirtualKey, c.key) << int(c.code);
    }
    const CKeySpec down(KeyRecord(NSPlatform::EEventKind::kKeyDown, 0, 'a', 0x0200, 6));
    EXPECT_EQ(down.fState, CKeySpec::kDown);
    // The record counts ticks but the key holds milliseconds: 6 ticks at 60 a second are 100 ms.
    EXPECT_EQ(down.fTimestamp, 100u);
    EXPECT_EQ(down.fASCII, 'a');
    // Code 0 adds nothing above the character, so the message is just 'a', 0x61.
    EXPECT_EQ(down.fMacMessage, 0x0061);
    EXPECT_EQ(down.fMacModifiers, 0x0200);
    EXPECT_TRUE(down.fModifiers.IsShiftKeyDown());
    EXPECT_EQ(CKeySpec(KeyRecord(NSPlatform::EEventKind::kAutoKey, 0, 'a')).fState,
              CKeySpec::kRepeat);
    EXPECT_EQ(CKeySpec(KeyRecord(NSPlatform::EEventKind::kKeyUp, 0, 'a')).fState, CKeySpec::kUp);
    EXPECT_EQ(CKeySpec().fState, CKeySpec::kDown);
    EXPECT_EQ(CKeySpec::kWinNumberPadClear, 111);
}

TEST(KeySpec, PrintingKeysAndTheStopKey)
{
    // Only fVirtualKey changes between the checks, so the answer follows from the key and not from
    // the character or the modifiers.
    CKeySpec key;
    for (CKeySpec::EVirtualKey k :
         {CKeySpec::kSpace, CKeySpec::kNumberPad5, CKeySpec::kA, CKeySpec::k0})
    {
        key.fVirtualKey = k;
        EXPECT_TRUE(key.IsPrinting()) << k;
    }
    for (CKeySpec::EVirtualKey k : {CKeySpec::kReturn, CKeySpec::kTab, CKeySpec::kEscape,
                                    CKeySpec::kArrowLeft, CKeySpec::kArrowUp})
    {
        key.fVirtualKey = k;
        EXPECT_FALSE(key.IsPrinting()) << k;
    }

    // The stop key is the period with the command bit 0x0100. A first press and a repeat both
    // count; the release does not, nor does a period without the modifier.
    const u8 period = 47;
    EXPECT_TRUE(
        CKeySpec(KeyRecord(NSPlatform::EEventKind::kKeyDown, period, '.', 0x0100)).IsUserStopKey());
    EXPECT_TRUE(
        CKeySpec(KeyRecord(NSPlatform::EEventKind::kAutoKey, period, '.', 0x0100)).IsUserStopKey());
    EXPECT_FALSE(
        CKeySpec(KeyRecord(NSPlatform::EEventKind::kKeyUp, period, '.', 0x0100)).IsUserStopKey());
    EXPECT_FALSE(
        CKeySpec(KeyRecord(NSPlatform::EEventKind::kKeyDown, period, '.')).IsUserStopKey());
}

TEST(ClickSpec, CarriesItsKindPointAndTime)
{
    const CClickSpec click(CClickSpec::kDoubleClick, 3, 4, 500, CModifierKeyStatus(0x0800));
    EXPECT_TRUE(click.IsDoubleClick());
    EXPECT_FALSE(click.IsClick());
    EXPECT_EQ(click.GetPoint().fX, 3);
    EXPECT_EQ(click.GetY(), 4);
    EXPECT_EQ(click.GetMS(), 500);
    EXPECT_TRUE(click.GetModifierKeys().IsAlternateKeyDown());
}

TEST(Mouse, DeltasCollectOnlyWhileTracking)
{
    // Starting from 9 shows that PopMouseDelta writes both values even when nothing was collected.
    s16 dx = 9, dy = 9;
    CMouse::PushMouseDelta(4, 4);
    CMouse::PopMouseDelta(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);

    // Deltas add up until they are popped: 3 + 2 gives 5 and 0 - 1 gives -1. Popping also clears
    // the sums, so the second pop reads zero.
    CMouse::StartMouseTracking();
    CMouse::PushMouseDelta(3, 0);
    CMouse::PushMouseDelta(2, -1);
    CMouse::PopMouseDelta(&dx, &dy);
    EXPECT_EQ(dx, 5);
    EXPECT_EQ(dy, -1);
    CMouse::PopMouseDelta(&dx, &dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    CMouse::EndMouseTracking();
    EXPECT_FALSE(CMouse::IsMouseTrackingActive());
}

TEST(Mouse, WatchingNestsTheBusyCursor)
{
    // Two Watch calls and one Unwatch leave a count of 1, so the busy cursor stays. The scoped
    // watcher raises it to 2 and drops it back to 1 at its closing brace; the last Unwatch reaches
    // 0 and the arrow returns, whose id is kNoCursor.
    CMouse::SetArrowShape();
    CMouse::Watch();
    CMouse::Watch();
    CMouse::Unwatch();
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CMouse::kWatchCursorID);
    {
        const CMouseWatcher scope;
        EXPECT_EQ(CMouse::GetWatchCount(), 2);
    }
    CMouse::Unwatch();
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CMouse::kNoCursor);
}

class MouseCursorTest : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        // The desktop goes in first so that the arrow set next lands on it, and both it and
        // CMouse's remembered id start from the same shape.
        InstallDesktop();
        CMouse::SetArrowShape();
    }
    void TearDown() override
    {
        // CMouse's remembered cursor outlives the fixture. Resetting it while the desktop is still
        // installed keeps a shape from one test from suppressing a set in the next.
        CMouse::SetArrowShape();
        UninstallDesktop();
    }
};

TEST_F(MouseCursorTest, ASystemCursorIsSetUnlessItIsTheOneShown)
{
    using NSPlatform::EStandardCursor;
    const struct
    {
        EStandardCursor cursor;
        s16 id;
    } cases[] = {
        {EStandardCursor::kIBeam, CMouse::kIBeamCursorID},
        {EStandardCursor::kWatch, CMouse::kWatchCursorID},
        {EStandardCursor::kArrow, CMouse::kNoCursor},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.id);
        // Picks a shape that differs from the one under test: the watch for the I-beam, the I-beam
        // for the other two.
        const EStandardCursor other =
            c.cursor == EStandardCursor::kIBeam ? EStandardCursor::kWatch : EStandardCursor::kIBeam;
        // From another shape: the desktop shows it.
        CMouse::SetSystemCursor(other);
        CMouse::SetSystemCursor(c.cursor);
        EXPECT_EQ(fSystem->StandardCursor(), c.cursor);
        EXPECT_EQ(CMouse::GetCurrentCursorID(), c.id);

        // The same shape again costs nothing: the desktop is not asked, so
        // a cursor put there behind the framework's back stays.
        fSystem->SetStandardCursor(other);
        // CMouse compares with its own remembered id, not with the desktop, so this call is
        // skipped and the desktop keeps the other cursor.
        CMouse::SetSystemCursor(c.cursor);
        EXPECT_EQ(fSystem->StandardCursor(), other);
        EXPECT_EQ(CMouse::GetCurrentCursorID(), c.id);
    }
}

TEST_F(MouseCursorTest, TheNamedShapesAndTheSystemCursorsShareTheShownCursor)
{
    using NSPlatform::EStandardCursor;
    // A shape set one way is not set again the other way.
    CMouse::SetIBeamShape();
    // The desktop now shows the arrow while CMouse still remembers the I-beam. If the next call
    // did reach the desktop, the arrow would be gone.
    fSystem->SetStandardCursor(EStandardCursor::kArrow);
    CMouse::SetSystemCursor(EStandardCursor::kIBeam);
    EXPECT_EQ(fSystem->StandardCursor(), EStandardCursor::kArrow);

    CMouse::SetSystemCursor(EStandardCursor::kWatch);
    fSystem->SetStandardCursor(EStandardCursor::kArrow);
    CMouse::SetBusyShape();
    EXPECT_EQ(fSystem->StandardCursor(), EStandardCursor::kArrow);

    // The arrow shape always reaches the desktop.
    fSystem->SetStandardCursor(EStandardCursor::kIBeam);
    CMouse::SetArrowShape();
    EXPECT_EQ(fSystem->StandardCursor(), EStandardCursor::kArrow);
    EXPECT_EQ(CMouse::GetCurrentCursorID(), CMouse::kNoCursor);
}

} // namespace
