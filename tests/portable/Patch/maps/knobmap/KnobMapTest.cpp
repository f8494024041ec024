// The patch's knob map: its undo/redo molecule sequences, its pages, its
// iterator and its dumps.

#include "messages/patch/CMKnobMapDump.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CKnobMapIterator.h"
#include "tests/portable/Patch/maps/knobmap/KnobMapTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace NSKnobMapTest;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;

namespace
{

// One knob assignment: the map before, the request, the texts expected in both bubbles, and the
// entries once redo is applied. The entries are listed in target order, not in knob order.
struct SAssignCase
{
    std::string name;
    std::vector<SEntry> before;
    CBarbTargetSpec target;
    unsigned short knob;
    TTexts redo;
    TTexts undo;
    TTexts after;
};

// One module laid on a page. The context and module number are not part of the case; the test
// derives them from the type.
struct SPageCase
{
    std::string name;
    std::vector<SEntry> before;
    NSVostrane::u8 type;
    NSVostrane::u8 page;
    bool spill;
    TTexts redo;
    TTexts undo;
    TTexts after;
};

// Module 5 of the voice area, or the morph module 1 of the patch settings.
constexpr NSVostrane::u8 kModule = 5;
// Types of the catalogue: the morph module (16 parameters, the first eight
// naming the last eight as companions), an ADSR envelope (edit order 1..7, 0;
// parameters 0 and 1 name 5 and 7 as companions), an all-pass filter (11
// parameters, the seventh naming itself) and an ADBDSR envelope (11
// parameters, no companions).
constexpr NSVostrane::u8 kMorph = 6;
// Takes six knobs: the edit order 1 to 7, then 0, less the companions 5 and 7, leaves 1, 2, 3, 4,
// 6, 0.
constexpr NSVostrane::u8 kADSR = 20;
constexpr NSVostrane::u8 kAllpass = 102;
// With eleven parameters to place and eight knobs to a page, this type shows what spill changes.
constexpr NSVostrane::u8 kADBDSR = 119;

} // namespace

TEST_F(PatchMapTest, AKnobMapStartsDirtyEmptyOnTheFirstPage)
{
    const CKnobMap map;
    EXPECT_TRUE(map.IsDirty());
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.GetMapType(), NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    EXPECT_EQ(map.GetFocusedParameterRow(), 0);
    EXPECT_EQ(map.GetFocusedParameterColumn(), 0);
}

TEST_F(PatchMapTest, NoKnobIsNeverHeldSoTheTargetStaysAssignable)
{
    // A received assignment whose knob word reads as none must not leave an
    // entry behind: it would hold its target against every later assignment.
    const CBarbTargetSpec target = Param(kVoiceArea, 1, 0);
    // Both 120 and 500 read as no knob, so AddKnob has to refuse them and report false.
    CKnobMap map;
    EXPECT_FALSE(map.AddKnob(target, TKnob(120)));
    EXPECT_FALSE(map.AddKnob(target, TKnob(500)));
    EXPECT_TRUE(map.empty());

    CUndoRedoPair pair(false);
    // Applying the redo goes through AddKnob, which refuses a target in use. Knob 7 can only
    // arrive if the refused adds left nothing behind.
    map.GetAssignKnobToTargetMolecules(pair, target, TKnob(7));
    Apply(map, pair.GetRedoBubble());
    EXPECT_EQ(Entries(map), TTexts{"7 v1:0"});
}

