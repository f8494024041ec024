// The performance-wide molecules applied to the performance: the slot dumps
// as received from the synth's bytes, the header, its parameters and the
// name, the global knob map, the page focus and the release.

#include "tests/portable/Patch/performance/PerformanceFixture.h"

#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "messages/performance/CMGlobalParameterPageFocus.h"
#include "messages/performance/CMPerfBarbMapChangeNotify.h"
#include "messages/performance/CMPerformanceHeaderParam.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "messages/synth/CMPerformanceRelease.h"
#include "portable/File/CLimit.h"
#include "tests/messages/MessageTestSupport.h"

namespace NSPerformanceTest
{
namespace
{
// The area, parameter and kind are fixed, so slot and module alone tell targets apart: two calls
// with the same slot and module name the same target, whatever the knob.
std::unique_ptr<CMGlobalKnobAssign> Assign(unsigned char slot, unsigned char module,
                                           unsigned short knob)
{
    return std::make_unique<CMGlobalKnobAssign>(
        CMGlobalKnobAssign::TSlotNumber(slot), NSFile_V7::kVoiceArea, module,
        NSFile_V11::kAssignParameter, 0, NSFile_V11::TKnob(knob));
}

// The module of the knob's target; 0 when the knob is free.
unsigned char ModuleOnKnob(CPerformance const& performance, unsigned short knob)
{
    // Zero stands for a free knob, so the tests use modules from 1 up. The slot and area of the
    // target are not compared.
    NSFile_V11::CBarbTargetSpec target;
    if (!performance.GetKnobMap().FindTargetFromKnob(NSFile_V11::TKnob(knob), target))
        return 0;
    return target.fParamSpec.fModuleId;
}
} // namespace

TEST_F(PerformanceTest, SlotDumpsFromTheSynthsBytes)
{
    // This must come before the binding, which takes over the instrument's header; the first row
    // then starts with no slot enabled and none on the keyboard.
    InstrumentSlotsOff();
    BindInStep();
    StartPortManager();
    struct SCase
    {
        MessageTest::TBytes bytes;
        const char* enabled;
        const char* keyboard;
        unsigned char focused;
    };
    // The rows build on each other: each gives the whole state after its bytes, not only what they
    // change. In the 0x07 and 0x0F rows the low four bits stand for slots A to D from the highest
    // down: 0xFA ends in 1010, giving A and C, and its upper bits have no effect. After 0x09, the
    // value 4 leaves the focus on slot 2, while 7 puts it on slot 3.
    const SCase cases[] = {
        {{0x09, 0x02}, "", "", 2},     {{0x07, 0xFA}, "AC", "", 2},  {{0x0F, 0x05}, "AC", "BD", 2},
        {{0x09, 0x04}, "AC", "BD", 2}, {{0x07, 0x01}, "D", "BD", 2}, {{0x0F, 0x00}, "D", "", 2},
        {{0x09, 0x07}, "D", "", 3},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        Receive(MessageTest::ReadWhole(c.bytes));
        EXPECT_EQ(EnabledSlots(), c.enabled);
        EXPECT_EQ(KeyboardSlots(), c.keyboard);
        EXPECT_EQ(fPerformance->GetPerformanceHeader().fFocusedSlot.fValue, c.focused);
        // The first row focuses this port, and the later ones must keep it focused, also those
        // that only enable slots or keyboards.
        EXPECT_TRUE(fPortManager->IsPortFocused(Port()));
        EXPECT_EQ(fPortManager->GetFocusedSlot().fValue, c.focused);
    }
    EXPECT_FALSE(fPerformance->IsEdited());
}

TEST_F(PerformanceTest, AFocusOfNoSlotChangesNothing)
{
    BindInStep();
    StartPortManager();
    Receive(std::make_unique<CMSlotFocusDump>(CMSlotFocusDump::TSlotOrNone(1)));
    // The focus is moved to another port first, so that a dump of no slot (4) would show if it
    // wrongly drew the port manager back to this synth.
    fPortManager->SetFocusedSlot(OtherPort(), CPortManager::TSlotNumber(3));
    Receive(std::make_unique<CMSlotFocusDump>(CMSlotFocusDump::TSlotOrNone(4)));
    EXPECT_EQ(fPerformance->GetPerformanceHeader().fFocusedSlot.fValue, 1);
    EXPECT_TRUE(fPortManager->IsPortFocused(OtherPort()));
}

TEST_F(PerformanceTest, TheHeaderDumpKeepsTheNameAndTellsThePortManager)
{
    BindInStep();
    StartPortManager();
    fPerformance->SetName("Mine");
    NSFile_V11::CPerformanceHeader_11 record;
    // The record carries a name of its own to show that a header dump does not touch the
    // performance's name; only the name dump further down replaces it.
    record.fName = "Theirs";
    record.fMasterClockRate = 77;
    record.fFocusedSlot = NSFile_V11::CPerformanceHeader_11::TSlot(3);
    record.EnableSlot(NSFile_V11::CPerformanceHeader_11::TSlot(2), true);
    Receive(std::make_unique<CMPerformanceHeaderDump>(record));

    const CPerformanceHeader& header = fPerformance->GetPerformanceHeader();
    EXPECT_FALSE(header.IsDirty());
    EXPECT_EQ(fPerformance->GetName(), "Mine");
    EXPECT_EQ(header.fMasterClockRate, 77);
    EXPECT_EQ(EnabledSlots(), "C");
    EXPECT_EQ(fPortManager->GetFocusedSlot().fValue, 3);

    // Cleared here so that the flag checked below can only come from the name dump.
    fPerformance->ClearEditedFlag();
    Receive(std::make_unique<CMPerformanceNameDump>("Theirs"));
    EXPECT_EQ(fPerformance->GetName(), "Theirs");
    EXPECT_TRUE(fPerformance->IsEdited());
}

TEST_F(PerformanceTest, HeaderParameters)
{
    struct SCase
    {
        unsigned char param;
        unsigned char value;
        NSFile_V11::EMIDIClockState state;
        unsigned short rate;
        bool globalPages;
        std::uint32_t clamps;
    };
    using NSFile_V11::kMIDIClockRunning;
    using NSFile_V11::kMIDIClockStopped;
    // Each row starts from a new performance: clock stopped, rate 120, global pages off. Parameter
    // 0 accepts 0 and 1, so 7 is limited to running and counted as one clamp. For parameter 2 a
    // value such as 5 simply means on, without a clamp, and parameter 3 changes none of the fields
    // checked.
    const SCase cases[] = {
        {0, 7, kMIDIClockRunning, 120, false, 1}, {0, 0, kMIDIClockStopped, 120, false, 0},
        {0, 1, kMIDIClockRunning, 120, false, 0}, {1, 200, kMIDIClockStopped, 200, false, 0},
        {2, 5, kMIDIClockStopped, 120, true, 0},  {2, 0, kMIDIClockStopped, 120, false, 0},
        {3, 1, kMIDIClockStopped, 120, false, 0},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << int(c.param) << " := " << int(c.value));
        fPerformance = std::make_unique<CPerformance>();
        // The counter is global and keeps running over the rows, so only its difference belongs to
        // this message.
        const std::uint32_t before = CLimit::gLimitCnt;
        Receive(std::make_unique<CMPerformanceHeaderParam>(c.param, c.value));
        const CPerformanceHeader& header = fPerformance->GetPerformanceHeader();
        EXPECT_EQ(header.fMasterClockState, c.state);
        EXPECT_EQ(header.fMasterClockRate, c.rate);
        EXPECT_EQ(header.fGlobalPages, c.globalPages);
        EXPECT_EQ(CLimit::gLimitCnt - before, c.clamps);
        EXPECT_FALSE(fPerformance->IsEdited());
    }
}

