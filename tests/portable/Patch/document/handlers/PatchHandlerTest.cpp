// The single-change handlers of the patch, reached through the molecules'
// UseOnPatch: each handler's error policy as a table, then what each one
// changes.

#include "messages/patch/CMBarbMapChangeNotify.h"
#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMCableDelete.h"
#include "messages/patch/CMCableRecolor.h"
#include "messages/patch/CMCtrlAssign.h"
#include "messages/patch/CMCtrlDeassign.h"
#include "messages/patch/CMCustomData.h"
#include "messages/patch/CMDSPPartChange.h"
#include "messages/patch/CMKnobAssign.h"
#include "messages/patch/CMKnobDeassign.h"
#include "messages/patch/CMModuleABCode.h"
#include "messages/patch/CMModuleDelete.h"
#include "messages/patch/CMModuleMove.h"
#include "messages/patch/CMModuleName.h"
#include "messages/patch/CMModuleNew.h"
#include "messages/patch/CMModuleRecolor.h"
#include "messages/patch/CMMorphChange.h"
#include "messages/patch/CMParamChange.h"
#include "messages/patch/CMParamSettingCopy.h"
#include "messages/patch/CMParamSettingFocus.h"
#include "messages/patch/CMParameterPageFocus.h"
#include "messages/patch/CMPatchLoad.h"
#include "portable/Patch/content/CPatchHeader.h"
#include "portable/Patch/document/CPatchLoad.h"
#include "portable/Patch/maps/CCtrlMap.h"
#include "portable/Patch/maps/CKnobMap.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "portable/Port/CLedBlinkData.h"
#include "portable/Port/CSynth.h"
#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPOutOfRange.h"
#include "tests/messages/MessageTestSupport.h"
#include "tests/portable/Patch/document/handlers/HandlerTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace NSHandlerTest;
using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;

