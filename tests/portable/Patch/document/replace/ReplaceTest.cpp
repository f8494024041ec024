// Replacing a module by another type of its replacement group as the
// patch's edit: the name (the user's kept, a default one renumbered), place
// and colour; values carried over where the ranges agree; the connected
// inputs deciding the pairing; cables rebuilt, a fed chain taking the new
// output's colour, a module patched to itself; assignments of unmapped
// parameters and LED targets dropped and given back by undo; and the
// refusals of a stale call, which record nothing.

#include "messages/performance/CMGlobalKnobAssign.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPToMany.h"
#include "tests/portable/Patch/content/deletegen/CModuleEditFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
using namespace NSModuleEditTest;
using NSFile_V11::kAssignLED;
using NSFile_V11::kAssignParameter;
using NSFile_V11::kCableColor0;
using NSFile_V11::kCableColor4;
using TKnob = NSFile_V11::TKnob;
using TMorphGroup = CMMorphChange::TMorphGroup;

// Type numbers the tests build modules from and replace them by, next to those the fixture brings.
// The tests swap kDistA for kDistB or kDiode, the fixture's kOscType for kOscB and kLfoType for
// kLfoB, kMix4 and kMix8 for each other, and kIn2 for kPolyIn.
constexpr u8 kDistA = 61;
constexpr u8 kDistB = 62;
constexpr u8 kDiode = 82;
constexpr u8 kOscB = 7;
constexpr u8 kLfoB = 190;
constexpr u8 kMix8 = 40;
constexpr u8 kMix4 = 19;
constexpr u8 kIn2 = 170;
constexpr u8 kPolyIn = 127;
constexpr u8 kConst = 43;

class ReplaceTest : public CModuleEditFixture
{
protected:
    void SetUp() override
    {
        CModuleEditFixture::SetUp();
        // Created anew for each test, because WithoutTheDatabaseNothingChanges destroys it
        // halfway. Destroy therefore has to bear the second call that TearDown makes after that
        // test.
        CReplaceDataBase::Create();
    }

    void TearDown() override
    {
        CReplaceDataBase::Destroy();
        CModuleEditFixture::TearDown();
    }

    // Modules of the types at ids from 1, no cables, nothing selected.
    void Build(std::vector<u8> const& types, NSFile_V7::EContext context = kVoiceArea)
    {
        NewPatch();
        // Ids follow the order of the list: {kOscType, kDistA, kDistB} become modules 1, 2 and 3.
        // The replacement is then expected at the next id, here 4, so a case that gains a module
        // also shifts the ids it expects.
        for (u8 i = 0; i < types.size(); ++i)
            NewModule(context, types[i], u8(i + 1));
        fPatch->ClearSelection();
    }

    void Replace(u8 id, u8 newType, NSFile_V7::EContext context = kVoiceArea)
    {
        // The old type is read from the module itself, so this call is never stale in that
        // respect, but the module has to exist. Tests of a wrong old type or a missing id call
        // InternalReplaceModule directly.
        fPatch->InternalReplaceModule(context, Module(context, id)->GetType(), id, newType);
    }

