// The focus of a real patch: the whole-patch walk section by section, the
// section moves, the focus dump held back while the patch is locked and sent
// in real time once it is not, the selection asking for the focus, and the
// questions about parameters and LED knob targets (checked against the
// type's LED count).

#include "messages/NSFile_V11/CBarbTargetSpec.h"
#include "messages/patch/CMParamFocusDump.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/CModuleFactory.h"
#include "portable/Panel/CPanel.h"
#include "portable/Patch/document/CPatch.h"
#include "portable/Patch/document/CPatchParameterIterator.h"
#include "portable/Patch/performance/CPerformance.h"
#include "portable/Port/CSynth.h"
#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{

using NSFile_V7::CParamSpec;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;

// Out4: 3 parameters and 4 LEDs; the keyboard: no parameter.
constexpr NSVostrane::u8 kOut4 = 3;
constexpr NSVostrane::u8 kKeyboard = 1;

// The instrument is the simulated one, behind the real port and synth.
class PatchFocusTest : public NSSynthObjectTest::SynthObjectTest
{
protected:
    void SetUp() override
    {
        SynthObjectTest::SetUp();
        fPatch = std::make_unique<CPatch>(false, nullptr);
    }
    void TearDown() override
    {
        fPatch.reset();
        SynthObjectTest::TearDown();
    }

    // The instrument connected and in step; the patch, clean, takes slot
    // A of the synth's performance and is sent there whole, so that it is
    // unlocked. What the instrument received until then is forgotten.
    CSynth& ConnectPatch()
    {
        CSynth& synth = Connect();
        RunUntilQuiet();
        fPatch->ClearAllDirtyFlags();
        fPatch->SetAllSyncronizationFlags();
        fPatch->ConnectSynth(&synth, CPatch::TSlot{0}, true);
        RunUntilQuiet();
        EXPECT_FALSE(fPatch->IsLocked());
        return synth;
    }

    // After a pass, the real-time frames the instrument received since the
    // patch was connected, each one a focus dump of slot A.
    std::size_t FocusDumpsSent()
    {
        Pass();
        std::size_t dumps = 0;
        for (CSimEditorProtocol::SReceived const& frame : NewFrames())
        {
            if (!frame.IsRealtime())
                continue;
            ++dumps;
            EXPECT_EQ(frame.Slot(), 0);
            EXPECT_EQ(frame.fMolecules.size(), 1u);
            EXPECT_EQ(frame.Command(), CMParamFocusDump::kCommand);
        }
        return dumps;
    }

    CModule& Add(NSFile_V7::EContext context, NSVostrane::u8 type, NSVostrane::u8 id,
                 NSVostrane::u8 column = 0, NSVostrane::u8 row = 0)
    {
        std::unique_ptr<CModule> module = fFactory->CreateModuleFromType(type);
        module->SetModuleID(id);
        module->SetContext(context);
        module->SetQuantPos(column, row);
        return fPatch->GetPatchData(context).push_back(std::move(module));
    }

    // The parameter addresses of a walk from the given parameter to its end.
    std::vector<CParamSpec> Walk(CParamSpec const& from)
    {
        std::vector<CParamSpec> specs;
        for (CPatch::CParameterIterator it(*fPatch, from); !it.IsAtEnd(); ++it)
            specs.push_back(it.GetParamSpec());
        return specs;
    }

    std::unique_ptr<CPatch> fPatch;
};

