// The patch's bulk edits of its MIDI controller map, on a real patch whose
// modules, knobs and controllers are made by applying molecules: one table of
// cases, each edit checked against the whole controller map it leaves, then
// undone and redone as one step; and out of memory at each allocation made
// before the edit is sent, leaving the patch and its history as they were.

#include "messages/CBubble.h"
#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMModuleNew.h"
#include "portable/Modules/SModuleInfo.h"
#include "portable/Modules/SModuleResourceSpec.h"
#include "portable/Modules/SParamInfo.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "tests/messages/MessageTestSupport.h"
#include "tests/support/CModelPatchTest.h"
#include "tests/support/CTestModuleBuilder.h"
#include "tests/support/FailingAllocation.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace NSFile_V7
{
// "area/module/parameter" in failure messages.
void PrintTo(CParamSpec const& spec, std::ostream* out)
{
    *out << int(spec.fContext) << "/" << int(spec.fModuleId) << "/" << int(spec.fParamNumber);
}
} // namespace NSFile_V7

namespace
{
using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::kAssignLED;
using NSFile_V11::kAssignParameter;
using NSFile_V7::CParamSpec;
using NSFile_V7::EContext;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;
using NSVostrane::u8;

using TControllers = std::map<CParamSpec, unsigned char>;

// Catalogue types. Out4: "Dest", "On/Off" (its own companion), "Pad", and
// four LEDs. The attack/decay envelope: eight parameters, no companions. The
// oscillator: "Coarse" names "Tune Md" (3) as its companion. The MIDI
// automation: parameters 0 and 1 are not MIDI-assignable. The three big
// sequencers hold the controllers that make a patch run out.
constexpr u8 kOut4 = 3;
constexpr u8 kEnv = 84;
constexpr u8 kOsc = 9;
constexpr u8 kAutomate = 57;
constexpr u8 kFillTypes[] = {145, 146, 121};

// A type of the test's own, registered beside the catalogue (so not made by
// a molecule): parameter 0 names parameter 9, which it lacks, as its
// companion.
constexpr u8 kStrayType = 219;
constexpr SParamInfo kStrayParams[] = {
    {"Stray", 127, 0, 0, 9, 0, 1, 255, 0, 255, 255, nullptr},
    {"Plain", 127, 0, 0, 255, 0, 1, 255, 0, 255, 255, nullptr},
};
constexpr u8 kStrayOrder[] = {0, 1};
constexpr u8 kStrayDefaults[] = {0, 0};
constexpr SModuleResourceSpec kStrayResources{};
constexpr SModuleInfo kStrayInfo{.type = kStrayType,
                                 .params = kStrayParams,
                                 .editOrder = kStrayOrder,
                                 .defaults = kStrayDefaults,
                                 .leds = nullptr,
                                 .resources = &kStrayResources,
                                 .paramCount = 2,
                                 .inputCount = 0,
                                 .outputCount = 0,
                                 .partSelectorCount = 0,
                                 .ledCount = 0,
                                 .keepWhenUnused = 0,
                                 .contextMask = 7};

// Where the patch settings keep the two pre-assigned controllers.
constexpr CParamSpec kLevel{kPatchSettings, 2, 0};    // controller 7
constexpr CParamSpec kOctShift{kPatchSettings, 7, 0}; // controller 17

// The FX-area ids of the sequencers that take the filled controllers.
constexpr u8 kFirstFillId = 60;

enum class EEdit
{
    kAutoSelection,
    kAutoKnobMap,
    kDeassignSelection,
    kDeassignKnobMap,
    kDeassignAll
};

struct SModule
{
    EContext fContext;
    u8 fType;
    u8 fId;
};

struct SKnob
{
    unsigned short fKnob;
    CBarbTargetSpec fTarget;
};

constexpr CParamSpec V(u8 id, u8 param)
{
    return {kVoiceArea, id, param};
}

CBarbTargetSpec Param(CParamSpec const& spec)
{
    return CBarbTargetSpec(spec);
}

CBarbTargetSpec Led(u8 id, u8 led)
{
    return CBarbTargetSpec(kVoiceArea, id, led, kAssignLED);
}

struct SCase
{
    std::string fName{};
    std::vector<SModule> fModules{};
    // Controllers given before the edit; each first taken from whatever
    // parameter had it.
    std::vector<std::pair<CParamSpec, unsigned char>> fControllers{};
    // Knobs given through molecules, and stale ones put straight into the map
    // as a document read before the map's repair holds them.
    std::vector<SKnob> fKnobs{};
    std::vector<SKnob> fStaleKnobs{};
    // Selected in this order (the voice area's ids).
    std::vector<u8> fSelection{};
    // Every assignable controller but the highest this many is given to the
    // sequencers first; none when negative.
    int fFreeControllers = -1;
    EEdit fEdit = EEdit::kAutoSelection;
    // What the edit must change: the controllers given, the parameters freed.
    std::vector<std::pair<CParamSpec, unsigned char>> fAssigned{};
    std::vector<CParamSpec> fRemoved{};
};

std::vector<SCase> Cases()
{
    const SModule out4{kVoiceArea, kOut4, 1};
    const SModule env{kVoiceArea, kEnv, 2};
    const SModule osc{kVoiceArea, kOsc, 3};
    const SModule stray{kVoiceArea, kStrayType, 5};
    const SModule automate{kVoiceArea, kAutomate, 6};
    using E = EEdit;
    return {
        {.fName = "three parameters get 2, 3 and 4 in parameter order",
         .fModules = {out4},
         .fSelection = {1},
         .fEdit = E::kAutoSelection,
         .fAssigned = {{V(1, 0), 2}, {V(1, 1), 3}, {V(1, 2), 4}}},
        {.fName = "controllers held are kept, 7 and the invalid 11 passed over, none given twice",
         .fModules = {env, out4},
         .fControllers = {{V(1, 1), 3}, {V(2, 0), 2}},
         .fSelection = {2, 1},
         .fEdit = E::kAutoSelection,
         .fAssigned = {{V(2, 1), 4},
                       {V(2, 2), 5},
                       {V(2, 3), 6},
                       {V(2, 4), 8},
                       {V(2, 5), 9},
                       {V(2, 6), 10},
                       {V(2, 7), 12},
                       {V(1, 0), 13},
                       {V(1, 2), 14}}},
        {.fName = "the selection variant running out records nothing",
         .fModules = {out4},
         .fSelection = {1},
         .fFreeControllers = 2,
         .fEdit = E::kAutoSelection},
        {.fName = "the knob-map variant running out records what it gathered",
         .fModules = {out4},
         .fKnobs = {{0, Param(V(1, 0))}, {1, Param(V(1, 1))}, {2, Param(V(1, 2))}},
         .fFreeControllers = 2,
         .fEdit = E::kAutoKnobMap,
         .fAssigned = {{V(1, 0), 118}, {V(1, 1), 119}}},
        {.fName = "a companion without a knob follows the knob's parameter",
         .fModules = {osc},
         .fKnobs = {{0, Param(V(3, 0))}},
         .fEdit = E::kAutoKnobMap,
         .fAssigned = {{V(3, 0), 2}, {V(3, 3), 3}}},
        {.fName = "a companion with a knob of its own is taken at that knob",
         .fModules = {osc, env},
         .fKnobs = {{0, Param(V(3, 0))}, {1, Param(V(2, 1))}, {2, Param(V(3, 3))}},
         .fEdit = E::kAutoKnobMap,
         .fAssigned = {{V(3, 0), 2}, {V(2, 1), 3}, {V(3, 3), 4}}},
        {.fName = "a parameter that names itself as companion gets one controller",
         .fModules = {out4},
         .fKnobs = {{0, Param(V(1, 1))}},
         .fEdit = E::kAutoKnobMap,
         .fAssigned = {{V(1, 1), 2}}},
        {.fName = "knobs on LEDs are passed over",
         .fModules = {out4},
         .fKnobs = {{0, Led(1, 0)}, {1, Led(1, 3)}, {2, Param(V(1, 2))}},
         .fEdit = E::kAutoKnobMap,
         .fAssigned = {{V(1, 2), 2}}},
        {.fName = "stale knobs are passed over",
         .fModules = {out4},
         .fKnobs = {{3, Param(V(1, 0))}},
         .fStaleKnobs = {{0, Param(V(9, 0))}, {1, Param(V(1, 5))}, {2, Param({kFXArea, 1, 0})}},
         .fEdit = E::kAutoKnobMap,
         .fAssigned = {{V(1, 0), 2}}},
        {.fName = "a companion the module lacks counts as none",
         .fModules = {stray},
         .fKnobs = {{0, Param(V(5, 0))}},
         .fEdit = E::kAutoKnobMap,
         .fAssigned = {{V(5, 0), 2}}},
        {.fName = "parameters that are not MIDI-assignable get one too",
         .fModules = {automate},
         .fSelection = {6},
         .fEdit = E::kAutoSelection,
         .fAssigned = {{V(6, 0), 2}, {V(6, 1), 3}, {V(6, 2), 4}, {V(6, 3), 5}}},
        {.fName = "removing from the knob map frees targets and companions but 7 and 17",
         .fModules = {out4, osc, env},
         .fControllers = {{V(1, 0), 5}, {V(3, 0), 20}, {V(3, 3), 21}, {V(2, 0), 22}},
         .fKnobs =
             {{0, Param(kLevel)}, {1, Param(kOctShift)}, {2, Param(V(1, 0))}, {3, Param(V(3, 0))}},
         .fEdit = E::kDeassignKnobMap,
         .fRemoved = {V(1, 0), V(3, 0), V(3, 3)}},
        {.fName = "removing all leaves 7, 17 and controllers that are not valid",
         .fModules = {out4, env},
         .fControllers = {{V(1, 0), 5}, {V(2, 0), 22}, {V(1, 1), 11}},
         .fEdit = E::kDeassignAll,
         .fRemoved = {V(1, 0), V(2, 0)}},
        {.fName = "removing from the selection frees any controller, 7 too",
         .fModules = {out4, env},
         .fControllers = {{V(1, 0), 7}, {V(1, 2), 30}, {V(2, 0), 22}},
         .fSelection = {1},
         .fEdit = E::kDeassignSelection,
         .fRemoved = {V(1, 0), V(1, 2)}},
        {.fName = "auto-assign with every parameter served records nothing",
         .fModules = {out4},
         .fControllers = {{V(1, 0), 2}, {V(1, 1), 3}, {V(1, 2), 4}},
         .fSelection = {1},
         .fEdit = E::kAutoSelection},
        {.fName = "auto-assign without a selection records nothing",
         .fModules = {out4},
         .fEdit = E::kAutoSelection},
        {.fName = "removing from modules without controllers records nothing",
         .fModules = {out4},
         .fSelection = {1},
         .fEdit = E::kDeassignSelection},
        {.fName = "removing from a knob map of pre-assigned parameters records nothing",
         .fModules = {out4},
         .fKnobs = {{0, Param(kLevel)}, {1, Param(kOctShift)}},
         .fEdit = E::kDeassignKnobMap},
        {.fName = "removing all from a new patch records nothing",
         .fModules = {out4},
         .fEdit = E::kDeassignAll},
    };
}

class CtrlAutoAssignTest : public NSTestSupport::CModelPatchTest
{
protected:
    void SetUp() override
    {
        CModelPatchTest::SetUp();
        fFactory->RegisterModuleBuilder(
            std::make_unique<NSTestSupport::CTestModuleBuilder>(kStrayInfo),
            CModuleFactory::kByTypeOnly);
    }

