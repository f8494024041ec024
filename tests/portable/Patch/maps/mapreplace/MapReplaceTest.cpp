// The map side of deleting and replacing a module, gathered by the patch:
// its knobs (one on an LED), the global knobs of its slot in the performance,
// its controllers and morphs. Each edit is committed to the real patch on the
// catalogue as built, checked against the maps it leaves, undone (every
// assignment back with its knob, controller, variation, group, amount and
// assign type) and redone. A replacement carries over only what the replacer
// maps, never an LED target; a patch in no performance gets no global knob
// molecule.

#include "messages/CBubble.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/performance/CMGlobalKnobAssign.h"
#include "messages/performance/CMGlobalKnobDeassign.h"
#include "portable/Modules/CModuleReplacer.h"
#include "portable/Modules/CReplaceDataBase.h"
#include "portable/Patch/content/CUndoRedoPair.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "tests/support/CModelPatchTest.h"
#include "tests/support/PatchSnapshot.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::kAssignLED;
using NSFile_V7::CParamSpec;
using NSFile_V7::kVoiceArea;
using NSVostrane::u8;
using TSlot = CBarbTargetSpec::TSlot;

// The output group: Out4 (type 3: "Dest", "Mute", "Pad"; four LEDs) and Out2
// (type 4: "Dest", "Mute", "Pad"; two LEDs). From Out4 to Out2 "Mute" and
// "Pad" keep their numbers and "Dest" has no counterpart.
constexpr u8 kOut4 = 3;
constexpr u8 kOut2 = 4;
// A bystander whose assignments every edit leaves alone.
constexpr u8 kEnv = 84;

constexpr u8 kOld = 1;
constexpr u8 kNew = 2;
constexpr u8 kOther = 5;

constexpr CParamSpec V(u8 id, u8 param)
{
    return {kVoiceArea, id, param};
}

CBarbTargetSpec Param(CParamSpec const& spec, TSlot slot = TSlot(TSlot::kNone))
{
    return CBarbTargetSpec(slot, spec);
}

CBarbTargetSpec Led(u8 id, u8 led, TSlot slot = TSlot(TSlot::kNone))
{
    return CBarbTargetSpec(slot, kVoiceArea, id, led, kAssignLED);
}

std::string Text(CBarbTargetSpec const& target)
{
    std::string text = target.fSlot.fValue == TSlot::kNone
                           ? std::string()
                           : "slot " + std::to_string(target.fSlot.fValue) + " ";
    text += std::to_string(target.fParamSpec.fModuleId) +
            (target.fAssignType == kAssignLED ? " led " : " param ") +
            std::to_string(target.fParamSpec.fParamNumber);
    return text;
}

// Knob number -> its target.
using TKnobs = std::map<int, std::string>;

TKnobs Knobs(NSFile_V11::CKnobMapData_11 const& map)
{
    TKnobs knobs;
    for (NSFile_V11::CKnobMapData_11::CParamIterator it(map); !it.IsAtEnd(); ++it)
        knobs[it.GetAssignment().fValue] = Text(*it);
    return knobs;
}

// Controller -> "module param".
std::map<int, std::string> Controllers(CCtrlMap const& map)
{
    std::map<int, std::string> controllers;
    for (auto const& [spec, ctrl] : map)
        controllers[ctrl] =
            std::to_string(spec.fModuleId) + " param " + std::to_string(spec.fParamNumber);
    return controllers;
}

// "variation: module param group amount".
std::set<std::string> Morphs(CMorphMap const& map)
{
    std::set<std::string> morphs;
    for (CMorphMap::CParamSettingIdIterator v(map); !v.IsAtEnd(); ++v)
        for (CMorphMap::CMorphSpecIterator m(map, *v); !m.IsAtEnd(); ++m)
            morphs.insert(std::to_string(*v) + ": " + std::to_string(m.GetModuleID()) + " param " +
                          std::to_string(m.GetParamNo()) + " group " +
                          std::to_string(m.GetMorphGroup().fValue) + " " +
                          std::to_string(m.GetMorphDelta()));
    return morphs;
}

template <class TMolecule> std::size_t Count(CBubble const& bubble)
{
    std::size_t count = 0;
    for (auto const& molecule : bubble.fMolecules)
        count += dynamic_cast<TMolecule const*>(molecule.get()) != nullptr ? 1 : 0;
    return count;
}

// The whole map side: the patch's three maps and the performance's knobs.
struct SMaps
{
    TKnobs fKnobs;
    TKnobs fGlobalKnobs;
    std::map<int, std::string> fControllers;
    std::set<std::string> fMorphs;

    friend bool operator==(SMaps const&, SMaps const&) = default;
};

class MapReplaceTest : public NSTestSupport::CModelPatchTest
{
protected:
    void SetUp() override
    {
        CModelPatchTest::SetUp();
        CReplaceDataBase::Create();
    }

