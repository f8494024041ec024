// The global modifiers: their arithmetic, what they move in the focused
// variation of a real patch, and what they leave alone.

#include "messages/patch/CMParamChange.h"
#include "portable/Patch/document/GlobalModifiers.h"
#include "tests/support/CModelPatchTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using NSFile_V7::kFXArea;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;
using NSVostrane::u8;

namespace
{
// The attack/decay envelope: parameter 1 "Attack" (kind 11), 3 "Dcy/Rel"
// (kind 12, default 54), 7 "Type" (0..1); all of maximum 127 but Type.
constexpr u8 kEnvType = 84;
constexpr u8 kAttack = 1;
constexpr u8 kDecayRelease = 3;
constexpr u8 kTypeSwitch = 7;
// The envelope with two breakpoints: parameters 3 and 5 ("Decay 1", "Decay 2")
// are of kind 16, the decay modifier's second kind.
constexpr u8 kEnvBDSRType = 119;

class GlobalModifierTest : public NSTestSupport::CModelPatchTest
{
protected:
    // Goes through the same message as a parameter edit, so the patch's store of untouched values
    // takes the new value too; writing to the module directly would leave the modifiers working
    // from an old one.
    void SetValue(NSFile_V7::EContext context, u8 id, u8 p, u8 value)
    {
        CMParamChange(context, id, p, value, fPatch->GetFocusedParamSetting()).UseOnPatch(*fPatch);
    }

    u8 Value(NSFile_V7::EContext context, u8 id, u8 p) const
    {
        return Module(context, id)->GetParamValue(p, fPatch->GetFocusedParamSetting());
    }

    // Every value of every parameter of the area in every variation.
    std::vector<u8> AllValues(NSFile_V7::EContext context) const
    {
        std::vector<u8> values;
        // The order is fixed by module, parameter and variation, so two results can be compared as
        // whole vectors as long as no module is added or removed between the calls.
        for (CModule const* m : fPatch->GetPatchData(context))
        {
            for (u8 p = 0; p < m->GetNoOfParams(); ++p)
            {
                for (u8 v = 0; v < CModule::kNoOfVariations; ++v)
                {
                    values.push_back(m->GetParamValue(p, v));
                }
            }
        }
        return values;
    }
};
} // namespace

TEST(GlobalModifierArithmetic, ModifiedValues)
{
    struct SCase
    {
        u8 fUntouched, fMaximum;
        int fModifier;
        u8 fValue;
    };
    // A positive modifier moves the value towards the maximum by modifier/50 of the distance left,
    // a negative one towards 0 by the same share, and fractions are dropped: 27 + (127 - 27) *
    // 25/50 = 77, and 99 - 99 * 25/50 = 49.5 gives 49. Modifiers beyond 50 either way act as 50,
    // and a value above the maximum is brought down to it even at modifier 0, as 5 becomes 3.
    const std::vector<SCase> cases = {
        {27, 127, 25, 77},  {99, 127, -25, 49},  {99, 127, 0, 99},
        {10, 127, 50, 127}, {10, 127, -50, 0},   {0, 127, 1, 2},
        {5, 3, 0, 3},       {100, 127, 80, 127}, {100, 127, -80, 0},
    };
    for (SCase const& c : cases)
    {
        EXPECT_EQ(GlobalModifiers::ModifiedValue(c.fUntouched, c.fMaximum, c.fModifier), c.fValue)
            << int(c.fUntouched) << " by " << c.fModifier;
    }
}

TEST(GlobalModifierArithmetic, UntouchedValuesInvertTheModifier)
{
    struct SCase
    {
        u8 fValue, fMaximum;
        int fModifier;
        std::optional<u8> fUntouched;
    };
    // The inverse solves the same formula for the untouched value: (100 - 127 * 0.5) / 0.5 = 73
    // for modifier 25, and 60 / 0.5 = 120 for -25. At 50 and -50 every untouched value ends at the
    // maximum or at 0, so there is nothing to recover and the result is empty.
    const std::vector<SCase> cases = {
        {100, 127, 25, 73},
        {60, 127, -25, 120},
        {60, 127, 0, 60},
        {100, 127, -25, 127}, // 200 held to the maximum
        {0, 127, 10, 0},      // -31.75 held to 0 (its low byte would read 225)
        {5, 127, 50, std::nullopt},
        {5, 127, -50, std::nullopt},
    };
    for (SCase const& c : cases)
    {
        EXPECT_EQ(GlobalModifiers::UntouchedValue(c.fValue, c.fMaximum, c.fModifier), c.fUntouched)
            << int(c.fValue) << " by " << c.fModifier;
    }
    // Round trip: applying the modifier to the recovered values gives back the values they were
    // computed from.
    EXPECT_EQ(GlobalModifiers::ModifiedValue(73, 127, 25), 100);
    EXPECT_EQ(GlobalModifiers::ModifiedValue(120, 127, -25), 60);
}

