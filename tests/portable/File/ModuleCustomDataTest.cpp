/*
 * Pins down the chunk form and the editing rules of a record that maps module ids to byte buffers.
 * Buffer builds the input, WriteRecord and ReadRecord carry a record to bytes and back, and
 * Buffers flattens the result into pairs that can be compared. Adding and reading follow different
 * rules for an id that is already present: adding keeps the old buffer, reading replaces it.
 */
#include "portable/File/NSFile_V11/CModuleCustomData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CModuleCustomData_11;
using NSFile_V7::CCustomData;

namespace
{
using ModuleCustomDataTest = ChunkTest;

std::unique_ptr<CCustomData> Buffer(const TBytes& bytes)
{
    auto data = std::make_unique<CCustomData>();
    for (const unsigned char b : bytes)
    {
        data->WriteCustomData(b);
    }
    return data;
}

std::vector<std::pair<int, TBytes>> Buffers(const CModuleCustomData_11& record)
{
    std::vector<std::pair<int, TBytes>> buffers;
    for (CModuleCustomData_11::CIterator it(record); !it.IsAtEnd(); ++it)
    {
        EXPECT_EQ(it.GetCustomDataSize(), it.GetCustomData().GetSize());
        // The pair holds its own copy of the bytes, so the result can still be compared after the
        // record has changed.
        buffers.emplace_back(it.GetModuleID(), it.GetCustomData().GetData());
    }
    return buffers;
}

using TBuffers = std::vector<std::pair<int, TBytes>>;
} // namespace

TEST_F(ModuleCustomDataTest, ChunkPacksIdsLengthsAndBytesWithoutAlignment)
{
    CModuleCustomData_11 record;
    EXPECT_EQ(WriteRecord(record), Chunk(0x5b, PackBits({{2, 1}, {8, 0}})));
    record.AddCustomData(4, Buffer({1, 2, 0xff}));
    record.AddCustomData(2, Buffer({9}));
    // Context, buffer count, then id, length and bytes for each buffer, in ascending id order:
    // module 2 comes first although it was added last. The 74 bits are padded to 10 bytes at the
    // end alone.
    const TBytes body = PackBits(
        {{2, 1}, {8, 2}, {8, 2}, {8, 1}, {8, 9}, {8, 4}, {8, 3}, {8, 1}, {8, 2}, {8, 0xff}});
    EXPECT_EQ(WriteRecord(record), Chunk(0x5b, body));
}

TEST_F(ModuleCustomDataTest, AddKeepsOnlyTheFirstNonEmptyBuffer)
{
    CModuleCustomData_11 record;
    // An empty buffer does not take the id, so the next one, {1}, still gets in; {2} then finds
    // the id taken. A null pointer adds nothing.
    record.AddCustomData(4, Buffer({}));
    record.AddCustomData(4, Buffer({1}));
    record.AddCustomData(4, Buffer({2}));
    record.AddCustomData(5, nullptr);
    EXPECT_EQ(Buffers(record), (TBuffers{{4, {1}}}));
}

TEST_F(ModuleCustomDataTest, RoundTripAndDeepCopies)
{
    CModuleCustomData_11 record(NSFile_V7::kPatchSettings);
    record.AddCustomData(1, Buffer({1, 2, 3}));
    // 255 bytes is the longest buffer the 8-bit length can state.
    record.AddCustomData(200, Buffer(TBytes(255, 0x5a)));
    CModuleCustomData_11 read;
    read.AddCustomData(1, Buffer({7}));
    read.AddCustomData(9, Buffer({8}));
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kPatchSettings);
    // Id 1 takes the buffer from the chunk instead of {7}, and id 9, which the chunk does not
    // list, stays.
    EXPECT_EQ(Buffers(read), (TBuffers{{1, {1, 2, 3}}, {9, {8}}, {200, TBytes(255, 0x5a)}}));

    CModuleCustomData_11 copy(read);
    CModuleCustomData_11 assigned;
    assigned = read;
    read.RemoveModule(1);
    assigned = assigned;
    EXPECT_EQ(Buffers(copy).size(), 3u);
    EXPECT_EQ(Buffers(assigned), Buffers(copy));
    EXPECT_EQ(Buffers(read).size(), 2u);
}

TEST_F(ModuleCustomDataTest, ChunkListingLengthZeroReadsAsEmptyBuffer)
{
    CModuleCustomData_11 read;
    ReadRecord(read, Chunk(0x5b, PackBits({{2, 3}, {8, 1}, {8, 6}, {8, 0}})));
    // Unlike AddCustomData, reading stores a buffer of length zero. The context 3 in the same
    // chunk is clamped and counted once.
    EXPECT_EQ(Buffers(read), (TBuffers{{6, {}}}));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(Clamps(), 1u);
}

TEST_F(ModuleCustomDataTest, RemoveParamDropsAndRenumbersTypeOneItems)
{
    CModuleCustomData_11 record;
    // Type-1 items for parameters 2, 3 and 5, and an item of type 4.
    record.AddCustomData(6, Buffer({1, 2, 2, 40, 1, 1, 3, 4, 2, 9, 9, 1, 2, 5, 50}));
    record.AddCustomData(7, Buffer({1, 1, 3}));
    record.RemoveParam(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 6, 3));
    // The buffer is a run of items: type, length, data, with the parameter index as first data
    // byte of type 1. Removing parameter 3 drops 1 1 3 and turns index 5 into 4; index 2 lies
    // below and stays. The type-4 item is copied as it is, and module 7 is not touched.
    EXPECT_EQ(Buffers(record),
              (TBuffers{{6, {1, 2, 2, 40, 4, 2, 9, 9, 1, 2, 4, 50}}, {7, {1, 1, 3}}}));
    record.RemoveParam(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 8, 0)); // no buffer
}

TEST_F(ModuleCustomDataTest, RemoveParamKeepsAMalformedTail)
{
    struct Case
    {
        TBytes before, after;
    };
    const Case cases[] = {
        {{1, 1, 5, 1, 9, 6}, {1, 1, 4, 1, 9, 6}}, // length 9 runs past the end
        {{1, 1, 3, 1}, {1}},                      // a lone type byte
        {{1, 1, 5, 1, 0}, {1, 1, 4, 1, 0}},       // a type-1 item without data
    };
    for (const Case& c : cases)
    {
        CModuleCustomData_11 record;
        record.AddCustomData(6, Buffer(c.before));
        record.RemoveParam(NSFile_V7::CParamSpec(NSFile_V7::kVoiceArea, 6, 3));
        EXPECT_EQ(Buffers(record), (TBuffers{{6, c.after}}));
    }
}

TEST_F(ModuleCustomDataTest, MalformedChunksAreCorrupt)
{
    CModuleCustomData_11 record;
    ExpectCorrupt(record, Chunk(0x5a, PackBits({{2, 1}, {8, 0}})), 1);
    ExpectCorrupt(record, Chunk(0x5b, PackBits({{2, 1}, {8, 50}, {8, 1}})), kAnyPosition);
    // A buffer length of 200 in a short body.
    ExpectCorrupt(record, Chunk(0x5b, PackBits({{2, 1}, {8, 1}, {8, 1}, {8, 200}, {8, 0}})),
                  kAnyPosition);
    // The length word says 3 but two bytes follow, so the chunk is refused right after its three
    // header bytes.
    ExpectCorrupt(record, {0x5b, 0x00, 0x03, 0x40, 0x00}, 3);
    EXPECT_TRUE(Buffers(record).empty());
}
