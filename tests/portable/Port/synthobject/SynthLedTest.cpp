// The slots' LED and meter states live in the port, where the receive task
// writes them; the synth hands them out, flushes and zeroes them.

#include "tests/portable/Port/synthobject/SynthObjectFixture.h"

#include "portable/Port/CLedBlinkData.h"

namespace NSSynthObjectTest
{
namespace
{

TEST_F(SynthObjectTest, TheSynthReachesThePortsLedStoresOfItsSlots)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    synth.SetBlinkAccepted(kSlotB, true);
    // Meter 0 of slot B, its low byte first.
    const std::uint8_t meter[] = {0x34, 0x12};
    fRig->Send(CSimEditorProtocol::BlinkMessage(1, CLedBlinkData::kBlinkMultiCommand, 0, meter));
    Pass();
    const CLedBlinkData& slotB = synth.GetLedBlinkData(kSlotB);
    EXPECT_TRUE(slotB.IsChanged());
    EXPECT_EQ(slotB.GetMultiLed(0), 0x1234);
    EXPECT_EQ(synth.GetLedBlinkData(kSlotA).GetMultiLed(0), CLedBlinkData::kInvalidValue);

    synth.FlushLedBlinkData(kSlotB);
    EXPECT_EQ(slotB.GetMultiLed(0), CLedBlinkData::kInvalidValue);
    EXPECT_FALSE(slotB.IsChanged());
    synth.ZeroLedBlinkData(kSlotB);
    EXPECT_TRUE(slotB.IsChanged());
    EXPECT_EQ(slotB.GetMultiLed(0), 0);

    // No slot: a store that never changes; flushing it changes nothing.
    synth.FlushLedBlinkData(kPerformanceSlot);
    synth.ZeroLedBlinkData(kPerformanceSlot);
    EXPECT_FALSE(synth.GetLedBlinkData(kPerformanceSlot).IsChanged());
    EXPECT_EQ(slotB.GetMultiLed(0), 0);
}

// A slot's session number (its content is known again) flushes its LEDs.
TEST_F(SynthObjectTest, ASlotsSessionNumberFlushesItsLeds)
{
    CSynth& synth = Connect();
    RunUntilQuiet();
    synth.ZeroLedBlinkData(kSlotA);
    synth.RequestEditorSyncLock(kSlotA);
    RunUntilQuiet();
    EXPECT_EQ(synth.GetLedBlinkData(kSlotA).GetMultiLed(0), CLedBlinkData::kInvalidValue);
}

} // namespace
} // namespace NSSynthObjectTest