namespace
{
using TMolecule = std::function<std::unique_ptr<CMolecule>()>;

// The table test compares a full Capture() before and after for every outcome except kApplied.
// There it checks the edited flag alone, because some accepted requests, such as recolouring a
// cable that is not there, leave nothing to compare.
enum class EPolicy
{
    kDropped,          // nothing thrown, nothing changed, not edited
    kApplied,          // nothing thrown, the patch edited
    kPassesDontExist,  // XPDontExist passes on
    kPassesOutOfRange, // XPOutOfRange passes on
};

// The molecule is held as a factory, not as an object, so that building the table constructs and
// parses nothing. The test makes each one inside its own SCOPED_TRACE, where a failure is reported
// under fName.
struct SPolicyCase
{
    std::string fName;
    TMolecule fMolecule;
    EPolicy fPolicy;
};

// The lambda holds copies of the arguments, so it can run after PolicyCases() has returned, and
// each call gives a new molecule. Arguments passed here must therefore be copyable.
template <class T, class... TArgs> TMolecule Make(TArgs... args)
{
    return [=] { return std::make_unique<T>(args...); };
}

// For requests given as raw bytes. In the new-module rows the bytes after the command are the
// type, the area, the module id and the column, so {command, kEnvType, kVoiceArea, 40, 128, ...}
// asks for module 40 at column 128. The reader may yield null, which the table test asserts
// against before using the molecule.
TMolecule Received(MessageTest::TBytes bytes)
{
    return [=] { return MessageTest::ReadWhole(bytes); };
}

// The third member marks the connector as an output; In() differs from it in that flag alone.
// Connector numbers count from 0 within each direction.
NSFile_V7::CConnector Out(NSVostrane::u8 id, NSVostrane::u8 n)
{
    return {id, n, true};
}

NSFile_V7::CConnector In(NSVostrane::u8 id, NSVostrane::u8 n)
{
    return {id, n, false};
}

const CMMorphChange::TMorphGroup kGroup0{0};
const CMMorphChange::TMorphGroup kNoGroup{CMMorphChange::TMorphGroup::kNone};
const NSFile_V11::TKnob kKnob5{5};

// The rows run in order against one patch, so an applied row leaves its effect for the rows after
// it. The knob refusals stand before the row that assigns knob 5: a knob in use keeps its target,
// so after that row they would be refused for the wrong reason. "free knob" then releases knob 5,
// and "free controller" releases controller 20, which the row before it assigned. Keep this order
// when adding rows.
std::vector<SPolicyCase> PolicyCases()
{
    using NSFile_V11::kAssignLED;
    using NSFile_V11::kAssignParameter;
    return {
        // Quiet: a refusal of the model is dropped.
        {"delete of a missing module", Make<CMModuleDelete>(kVoiceArea, kMissing),
         EPolicy::kDropped},
        {"rename of a missing module", Make<CMModuleName>(kVoiceArea, kMissing, std::string("X")),
         EPolicy::kDropped},
        {"move of a missing module", Make<CMModuleMove>(kVoiceArea, kMissing), EPolicy::kDropped},
        {"custom data of a missing module",
         Make<CMCustomData>(kVoiceArea, kMissing, NSFile_V7::CCustomData()), EPolicy::kDropped},
        {"cable to a missing module",
         Make<CMCableConnect>(kVoiceArea, Out(kEnvId, 0), In(kMissing, 0), NSFile_V11::kCableColor0,
                              CMCableABC::kSingleEdit),
         EPolicy::kDropped},
        {"cable to a connector the module lacks",
         Make<CMCableConnect>(kVoiceArea, Out(kEnvId, 0), In(kOut4Id, 9), NSFile_V11::kCableColor0,
                              CMCableABC::kSingleEdit),
         EPolicy::kDropped},
        {"delete of a cable that is not there",
         Make<CMCableDelete>(kVoiceArea, Out(kEnvId, 0), In(kOut4Id, 0), CMCableABC::kSingleEdit),
         EPolicy::kDropped},
        {"new module with an id in use",
         Received({CMModuleNew::kCommand, kEnvType, kVoiceArea, kEnvId, 0, 0, 0, 0, 0, 0}),
         EPolicy::kDropped},
        {"new module at column 128",
         Received({CMModuleNew::kCommand, kEnvType, kVoiceArea, 40, 128, 0, 0, 0, 0, 0}),
         EPolicy::kDropped},
        {"morph change of a missing module",
         Make<CMMorphChange>(0, kVoiceArea, kMissing, 1, kGroup0, 10, true), EPolicy::kDropped},
        {"morph change of a parameter the module lacks",
         Make<CMMorphChange>(0, kVoiceArea, kEnvId, kEnvParams, kGroup0, 10, true),
         EPolicy::kDropped},
        {"morph change in variation 10",
         Make<CMMorphChange>(10, kVoiceArea, kEnvId, 1, kGroup0, 10, true), EPolicy::kDropped},
        {"morph change in variation 127 of no group",
         Make<CMMorphChange>(127, kVoiceArea, kEnvId, 1, kNoGroup, 10, true), EPolicy::kDropped},
        {"morph change of no group",
         Make<CMMorphChange>(0, kVoiceArea, kEnvId, 1, kNoGroup, 10, true), EPolicy::kDropped},
        {"knob on a missing module",
         Make<CMKnobAssign>(kVoiceArea, kMissing, kAssignParameter, 0, kKnob5), EPolicy::kDropped},
        {"knob on a parameter the module lacks",
         Make<CMKnobAssign>(kVoiceArea, kEnvId, kAssignParameter, kEnvParams, kKnob5),
         EPolicy::kDropped},
        {"knob on an LED of a type without LEDs",
         Make<CMKnobAssign>(kVoiceArea, kEnvId, kAssignLED, 0, kKnob5), EPolicy::kDropped},
        {"knob on LED 2 of a type with two LEDs and three parameters",
         Make<CMKnobAssign>(kFXArea, kOut2Id, kAssignLED, 2, kKnob5), EPolicy::kDropped},
        {"no knob (a knob word above 119)",
         Make<CMKnobAssign>(kVoiceArea, kEnvId, kAssignParameter, 1,
                            NSFile_V11::TKnob(NSFile_V11::TKnob::kNone)),
         EPolicy::kDropped},
        {"knob on LED 3 of a type with four LEDs and three parameters",
         Make<CMKnobAssign>(kVoiceArea, kOut4Id, kAssignLED, 3, kKnob5), EPolicy::kApplied},
        {"cable recolour of a cable that is not there: nothing to refuse",
         Make<CMCableRecolor>(kVoiceArea, Out(kEnvId, 0), In(kOut4Id, 0), NSFile_V11::kCableColor0),
         EPolicy::kApplied},
        {"free knob", Make<CMKnobDeassign>(kKnob5), EPolicy::kApplied},
        {"controller on a missing module: the map takes it",
         Make<CMCtrlAssign>(kVoiceArea, kMissing, 0, 20), EPolicy::kApplied},
        {"free controller", Make<CMCtrlDeassign>(20), EPolicy::kApplied},
        // Quiet-missing.
        {"parameter change of a missing module", Make<CMParamChange>(kVoiceArea, kMissing, 1, 5, 0),
         EPolicy::kDropped},
        {"parameter change of a parameter the module lacks",
         Make<CMParamChange>(kVoiceArea, kEnvId, kEnvParams, 5, 0), EPolicy::kDropped},
        {"parameter change in variation 10", Make<CMParamChange>(kVoiceArea, kEnvId, 1, 5, 10),
         EPolicy::kDropped},
        {"parameter change in variation 126", Make<CMParamChange>(kVoiceArea, kEnvId, 1, 5, 126),
         EPolicy::kDropped},
        // Quiet about a missing module, else open.
        {"band width of a missing module",
         Make<CMModuleABCode>(kVoiceArea, kMissing, NSFile_V11::kAudioRate), EPolicy::kDropped},
        // Open.
        {"recolour of a missing module",
         Make<CMModuleRecolor>(kVoiceArea, kMissing, NSFile_V11::EModuleColor(3)),
         EPolicy::kPassesDontExist},
        {"part selector of a missing module", Make<CMDSPPartChange>(kVoiceArea, kMissing, 0, 1),
         EPolicy::kPassesDontExist},
        {"copy from variation 10", Make<CMParamSettingCopy>(10, 0), EPolicy::kPassesOutOfRange},
        {"copy onto variation 127", Make<CMParamSettingCopy>(0, 127), EPolicy::kPassesOutOfRange},
        {"focus on variation 10", Make<CMParamSettingFocus>(10), EPolicy::kPassesOutOfRange},
    };
}
} // namespace

