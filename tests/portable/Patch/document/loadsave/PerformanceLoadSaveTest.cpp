/*
 * Checks how a performance of four slots is written to a file and read back, and how its name and
 * its file name stay linked. Each test starts with four connected patches and no dirty flags, then
 * saves either straight through SaveToFile or through CPerformanceManager, which may ask for a
 * file first. The outcome is judged by reading the file back into a CPerformanceFileCurrent or by
 * comparing bytes. Dirty flags block a save, while the edited mark is what a successful save
 * clears, so the tests check the two separately.
 */
#include "LoadSaveFixture.h"

#include "portable/File/CPerformanceFile.h"
#include "portable/File/DocumentNames.h"
#include "portable/File/XFileBase.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"

#include <array>

namespace NSLoadSaveTest
{
namespace
{
// A local performance whose four slots hold clean patches, each with a
// module and a text of its own; nothing is left to ask for.
class PerformanceLoadSaveTest : public LoadSaveFixture
{
protected:
    void SetUp() override
    {
        LoadSaveFixture::SetUp();
        fPerformance = std::make_unique<CPerformance>();
        for (unsigned char slot = 0; slot < 4; ++slot)
        {
            fSlots[slot] = NewCleanPatch();
            AddModule(*fSlots[slot], NSFile_V7::kVoiceArea, kOscType, 1);
            // The text differs from slot to slot (slot 2 gets "Slot C"), so slots swapped on the
            // way to the file or back would fail the comparisons.
            fSlots[slot]->SetTextpadString(std::string("Slot ") + char('A' + slot));
            fSlots[slot]->ConnectPerformance(fPerformance.get(), CPatch::TSlot{slot});
        }
        // This comes after the slots are connected, since a performance that is still dirty
        // refuses to be saved.
        fPerformance->ClearAllDirtyFlags();
    }

    void TearDown() override
    {
        // The performance goes first, while the patches connected to it still exist. Both are
        // released here because members would otherwise outlive the fixture's own TearDown.
        fPerformance.reset();
        for (auto& patch : fSlots)
            patch.reset();
        LoadSaveFixture::TearDown();
    }

    std::array<std::unique_ptr<CPatch>, 4> fSlots;
    std::unique_ptr<CPerformance> fPerformance;
};

TEST_F(PerformanceLoadSaveTest, SavingUnderALongFileNameNamesThePerformanceAsItsFileGivesIt)
{
    // Marked by hand, so that the later check proves the save took the mark away.
    fPerformance->SetEdited();
    NSVostrane::CFileSpec const spec = Spec("A Very Long Performance Name.vxf");
    fPerformance->SaveToFile(spec);

    // The name holds the first 16 characters of the file name without its extension, while the
    // default file spec keeps the full one.
    EXPECT_EQ(fPerformance->GetName(), "A Very Long Perf");
    EXPECT_EQ(fPerformance->GetName(), Utils::MakePerformanceNameFromFileName(spec));
    EXPECT_FALSE(fPerformance->IsEdited());
    EXPECT_EQ(fPerformance->GetNameFromDefaultFileSpec(), "A Very Long Performance Name.vxf");
    // The name still gives the document's: the next save goes there again.
    EXPECT_EQ(fPerformance->GetSuggestedFileName(), "A Very Long Performance Name.vxf");

    std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
    ASSERT_EQ(data->GetFileType(), CFileData::kFileTypePerformance);
    CPerformanceFileCurrent const document(*data);
    for (unsigned char slot = 0; slot < 4; ++slot)
    {
        EXPECT_EQ(document.fPatch[slot].fTextpadData.GetText(),
                  std::string("Slot ") + char('A' + slot));
        EXPECT_EQ(document.fPatch[slot].fModuleParamData[1].GetNumberOfParamSettings(), 9);
    }

    // Another name: a file name is made from it.
    fPerformance->SetName("Other");
    EXPECT_EQ(fPerformance->GetSuggestedFileName(),
              Utils::MakeFileNameFromPerformanceName("Other"));
}

TEST_F(PerformanceLoadSaveTest, ADirtyPerformanceIsNotSaved)
{
    // Taking one patch out leaves slot 1 empty and the performance out of sync, which SaveToFile
    // must answer with an exception.
    fSlots[1]->Disconnect();
    try
    {
        fPerformance->SaveToFile(Spec("Three.vxf"));
        ADD_FAILURE() << "saved";
    }
    catch (XFileBase const& error)
    {
        EXPECT_EQ(error.fMessage, "Synth and editor is currently not in sync, please try again.");
    }
    // The refusal comes before anything is written, so not even an empty file appears.
    EXPECT_FALSE(Exists("Three.vxf"));
    EXPECT_FALSE(fPerformance->HasPatch(CPerformance::TSlot{1}));
}

TEST_F(PerformanceLoadSaveTest, AFailedWriteKeepsTheOldDocumentAndThePerformanceAsTheyWere)
{
    fPerformance->SaveToFile(Spec("Kept.vxf"));
    std::string const before = Bytes("Kept.vxf");
    fSlots[0]->SetTextpadString(std::string(1000, 'x'));
    std::string const name = fPerformance->GetName();
    {
        // The limit of 100 bytes makes the write fail midway. It ends with this block, before the
        // old document is read again.
        CFileSizeLimit const limit(100);
        EXPECT_THROW(fPerformance->SaveToFile(Spec("Kept.vxf")), XFileBase);
    }
    EXPECT_EQ(Bytes("Kept.vxf"), before);
    EXPECT_TRUE(fPerformance->IsEdited());
    EXPECT_EQ(fPerformance->GetName(), name);
}

TEST_F(PerformanceLoadSaveTest, LoadingFillsTheSlotsFromTheDocumentAndNamesItAfterTheFile)
{
    fPerformance->SaveToFile(Spec("Four Slots.vxf"));
    NSVostrane::CFileSpec const spec = Spec("Four Slots.vxf");
    std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);

