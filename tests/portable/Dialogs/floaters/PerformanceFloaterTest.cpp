// The performance settings floater over the top patch's real performance:
// reading and writing a header, the slot rules and their alert, rates and
// keys held to their ranges, the keyboard ranges and their texts, the name
// field's enabling, what a bound performance sends to the simulated
// instrument, and nothing applied without a performance.

#include "tests/portable/Dialogs/floaters/FloaterFixture.h"

#include "Vostrane/Core/app/DeferredAlert.h"
#include "Vostrane/Core/controls/CCheckBoxView.h"
#include "Vostrane/Core/controls/CRadioButtonGroupView.h"
#include "Vostrane/Core/controls/CSingleLineTextEditView.h"
#include "Vostrane/Core/controls/CUpDownButtonView.h"
#include "Vostrane/Core/views/CStaticTextView.h"
#include "gui/widgets/CSingleLineNumberEditView.h"
#include "messages/performance/CMPerformanceHeaderDump.h"
#include "messages/performance/CMPerformanceNameDump.h"
#include "portable/Dialogs/CDialogPerformance.h"
#include "portable/Patch/document/GeneralErrorAlert.h"
#include "tests/support/FailingAllocation.h"

#include <algorithm>

namespace NSFloaterTest
{
namespace
{

using SValues = CDialogPerformance::SValues;

// Tests act on the floater's controls and compare up to three places: the floater's edited values,
// its controls and the header of the performance. fPerformance comes from the fixture and is set
// by making a local or bound performance, which has to happen before SetHeader or a look at the
// stored header.
class PerformanceFloaterTest : public FloaterFixture
{
protected:
    // The floater, opened as the application opens it and drawn once.
    CDialogPerformance& OpenFloater()
    {
        fFloater = NSVostrane::CABCWindow::Adopt(std::make_unique<CDialogPerformance>());
        fFloater->Prime();
        Pump(2);
        return *fFloater;
    }

    // A local performance around a patch on top, with the floater open.
    CDialogPerformance& OpenOnLocalPerformance()
    {
        // The patch and its performance are made first, so the floater has a performance to read
        // when it opens.
        LocalPerformance(OpenPatch());
        return OpenFloater();
    }

    // The performance's header becomes `header` without sending (as a
    // document or the instrument sets it), and the floater reads it.
    void SetHeader(CPerformanceHeader const& header)
    {
        // Writes straight through the returned reference, past the floater. Without the ForceSetup
        // after it, the controls would still hold the previous header.
        fPerformance->GetPerformanceHeader() = header;
        fApp->ForceSetup();
    }

    // The user types over the field's text and leaves the field.
    static void Enter(NSVostrane::CSingleLineTextEditView& field, std::string const& text)
    {
        // Selecting everything first makes the inserted characters replace the old text instead of
        // adding to it. The last call ends the entry, as leaving the field does.
        field.SelectAll();
        field.InsertChars(text.c_str());
        field.RequestUserEntryFinished();
    }

    static std::string Text(NSVostrane::CStaticTextView const& view)
    {
        // One char more than the longest string, for the terminating zero; the zeroed buffer reads
        // as an empty text if nothing is written to it.
        char text[NSVostrane::CStaticTextView::kMaxStringLength + 1] = {};
        view.GetString(text);
        return text;
    }

    // Slots enabled and holding the keyboard, A..D, the focus on `focus`.
    static CPerformanceHeader Slots(std::array<bool, 4> enabled, std::array<bool, 4> keyboard,
                                    u8 focus)
    {
        // What is not set here keeps the header's defaults, so the cases differ only in enabled
        // slots, keyboards and focus.
        CPerformanceHeader header;
        for (std::size_t slot = 0; slot < 4; ++slot)
        {
            header.fSlots[slot].fEnabled = enabled[slot];
            header.fSlots[slot].fKeyboard = keyboard[slot];
        }
        header.fFocusedSlot = CPerformanceHeader::TSlot(focus);
        return header;
    }