// One patch serves the whole table, so the edited flag is cleared and the state captured anew for
// each row. A row is then judged by its own effect, whatever earlier applied rows have left
// behind.
TEST_F(PatchHandlerTest, EachHandlerFollowsItsErrorPolicy)
{
    AddStandardModules();
    for (SPolicyCase const& c : PolicyCases())
    {
        SCOPED_TRACE(c.fName);
        // An applied row leaves the flag set, which would make the next dropped row fail its
        // IsEdited() check.
        fPatch->ClearEditedFlag();
        const SPatchState before = Capture();
        const std::unique_ptr<CMolecule> molecule = c.fMolecule();
        // Stops the whole test, not just this row, since the calls below would dereference a null
        // molecule.
        ASSERT_NE(molecule, nullptr);
        switch (c.fPolicy)
        {
        case EPolicy::kDropped:
            EXPECT_NO_THROW(molecule->UseOnPatch(*fPatch));
            // Checked apart from the state because SPatchState does not hold the edited flag.
            EXPECT_FALSE(fPatch->IsEdited());
            EXPECT_EQ(Capture(), before);
            break;
        case EPolicy::kApplied:
            EXPECT_NO_THROW(molecule->UseOnPatch(*fPatch));
            EXPECT_TRUE(fPatch->IsEdited());
            break;
        case EPolicy::kPassesDontExist:
            EXPECT_THROW(molecule->UseOnPatch(*fPatch), XPDontExist);
            // An exception must not leave half a change behind: the handler has to refuse before
            // it touches anything that Capture() records.
            EXPECT_EQ(Capture(), before);
            break;
        case EPolicy::kPassesOutOfRange:
            EXPECT_THROW(molecule->UseOnPatch(*fPatch), XPOutOfRange);
            EXPECT_EQ(Capture(), before);
            break;
        }
    }
}

// LED numbers are checked against the type's LEDs, not its parameters. Both types have three
// parameters, so the two limits differ in both directions: LED 3 of the four-LED type is taken
// although parameter 3 does not exist, and LED 2 of the two-LED type is refused although parameter
// 2 does. Each request uses a knob of its own, so no refusal can come from a knob already in use.
TEST_F(PatchHandlerTest, LedKnobTargetsCountTheTypesLeds)
{
    AddStandardModules();
    using NSFile_V11::kAssignLED;
    CMKnobAssign(kVoiceArea, kOut4Id, kAssignLED, 3, kKnob5).UseOnPatch(*fPatch);
    CMKnobAssign(kFXArea, kOut2Id, kAssignLED, 2, NSFile_V11::TKnob(6)).UseOnPatch(*fPatch);
    CMKnobAssign(kFXArea, kOut2Id, kAssignLED, 1, NSFile_V11::TKnob(7)).UseOnPatch(*fPatch);
    const CKnobMap& map = fPatch->GetKnobMap();
    // Knobs 5 and 7 were assigned; knob 6 was refused.
    EXPECT_EQ(map.size(), 2u);
    NSFile_V11::TKnob knob;
    EXPECT_TRUE(
        map.FindItemFromKey(NSFile_V11::CBarbTargetSpec(kVoiceArea, kOut4Id, 3, kAssignLED), knob));
    EXPECT_EQ(knob, kKnob5);
    EXPECT_TRUE(
        map.FindItemFromKey(NSFile_V11::CBarbTargetSpec(kFXArea, kOut2Id, 1, kAssignLED), knob));
    EXPECT_EQ(knob, NSFile_V11::TKnob(7));
}