    // The area's cables, "3i0-4o0 c0", the smaller end first, sorted.
    std::vector<std::string> CableLines(NSFile_V7::EContext context = kVoiceArea)
    {
        std::vector<std::string> lines;
        for (CPatchData::CCableSegmentIterator it(Area(context)); !it.IsAtEnd(); ++it)
        {
            std::string a = Name((*it).fEndA);
            std::string b = Name((*it).fEndB);
            // Which end a segment gives first does not matter after this swap. The ends are
            // compared as text, so "4i0" goes before "5o0" although it is the input; an id of 10
            // would sort before 2, which matters to an expected list once ids have two digits.
            if (b < a)
                std::swap(a, b);
            lines.push_back(a + "-" + b + " c" + std::to_string((*it).fColor));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    std::vector<std::string> GlobalKnobs() const
    {
        std::vector<std::string> lines;
        // The lines keep the order of the map. A line names knob, module and parameter, as in "9
        // m3 p2", but not the slot, the area or whether the target is a parameter or an LED.
        for (auto const& [target, knob] : fPerformance.GetKnobMap())
            lines.push_back(std::to_string(knob.fValue) + " m" +
                            std::to_string(target.fParamSpec.fModuleId) + " p" +
                            std::to_string(target.fParamSpec.fParamNumber));
        return lines;
    }

    // Replaces, then checks that the edit is one step whose undo and redo
    // give the patch before and after it exactly.
    void ReplaceAndCheckUndo(u8 id, u8 newType)
    {
        // The history has to be empty on entry, since one Undo must leave nothing more to undo;
        // everything a test sets up beforehand must therefore stay out of it. The closing Redo
        // leaves the patch in its replaced state, which is what the callers go on to inspect.
        const auto before = Facts(*fPatch);
        Replace(id, newType);
        // The new module does not take over the id of the old one, so the old id must be vacant
        // after the edit. Callers look for the new module under the next id.
        ASSERT_EQ(Module(kVoiceArea, id), nullptr);
        const auto after = Facts(*fPatch);
        fPatch->Undo();
        EXPECT_EQ(Facts(*fPatch), before);
        EXPECT_FALSE(fPatch->AnyUndo());
        fPatch->Redo();
        EXPECT_EQ(Facts(*fPatch), after);
    }
};

TEST_F(ReplaceTest, TheUsersNameStaysADefaultNameIsRenumbered)
{
    struct SCase
    {
        std::string fName;
        // Empty: the module keeps the name it was made with.
        std::string fGiven;
        bool fKept;
    };
    const SCase cases[] = {
        {"a name the user gave", "Grit", true},
        {"the type's own name", "", false},
        {"the type's name with a number", "#7", false},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // 2 is the module to replace; 3 already carries the new type's name
        // with number 1.
        Build({kOscType, kDistA, kDistB});
        // Both type names come from the builders, so the test does not depend on how the types are
        // called.
        const std::string oldTypeName = Module(kVoiceArea, 2)->GetBuilder().GetName();
        const std::string newTypeName = Module(kVoiceArea, 3)->GetBuilder().GetName();
        Apply(std::make_unique<CMModuleName>(kVoiceArea, 3, newTypeName + "1"));
        if (!c.fGiven.empty())
            Apply(std::make_unique<CMModuleName>(kVoiceArea, 2,
                                                 c.fGiven == "#7" ? oldTypeName + "7" : c.fGiven));
        auto move = std::make_unique<CMModuleMove>(kVoiceArea, 2);
        move->Offset(5, 9);
        Apply(std::move(move));
        Apply(std::make_unique<CMModuleRecolor>(kVoiceArea, 2,
                                                static_cast<NSFile_V11::EModuleColor>(11)));
        // Read after the rename and before the replacement, since module 2 is gone afterwards.
        const std::string oldName = Module(kVoiceArea, 2)->GetName();

        ReplaceAndCheckUndo(2, kDistB);
        CModule const* made = Module(kVoiceArea, 4);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetType(), kDistB);
        // Number 1 is taken by module 3, so a renumbered module gets 2. The 7 of the old default
        // name is not carried over.
        EXPECT_EQ(made->GetName(), c.fKept ? oldName : newTypeName + "2");
        EXPECT_EQ(made->GetColumn(), 5);
        EXPECT_EQ(made->GetRow(), 9);
        EXPECT_EQ(made->GetColor(), 11);
    }
}

TEST_F(ReplaceTest, ModulesInTheWayOfALargerModuleMoveDown)
{
    // A four-input mixer with a module right below it and one further down
    // the column, replaced by the eight-input one.
    Build({kMix4, kOscType, kOut4Type});
    // Heights count in rows here: module 1 at row 0 covers the rows up to small - 1, and module 2
    // placed at row small touches it without a gap.
    const u8 small = Module(kVoiceArea, 1)->GetHeight();
    auto place = [this](u8 id, u8 row)
    {
        auto move = std::make_unique<CMModuleMove>(kVoiceArea, id);
        move->Offset(0, row);
        Apply(std::move(move));
    };
    place(1, 0);
    place(2, small);
    place(3, 100);
    ReplaceAndCheckUndo(1, kMix8);
    const u8 large = Module(kVoiceArea, 4)->GetHeight();
    // Without a real difference in height nothing would be in the way, and the row checks below
    // would prove nothing.
    ASSERT_GT(large, small);
    // Module 2 is pushed just far enough to sit directly below the larger module. Module 3 at row
    // 100 is out of reach and must not move along with it.
    EXPECT_EQ(Module(kVoiceArea, 2)->GetRow(), large);
    EXPECT_EQ(Module(kVoiceArea, 3)->GetRow(), 100);
}

TEST_F(ReplaceTest, ValuesCarryOverWhereTheRangesAgree)
{
    struct SCase
    {
        std::string fName;
        u8 fOldType;
        u8 fNewType;
        u8 fOldParam;
        u8 fValue;
        u8 fNewParam;
        u8 fExpected;
    };
    // Parameter numbers may differ between the types: the switch is parameter 3 in the old one and
    // 2 in the new one. An fExpected equal to fValue means the value is carried over; any other
    // fExpected is the default that every variation must show.
    const SCase cases[] = {
        {"the same range", kDistA, kDistB, 1, 100, 1, 100},
        {"a switch of the same range", kDistA, kDistB, 3, 0, 2, 0},
        {"a wider old range: left at the default", kOscType, kOscB, 4, 3, 8, 0},
        {"the coarse tune", kOscType, kOscB, 0, 30, 0, 30},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        Build({c.fOldType});
        // Neighbouring variations get different values, 100, 101, 100 and so on for the first
        // case, so copying one variation into all the others would be noticed.
        for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
            Module(kVoiceArea, 1)->SetParamValue(c.fOldParam, v, u8(c.fValue + v % 2));
        Replace(1, c.fNewType);
        CModule const* made = Module(kVoiceArea, 2);
        ASSERT_NE(made, nullptr);
        for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
            EXPECT_EQ(made->GetParamValue(c.fNewParam, v),
                      c.fExpected == c.fValue ? u8(c.fValue + v % 2) : c.fExpected)
                << "variation " << int(v);
    }
}

TEST_F(ReplaceTest, CablesFollowTheMappedConnectors)
{
    struct SCase
    {
        std::string fName;
        std::vector<u8> fTypes;
        std::vector<SCable> fCables;
        u8 fReplaced;
        u8 fNewType;
        std::vector<std::string> fAfter;
    };
    // The new module has the id after the last type: 5 in the first case, 4 in the others. In the
    // mixer case inputs 0, 2 and 5 close up to 0, 1 and 2, since input 5 has no namesake among
    // four. Without a counterpart for input 1, the chain 1o0, 2i1, 3i0 shrinks to 1o0-3i0. In the
    // last case that upper end is the replaced module's own output, so 3i0 ends up without a cable
    // and only the separate cable to 3i1 survives.
    const SCase cases[] = {
        {"inputs and a fed chain, which takes the new output's colour",
         {kLfoType, kDistA, kOscType, kOut4Type},
         {{Out(3, 0), In(2, 0), kCableColor0},
          {Out(1, 0), In(2, 1), NSFile_V11::kCableColor1},
          {Out(2, 0), In(4, 0), kCableColor4},
          {In(4, 0), In(4, 1), kCableColor4}},
         2,
         kDistB,
         {"1o0-5i1 c1", "3o0-5i0 c0", "4i0-4i1 c0", "4i0-5o0 c0"}},
        {"the connected inputs of a mixer pair in order",
         {kOscType, kMix8, kOut4Type},
         {{Out(1, 0), In(2, 0), kCableColor0},
          {Out(1, 0), In(2, 2), kCableColor0},
          {Out(1, 0), In(2, 5), kCableColor0},
          {Out(2, 0), In(3, 0), kCableColor0}},
         2,
         kMix4,
         {"1o0-4i0 c0", "1o0-4i1 c0", "1o0-4i2 c0", "3i0-4o0 c0"}},
        {"an input without counterpart: its lower cables join its upper end",
         {kOscType, kDistA, kOut4Type},
         {{Out(1, 0), In(2, 1), kCableColor0}, {In(2, 1), In(3, 0), kCableColor0}},
         2,
         kDiode,
         {"1o0-3i0 c0"}},
        {"a module patched to itself",
         {kOscType, kDistA, kOut4Type},
         {{Out(2, 0), In(2, 0), kCableColor0}, {Out(2, 0), In(3, 0), kCableColor0}},
         2,
         kDistB,
         {"3i0-4o0 c0", "4i0-4o0 c0"}},
        {"patched to itself through an input without counterpart: that cable goes",
         {kOscType, kDistA, kOut4Type},
         {{Out(2, 0), In(2, 1), kCableColor0},
          {In(2, 1), In(3, 0), kCableColor0},
          {Out(2, 0), In(3, 1), kCableColor0}},
         2,
         kDiode,
         {"3i1-4o0 c0"}},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        Build(c.fTypes);
        Cables(kVoiceArea, c.fCables);
        ReplaceAndCheckUndo(c.fReplaced, c.fNewType);
        // The helper has redone the edit, so these are the cables as redo rebuilt them. fAfter has
        // to be written in the sorted order of CableLines.
        EXPECT_EQ(CableLines(), c.fAfter);
    }
}

TEST_F(ReplaceTest, AssignmentsOfUnmappedParametersAndLedsAreDroppedAndComeBackOnUndo)
{
    // An LFO whose rate, wave (no counterpart), KBT and range have knobs,
    // controllers, morphs and a global knob; one knob on its LED.
    Build({kLfoType, kOscType});
    // Targets of global knobs name a slot, so the patch is bound to slot 0, the one slotA stands
    // for.
    Connect(CPatch::TSlot{0});
    const NSFile_V11::CBarbTargetSpec::TSlot slotA(0);
    // Each kind of assignment is made once on something that has a counterpart and once on
    // something that has none: parameter 4, the wave, or LED 0. Knob 5, controller 21, the morph
    // of 10 and global knob 9 should survive; knobs 6 and 7, controller 20, the morph of -7 and
    // global knob 10 should not.
    Apply(std::make_unique<CMKnobAssign>(kVoiceArea, 1, kAssignParameter, 0, TKnob(5)));
    Apply(std::make_unique<CMKnobAssign>(kVoiceArea, 1, kAssignParameter, 4, TKnob(6)));
    Apply(std::make_unique<CMKnobAssign>(kVoiceArea, 1, kAssignLED, 0, TKnob(7)));
    Apply(std::make_unique<CMCtrlAssign>(kVoiceArea, 1, 4, 20));
    Apply(std::make_unique<CMCtrlAssign>(kVoiceArea, 1, 2, 21));
    Apply(std::make_unique<CMMorphChange>(0, kVoiceArea, 1, 0, TMorphGroup(1), 10, false));
    Apply(std::make_unique<CMMorphChange>(0, kVoiceArea, 1, 4, TMorphGroup(2), -7, false));
    Apply(std::make_unique<CMGlobalKnobAssign>(
        NSFile_V11::CBarbTargetSpec(slotA, kVoiceArea, 1, 7, kAssignParameter), TKnob(9)));
    Apply(std::make_unique<CMGlobalKnobAssign>(
        NSFile_V11::CBarbTargetSpec(slotA, kVoiceArea, 1, 0, kAssignLED), TKnob(10)));
    // Global knobs are read from the performance, not from the patch given to Facts, so they are
    // compared separately before and after.
    const auto globalBefore = GlobalKnobs();

    ReplaceAndCheckUndo(1, kLfoB);
    // Rate 0 -> 0, KBT 2 -> 3, range 7 -> 2; the wave and the LED have no
    // counterpart.
    std::vector<std::string> knobs;
    for (auto const& [target, knob] : fPatch->GetKnobMap())
        knobs.push_back(std::to_string(knob.fValue) + " m" +
                        std::to_string(target.fParamSpec.fModuleId) + " p" +
                        std::to_string(target.fParamSpec.fParamNumber));
    EXPECT_EQ(knobs, std::vector<std::string>{"5 m3 p0"});
    unsigned char ctrl = 0;
    EXPECT_TRUE(
        fPatch->GetCtrlMap().FindCtrlFromParam(NSFile_V7::CParamSpec(kVoiceArea, 3, 3), ctrl));
    EXPECT_EQ(ctrl, 21);
    EXPECT_FALSE(fPatch->GetCtrlMap().IsCtrlUsed(20));
    EXPECT_EQ(Module(kVoiceArea, 3)->GetMorphDelta(0, 0, TMorphGroup(1)), 10);
    // Two parameters were morphed in variation 0; only the rate's morph is left.
    EXPECT_EQ(Module(kVoiceArea, 3)->GetNoOfMorphedParams(0), 1);
    EXPECT_EQ(GlobalKnobs(), std::vector<std::string>{"9 m3 p2"});

    // The helper ended with a redo, so this undoes the replacement a second time. The LED's knob
    // must point at module 1 again, the id the old module had.
    fPatch->Undo();
    EXPECT_EQ(GlobalKnobs(), globalBefore);
    EXPECT_TRUE(fPatch->GetKnobMap().IsTargetUsed(
        NSFile_V11::CBarbTargetSpec(kVoiceArea, 1, 0, kAssignLED)));
}

TEST_F(ReplaceTest, AStaleCallIsRefusedAndRecordsNothing)
{
    struct SCase
    {
        std::string fName;
        NSFile_V7::EContext fContext;
        u8 fOldType;
        u8 fId;
        u8 fNewType;
    };
    // The patch holds kDistA as module 1 and kIn2 as module 2, both in the voice area, and each
    // case departs from a valid call in one respect. For "a module of another type" the call
    // claims kDistB where kDistA stands.
    const SCase cases[] = {
        {"a module the area lacks", kVoiceArea, kDistA, 9, kDistB},
        {"a module of another type", kVoiceArea, kDistB, 1, kDistA},
        {"a type of another group", kVoiceArea, kDistA, 1, kOscType},
        {"a type the area may not hold", kVoiceArea, kIn2, 2, kPolyIn},
        {"the module in the other area", kFXArea, kDistA, 1, kDistB},
        {"a context of no area", static_cast<NSFile_V7::EContext>(5), kDistA, 1, kDistB},
    };
    Build({kDistA, kIn2});
    // Bound to a slot, so that anything a refused call sent to the instrument would show up in
    // Received().
    Connect(CPatch::TSlot{0});
    const auto before = Facts(*fPatch);
    // All cases share one patch and one snapshot, which works because none of them may change
    // anything.
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        EXPECT_THROW(fPatch->InternalReplaceModule(c.fContext, c.fOldType, c.fId, c.fNewType),
                     XPDontExist);
        EXPECT_FALSE(fPatch->AnyUndo());
        EXPECT_TRUE(SlotRig().Received().empty());
        EXPECT_EQ(Facts(*fPatch), before);
    }
    // In the area that may hold it, the same type is taken.
    Build({kIn2}, kFXArea);
    // This is the fourth case with only the area changed, which shows that the voice area was the
    // reason for that refusal and not the pair of types.
    Replace(1, kPolyIn, kFXArea);
    ASSERT_NE(Module(kFXArea, 2), nullptr);
    EXPECT_EQ(Module(kFXArea, 2)->GetType(), kPolyIn);
}

TEST_F(ReplaceTest, WithoutTheDatabaseNothingChanges)
{
    Build({kDistA});
    const auto before = Facts(*fPatch);
    CReplaceDataBase::Destroy();
    // The same arguments would be valid with the database in place. Without it the call returns
    // quietly instead of throwing XPDontExist.
    fPatch->InternalReplaceModule(kVoiceArea, kDistA, 1, kDistB);
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_EQ(Facts(*fPatch), before);
}

TEST_F(ReplaceTest, AFullAreaHasNoIdForTheNewModule)
{
    NewPatch();
    // Takes every id from 1 to 127. The old module still holds its own id when the new one needs
    // one, so even a replacement that keeps the number of modules the same finds none free.
    for (u8 id = 1; id < 128; ++id)
        AddModule(kVoiceArea, kConst, id);
    // Type 50 has to be one that kConst can be replaced by; a type of another group is refused
    // with XPDontExist instead.
    EXPECT_THROW(Replace(1, 50), XPToMany);
    EXPECT_FALSE(fPatch->AnyUndo());
    EXPECT_EQ(Module(kVoiceArea, 1)->GetType(), kConst);
}

} // namespace
