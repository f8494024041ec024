/*
 * Checks the chunk of module names, which is laid out in whole bytes: the context in the top two
 * bits of the first, then the count, then id and text for each name in ascending id order. A name
 * ends at a zero or after 16 characters, whichever comes first. AddName keeps a name that is
 * present, while reading a chunk replaces it.
 */
#include "portable/File/NSFile_V11/CModuleNameData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CModuleNameData_11;

namespace
{
using ModuleNameDataTest = ChunkTest;

std::vector<std::pair<int, std::string>> Names(const CModuleNameData_11& record)
{
    std::vector<std::pair<int, std::string>> names;
    for (CModuleNameData_11::CIterator it(record); !it.IsAtEnd(); ++it)
    {
        EXPECT_EQ(*it, it.GetModuleName());
        names.emplace_back(it.GetModuleID(), it.GetModuleName());
    }
    return names;
}
} // namespace

TEST_F(ModuleNameDataTest, NamesAreWrittenWithoutAZeroAtSixteen)
{
    EXPECT_EQ(WriteRecord(CModuleNameData_11()), (TBytes{0x5a, 0x00, 0x02, 0x40, 0x00}));
    CModuleNameData_11 record(NSFile_V7::kFXArea);
    record.AddName(7, "Osc");
    record.AddName(3, "");
    record.AddName(9, "ABCDEFGHIJKLMNOP");
    record.AddName(7, "Other"); // the first name stays
    // An empty name is still an entry, written as its id and a zero. The name for id 9 fills all
    // 16 places, so no zero follows it.
    const TBytes body{0x00, 0x03, 3,   0,   7,   'O', 's', 'c', 0,   9,   'A', 'B', 'C',
                      'D',  'E',  'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'};
    EXPECT_EQ(WriteRecord(record), Chunk(0x5a, body));
}

TEST_F(ModuleNameDataTest, RoundTripReplacesNamesOfReadIds)
{
    CModuleNameData_11 record(NSFile_V7::kFXArea);
    record.AddName(1, "One");
    record.AddName(2, "A long module name"); // cut to 16 on the wire
    CModuleNameData_11 read;
    read.AddName(1, "Old");
    read.AddName(5, "Five");
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(Names(read), (std::vector<std::pair<int, std::string>>{
                               {1, "One"}, {2, "A long module na"}, {5, "Five"}}));
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(ModuleNameDataTest, ContextThreeIsClampedAndCounted)
{
    CModuleNameData_11 read;
    ReadRecord(read, Chunk(0x5a, {0xc0, 0x00}));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(Clamps(), 1u);
}

// The last number is the position at which reading stops. 100 names cannot fit, which shows at 5,
// just after the 3 header bytes, the context and the count. In the last case the body ends at 7,
// but the name is read up to its zero at 9.
TEST_F(ModuleNameDataTest, MalformedChunksAreCorrupt)
{
    CModuleNameData_11 record;
    ExpectCorrupt(record, {0x5b, 0x00, 0x02, 0x40, 0x00}, 1);
    // 100 names announced in a body of four bytes.
    ExpectCorrupt(record, Chunk(0x5a, {0x40, 100, 1, 0}), 5);
    ExpectCorrupt(record, {0x5a, 0x00, 0x03, 0x40, 0x00}, 3);
    EXPECT_TRUE(Names(record).empty());
    // A name running on past the body into the next chunk: what was read
    // stays, and the chunk is refused.
    ExpectCorrupt(record, Concat(Chunk(0x5a, {0x40, 1, 1, 'a'}), {'b', 0}), 9);
}
