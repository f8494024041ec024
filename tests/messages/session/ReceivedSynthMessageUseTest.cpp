/*
 * Feeds received synth messages to a synth whose handler calls are recorded by a fake, then checks
 * which handler was called, on which synth and with which slot. Raw bytes become a molecule
 * through ReadWhole, UseOnSynth hands it to the synth, and the call lands in the global
 * NSSynthFake::gSynthSide. That record is shared by the tests, so it has to be cleared before the
 * calls of a message are counted. Messages that are not the synth's concern must leave it empty.
 */
#include "messages/CMDumpBubbleDestination.h"
#include "messages/CMPerformanceModeChange.h"
#include "messages/CMPlayNote.h"
#include "messages/CMSessionNumberRequest.h"
#include "messages/CMSynthUnlockEditorSync.h"
#include "portable/Port/CSynth.h"
#include "portable/Port/CSynthMap.h"
#include "tests/fakes/CSynthFake.h"
#include "tests/messages/MessageTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace MessageTest;
using NSSynthFake::ESynthOp;

namespace
{
// fSynth is built before SetUp runs, so whatever its construction may have recorded is cleared
// before a test body starts.
class ReceivedSynthMessageUse : public ::testing::Test
{
protected:
    void SetUp() override { NSSynthFake::ResetSynthSide(); }
    void TearDown() override { NSSynthFake::ResetSynthSide(); }

    CSynth fSynth;
};

TBytes SettingsRecord()
{
    // The 512 bytes are only room to write in: the resize below cuts the buffer to what the stream
    // used, so no padding follows the record.
    TBytes buffer(512);
    CBitStream stream(static_cast<std::uint32_t>(buffer.size()), buffer.data());
    CSynthMap().WriteStream(stream);
    buffer.resize(stream.GetUsedBytes());
    return buffer;
}
} // namespace

// Each received synth message reaches its own handler of the synth, once and
// alone. A session number dump hands its slot on as it was read, the
// performance (4) included: whether the model has that slot is the synth's
// to judge.
TEST_F(ReceivedSynthMessageUse, EachMessageReachesItsHandler)
{
    struct SCase
    {
        std::string name;
        TBytes bytes;
        ESynthOp op;
        unsigned char slot; // as recorded: only the session number dump names one
    };
    // Slot 4 also stands where the message names another slot: the release {0x38, 0x01, 0x12}
    // names slot 1 and is still recorded with 4, because the record takes a slot from the session
    // number dump alone.
    const std::vector<SCase> cases = {
        {"settings", SettingsRecord(), ESynthOp::kHandleSynthDataDump, 4},
        {"voice counts", {0x05, 1, 2, 3, 4}, ESynthOp::kHandleNumberOfVoicesDump, 4},
        {"clock", {0x5D, 0x01, 0x00, 0x78}, ESynthOp::kHandleSysClockInfoDump, 4},
        {"MIDI learn", {0x80, 0x02, 0x07}, ESynthOp::kHandleMidiLearn, 4},
        {"session of slot A", {0x36, 0x00, 0x11}, ESynthOp::kHandleSessionNumberDump, 0},
        {"session of slot D", {0x36, 0x03, 0x11}, ESynthOp::kHandleSessionNumberDump, 3},
        {"session of the performance", {0x36, 0x04, 0x11}, ESynthOp::kHandleSessionNumberDump, 4},
        {"session of a slot byte above 4",
         {0x36, 0x09, 0x11},
         ESynthOp::kHandleSessionNumberDump,
         4},
        {"slot release", {0x38, 0x01, 0x12}, ESynthOp::kHandleSessionPatchRelease, 4},
        {"performance release", {0x1F, 0x13}, ESynthOp::kHandlePerformanceRelease, 4},
    };
    for (const SCase& c : cases)
    {
        // Without this reset the calls of earlier cases would pile up, and the count of one would
        // fail from the second case on.
        NSSynthFake::ResetSynthSide();
        ReadWhole(c.bytes)->UseOnSynth(fSynth);
        const auto& calls = NSSynthFake::gSynthSide.fCalls;
        // This has to stop the test, since calls[0] below must not be read from an empty list.
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].fOp, c.op) << c.name;
        EXPECT_EQ(calls[0].fSynth, &fSynth) << c.name;
        EXPECT_EQ(calls[0].fSlot, c.slot) << c.name;
    }
}

TEST_F(ReceivedSynthMessageUse, PerformanceModeChangeReachesItsHandler)
{
    // Made with its constructor and not read from bytes, because the factory does not accept this
    // command as a received message.
    CMPerformanceModeChange(true, false).UseOnSynth(fSynth);
    const auto& calls = NSSynthFake::gSynthSide.fCalls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].fOp, ESynthOp::kHandlePerformanceModeChange);
}

// The messages that only go out, and those the performance applies, leave
// the synth alone.
TEST_F(ReceivedSynthMessageUse, SentMessagesDoNothingToTheSynth)
{
    const std::vector<TBytes> performanceMessages = {{0x07, 0x0A}, {0x09, 0x02}, {0x0F, 0x05}};
    for (const TBytes& bytes : performanceMessages)
        ReadWhole(bytes)->UseOnSynth(fSynth);
    CMSessionNumberRequest(CMSessionNumberRequest::TSlotOrPerformance(1)).UseOnSynth(fSynth);
    CMDumpBubbleDestination("Init").UseOnSynth(fSynth);
    CMPlayNote(CMPlayNote::kNoteOn, 60).UseOnSynth(fSynth);
    CMSynthUnlockEditorSync(true).UseOnSynth(fSynth);
    EXPECT_TRUE(NSSynthFake::gSynthSide.fCalls.empty());
}
