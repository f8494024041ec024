/*
 * Feeds scripted desktop input to the headless window system and checks the event records that
 * come out. A test queues SInputEvent values with Script, some of them for a later tick, and reads
 * the records back with DrainInput, or with WaitNextEvent where the mask, the timeout or the clock
 * matters. Some tests also check state that outlives the records, such as the current modifiers
 * and the mouse position.
 */
#include "HeadlessFixture.h"

#include "platform/window/CKeyTable.h"

using namespace NSPlatform;

namespace
{
// USB HID usage ids of the keys used here.
constexpr std::uint16_t kA = 4, kQ = 20, k1 = 30, kReturn = 40, kEscape = 41, kBackspace = 42,
                        kTab = 43, kPeriod = 55, kF1 = 58, kDelete = 76, kLeft = 80, kUp = 82,
                        kPadEnter = 88, kLeftShift = 225, kLeftCtrl = 224;

struct SKeyCase
{
    const char* name;
    std::uint16_t hid;
    // Modifiers as the desktop reports them, in kInput bits. The field `modifiers` holds what the
    // record must carry instead, so Ctrl here is normally kCommandKey there.
    std::uint8_t mods;
    // UTF-8 text sent with the key-down. Where it is empty, the expected character has to come
    // from the key itself.
    const char* text;
    std::uint16_t modifiers;
    std::uint8_t code;
    std::uint8_t character;
};

// The rows fix which source wins. With Ctrl there is no text, so Q gives 'q', or 'Q' when Shift is
// down too. With Alt the text decides: U+00E5 arrives as 0x8C although the key is A, and a
// character that Mac Roman lacks arrives as '?'. Tab is the exception among the Ctrl rows, giving
// kControlKey where Q and period give kCommandKey.
const SKeyCase kKeyCases[] = {
    {"plain letter", kA, 0, "a", 0, 0, 'a'},
    {"shifted letter", kA, kInputShift, "A", kShiftKey, 0, 'A'},
    {"caps lock", kA, kInputCapsLock, "A", kCapsLockKey, 0, 'A'},
    {"Ctrl is command, no text", kQ, kInputCtrl, "", kCommandKey, 12, 'q'},
    {"Ctrl+Shift keeps the shifted letter", kQ, kInputCtrl | kInputShift, "",
     kCommandKey | kShiftKey, 12, 'Q'},
    {"Alt is option, text wins", kA, kInputAlt, "\xC3\xA5", kOptionKey, 0, 0x8C},
    {"Super is control", kA, kInputSuper, "a", kControlKey, 0, 'a'},
    {"Ctrl+Tab becomes control+Tab", kTab, kInputCtrl, "", kControlKey, 48, 0x09},
    {"Ctrl+Shift+Tab", kTab, kInputCtrl | kInputShift, "", kControlKey | kShiftKey, 48, 0x09},
    {"Ctrl+period is the stop key", kPeriod, kInputCtrl, "", kCommandKey, 47, '.'},
    {"digit", k1, 0, "1", 0, 18, '1'},
    {"Return", kReturn, 0, "", 0, 36, 0x0D},
    {"Enter of the number pad", kPadEnter, 0, "", 0, 76, 0x03},
    {"Escape", kEscape, 0, "", 0, 53, 0x1B},
    {"Backspace", kBackspace, 0, "", 0, 51, 0x08},
    {"forward Delete", kDelete, 0, "", 0, 117, 0x7F},
    {"left arrow", kLeft, 0, "", 0, 123, 0x1C},
    {"up arrow", kUp, 0, "", 0, 126, 0x1E},
    {"function key", kF1, 0, "", 0, 122, 0x10},
    {"euro sign has no Mac Roman byte", kA, kInputAlt, "\xE2\x82\xAC", kOptionKey, 0, '?'},
};
} // namespace

class EventScript : public HeadlessFixture
{
};

