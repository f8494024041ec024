/*
 * Checks how CCtrlMapData_11 stores its links between controllers and parameters, in the chunk and
 * under editing. The chunk is a 7-bit count followed by 24 bits per entry: controller 7, context
 * 2, module 8, parameter 7. A controller and a parameter can each occur in one entry only, and
 * both AddCtrl and the reader keep the entry that came first.
 */
#include "portable/File/NSFile_V11/CCtrlMapData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CCtrlMapData_11;
using NSFile_V7::CParamSpec;

namespace
{
using CtrlMapDataTest = ChunkTest;

CParamSpec Spec(unsigned char module, unsigned char param,
                NSFile_V7::EContext context = NSFile_V7::kVoiceArea)
{
    return CParamSpec(context, module, param);
}
} // namespace

TEST_F(CtrlMapDataTest, ChunkListsEntriesInParameterOrder)
{
    CCtrlMapData_11 map;
    EXPECT_EQ(WriteRecord(map), (TBytes{0x60, 0x00, 0x01, 0x00}));
    map.AddCtrl(Spec(9, 1), 7);
    map.AddCtrl(Spec(2, 5, NSFile_V7::kFXArea), 119);
    // The FX entry was added last but comes first, because context 0 sorts before context 1. The 7
    // + 2 * 24 = 55 bits are padded to 7 bytes.
    const TBytes body =
        PackBits({{7, 2}, {7, 119}, {2, 0}, {8, 2}, {7, 5}, {7, 7}, {2, 1}, {8, 9}, {7, 1}});
    EXPECT_EQ(WriteRecord(map), Chunk(0x60, body));

    CCtrlMapData_11 read;
    read.AddCtrl(Spec(50, 0), 3); // kept: the reader adds
    ReadRecord(read, WriteRecord(map));
    EXPECT_EQ(read.size(), 3u);
    unsigned char ctrl = 0;
    EXPECT_TRUE(read.FindCtrlFromParam(Spec(2, 5, NSFile_V7::kFXArea), ctrl));
    EXPECT_EQ(ctrl, 119);
    CParamSpec spec;
    EXPECT_TRUE(read.FindParamFromCtrl(7, spec));
    EXPECT_EQ(spec, Spec(9, 1));
}

TEST_F(CtrlMapDataTest, ControllerUsedTwiceKeepsTheFirstEntryAndContextIsClamped)
{
    // Both entries use controller 4, so the second is dropped; the first has context 3, which is
    // clamped to kPatchSettings.
    const TBytes body =
        PackBits({{7, 2}, {7, 4}, {2, 3}, {8, 1}, {7, 1}, {7, 4}, {2, 1}, {8, 2}, {7, 2}});
    CCtrlMapData_11 read;
    ReadRecord(read, Chunk(0x60, body));
    ASSERT_EQ(read.size(), 1u);
    CParamSpec spec;
    EXPECT_TRUE(read.FindParamFromCtrl(4, spec));
    EXPECT_EQ(spec, Spec(1, 1, NSFile_V7::kPatchSettings));
    EXPECT_EQ(Clamps(), 1u);
}

TEST_F(CtrlMapDataTest, EditingOperations)
{
    CCtrlMapData_11 map;
    EXPECT_TRUE(map.AddCtrl(Spec(4, 2), 10));
    EXPECT_FALSE(map.AddCtrl(Spec(4, 3), 10));
    EXPECT_FALSE(map.AddCtrl(Spec(4, 2), 11));
    EXPECT_TRUE(map.IsCtrlUsed(10));
    map.AddCtrl(Spec(4, 5), 11);
    map.AddCtrl(Spec(4, 1), 12);
    // Removing a parameter also renumbers the higher ones of its module: (4, 5) becomes (4, 4) and
    // keeps controller 11, while (4, 1) stays as it is.
    map.RemoveParam(Spec(4, 2));
    unsigned char ctrl = 0;
    EXPECT_FALSE(map.IsCtrlUsed(10));
    EXPECT_TRUE(map.FindCtrlFromParam(Spec(4, 4), ctrl));
    EXPECT_EQ(ctrl, 11);
    EXPECT_TRUE(map.FindCtrlFromParam(Spec(4, 1), ctrl));
    map.RemoveCtrl(static_cast<unsigned char>(11));
    map.RemoveCtrl(Spec(4, 1));
    EXPECT_TRUE(map.empty());
}

TEST_F(CtrlMapDataTest, MalformedChunksAreCorrupt)
{
    CCtrlMapData_11 map;
    ExpectCorrupt(map, {0x62, 0x00, 0x01, 0x00}, 1);
    // More entries than there are controllers.
    ExpectCorrupt(map, Chunk(0x60, PackBits({{7, 121}, {64, 0}})), kAnyPosition);
    // Three entries in a body of one.
    ExpectCorrupt(map, Chunk(0x60, PackBits({{7, 3}, {24, 0}})), kAnyPosition);
    ExpectCorrupt(map, {0x60, 0x00, 0x05, 0x00}, 3);
    // A refused chunk leaves no entries behind, even when its count was readable.
    EXPECT_TRUE(map.empty());
}
