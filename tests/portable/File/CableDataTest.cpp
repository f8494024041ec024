/*
 * Pins down the byte layout of the CCableData_11 chunk and the editing of its cable list. Expected
 * bytes are spelled out with PackBits and Chunk, compared with what WriteRecord gives, and fed
 * back through ReadRecord. One cable takes 32 bits: colour 3, module 8, connector 6, link 1,
 * module 8, connector 6. The fixture's clamp count separates values that are pulled into range
 * from chunks that are refused as corrupt.
 */
#include "portable/File/NSFile_V11/CCableData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CCableData_11;
using NSFile_V11::CCableSegmentSpec;
using NSFile_V7::CConnector;

namespace
{
using CableDataTest = ChunkTest;

CCableSegmentSpec Cable(CConnector a, CConnector b, int colour = 1)
{
    return CCableSegmentSpec(a, b, static_cast<NSFile_V11::ECableColor>(colour));
}

std::vector<CCableSegmentSpec> Cables(const CCableData_11& record)
{
    std::vector<CCableSegmentSpec> cables;
    for (CCableData_11::CConstIterator it(record); !it.IsAtEnd(); ++it)
    {
        cables.push_back(*it);
    }
    return cables;
}

bool SameEnd(const CConnector& a, const CConnector& b)
{
    return a == b;
}
} // namespace

TEST_F(CableDataTest, EmptyListWritesContextByteAndCountWord)
{
    // The body is 3 bytes: a context byte and a 16-bit count. The context sits in the top two
    // bits, so 0x40 is context 1, the one a default record has.
    EXPECT_EQ(WriteRecord(CCableData_11()), (TBytes{0x52, 0x00, 0x03, 0x40, 0x00, 0x00}));
}

TEST_F(CableDataTest, OutputEndComesFirstWithTheLinkBit)
{
    struct Case
    {
        CConnector a, b;
        CConnector first, second;
        unsigned link;
    };
    const CConnector out5_2(5, 2, true), in7_3(7, 3, false), in8_1(8, 1, false), out9_4(9, 4, true);
    const Case cases[] = {
        {out5_2, in7_3, out5_2, in7_3, 1}, // A is the output
        {in7_3, out5_2, out5_2, in7_3, 1}, // B is the output: swapped
        {in7_3, in8_1, in7_3, in8_1, 0},   // two inputs: A first, link 0
        {out5_2, out9_4, out5_2, out9_4, 1},
    };
    for (const Case& c : cases)
    {
        CCableData_11 record(NSFile_V7::kFXArea);
        record.PushBack(Cable(c.a, c.b, 4));
        const TBytes body = Concat({0x00, 0x00, 0x01}, PackBits({{3, 4},
                                                                 {8, c.first.fModuleId},
                                                                 {6, c.first.fConnector},
                                                                 {1, c.link},
                                                                 {8, c.second.fModuleId},
                                                                 {6, c.second.fConnector}}));
        EXPECT_EQ(WriteRecord(record), Chunk(0x52, body));

        CCableData_11 read;
        ReadRecord(read, WriteRecord(record));
        ASSERT_EQ(Cables(read).size(), 1u);
        const CCableSegmentSpec cable = Cables(read)[0];
        EXPECT_TRUE(
            SameEnd(cable.fEndA, CConnector(c.first.fModuleId, c.first.fConnector, c.link == 1)));
        // The link bit describes the first end only. The second end reads back as an input, so
        // out9_4 in the last case returns as (9, 4, false).
        EXPECT_TRUE(
            SameEnd(cable.fEndB, CConnector(c.second.fModuleId, c.second.fConnector, false)));
        EXPECT_EQ(cable.fColor, NSFile_V11::kCableColor4);
    }
}