TEST_F(PerformanceTest, GlobalKnobChangesKeepEveryKnobAndTargetSingle)
{
    Receive(Assign(0, 1, 5));
    EXPECT_TRUE(fPerformance->IsEdited());
    fPerformance->ClearEditedFlag();
    // Both assignments are refused: knob 5 already serves module 1 of slot A, and that target
    // already has knob 5, so it cannot take knob 6 as well.
    Receive(Assign(1, 2, 5));
    Receive(Assign(0, 1, 6));
    EXPECT_EQ(ModuleOnKnob(*fPerformance, 5), 1) << "the knob stays with its target";
    EXPECT_EQ(ModuleOnKnob(*fPerformance, 6), 0) << "the target keeps its knob";
    // The map is as it was, yet the performance counts as edited: a refused assignment can set the
    // flag too.
    EXPECT_TRUE(fPerformance->IsEdited());

    fPerformance->ClearEditedFlag();
    Receive(std::make_unique<CMGlobalKnobDeassign>(NSFile_V11::TKnob(5)));
    EXPECT_EQ(ModuleOnKnob(*fPerformance, 5), 0);
    EXPECT_TRUE(fPerformance->IsEdited());
    // The same assignment that was refused above now succeeds, since the knob has been freed.
    Receive(Assign(1, 2, 5));
    EXPECT_EQ(ModuleOnKnob(*fPerformance, 5), 2);
}

