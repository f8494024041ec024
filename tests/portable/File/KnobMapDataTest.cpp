/*
 * Tests the knob map record, which ties each knob to at most one target and each target to at most
 * one knob, in its patch and global forms. The byte tests compare written records with hand-packed
 * chunks or read such chunks back; the others work on the map in memory through its add, find,
 * remove and renumber calls. Both forms share one layout, a 16-bit knob count and then the knobs
 * in order, and differ in the tag and in the slot number that only global targets store. The
 * fixture's Clamps counts the values that reading had to force into range.
 */
#include "portable/File/NSFile_V11/CKnobMapData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::CKnobMapData_11;
using NSFile_V11::TKnob;
using NSFile_V7::CParamSpec;
using TSlot = CBarbTargetSpec::TSlot;

namespace
{
using KnobMapDataTest = ChunkTest;

// Targets always lie in the voice area. The default slot, kNone, suits patch maps, which store no
// slot; global maps need an explicit one.
CBarbTargetSpec Target(unsigned char module, unsigned char param,
                       NSFile_V11::EDeviceAssignType type = NSFile_V11::kAssignParameter,
                       unsigned char slot = TSlot::kNone)
{
    return CBarbTargetSpec(TSlot(slot), NSFile_V7::kVoiceArea, module, param, type);
}

using TPlainMap = std::map<CBarbTargetSpec, TKnob>;

TKnob Knob(unsigned short k)
{
    return TKnob(k);
}
} // namespace

// The length 0x11 is 17: two bytes for the count 0x78 = 120, and 15 bytes holding one zero bit for
// each free knob. The global form differs only in its tag.
TEST_F(KnobMapDataTest, EmptyMapWritesOneHundredTwentyFreeKnobs)
{
    TBytes expected{0x62, 0x00, 0x11, 0x00, 0x78};
    expected.resize(expected.size() + 15, 0);
    EXPECT_EQ(WriteRecord(CKnobMapData_11(CKnobMapData_11::kPatchKnobMap)), expected);
    expected[0] = 0x5f;
    EXPECT_EQ(WriteRecord(CKnobMapData_11(CKnobMapData_11::kGlobalKnobMap)), expected);
}