    void TearDown() override
    {
        CReplaceDataBase::Destroy();
        CModelPatchTest::TearDown();
    }

    void Apply(std::vector<std::unique_ptr<CMolecule>> molecules)
    {
        CBubble bubble;
        for (std::unique_ptr<CMolecule>& molecule : molecules)
            bubble.fMolecules.push_back(std::move(molecule));
        fPatch->BubbleInput(bubble, kNoForceSetup);
    }

    // The old module (Out4) with knobs on "Dest", "Mute", "Pad" and on its
    // LEDs 1 and 2, controllers on "Dest" and "Mute", morphs on all three
    // parameters; the bystander with one of each. The performance holds
    // global knobs of the old module in slot A (the patch's when connected)
    // and in slot B, and of the bystander in slot A.
    void Build(bool inPerformance)
    {
        AddModule(kVoiceArea, kOut4, kOld);
        AddModule(kVoiceArea, kOut2, kNew);
        AddModule(kVoiceArea, kEnv, kOther);
        if (inPerformance)
            Connect(CPatch::TSlot(0));
        std::vector<std::unique_ptr<CMolecule>> molecules;
        for (auto const& [knob, target] :
             std::vector<std::pair<unsigned short, CBarbTargetSpec>>{{0, Param(V(kOld, 0))},
                                                                     {1, Param(V(kOld, 1))},
                                                                     {2, Led(kOld, 1)},
                                                                     {3, Param(V(kOld, 2))},
                                                                     {4, Led(kOld, 2)},
                                                                     {9, Param(V(kOther, 0))}})
            molecules.push_back(std::make_unique<CMKnobAssign>(target, NSFile_V11::TKnob(knob)));
        for (auto const& [spec, ctrl] : std::vector<std::pair<CParamSpec, unsigned char>>{
                 {V(kOld, 0), 20}, {V(kOld, 1), 21}, {V(kOther, 3), 22}})
            molecules.push_back(std::make_unique<CMCtrlAssign>(spec, ctrl));
        struct SMorph
        {
            u8 fVariation;
            CParamSpec fSpec;
            u8 fGroup;
            char fAmount;
        };
        for (SMorph const& m : {SMorph{0, V(kOld, 0), 0, 10}, SMorph{1, V(kOld, 1), 5, -20},
                                SMorph{1, V(kOld, 1), 2, 7}, SMorph{9, V(kOld, 2), 7, 30},
                                SMorph{0, V(kOther, 1), 0, 5}})
            molecules.push_back(std::make_unique<CMMorphChange>(
                m.fVariation, m.fSpec, CMMorphChange::TMorphGroup(m.fGroup), m.fAmount, false));
        Apply(std::move(molecules));

        CPerfKnobMap& global = fPerformance.GetKnobMap();
        const TSlot a(0);
        const TSlot b(1);
        global.AddKnob(Param(V(kOld, 1), a), NSFile_V11::TKnob(10));
        global.AddKnob(Led(kOld, 2, a), NSFile_V11::TKnob(11));
        global.AddKnob(Param(V(kOld, 2), a), NSFile_V11::TKnob(12));
        global.AddKnob(Param(V(kOld, 1), b), NSFile_V11::TKnob(13));
        global.AddKnob(Param(V(kOther, 0), a), NSFile_V11::TKnob(14));
    }

    SMaps Maps() const
    {
        return {Knobs(fPatch->GetKnobMap()), Knobs(fPerformance.GetKnobMap()),
                Controllers(fPatch->GetCtrlMap()), Morphs(fPatch->GetMorphMap())};
    }

    void AddDelete(CUndoRedoPair& pair) const
    {
        fPatch->GetKnobMapDeleteModuleMolecules(kVoiceArea, kOld, &pair);
        fPatch->GetCtrlMapDeleteModuleMolecules(kVoiceArea, kOld, &pair);
        fPatch->GetMorphMapDeleteModuleMolecules(kVoiceArea, kOld, &pair);
    }

    void AddReplace(CUndoRedoPair& pair, CModuleReplacer const& replacer) const
    {
        fPatch->GetKnobMapReplaceModuleMolecules(kVoiceArea, kOld, kNew, replacer, &pair);
        fPatch->GetCtrlMapReplaceModuleMolecules(kVoiceArea, kOld, kNew, replacer, &pair);
        fPatch->GetMorphMapReplaceModuleMolecules(kVoiceArea, kOld, kNew, replacer, &pair);
    }

    // Commits the pair, checks the maps it leaves, then undo and redo.
    void CommitAndCheck(std::unique_ptr<CUndoRedoPair> pair, SMaps const& expected)
    {
        const SMaps before = Maps();
        const PatchSnapshot snapshot(*fPatch);
        fPatch->UndoUserBubbleOutput(std::move(pair));
        EXPECT_EQ(Maps(), expected);
        fPatch->Undo();
        EXPECT_EQ(Maps(), before);
        EXPECT_EQ(PatchSnapshot(*fPatch), snapshot);
        fPatch->Redo();
        EXPECT_EQ(Maps(), expected);
    }
};

