// The performance's global knob map: its undo/redo molecule sequences over
// the four slots, its slot clearing, its dumps and its request to the synth.

#include "messages/performance/CMPerfKnobMapRequest.h"
#include "messages/performance/CMPerformanceKnobMapDump.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Port/CSynth.h"
#include "tests/portable/Patch/maps/knobmap/KnobMapTestSupport.h"
#include "tests/portable/Port/synthobject/SynthObjectFixture.h"
#include "tests/sim/CSimSynthRig.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace NSKnobMapTest;
using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;

namespace
{

// Checks a global knob map by filling it, asking it for undo and redo molecules, and comparing
// both bubbles as short texts. In these texts A17 A:v3:2 puts knob 17 on parameter 2 of voice
// module 3 in slot A, an L marks an LED, D5 frees knob 5, and F2 names page 2. Pages hold eight
// knobs, so knob 17 lies on page 17 / 8 = 2 and knob 119, the last, on page 14. Later tests change
// the map directly, through slot clearing, a dump or a record. The request tests at the end need a
// synchronised synth and read what the simulated instrument received.
constexpr TSlot kA{0};
constexpr TSlot kB{1};
constexpr TSlot kC{2};
constexpr TSlot kD{3};

// An ADBDSR envelope of the catalogue: 11 parameters, no companions.
constexpr NSVostrane::u8 kADBDSR = 119;
// An ADSR envelope: edit order 1..7, 0; parameters 5 and 7 are companions.
constexpr NSVostrane::u8 kADSR = 20;

// One assignment: the map holds before, target is put on knob, and redo, undo and after are the
// expected texts.
struct SAssignCase
{
    std::string name;
    std::vector<SEntry> before;
    CBarbTargetSpec target;
    unsigned short knob;
    TTexts redo;
    TTexts undo;
    // Entries are listed in target order, slot first, not in knob order: knob 119 in slot A comes
    // before knob 0 in slot B.
    TTexts after;
};

} // namespace

// The dirty flag of a new map matters for the request: it makes the first SendRequestBubble ask
// for the dump. Page A1 is row 0, column 0.
TEST_F(PatchMapTest, AGlobalKnobMapStartsDirtyEmptyOnPageA1)
{
    const CPerfKnobMap map;
    EXPECT_TRUE(map.IsDirty());
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.GetMapType(), NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
    EXPECT_EQ(map.GetFocusedParameterRow(), 0);
    EXPECT_EQ(map.GetFocusedParameterColumn(), 0);
}

// The undo bubble is the redo bubble inverted and read backwards. In the first case D5, D17, A17
// turns into D17, A17 with the old slot C target, then A5. The knob has to be freed again before
// its former target can return to it. The page molecule closes the redo and opens the undo.
TEST_F(PatchMapTest, GlobalKnobAssignments)
{
    const CBarbTargetSpec target = Param(kVoiceArea, 3, 2, kA);
    const std::vector<SAssignCase> cases = {
        {"knob and target both freed before the assign",
         {{5, target}, {17, Param(kVoiceArea, 3, 2, kC)}},
         target,
         17,
         {"D5", "D17", "A17 A:v3:2", "F2"},
         {"F2", "D17", "A17 C:v3:2", "A5 A:v3:2"},
         {"17 A:v3:2"}},
        {"knob 120 only frees the target's knob",
         {{5, target}},
         target,
         120,
         {"D5"},
         {"A5 A:v3:2"},
         {}},
        {"an LED target displaced comes back whole",
         {{17, Led(kFXArea, 4, 6, kD)}},
         target,
         17,
         {"D17", "A17 A:v3:2", "F2"},
         {"F2", "D17", "A17 D:f4:L6"},
         {"17 A:v3:2"}},
        {"a free knob on a free target",
         {{0, Param(kVoiceArea, 3, 2, kB)}},
         target,
         119,
         {"A119 A:v3:2", "F14"},
         {"F14", "D119"},
         {"119 A:v3:2", "0 B:v3:2"}},
        {"a target of no slot adds nothing",
         {{5, target}},
         Param(kVoiceArea, 3, 2),
         6,
         {},
         {},
         {"5 A:v3:2"}},
    };
    for (const SAssignCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPerfKnobMap map;
        Fill(map, c.before);
        CUndoRedoPair pair(false);
        // Knob 120 is one past the end, so the call frees knob 5 and then neither assigns nor
        // names a page. A target without a slot stops earlier: even the matching entry on knob 5
        // stays.
        map.GetAssignKnobToTargetMolecules(pair, c.target, TKnob(c.knob));
        EXPECT_EQ(Texts(pair.GetRedoBubble()), c.redo);
        EXPECT_EQ(Texts(pair.GetUndoBubble()), c.undo);
        EXPECT_TRUE(AllFor(pair.GetRedoBubble(), CMolecule::kDestinationPerformance));
        EXPECT_TRUE(AllFor(pair.GetUndoBubble(), CMolecule::kDestinationPerformance));
        ExpectRoundTrip(map, pair, c.after);
    }
}