    CDialogPerformance* fFloater = nullptr;
};

// The alert as the answerer records it, with its kind and its button in brackets. The slot rule
// and the keyboard rule both show this same text.
constexpr char kSlotAlert[] = "[STOP]At least one slot must be active.[OK]";

TEST_F(PerformanceFloaterTest, AHeaderReadIsWrittenBackAsItWasWithTheRateHeldToItsRange)
{
    struct SCase
    {
        const char* name;
        std::uint16_t rate;
        std::uint16_t shownRate;
    };
    // The range is 30 to 240: 97 passes unchanged, 300 comes down to 240 and 12 goes up to 30.
    const SCase cases[] = {
        {"a rate inside", 97, 97}, {"a rate above", 300, 240}, {"a rate below", 12, 30}};
    CDialogPerformance& floater = OpenOnLocalPerformance();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPerformanceHeader header;
        header.fName = "Stage Left";
        header.fFocusedSlot = CPerformanceHeader::TSlot(2);
        header.fKeyboardRange = true;
        header.fMasterClockRate = c.rate;
        header.fMasterClockState = NSFile_V11::kMIDIClockRunning;
        header.fSlots[0] = {};
        header.fSlots[0].fEnabled = true;
        header.fSlots[0].fKeyboard = true;
        header.fSlots[0].fKbdRangeLower = 36;
        header.fSlots[0].fKbdRangeUpper = 59;
        header.fSlots[2].fEnabled = true;
        header.fSlots[2].fHold = true;
        header.fSlots[2].fKbdRangeLower = 60;
        header.fSlots[2].fKbdRangeUpper = 96;
        floater.SetValues(header);

        SValues const& v = floater.GetEditedValues();
        EXPECT_EQ(v.fName, "Stage Left");
        EXPECT_EQ(v.fFocusedSlot, 2);
        EXPECT_EQ(v.fClockRate, c.shownRate);
        // The clock state of the header appears in the edited values as a number, 1 for running;
        // RunGroup takes the same number further down.
        EXPECT_EQ(v.fClockRun, 1);
        EXPECT_EQ(v.fEnabled, (std::array<bool, 4>{true, false, true, false}));
        EXPECT_EQ(v.fHold, (std::array<bool, 4>{false, false, true, false}));
        EXPECT_EQ(v.fLower[2], 60);
        EXPECT_EQ(v.fUpper[0], 59);

        // The values are written into a fresh header and compared as a whole, so a field lost on
        // the way in or out shows up. Only the rate may differ from what was read, and then only
        // by being held to its range.
        CPerformanceHeader written;
        floater.GetValues(written);
        CPerformanceHeader expected = header;
        expected.fMasterClockRate = c.shownRate;
        EXPECT_TRUE(written == expected);
    }
}

TEST_F(PerformanceFloaterTest, TheSlotRulesKeepOneSlotAndOneKeyboardAndMoveTheFocus)
{
    enum class EBox
    {
        kSlot,
        kKeyboard
    };
    struct SCase
    {
        const char* name;
        CPerformanceHeader start;
        EBox box;
        std::size_t slot;
        std::array<bool, 4> enabled;
        std::array<bool, 4> keyboard;
        u8 focus;
        bool alert;
    };
    // Each case gives the starting header, the box clicked and its slot (0 is A), then the
    // expected enabled slots, keyboards, focus and alert. In the first, B (slot 1) has keyboard
    // and focus and is unchecked: A is the only slot left, so it gets both and no alert appears.
    // In the fourth, C is the only enabled slot, so the click changes nothing and the alert is
    // shown.
    const SCase cases[] = {
        {"unchecking B, which has the keyboard, moves focus and keyboard to A",
         Slots({true, true, false, false}, {false, true, false, false}, 1),
         EBox::kSlot,
         1,
         {true, false, false, false},
         {true, false, false, false},
         0,
         false},
        {"unchecking A leaves the keyboard with B and focuses B",
         Slots({true, true, false, false}, {false, true, false, false}, 0),
         EBox::kSlot,
         0,
         {false, true, false, false},
         {false, true, false, false},
         1,
         false},
        {"checking D enables and focuses it",
         Slots({true, false, false, false}, {true, false, false, false}, 0),
         EBox::kSlot,
         3,
         {true, false, false, true},
         {true, false, false, false},
         3,
         false},
        {"the only enabled slot stays enabled",
         Slots({false, false, true, false}, {false, false, true, false}, 2),
         EBox::kSlot,
         2,
         {false, false, true, false},
         {false, false, true, false},
         2,
         true},
        {"the last keyboard cannot be taken",
         Slots({true, true, false, false}, {true, false, false, false}, 0),
         EBox::kKeyboard,
         0,
         {true, true, false, false},
         {true, false, false, false},
         0,
         true},
        {"one of two keyboards can be taken",
         Slots({true, true, false, false}, {true, true, false, false}, 0),
         EBox::kKeyboard,
         0,
         {true, true, false, false},
         {false, true, false, false},
         0,
         false},
    };
    CDialogPerformance& floater = OpenOnLocalPerformance();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetHeader(c.start);
        // Alerts are forgotten after the starting header is set, so the list below holds only what
        // the click caused.
        fAnswerer->Forget();
        (c.box == EBox::kSlot ? floater.SlotBox(c.slot) : floater.KeybBox(c.slot)).RequestChange();
        // Brings the boxes in line with the values after the click. For a refused click this
        // matters most: the box must show checked again, as the loop below verifies.
        fApp->ForceSetup();

        SValues const& v = floater.GetEditedValues();
        EXPECT_EQ(v.fEnabled, c.enabled);
        EXPECT_EQ(v.fKeyboard, c.keyboard);
        EXPECT_EQ(v.fFocusedSlot, c.focus);
        EXPECT_EQ(fAnswerer->Shown(),
                  c.alert ? std::vector<std::string>{kSlotAlert} : std::vector<std::string>{});
        // The same slots must be enabled in the box and in the performance as in the edited
        // values, so a click that is refused or moves the focus leaves no disagreement between
        // them.
        for (std::size_t slot = 0; slot < 4; ++slot)
        {
            EXPECT_EQ(floater.SlotBox(slot).IsChecked(), c.enabled[slot]) << slot;
            EXPECT_EQ(fPerformance->GetPerformanceHeader().fSlots[slot].fEnabled, c.enabled[slot])
                << slot;
        }
    }
}

