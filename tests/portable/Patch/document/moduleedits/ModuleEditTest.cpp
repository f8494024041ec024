// The patch's module edits as user edits: what records nothing (an empty
// selection, the focused variation, a locked patch, a variation the modules
// lack), recolouring to the colour a module has, focusing a variation; and
// deleting a module with knobs (one on an LED), global knobs of its slot,
// controllers and morphs, whose undo gives every assignment back whole.

#include "messages/performance/CMGlobalKnobAssign.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Patch/maps/CPerfKnobMap.h"
#include "tests/portable/Patch/content/deletegen/CModuleEditFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace NSModuleEditTest;
using NSFile_V11::kAssignLED;
using NSFile_V11::kAssignParameter;
using TKnob = NSFile_V11::TKnob;
using TMorphGroup = CMMorphChange::TMorphGroup;

constexpr auto kColour5 = static_cast<NSFile_V11::EModuleColor>(5);
constexpr u8 kOsc = 1;
constexpr u8 kLfo = 2;
constexpr u8 kOut = 3;

// Voice area: 1 oscillator feeding 3 (an output module), 2 an LFO (one LED)
// feeding the oscillator's pitch.
class ModuleEditTest : public CModuleEditFixture
{
protected:
    void SetUp() override
    {
        CModuleEditFixture::SetUp();
        NewModule(kVoiceArea, kOscType, kOsc);
        NewModule(kVoiceArea, kLfoType, kLfo);
        NewModule(kVoiceArea, kOut4Type, kOut);
        Cables(kVoiceArea, {{Out(kOsc, 0), In(kOut, 0), NSFile_V11::kCableColor0},
                            {Out(kLfo, 0), In(kOsc, 0), NSFile_V11::kCableColor1}});
        fPatch->ClearSelection();
    }

    using TBytes = std::vector<std::uint8_t>;

    // The data of each edit the instrument received for the slot.
    std::vector<TBytes> EditsSent(CPatch::TSlot slot = CPatch::TSlot{0})
    {
        std::vector<TBytes> sent;
        for (auto const& frame : SlotRig().Edits(slot))
            sent.push_back(frame.fFrame.fData);
        return sent;
    }

    // The data of an edit of these molecules.
    static TBytes Data(std::vector<std::unique_ptr<CMolecule>> molecules)
    {
        CBubble bubble;
        for (auto& molecule : molecules)
            bubble.fMolecules.push_back(std::move(molecule));
        return NSTestSupport::CSynthSlotRig::Data(bubble);
    }

    // The global knob map as lines: knob, slot, target, assign type.
    std::vector<std::string> GlobalKnobs() const
    {
        std::vector<std::string> lines;
        for (auto const& [target, knob] : fPerformance.GetKnobMap())
            lines.push_back(std::to_string(knob.fValue) + " slot " +
                            std::to_string(target.fSlot.fValue) + " m" +
                            std::to_string(target.fParamSpec.fModuleId) + " p" +
                            std::to_string(target.fParamSpec.fParamNumber) + " type " +
                            std::to_string(target.fAssignType));
        return lines;
    }
};

struct SNothingCase
{
    std::string fName;
    std::function<void(CPatch&)> fEdit;
    bool fLocked = false;
};

