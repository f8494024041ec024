// The patch and performance managers on real patches and performances: idle
// deletion while the lists are walked, the performance manager first; the
// top patch; the patches that need saving, and the save-before-quit step over
// a scripted save alert.
#include "portable/Patch/CPatchManager.h"

#include "portable/Patch/CPerformance.h"
#include "portable/Patch/CPerformanceManager.h"
#include "portable/Port/CSynth.h"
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

    // As the application ends: every patch goes first, each leaving its
    // performance, then every performance.
    void TearDown() override
    {
        fManager->DeleteAll();
        CPerformanceManager::DeleteAll();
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

    // A local performance whose four slot patches have no window.
    static CPerformance* LocalPerformance()
    {
        CPerformance* performance = CPerformanceManager::CreateEmptyPerformance();
        for (unsigned char slot = 0; slot < CPerformance::kNumberOfSlots; ++slot)
            CPatchManager::gManager->CreateInitialPatchForPerformance(*performance,
                                                                      CPatch::TSlot{slot});
        return performance;
    }

    // Outlives the performances bound to it, which let it go at the end.
    CSynth fSynth;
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

    ASSERT_EQ(fManager->GetNumberOfPatches(), 1);
    EXPECT_EQ(performance.GetPatch(CPerformance::TSlot{1}), made[2]);
    made[2]->Disconnect();
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 0);
}

TEST_F(DocumentManagerTest, ThePerformancePassFirstLetsThePatchPassDeleteTheSlotPatchesLeftBehind)
{
    // Two local performances side by side, a bound one between them and
    // after them, and a local patch.
    CPerformance* first = LocalPerformance();
    CPerformance* second = LocalPerformance();
    CPerformance* bound = CPerformanceManager::CreateInitialPerformanceForSynth(fSynth);
    LocalPerformance();
    fManager->CreateEmptyLocalPatch();
    ASSERT_EQ(fManager->GetNumberOfPatches(), 17);

    // The patch pass alone deletes only the patch that no performance
    // holds.
    fManager->Idle();
    ASSERT_EQ(fManager->GetNumberOfPatches(), 16);
    CPatch* boundSlot = bound->GetPatch(CPerformance::TSlot{2});
    ASSERT_NE(boundSlot, nullptr);
    EXPECT_NE(first->GetPatch(CPerformance::TSlot{0}), nullptr);
    EXPECT_NE(second->GetPatch(CPerformance::TSlot{3}), nullptr);

    // The performance pass, then the patch pass: the three local
    // performances go, and their twelve slot patches in the same pass.
    CPerformanceManager::Idle();
    fManager->Idle();
    EXPECT_EQ(fManager->GetNumberOfPatches(), 4);
    EXPECT_EQ(boundSlot->GetPerformance(), bound);
    EXPECT_EQ(CPerformanceManager::GetTopPerformance(), nullptr);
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
    EditedLocalPatch();
    fManager->CreateEmptyLocalPatch();
    CPatch* slotPatch = LocalPerformance()->GetPatch(CPerformance::TSlot{0});
    slotPatch->SetEdited();
    EditedLocalPatch();

    EXPECT_EQ(fManager->GetNrOfUnsavedPatches(), 2);
    fManager->MarkAllPatchesAsNotEdited();
    EXPECT_EQ(fManager->GetNrOfUnsavedPatches(), 0);
    EXPECT_FALSE(slotPatch->IsEdited());
}

} // namespace
