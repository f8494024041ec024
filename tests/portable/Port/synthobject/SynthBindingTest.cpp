// A new synth binds a performance: with no window to take one from, a new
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