    void Apply(std::vector<std::unique_ptr<CMolecule>> molecules)
    {
        CBubble bubble;
        for (std::unique_ptr<CMolecule>& molecule : molecules)
            bubble.fMolecules.push_back(std::move(molecule));
        fPatch->BubbleInput(bubble, kNoForceSetup);
    }

    // The module as the instrument announces it; it joins the selection.
    std::unique_ptr<CMolecule> NewModule(SModule const& m)
    {
        MessageTest::TBytes bytes = {
            CMModuleNew::kCommand, m.fType, u8(m.fContext), m.fId, 0, m.fId, 0, 0, 0};
        bytes.insert(bytes.end(), fFactory->GetPartSelectorCount(m.fType), 0);
        bytes.push_back(0);
        return MessageTest::ReadWhole(bytes);
    }

    // The controllers given one by one, each first taken from its holder.
    static void AddControllers(std::vector<std::unique_ptr<CMolecule>>& molecules,
                               std::vector<std::pair<CParamSpec, unsigned char>> const& given)
    {
        for (auto const& [spec, ctrl] : given)
        {
            molecules.push_back(std::make_unique<CMCtrlDeassign>(ctrl));
            molecules.push_back(std::make_unique<CMCtrlAssign>(spec, ctrl));
        }
    }

