/*
 * Checks how a list of placed modules is turned into a chunk and read back. Module supplies an
 * item with fixed position, colour and rate, Items copies the list out through its iterator, and
 * ExpectSameItem compares field by field so that a failure names the field. Reading appends to the
 * list but overwrites the context, and a refused chunk adds no modules.
 */
#include "portable/File/NSFile_V11/CModuleData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CModuleData_11;
using TItem = CModuleData_11::CModuleDumpItem;

namespace
{
using ModuleDataTest = ChunkTest;

TItem Module(unsigned char id, std::vector<std::uint8_t> selectors)
{
    return TItem(0x12, id, 5, 9, static_cast<NSFile_V11::EModuleColor>(2), NSFile_V11::kAudioRate,
                 selectors);
}

void ExpectSameItem(const TItem& a, const TItem& b)
{
    EXPECT_EQ(a.fType, b.fType);
    EXPECT_EQ(a.fId, b.fId);
    EXPECT_EQ(a.fColumn, b.fColumn);
    EXPECT_EQ(a.fRow, b.fRow);
    EXPECT_EQ(a.fColor, b.fColor);
    EXPECT_EQ(a.fBandWidth, b.fBandWidth);
    EXPECT_EQ(a.fPartSelectors, b.fPartSelectors);
    EXPECT_EQ(a.fLocked, b.fLocked);
}

std::vector<TItem> Items(const CModuleData_11& record)
{
    std::vector<TItem> items;
    for (CModuleData_11::CConstIterator it(record); !it.IsAtEnd(); ++it)
    {
        items.push_back(*it);
    }
    return items;
}
} // namespace

TEST_F(ModuleDataTest, EmptyListWritesContextAndCount)
{
    // The type byte, a 16-bit length of 2, then the 2-bit context and the 8-bit count padded to
    // two bytes. Context 1 in the top bits gives 0x40.
    EXPECT_EQ(WriteRecord(CModuleData_11()), (TBytes{0x4a, 0x00, 0x02, 0x40, 0x00}));
    EXPECT_EQ(WriteRecord(CModuleData_11(NSFile_V7::kFXArea)), (TBytes{0x4a, 0x00, 0x02, 0, 0}));
}

TEST_F(ModuleDataTest, ModuleTakesFiftyBitsPlusSixPerPartSelector)
{
    for (const std::size_t selectors : {0u, 1u, 2u, 15u})
    {
        CModuleData_11 record;
        record.PushBack(Module(3, std::vector<std::uint8_t>(selectors, 0x3f)));
        // 2 bits of context and 8 of count come before the module. With 15 selectors that is 60 +
        // 90 = 150 bits, so 19 body bytes and 22 with the header; with none it is 8 and 11.
        const std::size_t bodyBits = 2 + 8 + 50 + 6 * selectors;
        EXPECT_EQ(WriteRecord(record).size(), 3 + (bodyBits + 7) / 8) << selectors;
    }
}

TEST_F(ModuleDataTest, ModuleFieldsArePackedInOrder)
{
    CModuleData_11 record;
    TItem item = Module(3, {1, 63});
    item.fLocked = true;
    record.PushBack(item);
    // The fields from the type 0x12 up to the selector count take 8+8+7+7+8+1+1+6+4 = 50 bits. The
    // two single bits carry audio rate and lock, the six after them are zero, and the 4-bit count
    // precedes the selectors.
    const TBytes body = PackBits({{2, 1},
                                  {8, 1},
                                  {8, 0x12},
                                  {8, 3},
                                  {7, 5},
                                  {7, 9},
                                  {8, 2},
                                  {1, 1},
                                  {1, 1},
                                  {6, 0},
                                  {4, 2},
                                  {6, 1},
                                  {6, 63}});
    EXPECT_EQ(WriteRecord(record), Chunk(0x4a, body));
}

TEST_F(ModuleDataTest, RoundTripAppendsToTheList)
{
    CModuleData_11 record(NSFile_V7::kFXArea);
    record.PushBack(Module(1, {}));
    TItem locked = Module(2, {4, 5, 6});
    locked.fLocked = true;
    locked.fBandWidth = NSFile_V11::kControlRate;
    record.PushBack(locked);
    const TBytes chunk = WriteRecord(record);

    CModuleData_11 read;
    read.PushBack(Module(9, {7}));
    ReadRecord(read, chunk);
    ReadRecord(read, chunk);
    EXPECT_EQ(read.GetContext(), NSFile_V7::kFXArea);
    const std::vector<TItem> items = Items(read);
    // One module was there before and each of the two reads adds two, giving 5. Ids are not
    // matched against the list, so modules 1 and 2 stand in it twice.
    ASSERT_EQ(items.size(), 5u);
    ExpectSameItem(items[0], Module(9, {7}));
    ExpectSameItem(items[1], Module(1, {}));
    ExpectSameItem(items[2], locked);
    ExpectSameItem(items[4], locked);
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(ModuleDataTest, BandWidthOtherThanAudioRateIsWrittenAsZero)
{
    CModuleData_11 record;
    TItem item = Module(3, {});
    // The rate has one bit in the chunk, so a value that is not kAudioRate comes back as
    // kControlRate.
    item.fBandWidth = static_cast<NSFile_V11::EModuleBandWidth>(5);
    record.PushBack(item);
    CModuleData_11 read;
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(Items(read)[0].fBandWidth, NSFile_V11::kControlRate);
}

TEST_F(ModuleDataTest, ContextThreeIsClampedAndCounted)
{
    CModuleData_11 read;
    ReadRecord(read, Chunk(0x4a, PackBits({{2, 3}, {8, 0}})));
    EXPECT_EQ(read.GetContext(), NSFile_V7::kPatchSettings);
    EXPECT_EQ(Clamps(), 1u);
}

TEST_F(ModuleDataTest, PartSelectorsBeyondFifteenAreNotWritten)
{
    CModuleData_11 record;
    // The 4-bit count reaches 15, so two of the 17 selectors are dropped on writing.
    record.PushBack(Module(3, std::vector<std::uint8_t>(17, 1)));
    CModuleData_11 read;
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(Items(read)[0].fPartSelectors.size(), 15u);
}

TEST_F(ModuleDataTest, MalformedChunksAreCorrupt)
{
    CModuleData_11 record;
    ExpectCorrupt(record, {0x52, 0x00, 0x02, 0x40, 0x00}, 1);
    // A count of two modules in a body that holds one.
    CModuleData_11 one;
    one.PushBack(Module(3, {}));
    TBytes chunk = WriteRecord(one);
    // Byte 4 is the second body byte: its top two bits are the low bits of the count, and the
    // other six already belong to the module's type. The mask keeps those six while 01 becomes 10.
    chunk[4] = static_cast<unsigned char>((chunk[4] & 0x3f) | 0x80); // count 1 -> 2
    ExpectCorrupt(record, chunk, kAnyPosition);
    // A part selector count past the body's end.
    ExpectCorrupt(record, Chunk(0x4a, PackBits({{2, 1}, {8, 1}, {32, 0}, {14, 0}, {4, 15}})),
                  kAnyPosition);
    // A length word past the stream's end.
    ExpectCorrupt(record, {0x4a, 0x00, 0x09, 0x40, 0x00}, 3);
    // Nothing was added, even by the chunk whose first module was complete and whose second was
    // missing.
    EXPECT_EQ(Items(record).size(), 0u);
}