// The redo order is fixed: free the target's old knob, free the wanted knob from its old target,
// assign, then show the page. The page is the knob divided by eight, so 17 gives 2 and 119 gives
// 14. A removal shows no page, and a request that changes nothing adds no molecule at all.
TEST_F(PatchMapTest, KnobAssignments)
{
    const CBarbTargetSpec a = Param(kVoiceArea, 1, 0);
    const CBarbTargetSpec b = Param(kVoiceArea, 2, 0);
    const std::vector<SAssignCase> cases = {
        {"knob 17 on a free parameter shows page 2 on both sides",
         {},
         a,
         17,
         {"A17 v1:0", "F2"},
         {"F2", "D17"},
         {"17 v1:0"}},
        {"knob 5 taken from B while A leaves knob 9",
         {{5, b}, {9, a}},
         a,
         5,
         {"D9", "D5", "A5 v1:0", "F0"},
         {"F0", "D5", "A5 v2:0", "A9 v1:0"},
         {"5 v1:0"}},
        {"knob 120 removes the parameter's knob, without a page",
         {{5, a}},
         a,
         120,
         {"D5"},
         {"A5 v1:0"},
         {}},
        {"knob 120 on a parameter without a knob adds nothing",
         {{5, b}},
         a,
         120,
         {},
         {},
         {"5 v2:0"}},
        {"a knob number past 119 is none", {{5, a}}, a, 500, {"D5"}, {"A5 v1:0"}, {}},
        {"an LED target displaced comes back as an LED target with its number",
         {{5, Led(kVoiceArea, 3, 2)}},
         a,
         5,
         {"D5", "A5 v1:0", "F0"},
         {"F0", "D5", "A5 v3:L2"},
         {"5 v1:0"}},
        {"an LED target takes a knob from a parameter",
         {{7, a}},
         Led(kVoiceArea, 3, 2),
         7,
         {"D7", "A7 v3:L2", "F0"},
         {"F0", "D7", "A7 v1:0"},
         {"7 v3:L2"}},
        {"knob 119 shows page 14",
         {},
         Param(kFXArea, 4, 9),
         119,
         {"A119 f4:9", "F14"},
         {"F14", "D119"},
         {"119 f4:9"}},
        {"the knob the target holds already adds nothing", {{5, a}}, a, 5, {}, {}, {"5 v1:0"}},
    };
    for (const SAssignCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CKnobMap map;
        Fill(map, c.before);
        CUndoRedoPair pair(false);
        map.GetAssignKnobToTargetMolecules(pair, c.target, TKnob(c.knob));
        EXPECT_EQ(Texts(pair.GetRedoBubble()), c.redo);
        EXPECT_EQ(Texts(pair.GetUndoBubble()), c.undo);
        // The patch's knob molecules carry no destination, while the performance's global kinds
        // name the performance. This catches a builder that makes the wrong kind.
        EXPECT_TRUE(AllFor(pair.GetRedoBubble(), CMolecule::kDestinationNone));
        // Works on a copy of the map, so the check below still sees what the builder left.
        ExpectRoundTrip(map, pair, c.after);
        // A second record filled from the same entries serves as the reference for the map's state
        // before the build.
        NSFile_V11::CKnobMapData_11 unchanged(NSFile_V11::CKnobMapData_11::kPatchKnobMap);
        Fill(unchanged, c.before);
        EXPECT_EQ(Entries(map), Entries(unchanged)) << "a builder never changes the map";
    }
}

TEST_F(PatchMapTest, ParameterAndLedTargets)
{
    CKnobMap map;
    Fill(map, {{3, Param(kFXArea, 2, 4)}});
    CUndoRedoPair pair(false);
    map.GetAssignKnobToParamMolecules(pair, NSFile_V7::CParamSpec(kFXArea, 2, 4), TKnob(40));
    // The map still has knob 3 on f2:4, because the first builder only added to the pair. That is
    // why D3 appears in both redo parts, and why the undo of this step stands before that of the
    // first.
    map.GetAssignKnobToLedMolecules(pair, kVoiceArea, 6, 1, TKnob(3));
    EXPECT_EQ(Texts(pair.GetRedoBubble()),
              (TTexts{"D3", "A40 f2:4", "F5", "D3", "A3 v6:L1", "F0"}));
    EXPECT_EQ(Texts(pair.GetUndoBubble()), (TTexts{"F0", "D3", "A3 f2:4", "F5", "D40", "A3 f2:4"}));
}