    // Every assignable controller but the highest `free` ones, given to the
    // parameters of three big sequencers in the FX area.
    void FillControllers(std::size_t free)
    {
        std::vector<unsigned char> assignable;
        for (unsigned char n = 0; n < MIDICtrl::TCtrl::kNone; ++n)
            if (MIDICtrl::IsValid(MIDICtrl::TCtrl(n)) &&
                !MIDICtrl::IsPreAssigned(MIDICtrl::TCtrl(n)))
                assignable.push_back(n);
        ASSERT_EQ(assignable.size(), 109u);
        std::vector<std::unique_ptr<CMolecule>> molecules;
        std::vector<CParamSpec> params;
        for (std::size_t i = 0; i < std::size(kFillTypes); ++i)
        {
            const u8 id = static_cast<u8>(kFirstFillId + i);
            molecules.push_back(NewModule({kFXArea, kFillTypes[i], id}));
            for (u8 p = 0; p < fFactory->GetParamCount(kFillTypes[i]); ++p)
                params.push_back({kFXArea, id, p});
        }
        std::vector<std::pair<CParamSpec, unsigned char>> given;
        for (std::size_t i = 0; i + free < assignable.size(); ++i)
            given.emplace_back(params.at(i), assignable[i]);
        AddControllers(molecules, given);
        Apply(std::move(molecules));
        ASSERT_EQ(fPatch->GetCtrlMap().size(), given.size() + 2);
    }

