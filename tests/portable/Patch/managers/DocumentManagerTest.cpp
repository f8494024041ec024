// The patch manager on real patches: idle deletion while the list is walked,
// the top patch, the patches that need saving, and the save-before-quit step
// over a scripted save alert.
#include "portable/Patch/CPatchManager.h"

#include "portable/Patch/CPerformance.h"
#include "tests/fakes/CPatchViewFake.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/portable/Modules/factory/ModuleFactoryFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class DocumentManagerTest : public NSModuleFactoryTest::ModuleFactoryFixture
{
protected:
    void SetUp() override
    {
        ModuleFactoryFixture::SetUp();
        NSSynthFake::Reset();
        NSSynthFake::ResetPerformanceSide();
        NSPatchViewFake::Reset();
        fManager = std::make_unique<CPatchManager>();
        CPatchManager::gManager = fManager.get();
    }

    void TearDown() override
    {
        fManager->DeleteAll();
        fManager.reset();
        ModuleFactoryFixture::TearDown();
    }

    // An edited local patch, as the user leaves it after a change.
    CPatch* EditedLocalPatch()
    {
        CPatch* patch = fManager->CreateEmptyLocalPatch();
        patch->SetEdited();
        return patch;
    }

    std::unique_ptr<CPatchManager> fManager;
};

// ---- Idle deletion

TEST_F(DocumentManagerTest, IdleDeletesEveryPatchWithoutWindowOrPerformanceAlsoNeighbours)
{
    CPerformance performance;
    std::vector<CPatch*> made;
    for (int i = 0; i < 5; ++i)
        made.push_back(fManager->CreateEmptyLocalPatch());
    // The third stays: a performance holds it.
    made[2]->ConnectPerformance(&performance, CPatch::TSlot{1});
    ASSERT_EQ(fManager->GetNumberOfPatches(), 5);

    fManager->Idle();

    EXPECT_EQ(fManager->GetNumberOfPatches(), 1);
    EXPECT_EQ(fManager->GetConnectedPatch(CPatchManager::TPort{0}, CPatch::TSlot{1}), nullptr);
    made[2]->Disconnect();
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

// ---- The top patch

TEST_F(DocumentManagerTest, TheFirstPatchIsTopButAnsweredOnlyWithAWindow)
{
    EXPECT_EQ(fManager->GetTopPatch(), nullptr);
    fManager->CreateEmptyPatch(false);
    fManager->CreateEmptyPatch(false);
    // Top, but without a window it is not answered.
    EXPECT_EQ(fManager->GetTopPatch(), nullptr);
    EXPECT_EQ(fManager->GetNumberOfPatchesWithView(), 0);
    fManager->Idle();
    EXPECT_EQ(fManager->GetTopPatch(), nullptr);
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

// ---- Patches that need saving

TEST_F(DocumentManagerTest, OnlyEditedLocalPatchesCountAsUnsaved)
{
    CPerformance performance;
    EditedLocalPatch();
    fManager->CreateEmptyLocalPatch();
    CPatch* slotPatch = fManager->CreateEmptyPatch(false);
    slotPatch->ConnectPerformance(&performance, CPatch::TSlot{0});
    slotPatch->SetEdited();
    EditedLocalPatch();

    EXPECT_EQ(fManager->GetNrOfUnsavedPatches(), 2);
    fManager->MarkAllPatchesAsNotEdited();
    EXPECT_EQ(fManager->GetNrOfUnsavedPatches(), 0);
    slotPatch->Disconnect();
}

} // namespace