// This overload takes the slot and the parameter separately and joins them into one target. Knob 9
// gives page 9 / 8 = 1.
TEST_F(PatchMapTest, GlobalParameterTargetsNameTheirSlot)
{
    CPerfKnobMap map;
    CUndoRedoPair pair(false);
    map.GetAssignKnobToParamMolecules(pair, kB, NSFile_V7::CParamSpec(kFXArea, 7, 1), TKnob(9));
    EXPECT_EQ(Texts(pair.GetRedoBubble()), (TTexts{"A9 B:f7:1", "F1"}));
    EXPECT_EQ(Texts(pair.GetUndoBubble()), (TTexts{"F1", "D9"}));

    // A slot number outside the four counts as no slot, so both bubbles stay empty, although knob
    // 9 and the parameter are valid.
    CUndoRedoPair outOfRange(false);
    map.GetAssignKnobToParamMolecules(outOfRange, TSlot(7), NSFile_V7::CParamSpec(kFXArea, 7, 1),
                                      TKnob(9));
    EXPECT_EQ(outOfRange.GetRedoSize(), 0) << "slot 7 is none";
    EXPECT_EQ(outOfRange.GetUndoSize(), 0);
}

// The first knob is page * 8, so page 3 starts at knob 24. Without spread the module gets that
// page's eight knobs and parameters 8 to 10 are left out. With spread it runs on to 24 + 11 - 1 =
// 34, yet the page molecule still names page 3, where it began.
TEST_F(PatchMapTest, ModulesLaidOnGlobalPages)
{
    struct SCase
    {
        std::string name;
        TSlot slot;
        NSVostrane::u8 page;
        bool spread;
        TTexts redo;
        TTexts undo;
    };
    const std::vector<SCase> cases = {
        {"eleven parameters on page 3 without spread: knobs 24 to 31",
         kD,
         3,
         false,
         {"A24 D:v5:0", "A25 D:v5:1", "A26 D:v5:2", "A27 D:v5:3", "A28 D:v5:4", "A29 D:v5:5",
          "A30 D:v5:6", "A31 D:v5:7", "F3"},
         {"F3", "D31", "D30", "D29", "D28", "D27", "D26", "D25", "D24"}},
        {"with spread: knobs 24 to 34",
         kD,
         3,
         true,
         {"A24 D:v5:0", "A25 D:v5:1", "A26 D:v5:2", "A27 D:v5:3", "A28 D:v5:4", "A29 D:v5:5",
          "A30 D:v5:6", "A31 D:v5:7", "A32 D:v5:8", "A33 D:v5:9", "A34 D:v5:10", "F3"},
         {"F3", "D34", "D33", "D32", "D31", "D30", "D29", "D28", "D27", "D26", "D25", "D24"}},
        {"a spread from page 14 stops at knob 119",
         kA,
         14,
         true,
         {"A112 A:v5:0", "A113 A:v5:1", "A114 A:v5:2", "A115 A:v5:3", "A116 A:v5:4", "A117 A:v5:5",
          "A118 A:v5:6", "A119 A:v5:7", "F14"},
         {"F14", "D119", "D118", "D117", "D116", "D115", "D114", "D113", "D112"}},
        {"a slot of none adds nothing", TSlot(TSlot::kNone), 0, false, {}, {}},
        {"page 15 adds nothing", kA, 15, true, {}, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // An empty map leaves nothing to free, so the redo holds only assigns and the undo only
        // their deassigns in reverse. The map is const because gathering molecules reads it
        // without changing it.
        const CPerfKnobMap map;
        CUndoRedoPair pair(false);
        map.GetAssignModuleToPageMolecules(pair, c.slot, kADBDSR, kVoiceArea, 5, c.page, c.spread);
        EXPECT_EQ(Texts(pair.GetRedoBubble()), c.redo);
        EXPECT_EQ(Texts(pair.GetUndoBubble()), c.undo);
    }
}

// Two things are freed before the assigns: a knob the page needs, whatever slot holds it, and a
// knob elsewhere that already holds one of the module's parameters in the same slot.
TEST_F(PatchMapTest, AGlobalPageFreesKnobsAndParametersOfItsSlotOnly)
{
    CPerfKnobMap map;
    // Knob 0 is held by the same module in slot A; parameter 3 of the module
    // in slot B sits on knob 60, and the same parameter in slot A on knob 61.
    Fill(map, {{0, Param(kVoiceArea, 5, 1, kA)},
               {60, Param(kVoiceArea, 5, 3, kB)},
               {61, Param(kVoiceArea, 5, 3, kA)}});
    CUndoRedoPair pair(false);
    // The companions 5 and 7 get no knob, so the edit order leaves 1, 2, 3, 4, 6, 0 for knobs 0 to
    // 5. Knob 0 is freed for parameter 1 and knob 60 because parameter 3 moves to knob 2. Knob 61
    // keeps its entry, as slot A is a different target.
    map.GetAssignModuleToPageMolecules(pair, kB, kADSR, kVoiceArea, 5, 0, false);
    EXPECT_EQ(Texts(pair.GetRedoBubble()),
              (TTexts{"D0", "D60", "A0 B:v5:1", "A1 B:v5:2", "A2 B:v5:3", "A3 B:v5:4", "A4 B:v5:6",
                      "A5 B:v5:0", "F0"}));
    EXPECT_EQ(Texts(pair.GetUndoBubble()),
              (TTexts{"F0", "D5", "D4", "D3", "D2", "D1", "D0", "A60 B:v5:3", "A0 A:v5:1"}));
    ExpectRoundTrip(
        map, pair,
        {"61 A:v5:3", "5 B:v5:0", "0 B:v5:1", "1 B:v5:2", "2 B:v5:3", "3 B:v5:4", "4 B:v5:6"});
}

// This overload reads the type, area and module number from the panel, which is why ID 9 and the
// FX area show up as f9 in each target. Page 2 starts at knob 16, and six parameters without the
// companions end at knob 21.
TEST_F(PatchMapTest, APanelLaysItsModuleOnAGlobalPage)
{
    const std::unique_ptr<CPanel> panel = fFactory->CreatePanelFromType(kADSR);
    ASSERT_NE(panel, nullptr);
    panel->SetID(9);
    panel->SetContext(kFXArea);
    const CPerfKnobMap map;
    CUndoRedoPair pair(false);
    map.GetAssignModuleToPageMolecules(pair, kC, panel.get(), 2, false);
    EXPECT_EQ(Texts(pair.GetRedoBubble()),
              (TTexts{"A16 C:f9:1", "A17 C:f9:2", "A18 C:f9:3", "A19 C:f9:4", "A20 C:f9:6",
                      "A21 C:f9:0", "F2"}));
    EXPECT_EQ(Texts(pair.GetUndoBubble()),
              (TTexts{"F2", "D21", "D20", "D19", "D18", "D17", "D16"}));
}

// Slot, area and module number must all match. Knob 1 differs in the slot and knob 7 in the area,
// so both stay, while the LED on knob 9 goes with the parameter. No page molecule is added in
// either direction.
TEST_F(PatchMapTest, DeletingAModuleInOneSlotLeavesTheOthers)
{
    CPerfKnobMap map;
    Fill(map, {{1, Param(kVoiceArea, 3, 0, kA)},
               {4, Param(kVoiceArea, 3, 0, kB)},
               {9, Led(kVoiceArea, 3, 1, kB)},
               {7, Param(kFXArea, 3, 0, kB)}});
    CUndoRedoPair pair(false);
    map.GetDeleteModuleMolecules(pair, kB, kVoiceArea, 3);
    EXPECT_EQ(Texts(pair.GetRedoBubble()), (TTexts{"D4", "D9"}));
    EXPECT_EQ(Texts(pair.GetUndoBubble()), (TTexts{"A9 B:v3:L1", "A4 B:v3:0"}));
    ExpectRoundTrip(map, pair, {"1 A:v3:0", "7 B:f3:0"});

    CUndoRedoPair none(false);
    map.GetDeleteModuleMolecules(none, TSlot(TSlot::kNone), kVoiceArea, 3);
    EXPECT_EQ(none.GetRedoSize(), 0);
    EXPECT_EQ(none.GetUndoSize(), 0);
}

// Runs with the flag set and cleared, since clearing a slot must neither mark the map dirty nor
// clean it. Parameter and LED targets of the slot both go.
TEST_F(PatchMapTest, ClearingASlotRemovesOnlyItsAssignments)
{
    for (bool dirty : {true, false})
    {
        CPerfKnobMap map;
        map.SetDirty(dirty);
        Fill(map, {{0, Param(kVoiceArea, 1, 0, kA)},
                   {1, Param(kVoiceArea, 1, 0, kB)},
                   {2, Param(kVoiceArea, 1, 0, kC)},
                   {3, Led(kFXArea, 2, 3, kC)},
                   {4, Param(kVoiceArea, 1, 0, kD)}});
        map.ClearSlot(kC);
        EXPECT_EQ(Entries(map), (TTexts{"0 A:v1:0", "1 B:v1:0", "4 D:v1:0"}));
        EXPECT_EQ(map.IsDirty(), dirty);
        map.ClearSlot(TSlot(9));
        EXPECT_EQ(map.size(), 3u) << "a slot of none clears nothing";
    }
}

// Knob 17 marks page 2 and knob 119 marks page 14. Page numbers past 14 answer false instead of
// failing.
TEST_F(PatchMapTest, GlobalPagesInUse)
{
    CPerfKnobMap map;
    Fill(map, {{17, Param(kVoiceArea, 1, 0, kB)}, {119, Param(kVoiceArea, 1, 1, kD)}});
    EXPECT_FALSE(map.IsPageUsed(0));
    EXPECT_TRUE(map.IsPageUsed(2));
    EXPECT_TRUE(map.IsPageUsed(14));
    EXPECT_FALSE(map.IsPageUsed(15));
    EXPECT_FALSE(map.IsPageUsed(255));
}

TEST_F(PatchMapTest, AGlobalDumpReplacesTheMapAndCleansIt)
{
    CPerfKnobMap map;
    Fill(map, {{1, Param(kVoiceArea, 1, 1, kA)}});
    // Page 13 is row 4, column 1, with three columns to a row: 4 * 3 + 1. The dump replaces the
    // entries but must leave this focus alone.
    map.SetFocusedParameterPage(13);
    CMPerformanceKnobMapDump dump;
    Fill(dump, {{4, Led(kFXArea, 3, 2, kC)}});
    map.ReceiveDumpMolecule(dump);
    EXPECT_FALSE(map.IsDirty());
    EXPECT_EQ(Entries(map), (TTexts{"4 C:f3:L2"}));
    EXPECT_EQ(map.GetMapType(), NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
    EXPECT_EQ(map.GetFocusedParameterRow(), 4);
    EXPECT_EQ(map.GetFocusedParameterColumn(), 1);

    NSFile_V11::CKnobMapData_11 record(NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
    Fill(record, {{2, Param(kVoiceArea, 2, 2, kB)}});
    // The dump has just cleaned the map, so the flag is set again to show that assigning a record
    // does not clear it.
    map.SetDirty(true);
    map = record;
    EXPECT_TRUE(map.IsDirty()) << "assigning a record leaves the flag";
    EXPECT_EQ(Entries(map), (TTexts{"2 B:v2:2"}));
    EXPECT_EQ(map.GetFocusedParameterRow(), 4);
}

// The synth of the simulated instrument, plugged in and in step.
class PerfKnobMapRequestTest : public PatchMapTest
{
protected:
    // The manager is in place before the rig brings up a synth. The mark is taken last, so the
    // frames of the synchronisation are not counted as a test's own.
    void SetUp() override
    {
        PatchMapTest::SetUp();
        fPatches = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fPatches.get();
        fRig = std::make_unique<CSimSynthRig>(fClock);
        fRig->Plug();
        ASSERT_TRUE(fRig->Synchronise());
        ASSERT_NE(fRig->Synth(), nullptr);
        fMark = fRig->Received().size();
    }
    // The rig goes first, while the managers its synth works with still exist. The global pointer
    // is cleared only after the manager it names has been emptied and destroyed.
    void TearDown() override
    {
        fRig.reset();
        CPerformanceManager::DeleteAll();
        fPatches->DeleteAll();
        fPatches.reset();
        CPatchManager::gManager = nullptr;
        PatchMapTest::TearDown();
    }

    // Passes until one makes the editor send nothing; what the instrument
    // received since the last call, described.
    std::vector<std::string> Settle()
    {
        // The bound keeps an editor that never falls silent from hanging the test.
        for (int pass = 0; pass < 400; ++pass)
        {
            const std::size_t before = fRig->Received().size();
            fRig->Instrument().WaitForBlockedInterruptRead();
            fRig->Pass();
            if (fRig->Received().size() == before)
                break;
        }
        std::vector<std::string> sent;
        for (std::size_t i = fMark; i < fRig->Received().size(); ++i)
        {
            const CSimEditorProtocol::SReceived& frame = fRig->Received()[i];
            sent.push_back(NSSynthObjectTest::Describe(frame.fFrame));
            // Every request of the performance carries its session.
            EXPECT_FALSE(frame.IsVoidSession());
            EXPECT_EQ(frame.Session(), fRig->Protocol().fPerformance.fSession);
        }
        // Moving the mark makes the next call return only newer frames, so an empty result means
        // that nothing was sent in between.
        fMark = fRig->Received().size();
        return sent;
    }

    std::unique_ptr<CPatchManager> fPatches;
    std::unique_ptr<CSimSynthRig> fRig;
    // Index in Received() of the first frame that Settle has not yet returned.
    std::size_t fMark = 0;
};

TEST_F(PerfKnobMapRequestTest, TheRequestIsSentOnceWhileDirtyAndNeverWhenClean)
{
    CSynth& synth = *fRig->Synth();
    // A map local to the test, so its flag changes only through the calls made here.
    CPerfKnobMap map;
    EXPECT_TRUE(map.SendRequestBubble(&synth));
    // A cleaner's request: the user is not held.
    EXPECT_FALSE(synth.IsSynthLocked());
    EXPECT_EQ(Settle(), std::vector<std::string>{"knobs?"});
    EXPECT_TRUE(map.IsDirty()) << "the flag stays until the dump arrives";

    map.SetDirty(false);
    EXPECT_FALSE(map.SendRequestBubble(&synth));
    EXPECT_EQ(Settle(), std::vector<std::string>{});

    // Dirty again, so that the missing synth is the only reason left for the call to answer false.
    map.SetDirty(true);
    EXPECT_FALSE(map.SendRequestBubble(nullptr)) << "no synth, no request";
    EXPECT_EQ(Settle(), std::vector<std::string>{});
}