    void Build(SCase const& t)
    {
        std::vector<std::unique_ptr<CMolecule>> molecules;
        for (SModule const& m : t.fModules)
        {
            // The molecule reader knows the instrument's catalogue only.
            if (m.fType == kStrayType)
                AddModule(m.fContext, m.fType, m.fId);
            else
                molecules.push_back(NewModule(m));
        }
        AddControllers(molecules, t.fControllers);
        for (SKnob const& k : t.fKnobs)
            molecules.push_back(
                std::make_unique<CMKnobAssign>(k.fTarget, NSFile_V11::TKnob(k.fKnob)));
        Apply(std::move(molecules));
        if (t.fFreeControllers >= 0)
            FillControllers(static_cast<std::size_t>(t.fFreeControllers));
        for (SKnob const& k : t.fStaleKnobs)
            ASSERT_TRUE(fPatch->GetKnobMap().AddKnob(k.fTarget, NSFile_V11::TKnob(k.fKnob)));
        ASSERT_EQ(fPatch->GetKnobMap().size(), t.fKnobs.size() + t.fStaleKnobs.size());
        for (SModule const& m : t.fModules)
            ASSERT_NE(Module(m.fContext, m.fId), nullptr) << int(m.fId);
        fPatch->ClearSelection();
        for (u8 id : t.fSelection)
            fPatch->AddToSelection(Module(kVoiceArea, id)->GetPanel());
    }

    void Run(EEdit edit)
    {
        switch (edit)
        {
        case EEdit::kAutoSelection:
            return fPatch->InternalAutoAssignMIDICtrl();
        case EEdit::kAutoKnobMap:
            return fPatch->InternalAutoAssignMIDICtrlFromKnobMap();
        case EEdit::kDeassignSelection:
            return fPatch->InternalDeassignMIDICtrl();
        case EEdit::kDeassignKnobMap:
            return fPatch->InternalDeassignMIDICtrlFromKnobMap();
        case EEdit::kDeassignAll:
            return fPatch->InternalDeassignMIDICtrlAll();
        }
    }