TEST_F(PatchMapTest, ModulesLaidOnPages)
{
    // A page starts at knob page * 8, so page 3 starts at 24. Without spill a module gets at most
    // eight knobs; with spill the eleven parameters run on to 24 + 10 = 34, but not past 119. Page
    // 15 would start at 120, which is no knob, so nothing is added. A parameter that another one
    // names as its companion gets no knob of its own. Knobs in the way and knobs the module's
    // parameters hold elsewhere are freed before the first assign, and the page comes last.
    const std::vector<SPageCase> cases = {
        {"the morph module's source selectors are reached through their companions",
         {},
         kMorph,
         0,
         false,
         {"A0 s1:0", "A1 s1:1", "A2 s1:2", "A3 s1:3", "A4 s1:4", "A5 s1:5", "A6 s1:6", "A7 s1:7",
          "F0"},
         {"F0", "D7", "D6", "D5", "D4", "D3", "D2", "D1", "D0"},
         {"0 s1:0", "1 s1:1", "2 s1:2", "3 s1:3", "4 s1:4", "5 s1:5", "6 s1:6", "7 s1:7"}},
        {"spilling the morph module adds nothing: it has eight knobs' worth",
         {},
         kMorph,
         0,
         true,
         {"A0 s1:0", "A1 s1:1", "A2 s1:2", "A3 s1:3", "A4 s1:4", "A5 s1:5", "A6 s1:6", "A7 s1:7",
          "F0"},
         {"F0", "D7", "D6", "D5", "D4", "D3", "D2", "D1", "D0"},
         {"0 s1:0", "1 s1:1", "2 s1:2", "3 s1:3", "4 s1:4", "5 s1:5", "6 s1:6", "7 s1:7"}},
        {"edit order, the two companions skipped",
         {},
         kADSR,
         1,
         false,
         {"A8 v5:1", "A9 v5:2", "A10 v5:3", "A11 v5:4", "A12 v5:6", "A13 v5:0", "F1"},
         {"F1", "D13", "D12", "D11", "D10", "D9", "D8"},
         {"13 v5:0", "8 v5:1", "9 v5:2", "10 v5:3", "11 v5:4", "12 v5:6"}},
        {"a parameter naming itself as companion keeps its knob",
         {},
         kAllpass,
         0,
         false,
         {"A0 v5:0", "A1 v5:1", "A2 v5:2", "A3 v5:3", "A4 v5:4", "A5 v5:5", "A6 v5:6", "A7 v5:7",
          "F0"},
         {"F0", "D7", "D6", "D5", "D4", "D3", "D2", "D1", "D0"},
         {"0 v5:0", "1 v5:1", "2 v5:2", "3 v5:3", "4 v5:4", "5 v5:5", "6 v5:6", "7 v5:7"}},
        {"eleven parameters on page 3 without spill: knobs 24 to 31",
         {},
         kADBDSR,
         3,
         false,
         {"A24 v5:0", "A25 v5:1", "A26 v5:2", "A27 v5:3", "A28 v5:4", "A29 v5:5", "A30 v5:6",
          "A31 v5:7", "F3"},
         {"F3", "D31", "D30", "D29", "D28", "D27", "D26", "D25", "D24"},
         {"24 v5:0", "25 v5:1", "26 v5:2", "27 v5:3", "28 v5:4", "29 v5:5", "30 v5:6", "31 v5:7"}},
        {"eleven parameters on page 3 with spill: knobs 24 to 34",
         {},
         kADBDSR,
         3,
         true,
         {"A24 v5:0", "A25 v5:1", "A26 v5:2", "A27 v5:3", "A28 v5:4", "A29 v5:5", "A30 v5:6",
          "A31 v5:7", "A32 v5:8", "A33 v5:9", "A34 v5:10", "F3"},
         {"F3", "D34", "D33", "D32", "D31", "D30", "D29", "D28", "D27", "D26", "D25", "D24"},
         {"24 v5:0", "25 v5:1", "26 v5:2", "27 v5:3", "28 v5:4", "29 v5:5", "30 v5:6", "31 v5:7",
          "32 v5:8", "33 v5:9", "34 v5:10"}},
        {"spilling from page 14 stops at knob 119",
         {{50, Param(kVoiceArea, kModule, 9)}},
         kADBDSR,
         14,
         true,
         {"A112 v5:0", "A113 v5:1", "A114 v5:2", "A115 v5:3", "A116 v5:4", "A117 v5:5", "A118 v5:6",
          "A119 v5:7", "F14"},
         {"F14", "D119", "D118", "D117", "D116", "D115", "D114", "D113", "D112"},
         {"112 v5:0", "113 v5:1", "114 v5:2", "115 v5:3", "116 v5:4", "117 v5:5", "118 v5:6",
          "119 v5:7", "50 v5:9"}},
        {"knobs and parameters in use are freed first, an LED target restored whole",
         {{1, Param(kFXArea, 2, 3)},
          {2, Led(kVoiceArea, 7, 1)},
          {40, Param(kVoiceArea, kModule, 3)}},
         kADSR,
         0,
         false,
         {"D1", "D2", "D40", "A0 v5:1", "A1 v5:2", "A2 v5:3", "A3 v5:4", "A4 v5:6", "A5 v5:0",
          "F0"},
         {"F0", "D5", "D4", "D3", "D2", "D1", "D0", "A40 v5:3", "A2 v7:L1", "A1 f2:3"},
         {"5 v5:0", "0 v5:1", "1 v5:2", "2 v5:3", "3 v5:4", "4 v5:6"}},
        {"laid again on its own page, each knob is freed once",
         {{8, Param(kVoiceArea, kModule, 1)},
          {9, Param(kVoiceArea, kModule, 2)},
          {10, Param(kVoiceArea, kModule, 3)},
          {11, Param(kVoiceArea, kModule, 4)},
          {12, Param(kVoiceArea, kModule, 6)},
          {13, Param(kVoiceArea, kModule, 0)}},
         kADSR,
         1,
         false,
         {"D8", "D9", "D10", "D11", "D12", "D13", "A8 v5:1", "A9 v5:2", "A10 v5:3", "A11 v5:4",
          "A12 v5:6", "A13 v5:0", "F1"},
         {"F1", "D13", "D12", "D11", "D10", "D9", "D8", "A13 v5:0", "A12 v5:6", "A11 v5:4",
          "A10 v5:3", "A9 v5:2", "A8 v5:1"},
         {"13 v5:0", "8 v5:1", "9 v5:2", "10 v5:3", "11 v5:4", "12 v5:6"}},
        {"page 15 adds nothing", {{3, Param(kFXArea, 2, 3)}}, kADSR, 15, true, {}, {}, {"3 f2:3"}},
        {"a type the catalogue lacks adds nothing", {}, 0, 0, false, {}, {}, {}},
    };
    for (const SPageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CKnobMap map;
        Fill(map, c.before);
        CUndoRedoPair pair(false);
        // The morph type belongs to the patch settings as module 1; the other types are laid as
        // module 5 of the voice area.
        const NSFile_V7::EContext context = c.type == kMorph ? kPatchSettings : kVoiceArea;
        const NSVostrane::u8 module = c.type == kMorph ? 1 : kModule;
        map.GetAssignModuleToPageMolecules(pair, c.type, context, module, c.page, c.spill);
        EXPECT_EQ(Texts(pair.GetRedoBubble()), c.redo);
        EXPECT_EQ(Texts(pair.GetUndoBubble()), c.undo);
        // Also proves the steps can be applied in their order: an assign is refused while its knob
        // or target is in use, so a missing deassign would show in the entries.
        ExpectRoundTrip(map, pair, c.after);
    }
}

