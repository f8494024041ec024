// Saving while the alerts and the save dialog run the managers' idle passes
// in their modal loops: the patch or performance being saved is not deleted
// under the save.
#include "LoadSaveFixture.h"

#include "Vostrane/Core/windows/CABCWindow.h"
#include "gui/PatchWindow/CPatchView.h"
#include "portable/Patch/content/CPatchParamSetting.h"
#include "portable/Patch/performance/CPerformance.h"

#include <functional>

namespace NSLoadSaveTest
{
namespace
{
class SaveDuringIdleTest : public LoadSaveFixture
{
protected:
    void SetUp() override
    {
        LoadSaveFixture::SetUp();
        fApp->fOnIdle = [this]
        {
            RunIdlePasses();
            AnswerAlert();
        };
    }

    void RunIdlePasses()
    {
        CPerformanceManager::Idle();
        fManager->Idle();
        ++fIdlePasses;
    }

    // Each save dialog runs the idle passes, then is confirmed with name.
    void AnswerSaveDialogsAfterIdle(std::string const& name)
    {
        NSVostrane::CFileDialogWindow::SetUserStandIn(
            [this, name](NSVostrane::CFileDialogWindow& dialog)
            {
                RunIdlePasses();
                dialog.GetNameField()->SetText(name, 0, static_cast<NSVostrane::s32>(name.size()));
                ScriptKey(kReturnUsage, 40);
            });
    }

    int fIdlePasses = 0;
};

TEST_F(SaveDuringIdleTest, APatchIsKeptWhileItsSaveDialogOrConvertAlertRuns)
{
    // A patch document marked as converted from an older version: its save
    // asks first.
    CPatchFileCurrent converted;
    {
        CPatchParamSetting variations;
        for (unsigned char v = 0; v < 9; ++v)
            variations.AddParamSetting(v);
        fPatch->PatchToFile(&converted, variations);
        converted.fConverted = true;
    }
    struct SCase
    {
        char const* name;
        std::function<CPatch*()> make;
        char const* file;
    };
    const SCase cases[] = {
        {"a new patch saved through the dialog",
         [this] { return fManager->CreateEmptyLocalPatch(); }, "Chosen.vxp"},
        {"a converted patch saved over its document",
         [&] { return fManager->CreateLocalPatchFromFile(converted, Spec("Old.vxp")); }, "Old.vxp"},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CPatch* patch = c.make();
        ASSERT_NE(patch, nullptr);
        patch->SetTextpadString("Edited");
        AnswerSaveDialogsAfterIdle("Chosen.vxp");
        AnswerAlerts({kOK});
        fIdlePasses = 0;

        EXPECT_TRUE(patch->SavePatch());

        EXPECT_GT(fIdlePasses, 0);
        EXPECT_TRUE(Exists(c.file));
        EXPECT_FALSE(patch->IsEdited());
        EXPECT_EQ(fManager->GetNumberOfPatches(), 1);
        // The saved patch lives on in its window; once the user closes it,
        // the next idle pass deletes the patch.
        ASSERT_NE(patch->GetPatchView(), nullptr);
        NSVostrane::CABCWindow::Take(patch->GetPatchView()).reset();
        fManager->Idle();
        EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
    }
}

TEST_F(SaveDuringIdleTest, APerformanceIsKeptWhileItsSaveDialogRuns)
{
    CPerformance* performance = CPerformanceManager::CreateLocalPerformance();
    AnswerSaveDialogsAfterIdle("Live.vxf");

    EXPECT_TRUE(CPerformanceManager::SavePerformance(performance));

    EXPECT_GT(fIdlePasses, 0);
    EXPECT_TRUE(Exists("Live.vxf"));
    EXPECT_EQ(performance->GetName(), "Live");
    EXPECT_EQ(fManager->GetNumberOfPatches(), 4);
    // The slot windows a new performance opens keep it too; once they are
    // closed, nothing does.
    EXPECT_EQ(fManager->GetNumberOfPatchesWithView(), 4);
    NSVostrane::CABCWindow::CloseAll();
    RunIdlePasses();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

} // namespace
} // namespace NSLoadSaveTest