TEST_F(EventScript, KeysArriveWithKindModifiersCodeAndCharacter)
{
    for (const SKeyCase& c : kKeyCases)
    {
        SCOPED_TRACE(c.name);
        fSystem.Script(Key(c.hid, true, c.mods, c.text));
        // Only the first of the three events carries text. The repeat and the release come with
        // none, so their character has to be remembered from the key-down; for the Alt row, the
        // key alone could not give 0x8C.
        fSystem.Script(Key(c.hid, true, c.mods, "", true));
        fSystem.Script(Key(c.hid, false, c.mods));
        const auto records = DrainInput();
        ASSERT_EQ(records.size(), 3u);
        const EEventKind kinds[] = {EEventKind::kKeyDown, EEventKind::kAutoKey, EEventKind::kKeyUp};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(records[i].what, kinds[i]);
            EXPECT_EQ(records[i].modifiers, c.modifiers);
            EXPECT_EQ(records[i].KeyCode(), c.code);
            EXPECT_EQ(records[i].Character(), c.character)
                << "auto-key and key-up repeat the key-down's character";
        }
    }
}

TEST_F(EventScript, ModifierKeysAloneChangeOnlyTheCurrentModifiers)
{
    fSystem.Script(Key(kLeftShift, true, kInputShift));
    EXPECT_TRUE(DrainInput().empty());
    EXPECT_EQ(fSystem.CurrentKeyModifiers(), kShiftKey);
    fSystem.Script(Key(kLeftCtrl, true, kInputShift | kInputCtrl));
    EXPECT_TRUE(DrainInput().empty());
    EXPECT_EQ(fSystem.CurrentKeyModifiers(), kShiftKey | kCommandKey);
    // This event reports a modifier state without naming a key. Its modifiers stay at their
    // default, which must clear both bits set above.
    SInputEvent release;
    release.type = SInputEvent::EType::kModifiers;
    fSystem.Script(release);
    // The drain is what makes the system take in the scripted event; CurrentKeyModifiers is read
    // only afterwards.
    DrainInput();
    EXPECT_EQ(fSystem.CurrentKeyModifiers(), 0);
}

TEST_F(EventScript, EveryModifierHasItsBit)
{
    // The bits are written as numbers, because the other tests compare with the named constants
    // and would still pass if a constant changed its value.
    EXPECT_EQ(CInputTranslator::EdgeModifiers(kInputCtrl), 0x0100);
    EXPECT_EQ(CInputTranslator::EdgeModifiers(kInputShift), 0x0200);
    EXPECT_EQ(CInputTranslator::EdgeModifiers(kInputCapsLock), 0x0400);
    EXPECT_EQ(CInputTranslator::EdgeModifiers(kInputAlt), 0x0800);
    EXPECT_EQ(CInputTranslator::EdgeModifiers(kInputSuper), 0x1000);
}

TEST_F(EventScript, TextWithoutAKeyTypesEachCharacter)
{
    // Usage 0 stands for no key, so the code is kNoKeyCode and the text alone decides. Three
    // characters give three pairs of key-down and key-up, with character i at records 2i and 2i +
    // 1.
    SInputEvent text = Key(0, true, 0, "\xC3\xA9t\xC3\xA9"); // "été"
    fSystem.Script(text);
    const auto records = DrainInput();
    ASSERT_EQ(records.size(), 6u);
    const std::uint8_t chars[] = {0x8E, 't', 0x8E};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(records[2 * i].what, EEventKind::kKeyDown);
        EXPECT_EQ(records[2 * i + 1].what, EEventKind::kKeyUp);
        EXPECT_EQ(records[2 * i].Character(), chars[i]);
        EXPECT_EQ(records[2 * i].KeyCode(), CKeyTable::kNoKeyCode);
    }
}

