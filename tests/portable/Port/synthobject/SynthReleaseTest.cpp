// The instrument lets go of a slot's patch or of its performance (the user
// loaded another one on it): the editor starts over with a new patch or a
// new performance, fetched from the instrument, and announces the end.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include <algorithm>

namespace NSSynthObjectTest
{
namespace
{

using TSent = std::vector<std::string>;

bool Has(const TSent& sent, const std::string& item)
{
    return std::find(sent.begin(), sent.end(), item) != sent.end();
}

TEST_F(SynthObjectTest, ASlotReleaseMakesANewUploadPatchForTheSlot)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    CPatch* old = synth.GetPatch(kSlotB);
    CPatch* slotA = synth.GetPatch(kSlotA);
    ASSERT_NE(old, nullptr);

    fRig->Send(Instrument().ReleaseSlot(1));
    Pass();
    CPatch* made = synth.GetPatch(kSlotB);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, old);
    EXPECT_FALSE(old->IsConnected());
    EXPECT_EQ(synth.GetPatch(kSlotA), slotA);
    EXPECT_TRUE(made->IsPatchDirty());
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), 1);

    const TSent sent = RunUntilQuiet();
    EXPECT_FALSE(Has(sent, "unlock 1"));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "unlock 0");
    EXPECT_TRUE(synth.IsSessionNumberOk(kSlotB, Instrument().fSlots[1].fSession));
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), 0);
    // The new patch is the instrument's, fetched as a whole.
    EXPECT_EQ(synth.GetPatch(kSlotB), made);
    EXPECT_FALSE(made->IsPatchDirty());
    EXPECT_EQ(made->GetFlashName(), Instrument().fSlots[1].fName);
}

TEST_F(SynthObjectTest, APerformanceReleaseMakesANewPerformanceFetchedFromTheInstrument)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    CPerformance* old = synth.GetPerformance();

    fRig->Send(Instrument().ReleasePerformance());
    Pass();
    CPerformance* made = synth.GetPerformance();
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, old);
    EXPECT_EQ(old->GetSynth(), nullptr);
    EXPECT_EQ(made->GetSynth(), &synth);
    EXPECT_EQ(fApp->GetBoostIdleRefCount(), 1);

    const TSent sent = RunUntilQuiet();
    EXPECT_FALSE(Has(sent, "unlock 1"));
    EXPECT_TRUE(Has(sent, "header?"));
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), "unlock 0");
    EXPECT_TRUE(synth.IsSessionNumberOk(kPerformanceSlot, Instrument().fPerformance.fSession));
    EXPECT_FALSE(made->GetPerformanceHeader().IsDirty());
}

} // namespace
} // namespace NSSynthObjectTest