    TControllers Controllers() const
    {
        CCtrlMap const& map = std::as_const(*fPatch).GetCtrlMap();
        return TControllers(map.begin(), map.end());
    }
};

TEST_F(CtrlAutoAssignTest, EachEditChangesExactlyItsControllersAsOneUndoableStep)
{
    for (SCase const& t : Cases())
    {
        SCOPED_TRACE(t.fName);
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        Build(t);
        if (HasFatalFailure())
            return;
        const TControllers before = Controllers();
        ASSERT_FALSE(fPatch->AnyUndo());

        TControllers expected = before;
        for (CParamSpec const& spec : t.fRemoved)
            ASSERT_EQ(expected.erase(spec), 1u) << "the case frees a parameter without one";
        for (auto const& [spec, ctrl] : t.fAssigned)
            expected[spec] = ctrl;

        Run(t.fEdit);
        const TControllers after = Controllers();
        EXPECT_EQ(after, expected);
        const bool changes = !t.fAssigned.empty() || !t.fRemoved.empty();
        EXPECT_EQ(fPatch->AnyUndo(), changes);
        if (!changes)
            continue;

        fPatch->Undo();
        EXPECT_EQ(Controllers(), before);
        EXPECT_FALSE(fPatch->AnyUndo());
        fPatch->Redo();
        EXPECT_EQ(Controllers(), after);
    }
}

// The edit is sent before it is applied: each allocation up to the hand-over
// to the synth fails in turn, and the patch, its history and the instrument
// are left as they were. The failure is logged; nothing passes on to the
// caller. A failure inside the synth's send is the synth's (it ends its
// port): the count stops there, and each case gets a new instrument.
TEST_F(CtrlAutoAssignTest, OutOfMemoryBeforeTheSendLeavesPatchAndHistoryAsTheyWere)
{
    struct SOomCase
    {
        EEdit fEdit;
        std::vector<std::pair<CParamSpec, unsigned char>> fControllers;
        std::vector<SKnob> fKnobs;
    };
    const SOomCase cases[] = {
        {EEdit::kAutoSelection, {{V(1, 1), 3}}, {}},
        {EEdit::kAutoKnobMap, {}, {{0, Param(V(3, 0))}, {1, Param(V(1, 2))}}},
        {EEdit::kDeassignSelection, {{V(1, 0), 5}, {V(3, 3), 6}}, {}},
        {EEdit::kDeassignKnobMap, {{V(3, 0), 5}, {V(3, 3), 6}}, {{0, Param(V(3, 0))}}},
        {EEdit::kDeassignAll, {{V(1, 0), 5}, {V(3, 3), 6}}, {}},
    };
    for (SOomCase const& c : cases)
    {
        SCOPED_TRACE(static_cast<int>(c.fEdit));
        fPatch = std::make_unique<CPatch>(false, nullptr);
        fPatch->ClearAllDirtyFlags();
        Connect(CPatch::TSlot{0});
        fPatch->ClearAllDirtyFlags();
        Build({.fModules = {{kVoiceArea, kOut4, 1}, {kVoiceArea, kOsc, 3}},
               .fControllers = c.fControllers,
               .fKnobs = c.fKnobs,
               .fSelection = {1, 3},
               .fEdit = c.fEdit});
        if (HasFatalFailure())
            return;
        const TControllers before = Controllers();
        const bool edited = fPatch->IsEdited();

        // Read without a pass: a port that a failure ended must not run.
        auto const& received = SlotRig().Rig().Received();
        std::size_t failedBeforeSend = 0;
        for (std::size_t n = 0;; ++n)
        {
            const std::size_t framesBefore = received.size();
            NSFailingAllocation::FailAt(n);
            Run(c.fEdit);
            const bool failed = NSFailingAllocation::Disarm();
            // Handed over: the instrument received the edit, or the synth
            // took it and the patch applied and recorded it.
            if (received.size() > framesBefore || fPatch->AnyUndo())
                break;
            ASSERT_TRUE(failed) << "the edit ended unsent without a failure";
            ++failedBeforeSend;
            EXPECT_EQ(Controllers(), before) << n;
            EXPECT_FALSE(fPatch->AnyUndo()) << n;
            EXPECT_EQ(fPatch->IsEdited(), edited) << n;
        }
        // At least the pair and a molecule for each side.
        EXPECT_GE(failedBeforeSend, 3u);
        DisconnectInstrument();
    }
}

} // namespace
