/*
 * Opens documents through CPatchFilePort::LoadComplete and judges the result by how many patches
 * the manager then holds: one for a patch, four for a performance, none for a failed conversion.
 * Each document is first written to the scratch folder.
 */
#include "LoadSaveFixture.h"

#include "portable/File/CPerformanceFile.h"
#include "portable/File/XFileBase.h"

namespace NSLoadSaveTest
{
namespace
{
// Opening documents in the editor without an instrument: no port manager,
// so no slot focus.
class DocumentOpeningTest : public LoadSaveFixture
{
};

TEST_F(DocumentOpeningTest, APatchDocumentOpensAsALocalPatch)
{
    AddModule(*fPatch, NSFile_V7::kVoiceArea, kOscType, 1);
    ASSERT_TRUE(fPatch->SaveToFile(Spec("Opened.vxp")));
    // fPatch lives outside the manager, so the one patch counted below can only come from
    // LoadComplete.
    ASSERT_EQ(fManager->GetNumberOfPatches(), 0);

    CPatchFilePort().LoadComplete(Spec("Opened.vxp"));
    EXPECT_EQ(fManager->GetNumberOfPatches(), 1);
}

TEST_F(DocumentOpeningTest, APerformanceDocumentOpensAsALocalPerformanceOfFourSlotPatches)
{
    CPerformanceFileCurrent document;
    for (auto& patch : document.fPatch)
        patch.fTextpadData.SetText("In a slot");
    CFileReader_Q5_1::WriteDataFile(Spec("Opened.vxf"), document);

    CPatchFilePort().LoadComplete(Spec("Opened.vxf"));
    EXPECT_EQ(fManager->GetNumberOfPatches(), 4);
}

TEST_F(DocumentOpeningTest, ADocumentThatCannotBeConvertedOpensNothing)
{
    CFileReader_Q5_1::WriteDataFile(Spec("Eleven.vxp"), CPatchFile_11());
    try
    {
        CPatchFilePort().LoadComplete(Spec("Eleven.vxp"));
        // Reached only when nothing was thrown; an exception of another type would fail the test
        // as uncaught.
        ADD_FAILURE() << "opened";
    }
    catch (XFileBase const& error)
    {
        EXPECT_EQ(error.fKind, XFileBase::kUnsupportedVersion);
        EXPECT_EQ(error.fMessage, "Unsupported file version");
    }
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

} // namespace
} // namespace NSLoadSaveTest