TEST(GlobalModifierArithmetic, EachKindBelongsToOneModifier)
{
    EXPECT_EQ(GlobalModifiers::ModifierOfKind(11), CPatch::kAttack);
    EXPECT_EQ(GlobalModifiers::ModifierOfKind(16), CPatch::kDecay);
    EXPECT_EQ(GlobalModifiers::ModifierOfKind(136), CPatch::kLfoRate);
    EXPECT_EQ(GlobalModifiers::ModifierOfKind(139), CPatch::kTimbre);
    EXPECT_EQ(GlobalModifiers::ModifierOfKind(131), CPatch::kEffect);
    // Kinds that no modifier moves give an empty result, which must not be confused with the first
    // enumerator.
    EXPECT_EQ(GlobalModifiers::ModifierOfKind(0), std::nullopt);
    EXPECT_EQ(GlobalModifiers::ModifierOfKind(71), std::nullopt);
}

TEST_F(GlobalModifierTest, ModifiersMoveTheirKindsFromTheUntouchedValues)
{
    AddModule(kVoiceArea, kEnvType, 1);
    AddModule(kFXArea, kEnvType, 1);
    SetValue(kVoiceArea, 1, kAttack, 27);
    SetValue(kFXArea, 1, kDecayRelease, 99);

    // One modifier acts on both the voice and the FX area, each parameter starting from its own
    // untouched value: 27 + 100 * 0.5 = 77 for the voice envelope.
    fPatch->SetGlobalAttackModifier(25);
    EXPECT_EQ(fPatch->GetGlobalAttackModifier(), 25);
    EXPECT_EQ(Value(kVoiceArea, 1, kAttack), 77);
    EXPECT_EQ(Value(kFXArea, 1, kAttack), 63); // 0 + 127 / 2
    fPatch->SetGlobalDecayModifier(-25);
    EXPECT_EQ(Value(kFXArea, 1, kDecayRelease), 49);
    EXPECT_EQ(Value(kVoiceArea, 1, kDecayRelease), 27); // the default 54, halved

    // A modifier never accumulates: its own changes leave the store alone.
    EXPECT_EQ(fPatch->GetUntouchedValues(kVoiceArea).GetParamValue(1, 0, kAttack), 27);
    fPatch->SetGlobalAttackModifier(40);
    EXPECT_EQ(Value(kVoiceArea, 1, kAttack), 107); // 27 + 100 * 0.8
    fPatch->SetGlobalAttackModifier(0);
    EXPECT_EQ(Value(kVoiceArea, 1, kAttack), 27);
    // Moving a global modifier is not an undoable edit, although it changes parameter values.
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(GlobalModifierTest, EnvelopeTypeDecidesWhetherDecayOrReleaseMovesItsSecondTime)
{
    AddModule(kVoiceArea, kEnvType, 1);
    SetValue(kVoiceArea, 1, kDecayRelease, 80);

    // With the type switch at 0 the second time counts as a decay, so release leaves the 80 alone
    // and decay at -50 takes it to 0.
    fPatch->SetGlobalReleaseModifier(-50);
    EXPECT_EQ(Value(kVoiceArea, 1, kDecayRelease), 80);
    fPatch->SetGlobalDecayModifier(-50);
    EXPECT_EQ(Value(kVoiceArea, 1, kDecayRelease), 0);
    fPatch->SetGlobalDecayModifier(0);
    EXPECT_EQ(Value(kVoiceArea, 1, kDecayRelease), 80);

    // With the switch at 1 the same parameter follows release instead. The release modifier still
    // stands at -50 from above, yet neither the type change nor the decay call applies it: the
    // value stays 80 until release is set again.
    SetValue(kVoiceArea, 1, kTypeSwitch, 1);
    fPatch->SetGlobalDecayModifier(50);
    EXPECT_EQ(Value(kVoiceArea, 1, kDecayRelease), 80);
    fPatch->SetGlobalReleaseModifier(50);
    EXPECT_EQ(Value(kVoiceArea, 1, kDecayRelease), 127);
}

TEST_F(GlobalModifierTest, ThePatchSettingsAreNeverMoved)
{
    AddModule(kVoiceArea, kEnvType, 1);
    const std::vector<u8> settings = AllValues(kPatchSettings);
    for (int m = 0; m < int(CPatch::kNoOfGlobalModifiers); ++m)
    {
        for (int modifier : {50, -50})
        {
            // Each modifier has its own setter, hence the switch. It has no default, so an
            // enumerator added without a case here would pass through the loop untested.
            switch (static_cast<CPatch::EGlobalModifier>(m))
            {
            case CPatch::kAttack:
                fPatch->SetGlobalAttackModifier(modifier);
                break;
            case CPatch::kDecay:
                fPatch->SetGlobalDecayModifier(modifier);
                break;
            case CPatch::kSustain:
                fPatch->SetGlobalSustainModifier(modifier);
                break;
            case CPatch::kRelease:
                fPatch->SetGlobalReleaseModifier(modifier);
                break;
            case CPatch::kLfoRate:
                fPatch->SetGlobalLfoRateModifier(modifier);
                break;
            case CPatch::kResonance:
                fPatch->SetGlobalResonanceModifier(modifier);
                break;
            case CPatch::kTimbre:
                fPatch->SetGlobalTimbreModifier(modifier);
                break;
            case CPatch::kEffect:
                fPatch->SetGlobalEffectModifier(modifier);
                break;
            }
        }
    }
    EXPECT_EQ(AllValues(kPatchSettings), settings);
    EXPECT_FALSE(fPatch->AnyUndo());
}

TEST_F(GlobalModifierTest, ALockedPatchKeepsItsModifiers)
{
    // A new patch is locked until its dirty flags are cleared.
    CPatch locked(false, nullptr);
    ASSERT_TRUE(locked.IsLocked());
    CModule& env =
        locked.InternalNewModule(kVoiceArea, kEnvType, 1, 0, 0, NSFile_V11::kModuleColor0,
                                 NSFile_V11::kControlRate, {}, false);
    // The lock stops the global modifiers but not this direct change, so the 27 below shows both
    // that the edit arrived and that the modifier did nothing.
    CMParamChange(kVoiceArea, 1, kAttack, 27, 0).UseOnPatch(locked);
    locked.SetGlobalAttackModifier(25);
    EXPECT_EQ(locked.GetGlobalAttackModifier(), 0);
    EXPECT_EQ(env.GetParamValue(kAttack, 0), 27);
}

TEST_F(GlobalModifierTest, ResetRebasesTheStoreOnTheFocusedVariation)
{
    AddModule(kVoiceArea, kEnvType, 1);
    // Written to variation 5 while another one is focused, so the store can pick up the 33 only
    // after the focus has moved there.
    CMParamChange(kVoiceArea, 1, kAttack, 33, 5).UseOnPatch(*fPatch);
    fPatch->SetGlobalTimbreModifier(12);
    fPatch->UpdateParamSettingFocus(5);
    fPatch->ResetUntouchedData();
    EXPECT_EQ(fPatch->GetGlobalTimbreModifier(), 0);
    // The store is read at index 0 whichever variation is focused: the reset copies variation 5
    // into it and sets the modifiers back to 0.
    EXPECT_EQ(fPatch->GetUntouchedValues(kVoiceArea).GetParamValue(1, 0, kAttack), 33);
    EXPECT_EQ(fPatch->GetUntouchedValues(kVoiceArea).GetParamValue(1, 0, kDecayRelease), 54);
}

TEST_F(GlobalModifierTest, OneRealTimeChangePerParameterAndNothingWhenNothingChanges)
{
    AddModule(kVoiceArea, kEnvType, 1);
    AddModule(kFXArea, kEnvBDSRType, 2);
    const CPatch::TSlot slotB{1};
    // Connected after the modules are in place and before the modifier moves, so the rig records
    // the changes the modifier sends.
    Connect(slotB);

    fPatch->SetGlobalDecayModifier(-50);
    // Kind 12 first (the envelope's "Dcy/Rel"), then kind 16 (both decays),
    // each a parameter change of the focused variation, at once.
    const std::vector<std::vector<u8>> expected = {{0x40, kVoiceArea, 1, kDecayRelease, 0, 0},
                                                   {0x40, kFXArea, 2, 3, 0, 0},
                                                   {0x40, kFXArea, 2, 5, 0, 0}};
    std::vector<std::vector<u8>> sent;
    for (auto const& frame : SlotRig().RealTime(slotB))
        sent.push_back(frame.fFrame.fData);
    EXPECT_EQ(sent, expected);
    // The changes travel on the real-time path alone; nothing is queued as an edit of the patch.
    EXPECT_TRUE(SlotRig().Edits(slotB).empty());
    EXPECT_EQ(Value(kVoiceArea, 1, kDecayRelease), 0);
    EXPECT_EQ(Value(kFXArea, 2, 3), 0);
    EXPECT_EQ(Value(kFXArea, 2, 5), 0);
    // The instrument's copy of the slot follows.
    EXPECT_EQ(SlotRig().InstrumentValue(slotB, kVoiceArea, 1, kDecayRelease, 0), 0);
    EXPECT_EQ(SlotRig().InstrumentValue(slotB, kFXArea, 2, 3, 0), 0);
    EXPECT_EQ(SlotRig().InstrumentValue(slotB, kFXArea, 2, 5, 0), 0);

    // Clears the recorded traffic, so the check below covers just the next two calls: a decay
    // modifier set to the value it already has, and a sustain modifier that changes no value in
    // these two modules.
    SlotRig().Forget();
    fPatch->SetGlobalDecayModifier(-50);
    fPatch->SetGlobalSustainModifier(30);
    EXPECT_TRUE(SlotRig().Received().empty());
    EXPECT_FALSE(fPatch->AnyUndo());
}