TEST_F(EventScript, MouseButtonsAndTheRightClickAsControlClick)
{
    auto w = Window(SRect{100, 100, 300, 400});
    // Removes what opening the window has queued, so that the counts and indexes below cover the
    // scripted input alone.
    DrainInput();
    fSystem.Script(Button(kInputLeftButton, true, 150, 120, kInputShift));
    fSystem.Script(Button(kInputLeftButton, false, 150, 121));
    fSystem.Script(Button(kInputRightButton, true, 10, 10));
    fSystem.Script(Button(kInputRightButton, false, 10, 10, kInputCtrl));
    fSystem.Script(Button(kInputMiddleButton, true, 150, 120));
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 4u) << "the middle button makes no record";
    EXPECT_EQ(r[0].what, EEventKind::kMouseDown);
    EXPECT_EQ(r[0].modifiers, kShiftKey);
    // Button takes h before v, while SPoint holds v before h: the press at h 150, v 120 is
    // compared with {120, 150}.
    EXPECT_EQ(r[0].where, (SPoint{120, 150}));
    EXPECT_EQ(r[0].window, w.get());
    EXPECT_EQ(r[1].what, EEventKind::kMouseUp);
    EXPECT_EQ(r[1].modifiers, 0);
    EXPECT_EQ(r[2].what, EEventKind::kMouseDown);
    EXPECT_EQ(r[2].modifiers, kControlKey);
    EXPECT_EQ(r[2].window, nullptr) << "outside every window";
    EXPECT_EQ(r[3].what, EEventKind::kMouseUp);
    // The right button adds kControlKey to whatever is held, and the held Ctrl maps to kCommandKey
    // as usual, so both bits are set.
    EXPECT_EQ(r[3].modifiers, kControlKey | kCommandKey);
}

TEST_F(EventScript, DragsReportMovementOnlyWhileAButtonIsHeld)
{
    auto w = Window(SRect{0, 0, 200, 200});
    DrainInput();
    // Of the four motions only the first one to (13, 9) makes a record: this one comes before the
    // press, the repeated one changes nothing, and the last follows the release.
    fSystem.Script(Motion(10, 10));
    fSystem.Script(Button(kInputLeftButton, true, 10, 10));
    fSystem.Script(Motion(13, 9));
    fSystem.Script(Motion(13, 9));
    fSystem.Script(Button(kInputLeftButton, false, 13, 9));
    fSystem.Script(Motion(20, 20));
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(r[1].what, EEventKind::kMouseDrag);
    // Motion was called without deltas, so the movement has to come from the positions: v 9 - 10 =
    // -1 and h 13 - 10 = 3.
    EXPECT_EQ(r[1].motion, (SPoint{-1, 3}));
    EXPECT_EQ(r[1].window, w.get());
    EXPECT_EQ(fSystem.MousePosition(), (SPoint{20, 20}));
}

TEST_F(EventScript, WheelInHundredTwentiethsOfANotch)
{
    auto w = Window(SRect{0, 0, 200, 200});
    DrainInput();
    SInputEvent wheel;
    wheel.type = SInputEvent::EType::kWheel;
    wheel.position = SPoint{50, 60};
    // Two notches at 120 units each; the record must keep the amount and its sign.
    wheel.wheelDelta = -240;
    wheel.modifiers = kInputAlt;
    fSystem.Script(wheel);
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].what, EEventKind::kMouseWheel);
    EXPECT_EQ(r[0].wheelDelta, -240);
    EXPECT_EQ(r[0].modifiers, kOptionKey);
    EXPECT_EQ(r[0].window, w.get());
}

TEST_F(EventScript, RecordsCarryTheTickOfTheirInput)
{
    // The clock starts this test at 5. A wait of 30 could last until 35 but returns at the
    // key-down of tick 12; a wait of 3 then runs out at 15; the last, of 60, ends at 40. The ticks
    // given to Script are points on the clock, not delays.
    fClock.AdvanceTicks(5);
    fSystem.Script(Key(kA, true, 0, "a"), 12);
    fSystem.Script(Key(kA, false), 40);
    SEventRecord r;
    ASSERT_TRUE(fSystem.WaitNextEvent(kEveryEventMask, 30, r));
    EXPECT_EQ(r.what, EEventKind::kKeyDown);
    EXPECT_EQ(r.when, 12u) << "the wait moved the clock to the scripted tick";
    EXPECT_FALSE(fSystem.WaitNextEvent(kEveryEventMask, 3, r));
    EXPECT_EQ(r.what, EEventKind::kNull);
    EXPECT_EQ(r.when, 15u);
    ASSERT_TRUE(fSystem.WaitNextEvent(kEveryEventMask, 60, r));
    EXPECT_EQ(r.what, EEventKind::kKeyUp);
    EXPECT_EQ(r.when, 40u);
}