TEST_F(ModuleEditTest, EditsWithNothingToDoRecordAndSendNothing)
{
    const std::vector<SNothingCase> cases = {
        {"delete an empty selection", [](CPatch& p) { p.InternalDeleteSelection(); }},
        {"recolour an empty selection", [](CPatch& p) { p.InternalRecolorSelection(kColour5); }},
        {"focus the focused variation", [](CPatch& p) { p.InternalSetFocusedParamSetting(0); }},
        {"focus a variation the modules lack",
         [](CPatch& p) { p.InternalSetFocusedParamSetting(10); }},
        {"focus a variation while the slot is locked",
         [](CPatch& p) { p.InternalSetFocusedParamSetting(3); }, true},
        {"delete the unused modules of a patch without any",
         [](CPatch& p) { p.InternalDeleteUnusedModules(); }},
    };
    Connect(CPatch::TSlot{0});
    const auto before = Facts(*fPatch);
    for (SNothingCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        // In step again after a locked case; else the slot's session
        // awaited: locked until the next passes.
        SlotRig().Settle();
        if (c.fLocked)
            Synth().RequestEditorSyncLock(CSynth::TSlot(0));
        ASSERT_EQ(fPatch->IsLocked(), c.fLocked);
        c.fEdit(*fPatch);
        EXPECT_FALSE(fPatch->AnyUndo());
        EXPECT_EQ(Facts(*fPatch), before);
        EXPECT_EQ(fPatch->GetFocusedParamSetting(), 0);
        EXPECT_TRUE(SlotRig().Sent(CPatch::TSlot{0}).empty());
    }
}

TEST_F(ModuleEditTest, RecolouringToTheSameColourStillRecords)
{
    Apply(std::make_unique<CMModuleRecolor>(kVoiceArea, kLfo, kColour5));
    Connect(CPatch::TSlot{0});
    Select(kVoiceArea, {kOsc, kLfo});
    fPatch->InternalRecolorSelection(kColour5);
    EXPECT_EQ(Module(kVoiceArea, kOsc)->GetColor(), kColour5);
    EXPECT_EQ(Module(kVoiceArea, kLfo)->GetColor(), kColour5);
    std::vector<std::unique_ptr<CMolecule>> recolour;
    recolour.push_back(std::make_unique<CMModuleRecolor>(kVoiceArea, kOsc, kColour5));
    recolour.push_back(std::make_unique<CMModuleRecolor>(kVoiceArea, kLfo, kColour5));
    EXPECT_EQ(EditsSent(), std::vector<TBytes>{Data(std::move(recolour))});

    fPatch->Undo();
    EXPECT_EQ(Module(kVoiceArea, kOsc)->GetColor(), NSFile_V11::kModuleColor0);
    EXPECT_EQ(Module(kVoiceArea, kLfo)->GetColor(), kColour5);
    fPatch->Redo();
    EXPECT_EQ(Module(kVoiceArea, kOsc)->GetColor(), kColour5);
}

TEST_F(ModuleEditTest, FocusingAVariationIsOneStep)
{
    Connect(CPatch::TSlot{0});
    fPatch->InternalSetFocusedParamSetting(3);
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 3);
    std::vector<std::unique_ptr<CMolecule>> focus;
    focus.push_back(std::make_unique<CMParamSettingFocus>(3));
    EXPECT_EQ(EditsSent(), std::vector<TBytes>{Data(std::move(focus))});
    fPatch->Undo();
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 0);
    fPatch->Redo();
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 3);
}

