/*
 * Tests the MIDI parts without any device: the event FIFO, the registries of inputs and outputs,
 * the link between an open input and its parser, and the table of message sizes. Small subclasses
 * stand in for real ports, so a registered entry can be opened and what is sent through it can be
 * read back. The list of open inputs is global, so a test has to close each input it opens.
 */
#include "Vostrane/Core/midi/CMIDIEventWriteFIFO.h"
#include "Vostrane/Core/midi/CMIDIInput.h"
#include "Vostrane/Core/midi/CMIDIInputParser.h"
#include "Vostrane/Core/midi/CMIDIInputRegistry.h"
#include "Vostrane/Core/midi/CMIDIOutput.h"
#include "Vostrane/Core/midi/CMIDIOutputRegistry.h"
#include "Vostrane/Core/midi/MIDIMessageSizes.h"
#include "Vostrane/Core/support/Exceptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using namespace NSVostrane;

// Both data bytes are fixed, so the time tells events apart.
CMIDIEvent Event(u32 time, u8 status)
{
    CMIDIEvent event;
    event.fTime = time;
    event.fStatus = status;
    event.fData1 = 60;
    event.fData2 = 100;
    return event;
}

// A capacity of 4 really holds four events. When it is full the new event is dropped and the older
// ones stay, so event 5 is lost and not event 1.
TEST(CMIDIEventWriteFIFOTest, AFullFIFODropsTheFifthEventUntilOneIsRead)
{
    CMIDIEventWriteFIFO fifo(4);
    for (u32 i = 1; i <= 5; ++i)
        fifo.PutEvent(Event(i, 0x90));
    CMIDIEvent got;
    ASSERT_TRUE(fifo.GetEvent(&got));
    EXPECT_EQ(got.fTime, 1u);
    // Reading event 1 freed one place, which event 6 takes behind 2, 3 and 4.
    fifo.PutEvent(Event(6, 0x80));
    std::vector<u32> times;
    while (fifo.GetEvent(&got))
        times.push_back(got.fTime);
    EXPECT_EQ(times, (std::vector<u32>{2, 3, 4, 6}));
    // The last GetEvent returned false and left the output alone, so it still holds event 6.
    EXPECT_EQ(got.fStatus, 0x80);
    EXPECT_EQ(got.fData2, 100);
}

TEST(CMIDIEventWriteFIFOTest, PositionsWrapAndTheCapacityIsAPowerOfTwo)
{
    CMIDIEventWriteFIFO fifo(2);
    CMIDIEvent got;
    EXPECT_FALSE(fifo.GetEvent(&got));
    // Nine writes and reads through two places take the positions past the end several times, and
    // the order must hold.
    for (u32 i = 0; i < 9; ++i)
    {
        fifo.PutEvent(Event(i, 0xB0));
        ASSERT_TRUE(fifo.GetEvent(&got));
        EXPECT_EQ(got.fTime, i);
    }
    // Zero is refused as well as sizes such as 3 and 12 that are not powers of two.
    for (u32 bad : {0u, 3u, 12u})
        EXPECT_THROW(CMIDIEventWriteFIFO{bad}, XBase) << bad;
    EXPECT_EQ(CMIDIEvent().fStatus, 0);
}

struct CTestRegisteredInput : CRegisteredMIDIInput
{
    std::unique_ptr<CMIDIInput> Open(CMIDIInputParser* parser) override
    {
        return std::make_unique<CMIDIInput>(this, parser);
    }
};

// Keeps the last short message only, as each one replaces fSent.
struct CTestOutput : CMIDIOutput
{
    using CMIDIOutput::CMIDIOutput;
    void OutputShortMessage(u8 status, u8 data1, u8 data2) override
    {
        fSent = {status, data1, data2};
    }
    void OutputSysex(const u8*, u32) override {}
    std::vector<u8> fSent;
};

struct CTestRegisteredOutput : CRegisteredMIDIOutput
{
    std::unique_ptr<CMIDIOutput> Open() override { return std::make_unique<CTestOutput>(this); }
};