TEST_F(KnobMapDataTest, FullMapsTakeTwentyOrTwentyTwoBitsPerKnob)
{
    CKnobMapData_11 patch(CKnobMapData_11::kPatchKnobMap);
    CKnobMapData_11 global(CKnobMapData_11::kGlobalKnobMap);
    for (unsigned short k = 0; k < 120; ++k)
    {
        // Module ids run from 1 to 120, so no target repeats and AddKnob has no reason to refuse
        // one.
        ASSERT_TRUE(patch.AddKnob(Target(static_cast<unsigned char>(k + 1), 3), Knob(k)));
        ASSERT_TRUE(global.AddKnob(
            Target(static_cast<unsigned char>(k + 1), 3, NSFile_V11::kAssignParameter, k % 4),
            Knob(k)));
    }
    // An assigned patch knob takes 1 + 2 + 8 + 2 + 7 = 20 bits, so 120 of them fill 300 bytes, and
    // the count adds 2. The global form adds 2 slot bits per knob, giving 330 bytes.
    EXPECT_EQ(WriteRecord(patch).size(), 3u + 302u);
    EXPECT_EQ(WriteRecord(global).size(), 3u + 2u + 120u * 22u / 8u);

    CKnobMapData_11 readPatch(CKnobMapData_11::kPatchKnobMap);
    ReadRecord(readPatch, WriteRecord(patch));
    // The cast to the underlying map compares just the pairs of target and knob.
    EXPECT_EQ(static_cast<const TPlainMap&>(readPatch), static_cast<const TPlainMap&>(patch));
    CKnobMapData_11 readGlobal(CKnobMapData_11::kGlobalKnobMap);
    ReadRecord(readGlobal, WriteRecord(global));
    EXPECT_EQ(static_cast<const TPlainMap&>(readGlobal), static_cast<const TPlainMap&>(global));
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(KnobMapDataTest, AssignedKnobFieldsAreLaidOutInOrder)
{
    CKnobMapData_11 global(CKnobMapData_11::kGlobalKnobMap);
    global.AddKnob(Target(7, 9, NSFile_V11::kAssignLED, 2), Knob(1));
    // After the assigned bit come context, module, assign type, parameter and slot. Knob 0 is the
    // single free bit in front, and the 64 + 54 = 118 zero bits at the end are knobs 2 to 119.
    const TBytes body = Concat(
        {0x00, 0x78},
        PackBits({{1, 0}, {1, 1}, {2, 1}, {8, 7}, {2, 1}, {7, 9}, {2, 2}, {64, 0}, {54, 0}}));
    EXPECT_EQ(WriteRecord(global), Chunk(0x5f, body));
}

// Values outside a field's range are corrected and counted instead of failing the read. Context 3
// becomes kPatchSettings and assign type 3 becomes kAssignLED, hence two clamps.
TEST_F(KnobMapDataTest, PatchMapReadsTargetsWithoutSlotAndClampsAssignType)
{
    // Knob 0 free, knob 1 assigned with assign type 3 and context 3.
    const TBytes body =
        Concat({0x00, 0x02}, PackBits({{1, 0}, {1, 1}, {2, 3}, {8, 7}, {2, 3}, {7, 9}}));
    CKnobMapData_11 read(CKnobMapData_11::kPatchKnobMap);
    read.AddKnob(Target(1, 1), Knob(50)); // cleared by reading
    ReadRecord(read, Chunk(0x62, body));
    ASSERT_EQ(read.size(), 1u);
    CBarbTargetSpec target;
    ASSERT_TRUE(read.FindTargetFromKnob(Knob(1), target));
    EXPECT_EQ(target.fParamSpec, CParamSpec(NSFile_V7::kPatchSettings, 7, 9));
    EXPECT_EQ(target.fAssignType, NSFile_V11::kAssignLED);
    EXPECT_EQ(target.fSlot.fValue, TSlot::kNone);
    EXPECT_EQ(Clamps(), 2u);
}

// Extra knobs must still be read to their full width to keep the bit position right, but they get
// no entry in the map. Valid knobs end at 119.
TEST_F(KnobMapDataTest, KnobsPastTheHundredTwentiethAreReadAndDropped)
{
    // 122 knobs: 119 free, knob 119 and the two extra knobs assigned.
    TBytes body{0x00, 122};
    TBytes packed(60, 0);
    CBitStream writer(60, packed.data());
    for (int i = 0; i < 119; ++i)
    {
        writer.PutBit(false);
    }
    for (int i = 0; i < 3; ++i)
    {
        writer.PutBit(true);
        writer.PutUBits(2, 1);
        writer.PutUBits(8, static_cast<unsigned char>(10 + i));
        writer.PutUBits(2, 0);
        writer.PutUBits(7, 1);
    }
    // 119 free bits and 3 × 20 assigned bits make 179 bits, so 23 of the 60 bytes remain.
    packed.resize(writer.GetUsedBytes());
    body = Concat(body, packed);
    CKnobMapData_11 read(CKnobMapData_11::kPatchKnobMap);
    ReadRecord(read, Chunk(0x62, body));
    ASSERT_EQ(read.size(), 1u);
    TKnob knob;
    ASSERT_TRUE(read.FindKnobFromParam(CParamSpec(NSFile_V7::kVoiceArea, 10, 1), knob));
    // The assigned knobs carry modules 10, 11 and 12 at positions 119, 120 and 121. Only the first
    // is within range.
    EXPECT_EQ(knob.fValue, 119);
}

// AddKnob refuses when either side is already taken and leaves the map as it was; it does not
// replace the old assignment. RemoveKnob accepts either the knob or the target.
TEST_F(KnobMapDataTest, OneUseRulesAndLookups)
{
    CKnobMapData_11 map(CKnobMapData_11::kPatchKnobMap);
    EXPECT_TRUE(map.AddKnob(Target(4, 2), Knob(5)));
    EXPECT_FALSE(map.AddKnob(Target(4, 3), Knob(5))); // knob used
    EXPECT_FALSE(map.AddKnob(Target(4, 2), Knob(6))); // target has a knob
    EXPECT_EQ(map.size(), 1u);
    EXPECT_TRUE(map.IsParamUsed(CParamSpec(NSFile_V7::kVoiceArea, 4, 2)));
    EXPECT_TRUE(map.IsKnobUsed(Knob(5)));
    EXPECT_TRUE(map.IsTargetUsed(Target(4, 2)));
    CParamSpec spec;
    EXPECT_TRUE(map.FindParamFromKnob(Knob(5), spec));
    EXPECT_EQ(spec, CParamSpec(NSFile_V7::kVoiceArea, 4, 2));
    EXPECT_FALSE(map.FindParamFromKnob(Knob(6), spec));
    TKnob knob;
    EXPECT_TRUE(map.FindKnobFromTarget(Target(4, 2), knob));
    EXPECT_EQ(knob.fValue, 5);
    map.RemoveKnob(Knob(5));
    EXPECT_TRUE(map.empty());
    map.AddKnob(Target(4, 2), Knob(5));
    map.RemoveKnob(Target(4, 2));
    EXPECT_TRUE(map.empty());

    map.AddKnob(Target(1, 1), Knob(1));
    map.AddKnob(Target(2, 1), Knob(2));
    CKnobMapData_11::CMapIterator it(map);
    // Remove also moves the iterator on to the next entry, so a loop must not advance it again
    // afterwards. Entries are visited in target order, which puts module 1 first.
    it.Remove();
    EXPECT_EQ((*it).fParamSpec.fModuleId, 2);
    EXPECT_EQ(it.GetAssignment().fValue, 2);
    const CKnobMapData_11 copy(map);
    EXPECT_EQ(copy.GetMapType(), CKnobMapData_11::kPatchKnobMap);
    map.ClearMap();
    EXPECT_EQ(copy.size(), 1u);
}

// Removing a parameter drops its own assignment and shifts higher parameters of the same module
// down by one. With a slot given, only that slot's targets are touched.
TEST_F(KnobMapDataTest, RemoveParamRenumbersAndDropsSlots)
{
    CKnobMapData_11 map(CKnobMapData_11::kGlobalKnobMap);
    map.AddKnob(Target(4, 1, NSFile_V11::kAssignParameter, 0), Knob(1));
    map.AddKnob(Target(4, 2, NSFile_V11::kAssignParameter, 0), Knob(2));
    map.AddKnob(Target(4, 6, NSFile_V11::kAssignLED, 1), Knob(6));
    map.AddKnob(Target(4, 7, NSFile_V11::kAssignLED, 2), Knob(7));

    CKnobMapData_11 oneSlot = map;
    // Slot 1 has no target at parameter 2, so nothing is dropped: its parameter 6 becomes 5, while
    // parameter 2 in slot 0 and 7 in slot 2 stay.
    oneSlot.RemoveParam(TSlot(1), CParamSpec(NSFile_V7::kVoiceArea, 4, 2));
    TKnob knob;
    EXPECT_TRUE(oneSlot.FindKnobFromTarget(Target(4, 2, NSFile_V11::kAssignParameter, 0), knob));
    EXPECT_TRUE(oneSlot.FindKnobFromTarget(Target(4, 5, NSFile_V11::kAssignParameter, 1), knob));
    EXPECT_EQ(knob.fValue, 6);
    EXPECT_TRUE(oneSlot.IsTargetUsed(Target(4, 7, NSFile_V11::kAssignLED, 2)));

    // Without a slot the change reaches every slot. Knob 2 loses its target, 6 becomes 5, 7
    // becomes 6, and parameter 1 lies below the removed one and keeps its number.
    map.RemoveParam(CParamSpec(NSFile_V7::kVoiceArea, 4, 2));
    EXPECT_EQ(map.size(), 3u);
    EXPECT_TRUE(map.IsTargetUsed(Target(4, 1, NSFile_V11::kAssignParameter, 0)));
    EXPECT_TRUE(map.FindKnobFromParam(CParamSpec(NSFile_V7::kVoiceArea, 4, 5), knob));
    EXPECT_EQ(knob.fValue, 6);
    EXPECT_TRUE(map.FindKnobFromParam(CParamSpec(NSFile_V7::kVoiceArea, 4, 6), knob));
    EXPECT_EQ(knob.fValue, 7);
}

// A chunk refused for its tag or count leaves the existing assignment in place, unlike a
// successful read, which clears the map first. The numbers passed to ExpectCorrupt match the end
// of the refused field: 1 after the tag, 3 after the length, 5 after the count.
TEST_F(KnobMapDataTest, MalformedChunksAreCorrupt)
{
    CKnobMapData_11 patch(CKnobMapData_11::kPatchKnobMap);
    patch.AddKnob(Target(3, 3), Knob(3));
    TBytes global = WriteRecord(CKnobMapData_11(CKnobMapData_11::kGlobalKnobMap));
    ExpectCorrupt(patch, global, 1); // tag 0x5f in a patch map
    EXPECT_EQ(patch.size(), 1u);
    // A count word of 200 in a body of 17 bytes.
    TBytes chunk = WriteRecord(CKnobMapData_11(CKnobMapData_11::kPatchKnobMap));
    // Byte 4 is the low byte of the count. Even free knobs need a bit each, and the 15 bytes left
    // hold just 120, so 200 cannot fit.
    chunk[4] = 200;
    ExpectCorrupt(patch, chunk, 5);
    EXPECT_EQ(patch.size(), 1u);
    // A length word past the end.
    chunk[2] = 0x12;
    ExpectCorrupt(patch, chunk, 3);
    // A map type outside the two has no chunk.
    CKnobMapData_11 odd(static_cast<CKnobMapData_11::EKnobMapType>(2));
    ExpectCorrupt(odd, global, 0);
}