// The molecule's last two arguments are the value and the variation. A variation below
// kNoOfVariations changes that one alone, while 127 stands for all of them; the policy table shows
// 10 and 126 being dropped.
TEST_F(PatchHandlerTest, ParameterChangeSetsOneVariationOrAll)
{
    AddStandardModules();
    CMParamChange(kVoiceArea, kEnvId, 1, 100, 3).UseOnPatch(*fPatch);
    CModule& env = *Module(kVoiceArea, kEnvId);
    EXPECT_EQ(env.GetParamValue(1, 3), 100);
    // The neighbouring variation keeps its 0, so the change did not spill over.
    EXPECT_EQ(env.GetParamValue(1, 2), 0);
    EXPECT_TRUE(fPatch->IsEdited());

    // Read before the change to all variations, to show that such a change does not reach the
    // untouched values. The value is copied, so the later comparison is with the old number.
    const NSVostrane::u8 untouched =
        fPatch->GetUntouchedValues(kVoiceArea).GetParamValue(kEnvId, 0, 1);
    CMParamChange(kVoiceArea, kEnvId, 1, 90, 127).UseOnPatch(*fPatch);
    for (NSVostrane::u8 v = 0; v < CModule::kNoOfVariations; ++v)
    {
        EXPECT_EQ(env.GetParamValue(1, v), 90) << int(v);
    }
    EXPECT_EQ(fPatch->GetUntouchedValues(kVoiceArea).GetParamValue(kEnvId, 0, 1), untouched);

    // The module clamps to the parameter's maximum (Type: 0..1).
    CMParamChange(kVoiceArea, kEnvId, 7, 5, 0).UseOnPatch(*fPatch);
    EXPECT_EQ(env.GetParamValue(7, 0), 1);
}

// The untouched value is the one that, with the modifier applied, gives the value received. The
// figures fit a modifier that scales in fiftieths, towards the maximum when positive and towards 0
// when negative. With +25, 73 gains half of the remaining 54 and gives 100, so 100 is stored as
// 73. With -25, 120 is halved to 60, so 60 is stored as 120. Results outside the parameter's range
// are held to it.
TEST_F(PatchHandlerTest, ParameterChangeFeedsTheUntouchedValuesThroughTheInverseModifier)
{
    AddStandardModules();
    // Type 7 parameter 6 ("Shape") is of the timbre kind (5), maximum 127.
    AddModule(kFXArea, kTimbreType, kTimbreId);
    struct SCase
    {
        int fModifier;
        NSVostrane::u8 fValue;
        NSVostrane::u8 fUntouched;
    };
    // The last two rows are the edges. With +10 no value in range comes out as 0, so the store is
    // held at 0. With -49 one fiftieth remains, so a received 1 is stored as 50.
    const std::vector<SCase> cases = {
        {0, 100, 100}, {25, 100, 73}, {-25, 60, 120}, {-25, 100, 127}, // 200 is held to the maximum
        {10, 0, 0},    {-49, 1, 50},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fModifier);
        // The modifier has to be in place before the change arrives, since the change is converted
        // with the modifier in force at that moment.
        SetModifier(CPatch::kTimbre, c.fModifier);
        CMParamChange(kFXArea, kTimbreId, kTimbreParam, c.fValue, 0).UseOnPatch(*fPatch);
        EXPECT_EQ(fPatch->GetUntouchedValues(kFXArea).GetParamValue(kTimbreId, 0, kTimbreParam),
                  c.fUntouched);
    }
    // At -50 and +50 every untouched value gives 0 or the maximum: the store
    // keeps what it had.
    for (int modifier : {-50, 50})
    {
        // Back to 0 first, so that the 40 is stored as it is. The second round starts with the -50
        // of the first still set, and under that the store would not take the 40. The 90 sent
        // afterwards must then leave the 40 alone.
        SetModifier(CPatch::kTimbre, 0);
        CMParamChange(kFXArea, kTimbreId, kTimbreParam, 40, 0).UseOnPatch(*fPatch);
        SetModifier(CPatch::kTimbre, modifier);
        CMParamChange(kFXArea, kTimbreId, kTimbreParam, 90, 0).UseOnPatch(*fPatch);
        EXPECT_EQ(fPatch->GetUntouchedValues(kFXArea).GetParamValue(kTimbreId, 0, kTimbreParam), 40)
            << modifier;
    }
}