// Registries own their entries and number them from 0 in the order of registration.
TEST(MIDIRegistryTest, ItemsAreFoundByIndexAndByName)
{
    CMIDIInputRegistry inputs;
    auto first = std::make_unique<CTestRegisteredInput>();
    first->SetNames("Port A", "Maker");
    auto second = std::make_unique<CTestRegisteredInput>();
    second->SetNames("Port B with a name much longer than thirty-two", nullptr);
    inputs.Register(std::move(first));
    inputs.Register(std::move(second));
    EXPECT_EQ(inputs.Count(), 2);
    // An index equal to the count gives null and does not throw.
    EXPECT_EQ(inputs.GetRegistered(2), nullptr);
    // Names are cut to 32 characters.
    EXPECT_STREQ(inputs.GetRegistered(1)->GetName(), "Port B with a name much longer t");
    u16 index = 99;
    EXPECT_TRUE(inputs.GetIndexFromName("Port A", &index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(inputs.GetIndexFromName("Port C", &index));
    EXPECT_FALSE(inputs.GetRegistered(0)->IsEqual(inputs.GetRegistered(1)));
    EXPECT_THROW(inputs.Register(nullptr), XBase);
    // Making a registry does not install it as the global one.
    EXPECT_EQ(CMIDIInputRegistry::gRegistry, nullptr);
    EXPECT_EQ(CMIDIOutputRegistry::gRegistry, nullptr);

    CMIDIOutputRegistry outputs;
    outputs.Register(std::make_unique<CTestRegisteredOutput>());
    const std::unique_ptr<CMIDIOutput> out = outputs.GetRegistered(0)->Open();
    // OutputSync has called OutputShortMessage by the time it returns. Both data bytes are passed
    // on, even though a message with status 0xC3 uses just the first.
    out->OutputSync(Event(0, 0xC3));
    EXPECT_EQ(static_cast<CTestOutput*>(out.get())->fSent, (std::vector<u8>{0xC3, 60, 100}));
}

// The input ties itself to the parser when it opens and undoes that in its destructor. Leaving the
// inner block must therefore empty the global list and clear the parser's pointer.
TEST(MIDIInputTest, AnOpenInputIsListedAndAttachedToItsParser)
{
    CTestRegisteredInput port;
    CMIDIInputParser parser;
    EXPECT_FALSE(parser.IsSafeHandleMessageEnabled());
    parser.EnableSafeHandleMessage(true);
    EXPECT_TRUE(parser.IsSafeHandleMessageEnabled());
    EXPECT_TRUE(CMIDIInput::gOpenInputList.IsEmpty());
    {
        const std::unique_ptr<CMIDIInput> input = port.Open(&parser);
        EXPECT_EQ(parser.GetMIDIInput(), input.get());
        EXPECT_EQ(CMIDIInput::gOpenInputList.CountItems(), 1u);
        CMIDIInput::DriveAllWithoutApplicationRunning();
    }
    EXPECT_TRUE(CMIDIInput::gOpenInputList.IsEmpty());
    EXPECT_EQ(parser.GetMIDIInput(), nullptr);
}

// Sizes include the status byte, so a note-on, 0x90, is 3. The 0 entries have no fixed length to
// give: data bytes below 0x80 start no message, and 0xF0 and 0xF7 belong to system exclusive data
// of any length. The cases sit at both ends of most ranges, where a wrong table would show first.
TEST(MIDIMessageSizesTest, LengthsFollowTheStatusByte)
{
    struct SCase
    {
        u8 status;
        u8 size;
    };
    for (const SCase c :
         {SCase{0x00, 0}, SCase{0x7F, 0}, SCase{0x80, 3}, SCase{0xBF, 3}, SCase{0xC0, 2},
          SCase{0xDF, 2}, SCase{0xE0, 3}, SCase{0xEF, 3}, SCase{0xF0, 0}, SCase{0xF1, 2},
          SCase{0xF2, 3}, SCase{0xF3, 2}, SCase{0xF4, 1}, SCase{0xF6, 1}, SCase{0xF7, 0},
          SCase{0xF8, 1}, SCase{0xFF, 1}})
        EXPECT_EQ(gStatusByteToMessageSizeArray[c.status], c.size) << int(c.status);
}

} // namespace
