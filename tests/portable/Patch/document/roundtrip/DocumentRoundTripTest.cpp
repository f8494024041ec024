// A patch and a performance saved as documents into a temporary folder and
// loaded back through the managers: the same content, and saved again to the
// same bytes.
#include "tests/portable/Patch/document/loadsave/LoadSaveFixture.h"

#include "messages/patch/CMCableConnect.h"
#include "messages/patch/CMParamChange.h"
#include "portable/File/CPerformanceFile.h"
#include "portable/Patch/managers/CPatchManager.h"
#include "portable/Patch/managers/CPerformanceManager.h"
#include "portable/Patch/performance/CPerformance.h"
#include "tests/support/PatchSnapshot.h"

namespace
{

using NSFile_V7::kFXArea;
using NSFile_V7::kVoiceArea;

class DocumentRoundTripTest : public NSLoadSaveTest::LoadSaveFixture
{
protected:
    void SetUp() override
    {
        LoadSaveFixture::SetUp();
        fManager = std::make_unique<CPatchManager>();
        // The manager is also reached through this global pointer, so it has to be set before a
        // test creates or loads anything.
        CPatchManager::gManager = fManager.get();
    }

    void TearDown() override
    {
        // The tests hold patches and performances as plain pointers and never delete them; that
        // happens here, while the manager still exists and before the base fixture is torn down.
        fManager->DeleteAll();
        CPerformanceManager::DeleteAll();
        fManager.reset();
        LoadSaveFixture::TearDown();
    }

    // Modules in both areas, a cable, changed values and a text.
    static void Fill(CPatch& patch)
    {
        // Ids are counted per area, so module 1 exists in both the voice and the FX area, as two
        // different modules.
        AddModule(patch, kVoiceArea, NSLoadSaveTest::kOscType, 1, 0, 0);
        AddModule(patch, kVoiceArea, NSLoadSaveTest::kEnvType, 2, 0, 10);
        AddModule(patch, kVoiceArea, NSLoadSaveTest::kOut2Type, 3, 1, 4);
        AddModule(patch, kFXArea, NSLoadSaveTest::kOut2Type, 1, 1, 2);
        CMCableConnect(kVoiceArea, NSFile_V7::CConnector(2, 0, true),
                       NSFile_V7::CConnector(3, 0, false), NSFile_V11::kCableColor0,
                       CMCableABC::kSingleEdit)
            .UseOnPatch(patch);
        // Makes sure the cable was really made; otherwise the round trip would compare two patches
        // without cables and still pass.
        ASSERT_EQ(patch.GetPatchData(kVoiceArea).GetNoOfCableSegments(), 1);
        // Module 2 gets 77 for parameter 0 in variation 0, and module 1 gets 12 for parameter 1 in
        // variation 3, so that a later variation has to survive the file as well.
        CMParamChange(kVoiceArea, 2, 0, 77, 0).UseOnPatch(patch);
        CMParamChange(kVoiceArea, 1, 1, 12, 3).UseOnPatch(patch);
        patch.SetTextpadString("Round trip");
    }

    std::unique_ptr<CPatchManager> fManager;
};

TEST_F(DocumentRoundTripTest, APatchLoadsBackThroughTheManagerEqualAndSavesToTheSameBytes)
{
    CPatch* patch = fManager->CreateEmptyLocalPatch();
    Fill(*patch);
    ASSERT_TRUE(patch->SaveToFile(Spec("Round.vxp")));
    // Kept in memory now, because SavePatch() below writes to the same document.
    const std::string first = Bytes("Round.vxp");

    NSVostrane::CFileSpec const spec = Spec("Round.vxp");
    std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
    // The spec goes along with the data so that the loaded patch knows its document; SavePatch()
    // takes no name of its own.
    CPatch* loaded = fManager->CreateLocalPatchFromFile(CPatchFileCurrent(*data), spec);

    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(fAlerts.empty());
    EXPECT_EQ(PatchSnapshot(*loaded), PatchSnapshot(*patch));
    EXPECT_EQ(loaded->GetTextpad().GetText(), "Round trip");
    // Saved again to its own document, which it remembers.
    ASSERT_TRUE(loaded->SavePatch());
    EXPECT_EQ(Bytes("Round.vxp"), first);
}
TEST_F(DocumentRoundTripTest, APerformanceLoadsBackThroughTheManagerEqualAndSavesToTheSameBytes)
{
    CPerformance* performance = CPerformanceManager::CreateLocalPerformance();
    ASSERT_NE(performance, nullptr);
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
    {
        CPatch* patch = performance->GetPatch(CPerformance::TSlot{slot});
        ASSERT_NE(patch, nullptr);
        Fill(*patch);
        // Fill gives all slots the same content, so the text is what tells them apart: "Slot A"
        // for slot 0, "Slot B" for slot 1. A patch loaded into the wrong slot fails on it.
        patch->SetTextpadString(std::string("Slot ") + char('A' + slot));
        patch->ClearAllDirtyFlags();
    }
    performance->ClearAllDirtyFlags();
    NSVostrane::CFileSpec const spec = Spec("Set.vxf");
    performance->SaveToFile(spec);
    const std::string first = Bytes("Set.vxf");

    std::unique_ptr<CFileData> const data = CPatchFilePort().Load(spec, nullptr);
    CPerformance* loaded =
        CPerformanceManager::CreateLocalPerformanceFromFile(CPerformanceFileCurrent(*data), spec);

    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(fAlerts.empty());
    // Nothing here gives the performance a name; the expected one is that of the file, "Set.vxf",
    // without its extension.
    EXPECT_EQ(loaded->GetName(), "Set");
    for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
    {
        CPatch const* original = performance->GetPatch(CPerformance::TSlot{slot});
        CPatch const* patch = loaded->GetPatch(CPerformance::TSlot{slot});
        ASSERT_NE(patch, nullptr);
        // The slot is printed as an int because an unsigned char would come out as a character.
        EXPECT_EQ(PatchSnapshot(*patch), PatchSnapshot(*original)) << int(slot);
        EXPECT_EQ(patch->GetTextpad().GetText(), original->GetTextpad().GetText());
    }
    // Saved again to its own document without a question, to the same bytes.
    EXPECT_TRUE(CPerformanceManager::SavePerformance(loaded));
    EXPECT_TRUE(fProposedNames.empty());
    EXPECT_EQ(Bytes("Set.vxf"), first);
}

} // namespace