TEST_F(PerformanceFloaterTest, RatesAndKeysAreHeldToTheirRangesAsTyped)
{
    struct SCase
    {
        const char* name;
        std::string rate;
        std::uint16_t stored;
    };
    // The texts go through the field as typed. 99999 is more than 16 bits can hold and must still
    // end at the upper limit of 240; 133 shows that a rate inside the range is left alone.
    const SCase cases[] = {
        {"300", "300", 240}, {"10", "10", 30}, {"99999", "99999", 240}, {"inside", "133", 133}};
    CDialogPerformance& floater = OpenOnLocalPerformance();
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        Enter(floater.RateEdit(), c.rate);
        EXPECT_EQ(floater.GetEditedValues().fClockRate, c.stored);
        EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, c.stored);
    }

    // The stepper moves by one within the range.
    Enter(floater.RateEdit(), "239");
    // From 239 one step up gives 240 and a second stays there. The step down must then give 239:
    // had the floater counted on to 241 unseen, it would give 240 instead.
    floater.RateStepper().RequestChange(1);
    EXPECT_EQ(floater.GetEditedValues().fClockRate, 240);
    floater.RateStepper().RequestChange(1);
    EXPECT_EQ(floater.GetEditedValues().fClockRate, 240);
    floater.RateStepper().RequestChange(-1);
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 239);

    // A key of 300 is the highest key, not what a byte makes of it.
    floater.KeyboardRangeBox().RequestChange();
    // Cut to a byte, 300 would become 44 (300 - 256). The range box is switched on first because
    // the key fields are disabled without it.
    Enter(floater.LowerEdit(1), "300");
    EXPECT_EQ(floater.GetEditedValues().fLower[1], 127);
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fSlots[1].fKbdRangeLower, 127);
}