TEST_F(ModuleEditTest, UndoingADeletionGivesEveryAssignmentBackWhole)
{
    Connect(CPatch::TSlot{1});
    using NSFile_V11::CBarbTargetSpec;
    const CBarbTargetSpec::TSlot slotB(1);
    const CBarbTargetSpec::TSlot slotC(2);
    // The LFO: a knob on a parameter and one on its LED, a controller,
    // morphs in two variations, global knobs on a parameter and on the LED
    // in its slot; a global knob of the same module id in another slot and
    // the oscillator's knob stay.
    Apply(std::make_unique<CMKnobAssign>(kVoiceArea, kLfo, kAssignParameter, 0, TKnob(5)));
    Apply(std::make_unique<CMKnobAssign>(kVoiceArea, kLfo, kAssignLED, 0, TKnob(6)));
    Apply(std::make_unique<CMKnobAssign>(kVoiceArea, kOsc, kAssignParameter, 1, TKnob(7)));
    Apply(std::make_unique<CMCtrlAssign>(kVoiceArea, kLfo, 1, 20));
    Apply(std::make_unique<CMMorphChange>(0, kVoiceArea, kLfo, 0, TMorphGroup(3), 12, false));
    Apply(std::make_unique<CMMorphChange>(4, kVoiceArea, kLfo, 1, TMorphGroup(7), -5, false));
    Apply(std::make_unique<CMGlobalKnobAssign>(
        CBarbTargetSpec(slotB, kVoiceArea, kLfo, 0, kAssignParameter), TKnob(9)));
    Apply(std::make_unique<CMGlobalKnobAssign>(
        CBarbTargetSpec(slotB, kVoiceArea, kLfo, 0, kAssignLED), TKnob(10)));
    Apply(std::make_unique<CMGlobalKnobAssign>(
        CBarbTargetSpec(slotC, kVoiceArea, kLfo, 0, kAssignParameter), TKnob(11)));
    SlotRig().Forget();
    const auto before = Facts(*fPatch);
    const auto globalBefore = GlobalKnobs();
    ASSERT_EQ(globalBefore.size(), 3u);
    ASSERT_EQ(fPatch->GetKnobMap().size(), 3u);

    Select(kVoiceArea, {kLfo});
    fPatch->InternalDeleteSelection();
    EXPECT_EQ(Module(kVoiceArea, kLfo), nullptr);
    EXPECT_EQ(EditsSent(CPatch::TSlot{1}).size(), 1u);
    EXPECT_EQ(fPatch->GetKnobMap().size(), 1u);
    EXPECT_TRUE(fPatch->GetKnobMap().IsKnobUsed(TKnob(7)));
    EXPECT_EQ(fPatch->GetCtrlMap().size(), 2u) << "only the pre-assigned Level and OctShft";
    EXPECT_FALSE(
        fPatch->GetMorphMap().IsParamMorphed(0, NSFile_V7::CParamSpec(kVoiceArea, kLfo, 0)));
    EXPECT_FALSE(
        fPatch->GetMorphMap().IsParamMorphed(4, NSFile_V7::CParamSpec(kVoiceArea, kLfo, 1)));
    EXPECT_EQ(GlobalKnobs(), std::vector<std::string>{"11 slot 2 m2 p0 type 0"});
    const auto after = Facts(*fPatch);
    const auto globalAfter = GlobalKnobs();

    fPatch->Undo();
    EXPECT_EQ(Facts(*fPatch), before);
    EXPECT_EQ(GlobalKnobs(), globalBefore);
    fPatch->Redo();
    EXPECT_EQ(Facts(*fPatch), after);
    EXPECT_EQ(GlobalKnobs(), globalAfter);
}

TEST_F(ModuleEditTest, OnlyAPatchInAPerformanceGetsGlobalKnobMolecules)
{
    // The unused-module generator adds the map side of each module it finds:
    // the LFO, alone once its cable is gone, has a knob.
    Apply(std::make_unique<CMCableDelete>(kVoiceArea, Out(kLfo, 0), In(kOsc, 0),
                                          CMCableABC::kSingleEdit));
    Apply(std::make_unique<CMKnobAssign>(kVoiceArea, kLfo, kAssignParameter, 0, TKnob(5)));
    for (bool inPerformance : {false, true})
    {
        SCOPED_TRACE(inPerformance ? "in a performance" : "alone");
        if (inPerformance)
        {
            Connect(CPatch::TSlot{0});
            Apply(std::make_unique<CMGlobalKnobAssign>(
                NSFile_V11::CBarbTargetSpec(NSFile_V11::CBarbTargetSpec::TSlot(0), kVoiceArea, kLfo,
                                            1, kAssignParameter),
                TKnob(9)));
        }
        CUndoRedoPair pair(false);
        std::as_const(Area(kVoiceArea)).GetDeleteUnusedModulesMolecules(pair, *fPatch);
        std::vector<std::string> redo = DescribeAll(pair.GetRedoBubble());
        std::vector<std::string> expected = {"knob -5"};
        if (inPerformance)
            expected.push_back("global -9");
        expected.push_back("v delete 2");
        EXPECT_EQ(redo, expected);
    }
}

} // namespace
