// The mutator data beside a real patch: what a new data holds, how it follows
// the patch's module additions and removals and its value changes (into an
// auditioned individual too), when its marker goes, and that its receivers
// leave out slots, modules and parameters outside the boxes and the patch.

#include "messages/patch/CMModuleDelete.h"
#include "portable/Modules/CBuildModule.h"
#include "tests/portable/Patch/mutator/CMutaFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace NSMutaTest;

// Changes are sent to the patch as molecules, and the tests then read the mutator's three boxes
// (population, storage and variations) to see what followed. Patch values are whole numbers while
// the boxes hold doubles, so the checks compare whole part and fraction. Some tests first audition
// an individual, which puts it in variation 9 and sets the focus; changes to that variation then
// go to the individual too, until the patch moves to another variation.
constexpr u8 kAmp = 3;
// The fraction expected on values the data takes from the patch and on a new module's defaults: 12
// is held as 12.375. It is exact in binary, so the tests can compare with EXPECT_EQ. A later knob
// change is expected at one half instead.
constexpr double kFraction = 0.375;

// Adds to the fixture a text picture of the boxes, for comparing them before and after a molecule,
// and a short way to change one patch value.
class MutaSynthDataTest : public CMutaFixture
{
protected:
    // Every box as text: its slots, and per slot each module's values.
    std::string Boxes()
    {
        std::string text;
        for (EMutaBoxType type : {kMutaBoxPopulation, kMutaBoxStorage, kMutaBoxVariations})
        {
            CPatchParams const& box = Data().GetParams(type);
            text += BoxName({type, 0}).substr(0, 1) + ":";
            for (u8 slot = 0; slot < 24; ++slot)
            {
                // An empty slot leaves no text, so filling or clearing one changes the picture
                // even when its values are zeros.
                if (!box.DoesParamSettingExist(slot))
                    continue;
                text += " " + std::to_string(slot) + "[";
                for (NSFile_V7::EContext context : {NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
                {
                    CModuleParamData<double> const& table = box.GetContext(context);
                    for (CModuleParamData<double>::CModuleIdIterator m(table); !m.IsAtEnd(); ++m)
                    {
                        // The area's first letter goes before the id because the voice and FX
                        // areas number their modules separately.
                        text += NSModuleEditTest::Area(context).substr(0, 1) + std::to_string(*m) +
                                "(" + std::to_string(m.GetParamCount()) + ")";
                        for (u8 p = 0; p < m.GetParamCount(); ++p)
                            text += " " + std::to_string(table.GetParamValue(*m, slot, p));
                        text += ";";
                    }
                }
                text += "]";
            }
            text += "\n";
        }
        return text;
    }

    // The change goes through a molecule, so the mutator data hears of it the same way as of any
    // other patch change.
    void SetValue(NSFile_V7::EContext context, u8 id, u8 param, u8 value, u8 variation)
    {
        Apply(std::make_unique<CMParamChange>(context, id, param, value, variation));
    }
};

TEST_F(MutaSynthDataTest, ANewDataHoldsThePatchsVariationsAndEmptyBoxes)
{
    // These changes come before the test's first use of Data(), so the new data has to read them
    // from the patch. They lie in three different variations, which would show up a mix-up of
    // slots.
    SetValue(NSFile_V7::kVoiceArea, kOsc, 0, 12, 0);
    SetValue(NSFile_V7::kVoiceArea, kLfo, 0, 99, 4);
    SetValue(NSFile_V7::kFXArea, kOut, 2, 3, 9);
    for (u8 v = 0; v < CMutaSynthData::kVariationSlots; ++v)
    {
        SCOPED_TRACE("variation " + std::to_string(v));
        const std::vector<double> values = Values(Variation(v));
        EXPECT_EQ(Floored(values), PatchValues(v));
        // For a stored 12.375 the whole part 12 matches the patch above, and the remainder must be
        // exactly 0.375.
        for (double value : values)
            EXPECT_EQ(value - std::floor(value), kFraction);
    }
    for (std::int32_t slot = 0; slot < CMutaSynthData::kStorageSlots; ++slot)
    {
        // The population is the smaller box, so the higher indices also check that Exists answers
        // no for a slot outside it.
        EXPECT_FALSE(Data().Exists(Population(slot))) << slot;
        EXPECT_FALSE(Data().Exists(Storage(slot))) << slot;
    }
    EXPECT_FALSE(Data().GetFocus().IsValid());
    EXPECT_EQ(Data().GetParentCount(), 0);
    // The patch settings' modules are taken too.
    EXPECT_TRUE(Data()
                    .GetParams(kMutaBoxVariations)
                    .GetContext(NSFile_V7::kPatchSettings)
                    .DoesModuleExist(1));
}

TEST_F(MutaSynthDataTest, AModuleComesWithDefaultsAndGoesEachTimeWithANewId)
{
    // One individual in each box, so that the new module has lists to fill there; the other slots
    // stay empty for the check further down.
    Fill(Population(2), 1);
    Fill(Storage(5), 2);
    const std::uint32_t first = Data().GetId();
    NewModule(NSFile_V7::kVoiceArea, kAmpType, kAmp);
    const std::uint32_t added = Data().GetId();
    EXPECT_NE(added, first);

    // The reference leads into the patch, so it is used just up to the deletion below.
    CModule const& amp = *Module(NSFile_V7::kVoiceArea, kAmp);
    struct SPlace
    {
        CMutaBoxSpec fBox;
        bool fDefaults; // else zeros
    };
    // Variations 0 to 7 start with the module's defaults, 8 and 9 with zeros.
    const SPlace places[] = {
        {Population(2), true}, {Storage(5), true},    {Variation(0), true},
        {Variation(7), true},  {Variation(8), false}, {Variation(9), false},
    };
    for (SPlace const& place : places)
    {
        SCOPED_TRACE(BoxName(place.fBox));
        CModuleParamData<double> const& table =
            Data().GetParams(place.fBox.fType).GetContext(NSFile_V7::kVoiceArea);
        ASSERT_EQ(table.GetNumberOfParameters(kAmp), amp.GetNoOfParams());
        // A default of 100, say, is expected as 100.375, but the zeros carry no fraction.
        for (u8 p = 0; p < amp.GetNoOfParams(); ++p)
            EXPECT_EQ(table.GetParamValue(kAmp, static_cast<u8>(place.fBox.fIndex), p),
                      place.fDefaults ? amp.GetBuilder().GetDefaultValues()[p] + kFraction : 0.0)
                << "parameter " << int(p);
        EXPECT_TRUE(table.IsConsistent());
    }
    // The boxes the patch lacks stay empty.
    EXPECT_FALSE(Data().Exists(Population(0)));

    Apply(std::make_unique<CMModuleDelete>(NSFile_V7::kVoiceArea, kAmp));
    // Removal must give a new id just as the addition did.
    EXPECT_NE(Data().GetId(), added);
    for (EMutaBoxType type : {kMutaBoxPopulation, kMutaBoxStorage, kMutaBoxVariations})
        EXPECT_FALSE(Data().GetParams(type).GetContext(NSFile_V7::kVoiceArea).DoesModuleExist(kAmp))
            << type;
    // Both individuals must have lost the same values; lists left behind in one box would make the
    // sizes differ.
    EXPECT_EQ(Values(Population(2)).size(), Values(Storage(5)).size());
}

TEST_F(MutaSynthDataTest, AKnobTurnOnVariationNineReachesTheAuditionedIndividual)
{
    Fill(Storage(12), 3);
    // Auditioning moves the patch to variation 9 and the focus to storage 12; the two assertions
    // hold this down, as the cases mean nothing without it.
    Data().GetFocusIndividMolecules(Storage(12));
    ASSERT_EQ(fPatch->GetFocusedParamSetting(), 9);
    ASSERT_EQ(Data().GetFocus(), Storage(12));
    struct SCase
    {
        std::string fName;
        u8 fVariation;
        bool fReaches;
    };
    // The case that must not reach the individual runs first. After the other one the storage
    // already holds 77.5, and a wrong write of the same value would go unnoticed.
    const SCase cases[] = {
        {"another variation", 3, false},
        {"the auditioned variation", 9, true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        CPatchParams& storage = Data().GetParams(kMutaBoxStorage);
        // Cleared for each case, so that the flag read at the end can come from this change alone.
        storage.SetVariationDirty(12, false);
        const double before = storage.GetContext(NSFile_V7::kVoiceArea).GetParamValue(kLfo, 12, 0);
        SetValue(NSFile_V7::kVoiceArea, kLfo, 0, 77, c.fVariation);
        // The variations box takes the new value in both cases; what differs is whether storage
        // slot 12 follows.
        EXPECT_EQ(Data()
                      .GetParams(kMutaBoxVariations)
                      .GetContext(NSFile_V7::kVoiceArea)
                      .GetParamValue(kLfo, c.fVariation, 0),
                  77.5);
        EXPECT_EQ(storage.GetContext(NSFile_V7::kVoiceArea).GetParamValue(kLfo, 12, 0),
                  c.fReaches ? 77.5 : before);
        EXPECT_EQ(storage.IsVariationDirty(12), c.fReaches);
    }
}

TEST_F(MutaSynthDataTest, TheMarkerGoesWhenThePatchLeavesTheAuditionedVariation)
{
    Fill(Population(6), 4);
    Data().GetFocusIndividMolecules(Population(6));
    ASSERT_EQ(Data().GetFocus(), Population(6));
    // Leaving variation 9 must drop the focus by itself, with no call to the mutator data.
    fPatch->InternalSetFocusedParamSetting(2);
    EXPECT_FALSE(Data().GetFocus().IsValid());
    EXPECT_EQ(Data().GetFocusedVariation(), 2);
    // A value change on the patch reaches no box but the variations then.
    const std::vector<double> mother = Values(Population(6));
    SetValue(NSFile_V7::kVoiceArea, kOsc, 1, 5, 2);
    EXPECT_EQ(Values(Population(6)), mother);
}

TEST_F(MutaSynthDataTest, ReceiversLeaveOutWhatLiesOutsideTheBoxesAndThePatch)
{
    struct SCase
    {
        // A function and not a finished molecule, because one case has to add and delete a module
        // while making its own.
        std::string fName;
        std::function<std::unique_ptr<CMolecule>()> fMake;
    };
    // Builds values for the wanted slot by way of a valid population box, then copies them area by
    // area into a dump with the wanted target. That way a dump can carry a target for which no box
    // exists.
    const auto dump = [this](CMMutaParamDump::ETarget target, u8 slot)
    {
        auto made = Individual(Population(0), slot, 1);
        auto aimed = std::make_unique<CMMutaParamDump>(target);
        for (NSFile_V7::EContext context :
             {NSFile_V7::kPatchSettings, NSFile_V7::kVoiceArea, NSFile_V7::kFXArea})
            aimed->GetValues(context) = made->GetValues(context);
        return aimed;
    };
    const SCase cases[] = {
        {"population slot 8", [&] { return dump(CMMutaParamDump::kTargetPopulation, 8); }},
        {"storage slot 24", [&] { return dump(CMMutaParamDump::kTargetStorage, 24); }},
        {"variation 10", [&] { return dump(CMMutaParamDump::kTargetVariations, 10); }},
        {"a target the editor never builds",
         [&] { return dump(static_cast<CMMutaParamDump::ETarget>(7), 0); }},
        {"clear population 8",
         [] {
             return std::make_unique<CMMutaClearIndivid>(CMMutaClearIndivid::kTargetPopulation, 8);
         }},
        {"clear storage 24", []
         { return std::make_unique<CMMutaClearIndivid>(CMMutaClearIndivid::kTargetStorage, 24); }},
        {"clear no box",
         [] { return std::make_unique<CMMutaClearIndivid>(CMMutaClearIndivid::kTargetNone, -1); }},
        {"values of a module the boxes lack",
         [this]
         {
             // The values are gathered while module 9 exists, and the module is deleted before the
             // molecule is applied, so they arrive for a module the boxes no longer have.
             NewModule(NSFile_V7::kFXArea, kAmpType, 9);
             auto made = std::make_unique<CMMutaParams>(NSFile_V7::kFXArea, 9, Data());
             Apply(std::make_unique<CMModuleDelete>(NSFile_V7::kFXArea, 9));
             return made;
         }},
    };
    // Both boxes hold something, so a molecule that clears or overwrites the wrong slot changes
    // the picture.
    Fill(Population(3), 2);
    Fill(Storage(23), 3);
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        auto molecule = c.fMake();
        // Taken after fMake, whose own module changes must not count, and before Apply, which
        // takes the molecule over.
        const std::string before = Boxes();
        Apply(std::move(molecule));
        EXPECT_EQ(Boxes(), before);
    }
}

TEST_F(MutaSynthDataTest, ADumpGivesTheBoxOnlyThePatchsModulesAndTheirOwnParameters)
{
    auto dump = Individual(Storage(4), 4, 1);
    // A module the patch lacks, and one listed with more parameters than it
    // has.
    dump->GetValues(NSFile_V7::kVoiceArea).AddModule(99, 3);
    CModuleParamData<double>& fx = dump->GetValues(NSFile_V7::kFXArea);
    // Adding a module that is present starts it again with the new count, so all twelve values are
    // zero until the loop sets them for slot 4.
    fx.AddModule(kOut, 12);
    for (u8 p = 0; p < 12; ++p)
        fx.SetParamValue(kOut, 4, p, 1.5);
    // The result is not used; the call makes sure the mutator data has been asked for before the
    // dump is applied.
    Data();
    Apply(std::move(dump));
    CPatchParams const& storage = Data().GetParams(kMutaBoxStorage);
    EXPECT_FALSE(storage.GetContext(NSFile_V7::kVoiceArea).DoesModuleExist(99));
    CModuleParamData<double> const& table = storage.GetContext(NSFile_V7::kFXArea);
    // The box keeps the patch's own count for this module, whatever count the dump lists. This is
    // an assertion because the reads below rely on it.
    ASSERT_EQ(table.GetNumberOfParameters(kOut), Module(NSFile_V7::kFXArea, kOut)->GetNoOfParams());
    // Parameters the module does have still arrive, with their fraction unrounded.
    EXPECT_EQ(table.GetParamValue(kOut, 4, 0), 1.5);
    // A list taken over at the dump's length of twelve would no longer match the module's count
    // and would fail here.
    EXPECT_TRUE(table.IsConsistent());
    EXPECT_TRUE(storage.IsVariationDirty(4));
}

} // namespace