// A change to the patch settings reaches the module's parameter but adds no module to either
// area's store. Module 1 of the settings is the exception to the edited flag: changing it sets the
// value without marking the patch edited, while module 2 marks it.
TEST_F(PatchHandlerTest, PatchSettingsChangesKeepNoUntouchedValueAndTheMorphModuleIsNoEdit)
{
    // Copies, not references: they keep the module counts from before the changes for the
    // comparison at the end.
    const NSFile_V11::CModuleParamData_11 voice = fPatch->GetUntouchedValues(kVoiceArea);
    const NSFile_V11::CModuleParamData_11 fx = fPatch->GetUntouchedValues(kFXArea);
    CMParamChange(kPatchSettings, 1, 0, 3, 0).UseOnPatch(*fPatch);
    EXPECT_EQ(Module(kPatchSettings, 1)->GetParamValue(0, 0), 3);
    // Has to be checked before the change to module 2, which sets the flag. It also relies on the
    // fixture's patch starting out unedited, since nothing clears the flag here.
    EXPECT_FALSE(fPatch->IsEdited());
    CMParamChange(kPatchSettings, 2, 0, 3, 0).UseOnPatch(*fPatch);
    EXPECT_TRUE(fPatch->IsEdited());
    EXPECT_EQ(fPatch->GetUntouchedValues(kVoiceArea).GetNumberOfModules(),
              voice.GetNumberOfModules());
    EXPECT_EQ(fPatch->GetUntouchedValues(kFXArea).GetNumberOfModules(), fx.GetNumberOfModules());
}

// A morph amount is kept twice, in the patch's morph map and in the module itself, and a handler
// must change both or neither. An amount of 0 is not stored as a morph: it removes the entry from
// the map and sets the module's amount to 0.
TEST_F(PatchHandlerTest, MorphChangeKeepsTheMapAndTheModuleInStep)
{
    AddStandardModules();
    const NSFile_V7::CParamSpec spec(kVoiceArea, kEnvId, 1);
    const CMMorphChange::TMorphGroup group{3};
    CModule& env = *Module(kVoiceArea, kEnvId);

    CMMorphChange(2, spec, group, -20, false).UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetMorphMap().GetMorphDelta(2, spec, group), -20);
    EXPECT_EQ(env.GetMorphDelta(1, 2, group), -20);
    EXPECT_TRUE(fPatch->IsEdited());

    CMMorphChange(2, spec, group, 0, false).UseOnPatch(*fPatch);
    // IsParamMorphed() tells a removed entry from one that stays with amount 0; reading the amount
    // alone might not.
    EXPECT_FALSE(fPatch->GetMorphMap().IsParamMorphed(2, spec, group));
    EXPECT_EQ(env.GetMorphDelta(1, 2, group), 0);

    // Amount 0 for a morph that is not there adds and removes it again.
    CMMorphChange(4, spec, group, 0, false).UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetMorphMap().GetNumberOfMorphs(4), 0u);

    // Variation 127 changes neither map nor module, and counts as an edit.
    fPatch->ClearEditedFlag();
    // The group is what separates this from the table's variation 127 row, which names no group
    // and is dropped without an edit.
    CMMorphChange(127, spec, group, 9, false).UseOnPatch(*fPatch);
    EXPECT_TRUE(fPatch->IsEdited());
    // Expects no morph in any variation, which holds because the steps above have already removed
    // those of variations 2 and 4.
    for (NSVostrane::u8 v = 0; v < CModule::kNoOfVariations; ++v)
    {
        EXPECT_EQ(fPatch->GetMorphMap().GetNumberOfMorphs(v), 0u) << int(v);
        EXPECT_EQ(env.GetMorphDelta(1, v, group), 0) << int(v);
    }
}

// Each handler is checked through the module's own getters. AddStandardModules() clears the edited
// flag, so the check at the end sees an edit made by these molecules and not by the setup.
TEST_F(PatchHandlerTest, ModuleHandlersChangeTheArea)
{
    AddStandardModules();
    // A named object, unlike the other molecules here, because the target position is given
    // through Offset() before use.
    CMModuleMove move(kVoiceArea, kEnvId);
    move.Offset(3, 9);
    move.UseOnPatch(*fPatch);
    CModule& env = *Module(kVoiceArea, kEnvId);
    EXPECT_EQ(env.GetColumn(), 3);
    EXPECT_EQ(env.GetRow(), 9);

    CMModuleName(kVoiceArea, kEnvId, "Slow").UseOnPatch(*fPatch);
    EXPECT_EQ(env.GetName(), "Slow");

    CMModuleRecolor(kVoiceArea, kEnvId, NSFile_V11::EModuleColor(5)).UseOnPatch(*fPatch);
    EXPECT_EQ(env.GetColor(), 5);

    CMDSPPartChange(kVoiceArea, kOscId, 0, 2).UseOnPatch(*fPatch);
    EXPECT_EQ(Module(kVoiceArea, kOscId)->GetPartSelectorValue(0), 2);
    EXPECT_TRUE(fPatch->IsEdited());
}