// The bystander's assignments and the pre-assigned controllers, which no
// edit touches.
SMaps Untouched(bool inPerformance)
{
    SMaps maps;
    maps.fKnobs = {{9, "5 param 0"}};
    maps.fGlobalKnobs = {{13, "slot 1 1 param 1"}, {14, "slot 0 5 param 0"}};
    if (!inPerformance)
        maps.fGlobalKnobs.insert(
            {{10, "slot 0 1 param 1"}, {11, "slot 0 1 led 2"}, {12, "slot 0 1 param 2"}});
    maps.fControllers = {{7, "2 param 0"}, {17, "7 param 0"}, {22, "5 param 3"}};
    maps.fMorphs = {"0: 5 param 1 group 0 5"};
    return maps;
}

TEST_F(MapReplaceTest, DeletingAModuleFreesItsAssignmentsAndUndoRestoresEachWhole)
{
    for (bool inPerformance : {true, false})
    {
        SCOPED_TRACE(inPerformance ? "in a performance" : "in none");
        TearDown();
        SetUp();
        Build(inPerformance);
        ASSERT_EQ(Knobs(fPatch->GetKnobMap()).size(), 6u);
        ASSERT_EQ(Morphs(fPatch->GetMorphMap()).size(), 5u);

        auto pair = std::make_unique<CUndoRedoPair>(false);
        AddDelete(*pair);

        EXPECT_EQ(Count<CMGlobalKnobDeassign>(pair->GetRedoBubble()), inPerformance ? 3u : 0u);
        EXPECT_EQ(Count<CMGlobalKnobAssign>(pair->GetUndoBubble()), inPerformance ? 3u : 0u);
        CommitAndCheck(std::move(pair), Untouched(inPerformance));
    }
}

TEST_F(MapReplaceTest, ReplacingCarriesMappedParametersOverAndDropsUnmappedOnesAndLeds)
{
    for (bool inPerformance : {true, false})
    {
        SCOPED_TRACE(inPerformance ? "in a performance" : "in none");
        TearDown();
        SetUp();
        Build(inPerformance);
        const CModuleReplacer replacer(kOut2, kOut4, {}, {});

        // The replace side alone: one assign per mapped parameter target,
        // none for "Dest" and none for an LED (LED 1 and 2 read as
        // parameters would land on "Mute" and "Pad").
        CUndoRedoPair alone(false);
        AddReplace(alone, replacer);
        std::vector<std::string> assigned;
        for (auto const& molecule : alone.GetRedoBubble().fMolecules)
        {
            if (auto const* knob = dynamic_cast<CMKnobAssign const*>(molecule.get()))
                assigned.push_back(std::to_string(knob->GetKnob().fValue) + " " +
                                   Text(CBarbTargetSpec(knob->GetContext(), knob->GetModuleId(),
                                                        knob->GetParam(), knob->GetAssignType())));
            if (auto const* knob = dynamic_cast<CMGlobalKnobAssign const*>(molecule.get()))
                assigned.push_back(std::to_string(knob->GetKnob().fValue) + " " +
                                   Text(knob->GetTarget()));
        }
        std::vector<std::string> expected = {"1 2 param 1", "3 2 param 2"};
        if (inPerformance)
            expected.insert(expected.end(), {"10 slot 0 2 param 1", "12 slot 0 2 param 2"});
        EXPECT_EQ(assigned, expected);

        // The whole map side of the replacement: the old module's side is
        // deleted, the mapped assignments follow to the new module.
        auto pair = std::make_unique<CUndoRedoPair>(false);
        AddDelete(*pair);
        AddReplace(*pair, replacer);
        SMaps after = Untouched(inPerformance);
        after.fKnobs.insert({{1, "2 param 1"}, {3, "2 param 2"}});
        if (inPerformance)
            after.fGlobalKnobs.insert({{10, "slot 0 2 param 1"}, {12, "slot 0 2 param 2"}});
        after.fControllers.insert({21, "2 param 1"});
        after.fMorphs.insert(
            {"1: 2 param 1 group 5 -20", "1: 2 param 1 group 2 7", "9: 2 param 2 group 7 30"});
        CommitAndCheck(std::move(pair), after);
    }
}

TEST_F(MapReplaceTest, AReplacerThatMapsNothingCarriesNothingOver)
{
    Build(true);
    // Two types of no common group: the replacer maps nothing.
    const CModuleReplacer replacer(kEnv, kOut4, {}, {});
    CUndoRedoPair pair(false);

    AddReplace(pair, replacer);

    EXPECT_EQ(pair.GetRedoSize(), 0u);
    EXPECT_EQ(pair.GetUndoSize(), 0u);
}
} // namespace