TEST_F(PatchMapTest, APanelLaysItsOwnModule)
{
    const std::unique_ptr<CPanel> panel = fFactory->CreatePanelFromType(kADSR);
    // Stops the test here on null, since the panel is dereferenced next.
    ASSERT_NE(panel, nullptr);
    // The ID and context set here have to come back in the texts as f9, as the call below passes
    // neither of them. The type comes from the panel too.
    panel->SetID(9);
    panel->SetContext(kFXArea);
    const CKnobMap map;
    CUndoRedoPair pair(false);
    // Page 2 starts at knob 16, and the six parameters of this type take 16 to 21. The panel stays
    // owned by the test.
    map.GetAssignModuleToPageMolecules(pair, panel.get(), 2, false);
    EXPECT_EQ(Texts(pair.GetRedoBubble()), (TTexts{"A16 f9:1", "A17 f9:2", "A18 f9:3", "A19 f9:4",
                                                   "A20 f9:6", "A21 f9:0", "F2"}));
    EXPECT_EQ(Texts(pair.GetUndoBubble()),
              (TTexts{"F2", "D21", "D20", "D19", "D18", "D17", "D16"}));
}

TEST_F(PatchMapTest, DeletingAModuleFreesItsKnobsAndUndoRestoresTheirTargets)
{
    CKnobMap map;
    // Only the first two entries belong to module 3 of the voice area, one as a parameter and one
    // as an LED. The others differ in module or in context and have to survive.
    Fill(map, {{4, Param(kVoiceArea, 3, 0)},
               {9, Led(kVoiceArea, 3, 1)},
               {2, Param(kVoiceArea, 4, 0)},
               {3, Param(kFXArea, 3, 0)}});
    CUndoRedoPair pair(false);
    map.GetDeleteModuleMolecules(pair, kVoiceArea, 3);
    EXPECT_EQ(Texts(pair.GetRedoBubble()), (TTexts{"D4", "D9"}));
    // The undo has to carry the assign type along: without it knob 9 would come back on parameter
    // 1 in place of LED 1.
    EXPECT_EQ(Texts(pair.GetUndoBubble()), (TTexts{"A9 v3:L1", "A4 v3:0"}));
    ExpectRoundTrip(map, pair, {"3 f3:0", "2 v4:0"});

    // A module without knobs leaves both sides empty, so no step that does nothing enters the
    // pair.
    CUndoRedoPair none(false);
    map.GetDeleteModuleMolecules(none, kVoiceArea, 8);
    EXPECT_EQ(none.GetRedoSize(), 0);
    EXPECT_EQ(none.GetUndoSize(), 0);
}