// A deleted module has to go from three places: the area's modules, the patch load's count and the
// untouched values. One left behind in the load would go on being counted for a module that no
// longer exists.
TEST_F(PatchHandlerTest, ModuleDeleteLeavesAreaLoadAndStore)
{
    AddStandardModules();
    const NSVostrane::u16 modules = fPatch->GetPatchLoad().GetModuleCount();
    CMModuleDelete(kVoiceArea, kOscId).UseOnPatch(*fPatch);
    EXPECT_EQ(Module(kVoiceArea, kOscId), nullptr);
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), modules - 1);
    EXPECT_FALSE(fPatch->GetUntouchedValues(kVoiceArea).DoesModuleExist(kOscId));
    EXPECT_TRUE(fPatch->IsEdited());
}

// Switching the oscillator to audio rate moves its B cycles into the A cycles of the area's load:
// A grows by b and B shrinks by the same b. The module count must stay the same, since the module
// is neither added nor removed.
TEST_F(PatchHandlerTest, BandWidthMovesTheModulesLoad)
{
    AddStandardModules();
    CModule& osc = *Module(kVoiceArea, kOscId);
    ASSERT_TRUE(osc.HasBCode());
    const SModuleResourceSpec before = fPatch->GetPatchLoad().GetLocalLoad(kVoiceArea);
    const NSVostrane::u16 modules = fPatch->GetPatchLoad().GetModuleCount();
    CMModuleABCode(kVoiceArea, kOscId, NSFile_V11::kAudioRate).UseOnPatch(*fPatch);
    EXPECT_EQ(osc.GetABCodeState(), NSFile_V11::kAudioRate);
    const SModuleResourceSpec after = fPatch->GetPatchLoad().GetLocalLoad(kVoiceArea);
    // The oscillator's B code now counts as A code.
    const NSVostrane::u16 b = osc.GetModuleResourceSpec()->bCycles;
    // With b equal to 0 the two sums below would hold even if nothing had moved.
    ASSERT_NE(b, 0);
    EXPECT_EQ(after.aCycles, before.aCycles + b);
    EXPECT_EQ(after.bCycles, before.bCycles - b);
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), modules);
    EXPECT_TRUE(fPatch->IsEdited());
    CMModuleABCode(kVoiceArea, kOscId, NSFile_V11::kControlRate).UseOnPatch(*fPatch);
    // Compares the whole load, not just the cycles, so switching there and back must leave no
    // remainder in any field.
    EXPECT_EQ(fPatch->GetPatchLoad().GetLocalLoad(kVoiceArea), before);
}

// The area's cable segments and the load's cable count have to move together. The load is measured
// against its count beforehand, so the test does not depend on what the setup leaves in it.
TEST_F(PatchHandlerTest, CablesCountInTheLoad)
{
    AddStandardModules();
    const NSVostrane::u16 cables = fPatch->GetPatchLoad().GetCableCount();
    CMCableConnect(kVoiceArea, Out(kEnvId, 0), In(kOut4Id, 0), NSFile_V11::kCableColor0,
                   CMCableABC::kSingleEdit)
        .UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetPatchData(kVoiceArea).GetNoOfCableSegments(), 1);
    EXPECT_EQ(fPatch->GetPatchLoad().GetCableCount(), cables + 1);

    CMCableRecolor(kVoiceArea, Out(kEnvId, 0), In(kOut4Id, 0), NSFile_V11::ECableColor(2))
        .UseOnPatch(*fPatch);
    // The ends are given in the opposite order to the connect, input first: a cable is found by
    // its two connectors whichever is named first. The recolour before it must have left a single
    // cable, or the counts would not return to where they began.
    CMCableDelete(kVoiceArea, In(kOut4Id, 0), Out(kEnvId, 0), CMCableABC::kSingleEdit)
        .UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetPatchData(kVoiceArea).GetNoOfCableSegments(), 0);
    EXPECT_EQ(fPatch->GetPatchLoad().GetCableCount(), cables);
}