TEST_F(PerformanceFloaterTest, ALowerKeyAboveTheUpperComesDownToIt)
{
    CDialogPerformance& floater = OpenOnLocalPerformance();
    floater.KeyboardRangeBox().RequestChange();
    // The upper key still stands at its highest when 70 is entered, so the lower key is accepted.
    // Entering 60 as the upper key then puts the pair in the wrong order, and it is the lower key
    // that gives way: 70 becomes 60 and the range is a single key.
    Enter(floater.LowerEdit(0), "70");
    Enter(floater.UpperEdit(0), "60");
    fApp->ForceSetup();

    EXPECT_EQ(floater.GetEditedValues().fLower[0], 60);
    EXPECT_EQ(floater.GetEditedValues().fUpper[0], 60);
    auto const& stored = fPerformance->GetPerformanceHeader().fSlots[0];
    EXPECT_EQ(stored.fKbdRangeLower, 60);
    EXPECT_EQ(stored.fKbdRangeUpper, 60);
    // Key 60 is written C4, that is 60 / 12 = 5 less one for the octave. Slot 1 was not touched
    // and shows the full range, from 0 as C-1 to 127 as G9 (10 * 12 + 7, the seventh semitone
    // above C).
    EXPECT_EQ(Text(floater.RangeText(0)), "C4 - C4");
    EXPECT_EQ(Text(floater.RangeText(1)), "C-1 - G9");
}

TEST_F(PerformanceFloaterTest, WithoutKeyboardRangesTheirTextsAreEmptyAndTheirKeysCannotBeEdited)
{
    CDialogPerformance& floater = OpenOnLocalPerformance();
    // Off, on and off again covers both directions, and also that the texts are emptied once they
    // have been filled.
    for (bool on : {false, true, false})
    {
        SCOPED_TRACE(on ? "on" : "off");
        // RequestChange flips the box, so it is called only when the present state is not the
        // wanted one.
        if (floater.GetEditedValues().fKeyboardRange != on)
            floater.KeyboardRangeBox().RequestChange();
        fApp->ForceSetup();
        EXPECT_EQ(fPerformance->GetPerformanceHeader().fKeyboardRange, on);
        EXPECT_EQ(floater.KeyboardRangeBox().IsChecked(), on);
        for (std::size_t slot = 0; slot < 4; ++slot)
        {
            // The texts and both key fields follow the one switch in all four slots, whether or
            // not a slot is enabled.
            EXPECT_EQ(Text(floater.RangeText(slot)).empty(), !on) << slot;
            EXPECT_EQ(floater.LowerEdit(slot).IsEnabled(), on) << slot;
            EXPECT_EQ(floater.UpperEdit(slot).IsEnabled(), on) << slot;
        }
    }
}

TEST_F(PerformanceFloaterTest, TheNameCanBeEditedOnlyOnAnInstrumentInPerformanceMode)
{
    enum class EWhere
    {
        kNone,
        kLocal,
        kBound
    };
    struct SCase
    {
        const char* name;
        EWhere where;
        bool enabled;
    };
    // A performance alone is not enough: the local one leaves the name field disabled, and only
    // the one bound to the instrument enables it.
    const SCase cases[] = {{"a patch outside a performance", EWhere::kNone, false},
                           {"a local performance", EWhere::kLocal, false},
                           {"a performance on the instrument", EWhere::kBound, true}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch& patch = OpenPatch();
        switch (c.where)
        {
        case EWhere::kNone:
            break;
        case EWhere::kLocal:
            LocalPerformance(patch);
            break;
        case EWhere::kBound:
            BoundPerformance(patch);
            break;
        }
        // Opened only after the performance has been set up, since the name field is checked
        // without any further setup.
        CDialogPerformance& floater = OpenFloater();
        EXPECT_EQ(floater.NameEdit().IsEnabled(), c.enabled);
        // In the case without a performance this compares null with null; in the other two it
        // shows that the floater found the performance of the top patch.
        EXPECT_EQ(CDialogPerformance::GetPerformance(), fPerformance.get());
        // The next case starts afresh.
        TearDown();
        // Performance, patch and floater are made anew, so one case cannot leave its performance
        // to the next.
        SetUp();
    }
}