TEST_F(PatchMapTest, PagesInUse)
{
    struct SCase
    {
        std::vector<unsigned short> knobs;
        unsigned page;
        bool used;
    };
    // Page p covers knobs p * 8 to p * 8 + 7. Knob 17 lies on page 2 (16 to 23), and 111 and 112
    // are the neighbours on either side of the border between pages 13 and 14. Pages 15 and 255
    // lie beyond the last knob and read as unused.
    const std::vector<SCase> cases = {
        {{0, 17, 112}, 0, true},    {{0, 17, 112}, 1, false}, {{0, 17, 112}, 2, true},
        {{0, 17, 112}, 13, false},  {{0, 17, 112}, 14, true}, {{119}, 14, true},
        {{111}, 14, false},         {{111}, 13, true},        {{0, 17, 112}, 15, false},
        {{0, 17, 112}, 255, false}, {{}, 0, false},
    };
    for (const SCase& c : cases)
    {
        CKnobMap map;
        // The knob number doubles as the parameter number, so each knob gets a target of its own.
        // A target already in use would be refused.
        for (unsigned short knob : c.knobs)
            map.AddKnob(Param(kVoiceArea, 1, static_cast<unsigned char>(knob)), TKnob(knob));
        EXPECT_EQ(map.IsPageUsed(static_cast<NSVostrane::u8>(c.page)), c.used)
            << "page " << c.page << " of " << c.knobs.size() << " knobs";
    }
}

TEST_F(PatchMapTest, TheIteratorWalksTheUsedKnobsInKnobOrder)
{
    CKnobMap map;
    // Made and checked while the map is still empty, so it starts at its end, where the knob reads
    // as 120, the value for none.
    CKnobMapIterator empty(map);
    EXPECT_TRUE(empty.IsAtEnd());
    EXPECT_EQ(empty.GetKnob().fValue, 120);
    EXPECT_EQ((*empty).fParamSpec.fModuleId, 0) << "at its end it reads as no target";

    // Filled out of knob order, so that the walk 0, 3, 119 shows the iterator's own order and not
    // that of the adding.
    Fill(map,
         {{119, Param(kFXArea, 1, 0)}, {3, Led(kVoiceArea, 2, 5)}, {0, Param(kVoiceArea, 9, 1)}});
    std::vector<std::string> walked;
    for (CKnobMapIterator it(map); !it.IsAtEnd(); ++it)
        walked.push_back(std::to_string(it.GetKnob().fValue) + " " + TargetText(*it));
    EXPECT_EQ(walked, (std::vector<std::string>{"0 v9:1", "3 v2:L5", "119 f1:0"}));

    CKnobMapIterator last(map);
    // Three knobs are in use, so five steps go two beyond the end.
    for (int i = 0; i < 5; ++i)
        ++last;
    EXPECT_TRUE(last.IsAtEnd()) << "stepping past the end stays there";
}

// A dump replaces the entries and clears the dirty flag, but leaves the focused page alone.
TEST_F(PatchMapTest, ADumpReplacesTheMapAndCleansIt)
{
    CKnobMap map;
    Fill(map, {{1, Param(kVoiceArea, 1, 1)}});
    // Flat page 7 is row 7 / 3 = 2 and column 7 % 3 = 1, the values still expected after the dump.
    map.SetFocusedParameterPage(7);
    CMKnobMapDump dump;
    Fill(dump, {{4, Led(kFXArea, 3, 2)}, {100, Param(kVoiceArea, 2, 0)}});
    map.ReceiveDumpMolecule(dump);
    EXPECT_FALSE(map.IsDirty());
    // Knob 1 from before the dump is gone: the entries are replaced, not merged.
    EXPECT_EQ(Entries(map), (TTexts{"4 f3:L2", "100 v2:0"}));
    EXPECT_EQ(map.GetMapType(), NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    EXPECT_EQ(map.GetFocusedParameterRow(), 2);
    EXPECT_EQ(map.GetFocusedParameterColumn(), 1);
}

TEST_F(PatchMapTest, AssigningARecordLeavesTheDirtyFlag)
{
    CKnobMap map;
    NSFile_V11::CKnobMapData_11 record(NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    Fill(record, {{8, Param(kPatchSettings, 2, 0)}});
    // Takes over the entries only. The new map was dirty and stays so, unlike after a dump.
    map = record;
    EXPECT_TRUE(map.IsDirty());
    EXPECT_EQ(Entries(map), (TTexts{"8 s2:0"}));

    // The same from the clean side: an empty record empties the map without marking it dirty.
    map.SetDirty(false);
    map = NSFile_V11::CKnobMapData_11(NSFile_V11::CKnobMapData_11::kPatchKnobMap);
    EXPECT_FALSE(map.IsDirty());
    EXPECT_TRUE(map.empty());
}