TEST_F(CableDataTest, RoundTripAppendsAndKeepsEqualCables)
{
    CCableData_11 record(NSFile_V7::kFXArea);
    record.PushBack(Cable(CConnector(1, 0, true), CConnector(2, 1, false), 0));
    // 63 and 255 are the largest values of the 6-bit and 8-bit fields. The output is at B here, so
    // the cable reads back with its ends swapped, and the comparisons below need an equality that
    // ignores which end is A.
    record.PushBack(Cable(CConnector(3, 63, false), CConnector(255, 5, true), 6));
    CCableData_11 read;
    ReadRecord(read, WriteRecord(record));
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kFXArea);
    const auto cables = Cables(read);
    ASSERT_EQ(cables.size(), 4u);
    EXPECT_EQ(cables[0], Cables(record)[0]);
    EXPECT_EQ(cables[1], Cables(record)[1]);
    EXPECT_EQ(cables[3], Cables(record)[1]);
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(CableDataTest, ColourSevenAndContextThreeAreClampedAndCounted)
{
    CCableData_11 read;
    // Context 3, in the top two bits of 0xc0, and colour 7 fit their fields but not the
    // enumerations, so each is clamped once and the chunk is still accepted.
    const TBytes body =
        Concat({0xc0, 0x00, 0x01}, PackBits({{3, 7}, {8, 1}, {6, 0}, {1, 1}, {8, 2}, {6, 0}}));
    ReadRecord(read, Chunk(0x52, body));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(Cables(read)[0].fColor, NSFile_V11::kCableColor6);
    EXPECT_EQ(Clamps(), 2u);
}

TEST_F(CableDataTest, RemoveConnectorErasesAndRenumbers)
{
    CCableData_11 record;
    record.PushBack(Cable(CConnector(1, 0, true), CConnector(5, 2, false)));  // erased
    record.PushBack(Cable(CConnector(5, 3, false), CConnector(1, 1, true)));  // A: 3 -> 2
    record.PushBack(Cable(CConnector(2, 0, true), CConnector(5, 4, false)));  // B: 4 -> 3
    record.PushBack(Cable(CConnector(5, 3, true), CConnector(6, 0, false)));  // output kept
    record.PushBack(Cable(CConnector(5, 1, false), CConnector(5, 2, false))); // B erased
    record.PushBack(Cable(CConnector(4, 2, false), CConnector(1, 2, true)));  // other module
    // Cables with the removed input at either end go, and higher inputs of module 5 move down by
    // one. The second cable's end becomes (5, 2) that way and must survive, so a renumbered end
    // may not be matched again.
    record.RemoveConnector(CConnector(5, 2, false));
    const auto cables = Cables(record);
    ASSERT_EQ(cables.size(), 4u);
    EXPECT_TRUE(SameEnd(cables[0].fEndA, CConnector(5, 2, false)));
    EXPECT_TRUE(SameEnd(cables[1].fEndB, CConnector(5, 3, false)));
    EXPECT_TRUE(SameEnd(cables[2].fEndA, CConnector(5, 3, true)));
    EXPECT_TRUE(SameEnd(cables[3].fEndA, CConnector(4, 2, false)));
}

TEST_F(CableDataTest, EraseMovesToTheNextCable)
{
    CCableData_11 record;
    record.PushBack(Cable(CConnector(1, 0, true), CConnector(2, 0, false)));
    record.PushBack(Cable(CConnector(3, 0, true), CConnector(4, 0, false)));
    CCableData_11::CIterator it(record);
    // Erase leaves the iterator on the following cable or at the end, so a loop must not increment
    // it again after erasing.
    record.Erase(it);
    ASSERT_FALSE(it.IsAtEnd());
    EXPECT_EQ(it->fEndA.fModuleId, 3);
    record.Erase(it);
    EXPECT_TRUE(it.IsAtEnd());
    EXPECT_EQ(record.GetNumberOfCables(), 0u);
}

TEST_F(CableDataTest, MalformedChunksAreCorrupt)
{
    CCableData_11 record;
    // The last argument is the number of bytes read before the exception: 1 for a wrong tag, 3 for
    // a length beyond the data, 6 for a count that does not fit the body.
    ExpectCorrupt(record, {0x4a, 0x00, 0x03, 0x40, 0x00, 0x00}, 1);
    // A count word of 2 with one cable's bytes.
    ExpectCorrupt(record, {0x52, 0x00, 0x07, 0x40, 0x00, 0x02, 1, 2, 3, 4}, 6);
    // A count word of 0xFFFF in a short body.
    ExpectCorrupt(record, {0x52, 0x00, 0x03, 0x40, 0xff, 0xff}, 6);
    // A length word past the end.
    ExpectCorrupt(record, {0x52, 0x01, 0x00, 0x40, 0x00, 0x00}, 3);
    EXPECT_EQ(record.GetNumberOfCables(), 0u);
}
