// Pasting copied modules' values and morph amounts onto the selected
// modules of their type: the first selected modules in selection order are
// filled, a third keeps its values; a variation with 25 morphed parameters
// takes no amount for an unmorphed parameter but still changes morphed ones;
// the pair applied, undone and redone.

#include "portable/Modules/CModuleFactory.h"
#include "portable/Patch/maps/CMorphMap.h"
#include "tests/portable/Patch/content/deletegen/CModuleEditFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace NSModuleEditTest;
using TMorphGroup = CMMorphChange::TMorphGroup;

constexpr u8 kSource = 2;
constexpr u8 kFocused = 4;

class CopyParamsGeneratorTest : public CModuleEditFixture
{
protected:
    void SetUp() override
    {
        CModuleEditFixture::SetUp();
        for (u8 id = 1; id <= 4; ++id)
            NewModule(kVoiceArea, kOscType, id);
        Apply(std::make_unique<CMParamSettingFocus>(kFocused));
        ASSERT_EQ(fPatch->GetFocusedParamSetting(), kFocused);
    }

    // The copied modules go before the catalogue that built them.
    void TearDown() override
    {
        fCopied.Clear();
        CModuleEditFixture::TearDown();
    }

    // A copied oscillator whose Coarse reads value in the source variation.
    CModule& Copied(u8 value)
    {
        CModule& module =
            fCopied.push_back(CModuleFactory::gFactory->CreateModuleFromType(kOscType));
        module.SetModuleID(u8(fCopied.size()));
        module.SetParamValue(0, kSource, value);
        return module;
    }

    void Morph(u8 id, u8 p, u8 group, int amount)
    {
        Apply(std::make_unique<CMMorphChange>(kFocused, kVoiceArea, id, p, TMorphGroup(group),
                                              char(amount), false));
    }

    CPatchData fCopied{CPatchData::kOwnsModules, kVoiceArea};
};

TEST_F(CopyParamsGeneratorTest, TwoCopiedModulesFillTheFirstTwoSelectedOnes)
{
    Copied(10).SetMorphDelta(1, kSource, TMorphGroup(0), 5);
    Copied(20);
    Select(kVoiceArea, {3, 1, 2});
    const auto before = Facts(*fPatch);

    auto pair = std::make_unique<CUndoRedoPair>(false);
    fCopied.GetCopyParamsMolecules(*pair, *fPatch, kSource);
    EXPECT_EQ(DescribeAll(pair->GetRedoBubble()),
              (std::vector<std::string>{"morph 4 v3p1 g0 +5", "v params 1 3"}));
    EXPECT_EQ(DescribeAll(pair->GetUndoBubble()),
              (std::vector<std::string>{"v params 1 3", "morph 4 v3p1 g0 0"}));

    fPatch->UndoUserBubbleOutput(std::move(pair));
    EXPECT_EQ(Module(kVoiceArea, 3)->GetParamValue(0, kFocused), 10);
    EXPECT_EQ(Module(kVoiceArea, 3)->GetMorphDelta(1, kFocused, TMorphGroup(0)), 5);
    EXPECT_EQ(Module(kVoiceArea, 1)->GetParamValue(0, kFocused), 20);
    EXPECT_EQ(Module(kVoiceArea, 2)->GetParamValue(0, kFocused), 64);
    const auto after = Facts(*fPatch);
    fPatch->Undo();
    EXPECT_EQ(Facts(*fPatch), before);
    fPatch->Redo();
    EXPECT_EQ(Facts(*fPatch), after);
}

TEST_F(CopyParamsGeneratorTest, AFullVariationTakesNoNewMorphedParameter)
{
    // 25 morphed parameters in the focused variation: module 1's Coarse in
    // group 0 and three more of its parameters, all of modules 2 to 4.
    Morph(1, 0, 0, -9);
    for (u8 p = 2; p <= 4; ++p)
        Morph(1, p, 0, 1);
    for (u8 id = 2; id <= 4; ++id)
        for (u8 p = 0; p < 7; ++p)
            Morph(id, p, 0, 1);
    ASSERT_EQ(fPatch->GetMorphMap().GetNumberOfMorphedParams(kFocused), 25u);
    // The copied module morphs Coarse in group 1 and Fine in group 2.
    CModule& copied = Copied(30);
    copied.SetMorphDelta(0, kSource, TMorphGroup(1), 3);
    copied.SetMorphDelta(1, kSource, TMorphGroup(2), 4);
    Select(kVoiceArea, {1});

    CUndoRedoPair pair(false);
    fCopied.GetCopyParamsMolecules(pair, *fPatch, kSource);
    EXPECT_EQ(
        DescribeAll(pair.GetRedoBubble()),
        (std::vector<std::string>{"morph 4 v1p0 g0 0", "morph 4 v1p0 g1 +3", "morph 4 v1p2 g0 0",
                                  "morph 4 v1p3 g0 0", "morph 4 v1p4 g0 0", "v params 1"}));
}

TEST_F(CopyParamsGeneratorTest, NothingWithoutASelectedModuleOfACopiedType)
{
    Copied(10);
    fPatch->ClearSelection();
    CUndoRedoPair pair(false);
    fCopied.GetCopyParamsMolecules(pair, *fPatch, kSource);
    EXPECT_EQ(pair.GetRedoSize(), 0u);
    NewModule(kVoiceArea, kLfoType, 5);
    Select(kVoiceArea, {5});
    fCopied.GetCopyParamsMolecules(pair, *fPatch, kSource);
    EXPECT_EQ(pair.GetRedoSize(), 0u);
    EXPECT_EQ(pair.GetUndoSize(), 0u);
}

} // namespace
