// A performance's Save writes what each slot plays: a slot patch auditioning
// a child of the mutator has the child folded into the variation focused
// before the audition, as one undo step of that patch, before the performance
// document is written.

#include "LoadSaveFixture.h"

#include "portable/File/CPerformanceFile.h"
#include "portable/Modules/CModule.h"
#include "portable/Patch/mutator/CMutaSynthData.h"
#include "portable/Patch/mutator/MutaRandom.h"
#include "portable/Patch/performance/CPerformance.h"

#include <array>
#include <vector>

namespace NSLoadSaveTest
{
namespace
{

constexpr NSVostrane::u8 kSlotOsc = 1;

// A local performance whose four slots hold clean patches with an oscillator;
// the mutator's random fractions are all 0.375.
class PerformanceAuditionSaveTest : public LoadSaveFixture
{
protected:
    void SetUp() override
    {
        LoadSaveFixture::SetUp();
        fOldSource = MutaRandom::SetSource([] { return 805306368; });
        fPerformance = std::make_unique<CPerformance>();
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            fSlots[slot] = NewCleanPatch();
            AddModule(*fSlots[slot], NSFile_V7::kVoiceArea, kOscType, kSlotOsc);
            fSlots[slot]->ConnectPerformance(fPerformance.get(), CPatch::TSlot{slot});
        }
        fPerformance->ClearAllDirtyFlags();
    }

    void TearDown() override
    {
        fPerformance.reset();
        for (auto& patch : fSlots)
            patch.reset();
        MutaRandom::SetSource(fOldSource);
        LoadSaveFixture::TearDown();
    }

    // The oscillator's values in the variation of the slot's patch.
    std::vector<int> Values(unsigned char slot, NSVostrane::u8 variation) const
    {
        CModule const& osc = *fSlots[slot]->GetPatchData(NSFile_V7::kVoiceArea).GetModule(kSlotOsc);
        std::vector<int> values;
        for (NSVostrane::u8 p = 0; p < osc.GetNoOfParams(); ++p)
            values.push_back(osc.GetParamValue(p, variation));
        return values;
    }

    std::array<std::unique_ptr<CPatch>, 4> fSlots;
    std::unique_ptr<CPerformance> fPerformance;
    MutaRandom::TSource fOldSource;
};

TEST_F(PerformanceAuditionSaveTest, ASlotsAuditionIsWrittenIntoTheVariationFocusedBeforeIt)
{
    CPatch& patch = *fSlots[1];
    patch.InternalSetFocusedParamSetting(2);
    patch.GetMutaSynthData().GetRandomizedChildrenMolecules();
    ASSERT_EQ(patch.GetFocusedParamSetting(), CMutaSynthData::kAuditionVariation);
    const std::vector<int> heard = Values(1, CMutaSynthData::kAuditionVariation);
    const std::vector<int> before = Values(1, 2);
    ASSERT_NE(heard, before);
    EXPECT_TRUE(fPerformance->IsEdited());
    CUndoRedoPair const* lastBeforeSave = patch.GetUndoRedo().PeekUndo();

    NSVostrane::CFileSpec const spec = Spec("Heard.vxf");
    fPerformance->SaveToFile(spec);
    EXPECT_FALSE(fPerformance->IsEdited());
    EXPECT_EQ(patch.GetFocusedParamSetting(), 2);
    EXPECT_EQ(Values(1, 2), heard);

    std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
    CPerformanceFileCurrent const document(*data);
    auto const& written = document.fPatch[1];
    EXPECT_EQ(written.fPatchHeaderData.fFocusedVariation, 2);
    std::vector<int> saved;
    for (std::size_t p = 0; p < heard.size(); ++p)
        saved.push_back(
            written.fModuleParamData[1].GetParamValue(kSlotOsc, 2, static_cast<std::uint8_t>(p)));
    EXPECT_EQ(saved, heard);

    // One undo step of the slot's patch gives the audition back.
    patch.Undo();
    EXPECT_EQ(patch.GetUndoRedo().PeekUndo(), lastBeforeSave);
    EXPECT_EQ(patch.GetFocusedParamSetting(), CMutaSynthData::kAuditionVariation);
    EXPECT_EQ(Values(1, 2), before);
}

} // namespace
} // namespace NSLoadSaveTest