TEST_F(PerformanceFloaterTest, ARenameAndAClockChangeInOnePassSendANameAndAHeaderRequest)
{
    CPatch& patch = OpenPatch();
    BoundPerformance(patch);
    CDialogPerformance& floater = OpenFloater();
    // Drops what was sent while the performance was bound and the floater opened; the counts below
    // then cover this change alone.
    fSlotRig->Forget();

    // Starts from a copy of the present header, so the name and the rate are the only differences
    // the floater can find to send.
    CPerformanceHeader header = fPerformance->GetPerformanceHeader();
    header.fName = "Night Set";
    header.fMasterClockRate = 90;
    floater.SetValues(header);
    floater.TrySendData();

    const std::vector<std::uint8_t> commands = ReceivedCommands();
    // The name travels in a message of its own, so one call that changes both gives exactly one of
    // each, and not two headers.
    EXPECT_EQ(std::count(commands.begin(), commands.end(), CMPerformanceNameDump::kCommand), 1);
    EXPECT_EQ(std::count(commands.begin(), commands.end(), CMPerformanceHeaderDump::kCommand), 1);
    EXPECT_EQ(fPerformance->GetName(), "Night Set");
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 90);

    // Through the controls: the clock alone sends one header request.
    fSlotRig->Forget();
    // The control applies its change by itself, with no call to TrySendData from the test. Since
    // the name is unchanged, no name message may go out with the header.
    floater.RunGroup().RequestChange(1);
    const std::vector<std::uint8_t> run = ReceivedCommands();
    EXPECT_EQ(std::count(run.begin(), run.end(), CMPerformanceNameDump::kCommand), 0);
    EXPECT_EQ(std::count(run.begin(), run.end(), CMPerformanceHeaderDump::kCommand), 1);
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockState,
              NSFile_V11::kMIDIClockRunning);
}

TEST_F(PerformanceFloaterTest, WithoutAPerformanceNothingIsApplied)
{
    CPatch& patch = OpenPatch();
    CDialogPerformance& floater = OpenFloater();
    // A copy and not a reference, because a reference into the floater would compare the values
    // with themselves.
    const SValues before = floater.GetEditedValues();
    // A typed field, a slot box and the range box are each tried, since each reaches the edited
    // values through a different control.
    Enter(floater.RateEdit(), "99");
    floater.SlotBox(0).RequestChange();
    floater.KeyboardRangeBox().RequestChange();
    fApp->ForceSetup();

    EXPECT_EQ(CDialogPerformance::GetPerformance(), nullptr);
    EXPECT_EQ(patch.GetPerformance(), nullptr);
    // All three changes are gone after the setup: without a performance the edited values fall
    // back to what they were, and no alert is shown either.
    EXPECT_EQ(floater.GetEditedValues().fClockRate, before.fClockRate);
    EXPECT_EQ(floater.GetEditedValues().fEnabled, before.fEnabled);
    EXPECT_EQ(floater.GetEditedValues().fKeyboardRange, before.fKeyboardRange);
    EXPECT_TRUE(fAnswerer->Shown().empty());
}

TEST_F(PerformanceFloaterTest, AFailedHandOverClosesTheFloaterAndIsReportedOnce)
{
    CDialogPerformance& floater = OpenOnLocalPerformance();
    CPerformanceHeader header = fPerformance->GetPerformanceHeader();
    // Longer than a string keeps inside itself: copying it allocates.
    header.fName = "Sixteen Chars Nm";
    // The long name goes into the performance too, so that the rate is the only change left to
    // hand over, while copying the header still has to allocate for the name.
    fPerformance->GetPerformanceHeader() = header;
    header.fMasterClockRate = 77;
    floater.SetValues(header);
    // Zeroed so that an alert left from earlier is not taken for this one; it is cleared again at
    // the end so that the alert does not reach later tests.
    NSVostrane::gDeferredAlertID = 0;

    // The failure is set up right before the call, and disarmed right after it, so that the first
    // allocation to fail is one made by the hand-over and not one made by the test or its checks.
    NSFailingAllocation::FailAt(0);
    floater.TrySendData();
    ASSERT_TRUE(NSFailingAllocation::Disarm());

    EXPECT_EQ(NSVostrane::gDeferredAlertID, kGeneralErrorAlertID);
    EXPECT_TRUE(floater.IsMarkedForClosing());
    // The performance keeps its rate of 120 and does not get the 77: the failed hand-over leaves
    // the stored rate as it was.
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fMasterClockRate, 120);
    NSVostrane::gDeferredAlertID = 0;
}

} // namespace
} // namespace NSFloaterTest