TEST_F(PatchFocusTest, TheWalkGoesOnFromTheVoiceAreaIntoTheFxAreaOnly)
{
    Add(kVoiceArea, kOut4, 1);
    Add(kFXArea, kOut4, 4);
    const std::vector<CParamSpec> fromVoice = Walk(CParamSpec(kVoiceArea, 1, 1));
    ASSERT_EQ(fromVoice.size(), 5u);
    EXPECT_EQ(fromVoice[1], CParamSpec(kVoiceArea, 1, 2));
    EXPECT_EQ(fromVoice[2], CParamSpec(kFXArea, 4, 0));
    EXPECT_EQ(fromVoice.back(), CParamSpec(kFXArea, 4, 2));
    // The patch settings end their walk; so does the FX area.
    const std::vector<CParamSpec> fromSettings = Walk(CParamSpec::kDefaultFocus);
    ASSERT_FALSE(fromSettings.empty());
    EXPECT_EQ(fromSettings.front(), CParamSpec::kDefaultFocus);
    for (CParamSpec const& spec : fromSettings)
        EXPECT_EQ(spec.fContext, kPatchSettings);
    EXPECT_EQ(Walk(CParamSpec(kFXArea, 4, 2)).size(), 1u);
    // A copy steps on its own.
    CPatch::CParameterIterator it(*fPatch, CParamSpec(kVoiceArea, 1, 2));
    const CPatch::CParameterIterator before = it++;
    EXPECT_EQ(before.GetParamSpec(), CParamSpec(kVoiceArea, 1, 2));
    EXPECT_EQ(it.GetParamSpec(), CParamSpec(kFXArea, 4, 0));
    EXPECT_EQ(*it, fPatch->GetPatchData(kFXArea).GetModule(4)->GetPanel()->GetControl(0));
}

TEST_F(PatchFocusTest, SectionMovesSkipEmptyAreas)
{
    struct SCase
    {
        char const* name;
        bool voice;
        bool fx;
        CParamSpec from;
        bool down;
        NSFile_V7::EContext landed;
    };
    const SCase cases[] = {
        {"settings down, voice there", true, true, CParamSpec::kDefaultFocus, true, kVoiceArea},
        {"settings down, no voice", false, true, CParamSpec::kDefaultFocus, true, kFXArea},
        {"settings down, no modules", false, false, CParamSpec::kDefaultFocus, true,
         kPatchSettings},
        {"voice down, no fx", true, false, CParamSpec(kVoiceArea, 2, 1), true, kVoiceArea},
        {"fx down stays", false, true, CParamSpec(kFXArea, 3, 1), true, kFXArea},
        {"fx up, no voice", false, true, CParamSpec(kFXArea, 3, 1), false, kPatchSettings},
        {"fx up, voice there", true, true, CParamSpec(kFXArea, 3, 1), false, kVoiceArea},
        {"voice up", true, true, CParamSpec(kVoiceArea, 2, 1), false, kPatchSettings},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.name);
        fPatch = std::make_unique<CPatch>(false, nullptr);
        if (t.voice)
            Add(kVoiceArea, kOut4, 2);
        if (t.fx)
            Add(kFXArea, kOut4, 3);
        CPatch::CParameterIterator it(*fPatch, t.from);
        ASSERT_FALSE(it.IsAtEnd());
        if (t.down)
            it.NavSectionDown();
        else
            it.NavSectionUp();
        ASSERT_FALSE(it.IsAtEnd());
        EXPECT_EQ(it.GetParamSpec().fContext, t.landed);
        if (t.landed == t.from.fContext)
        {
            EXPECT_EQ(it.GetParamSpec(), t.from);
        }
        else
        {
            EXPECT_EQ(it.GetParamSpec().fParamNumber, 0);
        }
    }
}

TEST_F(PatchFocusTest, AFocusChangeIsHeldWhileThePatchIsLockedAndSentOnceItIsNot)
{
    Add(kVoiceArea, kOut4, 2);
    CSynth& synth = ConnectPatch();
    fPatch->InternalSetFocus(CParamSpec::kDefaultFocus);
    EXPECT_EQ(FocusDumpsSent(), 0u);

    // Slot A out of step until its session is read again.
    synth.RequestEditorSyncLock(NSSynthObjectTest::kSlotA);
    ASSERT_TRUE(fPatch->IsLocked());
    fPatch->InternalSetFocus(CParamSpec(kVoiceArea, 2, 1));
    EXPECT_EQ(FocusDumpsSent(), 0u);
    EXPECT_EQ(fPatch->GetParamFocus(), CParamSpec::kDefaultFocus);

    RunUntilQuiet();
    ASSERT_FALSE(fPatch->IsLocked());
    fPatch->InternalSetFocus(CParamSpec(kVoiceArea, 2, 1));
    EXPECT_EQ(FocusDumpsSent(), 1u);
}