    CPerformance loaded;
    loaded.LoadFromFile(CPerformanceFileCurrent(*data), spec);
    EXPECT_EQ(loaded.GetName(), "Four Slots");
    EXPECT_EQ(loaded.GetNameFromDefaultFileSpec(), "Four Slots.vxf");
    EXPECT_FALSE(loaded.GetPerformanceHeader().IsDirty());
    EXPECT_FALSE(loaded.GetKnobMap().IsDirty());
    EXPECT_FALSE(loaded.IsDirty());
    for (unsigned char slot = 0; slot < 4; ++slot)
    {
        CPatch const* patch = loaded.GetPatch(CPerformance::TSlot{slot});
        ASSERT_NE(patch, nullptr);
        EXPECT_EQ(patch->GetTextpad().GetText(), std::string("Slot ") + char('A' + slot));
        EXPECT_NE(patch->GetPatchData(NSFile_V7::kVoiceArea).GetModule(1), nullptr);
        // The patches came out of the performance's document, so none has a patch file of its own
        // to save to.
        EXPECT_FALSE(patch->HasDefaultFileSpec());
    }
    // Made from the document, nothing to ask for: it saves again unchanged.
    loaded.SaveToFile(Spec("Again.vxf"));
    EXPECT_EQ(Bytes("Again.vxf"), Bytes("Four Slots.vxf"));
}

TEST_F(PerformanceLoadSaveTest, SaveAsUnderALongFileNameThenTheNextSaveAsksNothing)
{
    fPerformance->SetName("Live Set");
    AnswerSaveDialogs("A Very Long Performance Name.vxf");
    EXPECT_TRUE(CPerformanceManager::SavePerformance(fPerformance.get()));
    ASSERT_EQ(fProposedNames.size(), 1u);
    EXPECT_EQ(fProposedNames[0], "Live Set.vxf");
    EXPECT_EQ(fPerformance->GetName(), "A Very Long Perf");
    EXPECT_FALSE(fPerformance->IsEdited());

    fSlots[2]->SetTextpadString("Changed");
    // The shortened name still matches what the chosen file gives, so this save reuses that file
    // and the count of proposed names stays at 1.
    EXPECT_TRUE(CPerformanceManager::SavePerformance(fPerformance.get()));
    EXPECT_EQ(fProposedNames.size(), 1u);
    CPerformanceFileCurrent const document(
        *CPatchFilePort().Load(Spec("A Very Long Performance Name.vxf"), nullptr));
    EXPECT_EQ(document.fPatch[2].fTextpadData.GetText(), "Changed");
}

} // namespace
} // namespace NSLoadSaveTest