// Knob assignments are looked up by target but released by knob number. Here knob 5 goes to
// parameter 1, the request for parameter 2 on the same knob is refused, and one release empties
// the map.
TEST_F(PatchHandlerTest, KnobAndControllerMapsTakeAssignments)
{
    AddStandardModules();
    const NSFile_V7::CParamSpec spec(kVoiceArea, kEnvId, 1);
    CMKnobAssign(NSFile_V11::CBarbTargetSpec(spec), kKnob5).UseOnPatch(*fPatch);
    NSFile_V11::TKnob knob;
    EXPECT_TRUE(fPatch->GetKnobMap().FindItemFromKey(NSFile_V11::CBarbTargetSpec(spec), knob));
    EXPECT_EQ(knob, kKnob5);
    // A knob in use keeps its target.
    CMKnobAssign(kVoiceArea, kEnvId, NSFile_V11::kAssignParameter, 2, kKnob5).UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetKnobMap().size(), 1u);
    CMKnobDeassign(kKnob5).UseOnPatch(*fPatch);
    EXPECT_TRUE(fPatch->GetKnobMap().empty());

    // The controller map is compared with its size beforehand, so the test holds even if a new
    // patch already has controllers assigned.
    const std::size_t controllers = fPatch->GetCtrlMap().size();
    CMCtrlAssign(spec, 20).UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetCtrlMap().size(), controllers + 1);
    CMCtrlDeassign(20).UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetCtrlMap().size(), controllers);
}

// A copy from variation 0 to 6 has to reach three places: the modules of an area, those of the
// patch settings, and the morph map. Each gets a distinct value first (77, 11 and 12), so a place
// that was missed shows up.
TEST_F(PatchHandlerTest, VariationCopyReachesAreasAndMorphMapWithoutAnEdit)
{
    AddStandardModules();
    const NSFile_V7::CParamSpec spec(kVoiceArea, kEnvId, 1);
    CMParamChange(kVoiceArea, kEnvId, 1, 77, 0).UseOnPatch(*fPatch);
    CMParamChange(kPatchSettings, 2, 0, 11, 0).UseOnPatch(*fPatch);
    CMMorphChange(0, spec, kGroup0, 12, false).UseOnPatch(*fPatch);
    // The three changes above may have marked the patch edited; cleared here, the flag at the end
    // speaks for the copy alone.
    fPatch->ClearEditedFlag();

    CMParamSettingCopy(0, 6).UseOnPatch(*fPatch);
    EXPECT_EQ(Module(kVoiceArea, kEnvId)->GetParamValue(1, 6), 77);
    EXPECT_EQ(Module(kPatchSettings, 2)->GetParamValue(0, 6), 11);
    EXPECT_EQ(fPatch->GetMorphMap().GetMorphDelta(6, spec, kGroup0), 12);
    EXPECT_FALSE(fPatch->IsEdited());
}

// Moving the focus to variation 4 updates the patch's own variation and the requested header, sets
// the modifier back to 0, and refills the untouched values from the new variation.
TEST_F(PatchHandlerTest, VariationFocusMovesBothHeadersAndResetsTheModifiers)
{
    AddStandardModules();
    CMParamChange(kVoiceArea, kEnvId, 1, 66, 4).UseOnPatch(*fPatch);
    SetModifier(CPatch::kAttack, 20);
    CMParamSettingFocus(4).UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetFocusedParamSetting(), 4);
    EXPECT_EQ(fPatch->GetRequestedPatchHeader().fFocusedVariation, 4);
    EXPECT_EQ(fPatch->GetGlobalAttackModifier(), 0);
    // The middle index stays 0 although variation 4 has the focus: the store holds the focused
    // variation's values there, so the 66 written to variation 4 is found at 0.
    EXPECT_EQ(fPatch->GetUntouchedValues(kVoiceArea).GetParamValue(kEnvId, 0, 1), 66);
}

// A page number counts through rows of three columns, so page 7 is row 2, column 1.
TEST_F(PatchHandlerTest, PageFocusAndKnobMapNotice)
{
    AddStandardModules();
    CMParameterPageFocus(7).UseOnPatch(*fPatch);
    EXPECT_EQ(fPatch->GetKnobMap().GetFocusedParameterRow(), 7 / 3);
    EXPECT_EQ(fPatch->GetKnobMap().GetFocusedParameterColumn(), 7 % 3);

    CMKnobAssign(kVoiceArea, kEnvId, NSFile_V11::kAssignParameter, 1, kKnob5).UseOnPatch(*fPatch);
    // The assignment may have marked the map dirty. Cleared here, the flag checked below must come
    // from the notice, which empties the map.
    fPatch->GetKnobMap().SetDirty(false);
    CMBarbMapChangeNotify().UseOnPatch(*fPatch);
    EXPECT_TRUE(fPatch->GetKnobMap().empty());
    EXPECT_TRUE(fPatch->GetKnobMap().IsDirty());
}