TEST_F(PerformanceTest, TheKnobMapIsReplacedByItsDumpAndAskedForAgainAfterANotice)
{
    NSFile_V11::CKnobMapData_11 record(NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
    // The kind of assignment comes last here, after the zero, whereas CMGlobalKnobAssign takes it
    // before the zero.
    record.AddKnob(NSFile_V11::CBarbTargetSpec(NSFile_V11::CBarbTargetSpec::TSlot(3),
                                               NSFile_V7::kFXArea, 4, 0,
                                               NSFile_V11::kAssignParameter),
                   NSFile_V11::TKnob(40));
    // Knob 5 is taken beforehand so that the dump, which holds only knob 40, shows that it
    // replaces the map instead of adding to it.
    Receive(Assign(0, 1, 5));
    Receive(std::make_unique<CMPerformanceKnobMapDump>(record));
    EXPECT_FALSE(fPerformance->GetKnobMap().IsDirty());
    EXPECT_EQ(ModuleOnKnob(*fPerformance, 5), 0);
    EXPECT_EQ(ModuleOnKnob(*fPerformance, 40), 4);

    // The notice carries no new content: it empties the map at once and marks it dirty, so knob 40
    // reads as free until another dump arrives.
    Receive(std::make_unique<CMPerfBarbMapChangeNotify>());
    EXPECT_TRUE(fPerformance->GetKnobMap().IsDirty());
    EXPECT_EQ(ModuleOnKnob(*fPerformance, 40), 0);
}

TEST_F(PerformanceTest, AfterAReleaseEverythingIsAskedForAgain)
{
    BindInStep();
    // The page number counts along rows of three, from zero: 14 is 4 * 3 + 2, hence row 4, column
    // 2.
    Receive(std::make_unique<CMGlobalParameterPageFocus>(14));
    EXPECT_EQ(fPerformance->GetKnobMap().GetFocusedParameterRow(), 4);
    EXPECT_EQ(fPerformance->GetKnobMap().GetFocusedParameterColumn(), 2);
    fPerformance->ClearAllDirtyFlags();
    // Nothing may be due before the release, or the steps below could be left over from the
    // binding.
    EXPECT_EQ(Step(), "");

    fPerformance->HandlePerformanceRelease(CMPerformanceRelease());
    EXPECT_TRUE(fPerformance->GetKnobMap().IsDirty());
    // Step also lets the instrument answer, so the header is already known again when the next
    // call asks for the page focus. The knob map, though dirty, is not asked for in these steps.
    EXPECT_EQ(Step(), "header?");
    EXPECT_FALSE(fPerformance->GetPerformanceHeader().IsDirty()) << "the instrument answered";
    EXPECT_EQ(Step(), "page?");
}

} // namespace NSPerformanceTest
