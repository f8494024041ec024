/*
 * Tests the performance header chunk: 8 bytes of common fields and four slots whose size depends
 * on the patch name. The performance's own name is not in the chunk. Out-of-range values do not
 * make the reader fail: it clamps and counts some, clamps others silently and stores others as
 * read, whereas a wrong tag or length is refused. Equality leaves out a slot's bank and program,
 * so the round trip looks at those separately.
 */
#include "portable/File/NSFile_V11/CPerformanceHeader_11.h"

#include "portable/Utility/NamedRanges.h"
#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CPerformanceHeader_11;

namespace
{
using PerformanceHeaderTest = ChunkTest;

// An empty name is just its zero byte. Then come the slot, keyboard and hold flags, bank, program,
// the key range from 0 to 127, the MIDI channel and two more bytes.
const TBytes kDefaultSlot{0, 0, 0, 0, 0, 0, 0, 127, 0, 0, 0};

TBytes DefaultBody()
{
    // The fourth byte is the master clock rate, 120 by default. With four slots of 11 bytes the
    // body comes to 8 + 4 * 11 = 52.
    TBytes body{0, 0x00, 0, 120, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
    {
        body = Concat(body, kDefaultSlot);
    }
    return body;
}
} // namespace

TEST_F(PerformanceHeaderTest, DefaultHeaderWritesTheFiftyTwoByteBody)
{
    EXPECT_EQ(DefaultBody().size(), 52u);
    EXPECT_EQ(WriteRecord(CPerformanceHeader_11()), Chunk(0x11, DefaultBody()));
}

TEST_F(PerformanceHeaderTest, SlotWithSixteenCharacterNameTakesTwentySixBytes)
{
    CPerformanceHeader_11 header;
    header.SetPatchName(Slot::kTwo, "ABCDEFGHIJKLMNOP");
    header.fFocusedSlot = Slot::kThree;
    header.fGlobalPages = true;
    // 0x09 packs two fields: the focused slot, index 2, sits above two bits for the global pages
    // flag, so (2 << 2) | 1.
    TBytes body{0, 0x09, 0, 120, 0, 0, 0, 0};
    body = Concat(body, kDefaultSlot);
    // A name of the full sixteen characters has no zero byte behind it, so the slot takes 16 + 10
    // bytes. Shorter names end with a zero.
    body = Concat(body, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M',
                         'N', 'O', 'P', 0,   0,   0,   0,   0,   0,   127, 0,   0,   0});
    body = Concat(body, kDefaultSlot);
    body = Concat(body, kDefaultSlot);
    EXPECT_EQ(WriteRecord(header), Chunk(0x11, body));
}

