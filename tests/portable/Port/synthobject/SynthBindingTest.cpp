// A new synth binds a performance: the performance of the patch window in
// front, sent to the instrument as a whole; else the patch in front, wrapped
// into a new performance and sent; with no window to take one from, a new
// initial performance that is filled from the instrument.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

namespace NSSynthObjectTest
{
namespace
{

using TSent = std::vector<std::string>;

TEST_F(SynthObjectTest, WithoutAWindowANewPerformanceIsFetchedFromTheInstrument)
{
    CSynth& synth = Connect();
    CPerformance* performance = synth.GetPerformance();
    ASSERT_NE(performance, nullptr);
    EXPECT_EQ(performance->GetSynth(), &synth);
    EXPECT_FALSE(performance->IsVoidPerformance());
    for (unsigned char slot = 0; slot < 4; ++slot)
    {
        CPatch* patch = synth.GetPatch(TSlot(slot));
        ASSERT_NE(patch, nullptr) << int(slot);
        EXPECT_TRUE(patch->IsConnected());
        EXPECT_TRUE(synth.IsSlotLocked(TSlot(slot)));
    }
    EXPECT_TRUE(synth.IsGlobalSlotLocked());
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), 1);

    // Nothing is sent as a whole: the instrument's content is asked for.
    const TSent sent = RunUntilQuiet();
    for (const std::string& item : sent)
        EXPECT_NE(item.rfind("dest", 0), 0U) << item;
    EXPECT_FALSE(performance->GetPerformanceHeader().IsDirty());
    EXPECT_FALSE(synth.IsGlobalSlotLocked());
    EXPECT_TRUE(synth.IsSessionNumberOk(kPerformanceSlot, Instrument().fPerformance.fSession));
    for (unsigned char slot = 0; slot < 4; ++slot)
    {
        EXPECT_TRUE(synth.IsSessionNumberOk(TSlot(slot), Instrument().fSlots[slot].fSession));
        EXPECT_FALSE(synth.GetPatch(TSlot(slot))->IsPatchDirty());
        EXPECT_EQ(synth.GetPatch(TSlot(slot))->GetFlashName(), Instrument().fSlots[slot].fName);
        EXPECT_FALSE(synth.IsSlotLocked(TSlot(slot)));
    }
}

// The patches' windows close before their patches go.
class SynthBindingTest : public SynthObjectTest
{
protected:
    void TearDown() override
    {
        NSVostrane::CABCWindow::CloseAll();
        SynthObjectTest::TearDown();
    }
    void OpenWindow(CPatch& patch)
    {
        patch.OpenPatchView(nullptr);
        ASSERT_TRUE(patch.HasPatchView());
    }
    // The names of the performances and slot patches sent as a whole, in
    // order ("dest <name>").
    static TSent Downloads(const TSent& sent)
    {
        TSent downloads;
        for (const std::string& item : sent)
            if (item.rfind("dest", 0) == 0)
                downloads.push_back(item);
        return downloads;
    }
};

TEST_F(SynthBindingTest, ThePerformanceOfTheWindowInFrontIsSentToTheInstrument)
{
    CPerformance* local = CPerformanceManager::CreateLocalPerformance();
    local->SetName("Stage");
    CPatch* front = local->GetPatch(CPerformance::TSlot(0));
    ASSERT_NE(front, nullptr);
    NSSimDocuments::Fill(*front, 2, 5);
    OpenWindow(*front);
    ASSERT_EQ(CPerformanceManager::GetTopPerformance(), local);

    CSynth& synth = Connect();
    EXPECT_EQ(synth.GetPerformance(), local);
    EXPECT_EQ(local->GetSynth(), &synth);
    const TSent sent = RunUntilQuiet();
    // The performance goes as a whole, before anything is asked of it.
    ASSERT_EQ(Downloads(sent), (TSent{"dest Stage"}));
    EXPECT_EQ(Instrument().fPerformance.fHeader.fName, "Stage");
    EXPECT_EQ(NSSimDocuments::PatchBody(*front, Instrument().fSlots[0].fDocument),
              NSSimDocuments::DocumentBody(Instrument().fSlots[0].fDocument));
    EXPECT_TRUE(synth.IsSessionNumberOk(kPerformanceSlot, Instrument().fPerformance.fSession));
    for (unsigned char slot = 0; slot < 4; ++slot)
    {
        EXPECT_EQ(synth.GetPatch(TSlot(slot)), local->GetPatch(CPerformance::TSlot(slot)));
        EXPECT_TRUE(synth.IsSessionNumberOk(TSlot(slot), Instrument().fSlots[slot].fSession));
    }
    EXPECT_EQ(Alerts(), std::vector<std::string>{});
}

TEST_F(SynthBindingTest, ALoosePatchInFrontIsWrappedIntoANewPerformanceAndSent)
{
    CPatch* loose = fPatchManager->CreateEmptyPatch(false);
    NSSimDocuments::Fill(*loose, 2, 7);
    OpenWindow(*loose);
    ASSERT_FALSE(loose->IsConnected());
    ASSERT_EQ(fPatchManager->GetTopPatch(), loose);
    ASSERT_EQ(CPerformanceManager::GetTopPerformance(), nullptr);

    CSynth& synth = Connect();
    CPerformance* made = synth.GetPerformance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "New perf");
    EXPECT_EQ(made->GetPatch(CPerformance::TSlot(0)), loose);
    EXPECT_TRUE(loose->IsConnected());
    const TSent sent = RunUntilQuiet();
    ASSERT_EQ(Downloads(sent), (TSent{"dest New perf"}));
    EXPECT_EQ(Instrument().fPerformance.fHeader.fName, "New perf");
    // The instrument's slot A is the patch, record by record.
    EXPECT_EQ(NSSimDocuments::PatchBody(*loose, Instrument().fSlots[0].fDocument),
              NSSimDocuments::DocumentBody(Instrument().fSlots[0].fDocument));
    EXPECT_EQ(Alerts(), std::vector<std::string>{});
}

// Binding another performance lets go of the one bound before.
TEST_F(SynthObjectTest, BindingAnotherPerformanceLetsGoOfTheFirst)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    CPerformance* first = synth.GetPerformance();
    CPerformance* second = CPerformanceManager::CreateNewPerformance();
    second->ConnectSynth(&synth, false);
    EXPECT_EQ(synth.GetPerformance(), second);
    EXPECT_EQ(first->GetSynth(), nullptr);
    // Fetched from the instrument: a new synchronisation is announced and
    // the instrument's session asked for again.
    TSent sent = RunUntilQuiet();
    sent.resize(2);
    EXPECT_EQ(sent, (TSent{"unlock 1", "session? P"}));
}

} // namespace
} // namespace NSSynthObjectTest