// A received report sets the load of the area it names, leaves the other area unreported and is no
// edit of the patch. The value is sent in 7-bit parts: the 0x01 in the upper byte stands for 128,
// which is the 0x80 expected below.
TEST_F(PatchHandlerTest, LoadReportCountsForItsArea)
{
    MessageTest::TBytes bytes(1 + CMPatchLoad::kBodySize, 0);
    bytes[0] = CMPatchLoad::kCommand;
    bytes[1] = 0;    // the FX area
    bytes[2] = 0x01; // A cycles: 0x80
    const std::unique_ptr<CMolecule> report = MessageTest::ReadWhole(bytes);
    ASSERT_NE(report, nullptr);
    report->UseOnPatch(*fPatch);
    EXPECT_TRUE(fPatch->GetPatchLoad().IsLoadReported(kFXArea));
    EXPECT_FALSE(fPatch->GetPatchLoad().IsLoadReported(kVoiceArea));
    EXPECT_EQ(fPatch->GetPatchLoad().GetLoad(kFXArea).aCycles, 0x80u);
    EXPECT_FALSE(fPatch->IsEdited());
}

// The patch sits in slot 2, not in the first slot, so a handler that flushed a fixed slot, or all
// four, would fail the comparison with {2}.
TEST_F(PatchHandlerTest, LoadReportOfAConnectedPatchFlushesItsSlotsLedBlinkData)
{
    const CPatch::TSlot slot{2};
    Connect(slot);
    // Every slot's store zeroed (each LED 0 and changed); a flushed store
    // holds every LED unknown and unchanged.
    CSynth& synth = Synth();
    // Puts all four stores into a state that differs from a flushed one in both the changed flag
    // and the LED values, so that a flush can be recognised afterwards.
    for (unsigned char other = 0; other < 4; ++other)
        synth.ZeroLedBlinkData(CSynth::TSlot{other});
    MessageTest::TBytes bytes(1 + CMPatchLoad::kBodySize, 0);
    bytes[0] = CMPatchLoad::kCommand;
    bytes[1] = 1; // the voice area
    MessageTest::ReadWhole(bytes)->UseOnPatch(*fPatch);
    std::vector<unsigned> flushed;
    for (unsigned char other = 0; other < 4; ++other)
    {
        const CLedBlinkData& store = synth.GetLedBlinkData(CSynth::TSlot{other});
        // Both signs are required, so a store whose changed flag was merely cleared does not pass
        // for a flushed one.
        if (!store.IsChanged() && store.GetMultiLed(0) == CLedBlinkData::kInvalidValue)
            flushed.push_back(other);
    }
    EXPECT_EQ(flushed, std::vector<unsigned>{2});
    EXPECT_TRUE(fPatch->GetPatchLoad().IsLoadReported(kVoiceArea));
    // Nothing is sent to the instrument for it.
    EXPECT_TRUE(SlotRig().RealTime(slot).empty());
    EXPECT_TRUE(SlotRig().Edits(slot).empty());
}

// These calls adjust the load's figures alone: no cable or module is added to or taken from the
// patch itself. Each add is paired with a remove, and the free RAM has to come back to where it
// was.
TEST_F(PatchHandlerTest, LoadForwardersKeepTheLoadAndDiscardItsReport)
{
    AddStandardModules();
    CModule const& env = *Module(kVoiceArea, kEnvId);
    const NSVostrane::u32 free = fPatch->GetFreeDynamicRam();
    const NSVostrane::u16 modules = fPatch->GetPatchLoad().GetModuleCount();
    fPatch->AddCableToPatchLoad(kFXArea);
    // A cable takes 3 units of the dynamic RAM.
    EXPECT_EQ(fPatch->GetFreeDynamicRam(), free - 3);
    fPatch->RemoveCableFromPatchLoad(kFXArea);
    EXPECT_EQ(fPatch->GetFreeDynamicRam(), free);
    // The module stays in its area, so env remains valid and can be counted in again below.
    fPatch->RemoveModuleFromPatchLoad(env);
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), modules - 1);
    EXPECT_EQ(fPatch->GetFreeDynamicRam(), free + env.GetModuleResourceSpec()->ram);
    fPatch->AddModuleToPatchLoad(env);
    EXPECT_EQ(fPatch->GetPatchLoad().GetModuleCount(), modules);

    // An empty load still counts as a report: whether one has arrived is kept apart from its
    // figures. DspGroupChanged() then discards it for the area.
    fPatch->SetDspReportedLoad(kVoiceArea, SModuleResourceSpec{});
    ASSERT_TRUE(fPatch->GetPatchLoad().IsLoadReported(kVoiceArea));
    fPatch->DspGroupChanged(kVoiceArea);
    EXPECT_FALSE(fPatch->GetPatchLoad().IsLoadReported(kVoiceArea));
    // Without a synth there is no slot whose LEDs could be flushed.
    EXPECT_FALSE(fPatch->IsConnected());
}