TEST_F(PerformanceHeaderTest, RoundTripKeepsEveryFieldButTheName)
{
    CPerformanceHeader_11 header;
    header.SetName("Perf");
    header.fFirstSetting = 15;
    header.fFocusedSlot = Slot::kFour;
    header.fGlobalPages = true;
    header.fKeyboardRange = true;
    header.fMasterClockRate = 240;
    header.fMasterClockState = NSFile_V11::kMIDIClockRunning;
    header.fLastFlag = true;
    header.SetPatchName(Slot::kOne, "Lead");
    header.EnableSlot(Slot::kOne, true);
    header.EnableKeyboard(Slot::kTwo, true);
    header.EnableKeyboardHold(Slot::kThree, true);
    header.SetMidiChannel(Slot::kFour, 16);
    header.SetKbdRangeLower(Slot::kFour, 36);
    header.SetKbdRangeUpper(Slot::kFour, 96);
    header.fSlots[2].fBank = CPerformanceHeader_11::TBank(31);
    header.fSlots[2].fProgram = CPerformanceHeader_11::TProgram(127);

    CPerformanceHeader_11 read;
    // A different name set beforehand shows that reading leaves it alone. It is made equal by hand
    // afterwards, so that the comparison is about the fields of the chunk.
    read.SetName("Kept");
    ReadRecord(read, WriteRecord(header));
    EXPECT_EQ(read.fName, "Kept");
    read.SetName("Perf");
    EXPECT_TRUE(read == header);
    EXPECT_EQ(read.fSlots[2].fBank.fValue, 31);
    EXPECT_EQ(read.fSlots[2].fProgram.fValue, 127);
    EXPECT_TRUE(read.IsKeyboardHoldEnabled(Slot::kThree));
    EXPECT_EQ(read.GetMidiChannel(Slot::kFour), 16);
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(PerformanceHeaderTest, ReaderClampsAsEachFieldSays)
{
    // The second byte holds slot index 9, past the fourth slot, and flag bits of 2, which read as
    // true because they are not zero.
    TBytes body{20, (9 << 2) | 2, 7, 255, 3, 5, 0xaa, 0xbb};
    // Behind the name stand enabled 2, keyboard 0, hold 1, bank 40, program 200, key range 130 to
    // 5 and channel 200. The 2 enables the slot just as a 1 would.
    body = Concat(body, {'x', 0, 2, 0, 1, 40, 200, 130, 5, 200, 1, 2});
    for (int i = 0; i < 3; ++i)
    {
        body = Concat(body, kDefaultSlot);
    }
    CPerformanceHeader_11 read;
    ReadRecord(read, Chunk(0x11, body));
    EXPECT_EQ(read.fFirstSetting, 15);         // counted
    EXPECT_EQ(read.fFocusedSlot, Slot::kFour); // not counted
    EXPECT_TRUE(read.fGlobalPages);
    EXPECT_TRUE(read.fKeyboardRange);
    EXPECT_EQ(read.fMasterClockRate, 255); // stored as read
    EXPECT_TRUE(read.fLastFlag);
    EXPECT_EQ(read.fMasterClockState, NSFile_V11::kMIDIClockRunning); // counted
    EXPECT_EQ(read.GetPatchName(Slot::kOne), "x");
    EXPECT_TRUE(read.IsSlotEnabled(Slot::kOne));
    EXPECT_FALSE(read.IsKeyboardEnabled(Slot::kOne));
    EXPECT_TRUE(read.IsKeyboardHoldEnabled(Slot::kOne));
    EXPECT_EQ(read.fSlots[0].fBank.fValue, 31);     // not counted
    EXPECT_EQ(read.fSlots[0].fProgram.fValue, 127); // not counted
    // The key range is kept as read, although 130 is above 127 and the lower end lies above the
    // upper one.
    EXPECT_EQ(read.GetKbdRangeLower(Slot::kOne), 130);
    EXPECT_EQ(read.GetKbdRangeUpper(Slot::kOne), 5);
    EXPECT_EQ(read.GetMidiChannel(Slot::kOne), 16); // counted
    // The three are the first setting, the clock state and the MIDI channel.
    EXPECT_EQ(Clamps(), 3u);
}

TEST_F(PerformanceHeaderTest, EqualityIgnoresBankAndProgram)
{
    CPerformanceHeader_11 a;
    CPerformanceHeader_11 b;
    b.fSlots[1].fBank = CPerformanceHeader_11::TBank(3);
    b.fSlots[1].fProgram = CPerformanceHeader_11::TProgram(9);
    EXPECT_TRUE(a == b);
    b.SetKbdRangeUpper(Slot::kTwo, 100);
    EXPECT_TRUE(a != b);
    CPerformanceHeader_11 c;
    // One off the default rate is enough to make two headers differ.
    c.fMasterClockRate = 121;
    EXPECT_FALSE(a == c);
    c = a;
    EXPECT_TRUE(a == c);
}

TEST_F(PerformanceHeaderTest, MalformedChunksAreCorrupt)
{
    CPerformanceHeader_11 header;
    TBytes chunk = Chunk(0x11, DefaultBody());
    chunk[0] = 0x21;
    ExpectCorrupt(header, chunk, 1);
    // A length word past the stream's end.
    chunk = Chunk(0x11, DefaultBody());
    chunk[2] = 53;
    ExpectCorrupt(header, chunk, 3);
    // A length word shorter than the body read.
    chunk[2] = 51;
    ExpectCorrupt(header, chunk, kAnyPosition);
    // A short chunk runs off the stream.
    CReadStream shortChunk(Chunk(0x11, {0, 0, 0}));
    // The length word of 3 agrees with the bytes present, so the length is accepted and the stream
    // runs out within the 8 common bytes.
    EXPECT_THROW(header.ReadStream(*shortChunk), XMStreamOverflow);
}