TEST_F(EventScript, MaskLeavesOtherKindsQueuedInOrder)
{
    fSystem.Script(Key(kA, true, 0, "a"));
    SInputEvent quit;
    quit.type = SInputEvent::EType::kQuit;
    fSystem.Script(quit);
    fSystem.Script(Key(kA, false));
    SEventRecord r;
    // The mask 0xFBFF has each bit set but 0x0400, the one for high-level events. The second wait
    // therefore passes over the quit request and returns the key-up scripted after it.
    ASSERT_TRUE(fSystem.WaitNextEvent(0xFBFF, 0, r));
    EXPECT_EQ(r.what, EEventKind::kKeyDown);
    ASSERT_TRUE(fSystem.WaitNextEvent(0xFBFF, 0, r));
    EXPECT_EQ(r.what, EEventKind::kKeyUp);
    EXPECT_FALSE(fSystem.WaitNextEvent(0xFBFF, 0, r)) << "high-level events wait";
    // EventAvail reports the record but leaves it queued, which is why the wait after it can still
    // return it.
    ASSERT_TRUE(fSystem.EventAvail(kEveryEventMask, r));
    ASSERT_TRUE(fSystem.WaitNextEvent(kEveryEventMask, 0, r));
    EXPECT_EQ(r.what, EEventKind::kHighLevel);
    EXPECT_EQ(r.message, kCoreEventClass);
    EXPECT_EQ(r.highLevelID, kQuitEventID);
}

TEST_F(EventScript, FlushEventsDropsOnlyTheMaskedKinds)
{
    fSystem.Script(Key(kA, true, 0, "a"));
    fSystem.Script(Button(kInputLeftButton, true, 1, 1));
    // Nothing has waited since the input was scripted, so the flush must also reach input that has
    // not been read as a record yet.
    fSystem.FlushEvents(EventMaskBit(EEventKind::kKeyDown));
    const auto r = DrainInput();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].what, EEventKind::kMouseDown);
}

TEST_F(EventScript, NullRecordHoldsMouseAndModifiers)
{
    fSystem.Script(Motion(33, 44));
    fSystem.Script(Key(kLeftShift, true, kInputShift));
    SEventRecord r;
    // Neither input makes a record, so the wait fails, yet it has taken both in: the null record
    // shows the new mouse position, with v first, and the Shift key.
    EXPECT_FALSE(fSystem.WaitNextEvent(kEveryEventMask, 0, r));
    EXPECT_EQ(r.where, (SPoint{44, 33}));
    EXPECT_EQ(r.modifiers, kShiftKey);
}

TEST_F(EventScript, PostedNullEventEndsTheWaitAtOnce)
{
    fSystem.PostNullEvent();
    SEventRecord r;
    EXPECT_FALSE(fSystem.WaitNextEvent(kEveryEventMask, 600, r));
    // The wait allowed 600 ticks; a clock still at 0 proves that none of them passed.
    EXPECT_EQ(fClock.Ticks(), 0u);
}

TEST_F(EventScript, RecordsOfAClosedWindowAreDropped)
{
    auto w = Window(SRect{0, 0, 100, 100});
    fSystem.Script(Button(kInputLeftButton, true, 5, 5));
    SEventRecord r;
    // Looking without removing turns the press into a queued record that points to the window. The
    // close box at tick 100 remains scripted input. Destroying the window must drop both kinds, or
    // a later wait would hand out a dangling pointer.
    ASSERT_TRUE(fSystem.EventAvail(EventMaskBit(EEventKind::kMouseDown), r));
    EXPECT_EQ(r.window, w.get());
    fSystem.Script(Of(SInputEvent::EType::kCloseBox, w.get()), 100);
    w.reset();
    EXPECT_TRUE(DrainInput().empty());
    EXPECT_FALSE(fSystem.WaitNextEvent(kEveryEventMask, 200, r)) << "scripted input for it too";
}