TEST_F(PatchFocusTest, ARemovedModuleGivesUpTheFocus)
{
    // The focus lies on the patch settings' first module; another module's
    // removal leaves it there.
    fPatch->RemoveFocusFrom(kVoiceArea, 1);
    EXPECT_EQ(fPatch->GetParamFocus(), CParamSpec::kDefaultFocus);
    // With its module gone, nothing is reachable from the default focus.
    fPatch->GetPatchData(kPatchSettings).RemoveModule(1);
    fPatch->RemoveFocusFrom(kPatchSettings, 1);
    EXPECT_EQ(fPatch->GetParamFocus(), CParamSpec(kVoiceArea, 0, 0));
    EXPECT_FALSE(fPatch->HasFocusedParam());
}

TEST_F(PatchFocusTest, SelectAllSelectsTheFocusedAreaAndAsksForTheFocusOfEachModule)
{
    Add(kFXArea, kOut4, 1, 0, 0);
    Add(kFXArea, kOut4, 2, 0, 4);
    Add(kFXArea, kKeyboard, 3, 0, 8);
    Add(kVoiceArea, kOut4, 4);
    ConnectPatch();
    fPatch->SetContextFocus(kFXArea);
    fPatch->SelectAll();
    EXPECT_EQ(fPatch->GetContextFocus(), kFXArea);
    EXPECT_FALSE(fPatch->IsSelectionEmpty());
    for (CModule* module : fPatch->GetPatchData(kFXArea))
        EXPECT_TRUE(module->GetPanel()->IsSelected()) << int(module->GetModuleID());
    EXPECT_FALSE(fPatch->GetPatchData(kVoiceArea).GetModule(4)->GetPanel()->IsSelected());
    // The two modules with parameters asked for the focus; the keyboard has
    // none.
    EXPECT_EQ(FocusDumpsSent(), 2u);
    fPatch->ClearSelection();
    EXPECT_TRUE(fPatch->IsSelectionEmpty());
    EXPECT_FALSE(fPatch->GetPatchData(kFXArea).GetModule(1)->GetPanel()->IsSelected());
}

TEST_F(PatchFocusTest, ParametersAndLedTargetsAreChecked)
{
    Add(kVoiceArea, kOut4, 2);
    CPanel* panel = fPatch->GetPatchData(kVoiceArea).GetModule(2)->GetPanel();
    struct SCase
    {
        CParamSpec spec;
        bool valid;
        bool led;
    };
    const SCase cases[] = {
        {CParamSpec(kVoiceArea, 2, 0), true, true},
        {CParamSpec(kVoiceArea, 2, 2), true, true},
        // Past the parameters, yet an LED of the type.
        {CParamSpec(kVoiceArea, 2, 3), false, true},
        {CParamSpec(kVoiceArea, 2, 4), false, false},
        {CParamSpec(kVoiceArea, 9, 0), false, false},
        {CParamSpec(kFXArea, 2, 0), false, false},
        {CParamSpec(static_cast<NSFile_V7::EContext>(7), 2, 0), false, false},
    };
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(testing::Message() << int(t.spec.fContext) << "/" << int(t.spec.fModuleId)
                                        << "/" << int(t.spec.fParamNumber));
        EXPECT_EQ(fPatch->IsParamValid(t.spec), t.valid);
        EXPECT_EQ(fPatch->GetLedFromBarbTarget(NSFile_V11::CBarbTargetSpec(t.spec)),
                  t.led ? panel->GetLed(t.spec.fParamNumber) : nullptr);
        if (!t.valid)
        {
            EXPECT_FALSE(fPatch->IsParamMorphable(t.spec));
        }
    }
    EXPECT_EQ(fPatch->GetControllerFromParamSpec(CParamSpec(kVoiceArea, 2, 1)),
              panel->GetControl(1));
    EXPECT_EQ(fPatch->GetFocusedMorphGroup(), CPatch::TMorphGroup(CPatch::TMorphGroup::kNone));
}

} // namespace
