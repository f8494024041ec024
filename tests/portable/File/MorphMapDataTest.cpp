/*
 * Tests the morph map record by comparing written chunks bit for bit with hand-built ones and by
 * reading good and malformed chunks. A map holds numbered settings next to the keyboard
 * assignments of the eight morph groups; a setting holds morphs, which give a parameter a signed
 * delta in one group. A setting has to be added before morphs can go into it. After a read,
 * Clamps() tells how many values the reader forced into range and counted.
 */
#include "portable/File/NSFile_V11/CMorphMapData_11.h"

#include "tests/portable/File/ChunkTestSupport.h"

#include <vector>

using NSFile_V11::CMorphMapData_11;
using NSFile_V7::CParamSpec;
using TGroup = CMorphMapData_11::TMorphGroup;

namespace
{
using MorphMapDataTest = ChunkTest;

// Voice area, module 4, parameter 2. In a chunk this is context 1 in two bits, 4 in eight bits and
// 2 in seven bits, the sequence that the hand-built bodies below repeat.
const CParamSpec kSpec(NSFile_V7::kVoiceArea, 4, 2);
} // namespace

TEST_F(MorphMapDataTest, ChunkLaysOutAssignmentsSettingsAndMorphs)
{
    CMorphMapData_11 record;
    record.SetKeyboardMorphAssign(TGroup(0), NSFile_V7::kKeyboardMorphAssign1);
    record.SetKeyboardMorphAssign(TGroup(7), NSFile_V7::kKeyboardMorphAssign2);
    // The value 3 would fit the two-bit field but is not kept as an assignment, so the body below
    // has 0 for group 3.
    record.SetKeyboardMorphAssign(TGroup(3), static_cast<NSFile_V7::EKeyboardMorphAssign>(3));
    record.AddParamSetting(2);
    EXPECT_TRUE(record.AddMorph(2, kSpec, TGroup(5), -10));
    // The fields are the setting count 1, the group count 8, eight two-bit assignments, the
    // setting number 2, 56 reserved bits (seven per group), the morph count 1 and one 29-bit
    // morph. The delta -10 is stored in two's complement: 256 - 10 = 246 = 0xf6. That makes 129
    // bits, so the last of the 17 body bytes carries one bit and padding.
    const TBytes body = PackBits({{8, 1},
                                  {4, 8},
                                  {2, 1},
                                  {2, 0},
                                  {2, 0},
                                  {2, 0},
                                  {2, 0},
                                  {2, 0},
                                  {2, 0},
                                  {2, 2},
                                  {8, 2},
                                  {28, 0},
                                  {28, 0},
                                  {8, 1},
                                  {2, 1},
                                  {8, 4},
                                  {7, 2},
                                  {4, 5},
                                  {8, 0xf6}});
    EXPECT_EQ(WriteRecord(record), Chunk(0x65, body));
}

TEST_F(MorphMapDataTest, RoundTrip)
{
    CMorphMapData_11 record;
    record.AddParamSetting(0);
    record.AddParamSetting(3);
    // 127 and -128 are the ends of the signed 8-bit delta, so a mistake in sign or width would
    // show here.
    record.AddMorph(0, kSpec, TGroup(0), 127);
    record.AddMorph(0, kSpec, TGroup(7), -128);
    record.AddMorph(3, CParamSpec(NSFile_V7::kFXArea, 1, 0), TGroup(2), 5);
    record.SetKeyboardMorphAssign(TGroup(4), NSFile_V7::kKeyboardMorphAssign2);
    CMorphMapData_11 read;
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(read.GetNumberOfParamSettings(), 2);
    EXPECT_EQ(read.GetMorphDelta(0, kSpec, TGroup(0)), 127);
    EXPECT_EQ(read.GetMorphDelta(0, kSpec, TGroup(7)), -128);
    EXPECT_EQ(read.GetMorphDelta(3, CParamSpec(NSFile_V7::kFXArea, 1, 0), TGroup(2)), 5);
    EXPECT_EQ(read.GetKeybAssignFromGroup(TGroup(4)), NSFile_V7::kKeyboardMorphAssign2);
    // Both morphs of setting 0 belong to kSpec, in groups 0 and 7, which makes two morphs but one
    // morphed parameter.
    EXPECT_EQ(read.GetNumberOfMorphs(0), 2u);
    EXPECT_EQ(read.GetNumberOfMorphedParams(0), 1u);
    EXPECT_EQ(Clamps(), 0u);
}

TEST_F(MorphMapDataTest, ReaderKeepsFirstMorphAndReadsExtraGroups)
{
    // Ten groups: ten assignments (the last two dropped) and ten reserved
    // fields per setting; two morphs of one spec and group: the first wins;
    // group 12 becomes no group; context 3 is clamped and counted.
    const TBytes body =
        PackBits({{8, 1}, {4, 10}, {2, 2}, {2, 3}, {2, 1},    {2, 0},  {2, 0},  {2, 0},
                  {2, 0}, {2, 0},  {2, 1}, {2, 2}, {8, 6},    {35, 0}, {35, 0}, {8, 3},
                  {2, 1}, {8, 4},  {7, 2}, {4, 1}, {8, 0xf6}, {2, 1},  {8, 4},  {7, 2},
                  {4, 1}, {8, 9},  {2, 3}, {8, 1}, {7, 1},    {4, 12}, {8, 1}});
    CMorphMapData_11 read;
    ReadRecord(read, Chunk(0x65, body));
    EXPECT_EQ(read.GetKeybAssignFromGroup(TGroup(0)), NSFile_V7::kKeyboardMorphAssign2);
    // Group 1 carries the field value 3. It reads as no assignment and, unlike the context, does
    // not add to the clamp count checked below.
    EXPECT_EQ(read.GetKeybAssignFromGroup(TGroup(1)), NSFile_V7::kKeyboardMorphNone);
    EXPECT_EQ(read.GetKeybAssignFromGroup(TGroup(2)), NSFile_V7::kKeyboardMorphAssign1);
    EXPECT_EQ(read.GetMorphDelta(6, kSpec, TGroup(1)), -10);
    // Three morphs are announced; without the duplicate, kSpec in group 1 and the one with the
    // clamped context remain.
    EXPECT_EQ(read.GetNumberOfMorphs(6), 2u);
    EXPECT_TRUE(
        read.IsParamMorphed(6, CParamSpec(NSFile_V7::kPatchSettings, 1, 1), TGroup(TGroup::kNone)));
    EXPECT_EQ(Clamps(), 1u);
}

TEST_F(MorphMapDataTest, SettingCountAndMorphQueries)
{
    CMorphMapData_11 record;
    // The count goes up with an AddParamSetting call even when the setting exists, and down by one
    // with a removal: 2 after two adds, then 1 after the removal at the end, when setting 1 itself
    // is already gone. The count therefore cannot stand in for DoesParamSettingExist.
    record.AddParamSetting(1);
    record.AddParamSetting(1);
    EXPECT_EQ(record.GetNumberOfParamSettings(), 2);
    EXPECT_FALSE(record.IsParamMorphed(9, kSpec, TGroup(0)));
    EXPECT_FALSE(record.AddMorph(9, kSpec, TGroup(0), 1)); // no such setting
    EXPECT_TRUE(record.AddMorph(1, kSpec, TGroup(3), 1));
    // A second morph for the same parameter and group is refused and the first delta stays.
    // Replacing it takes ChangeMorph.
    EXPECT_FALSE(record.AddMorph(1, kSpec, TGroup(3), 2));
    EXPECT_EQ(record.GetMorphDelta(1, kSpec, TGroup(3)), 1);
    record.ChangeMorph(1, kSpec, TGroup(3), 9);
    EXPECT_EQ(record.GetMorphDelta(1, kSpec, TGroup(3)), 9);
    EXPECT_TRUE(record.IsParamMorphed(1, kSpec));
    record.RemoveMorph(1, kSpec, TGroup(3));
    EXPECT_FALSE(record.IsParamMorphed(1, kSpec));
    EXPECT_EQ(record.GetNumberOfMorphedParams(1), 0u);

    // A setting counted twice is still written once, so the chunk reads back.
    CMorphMapData_11 read;
    ReadRecord(read, WriteRecord(record));
    EXPECT_EQ(read.GetNumberOfParamSettings(), 1);
    record.RemoveParamSetting(1);
    EXPECT_EQ(record.GetNumberOfParamSettings(), 1);
    EXPECT_FALSE(record.DoesParamSettingExist(1));
}

// Without a group argument, IsParamMorphed reports a morph in a numbered group; a morph held under
// no group does not count.
TEST_F(MorphMapDataTest, MorphedInAnyGroupCountsOnlyTheParametersOwnGroups)
{
    struct SMorph
    {
        CParamSpec spec;
        unsigned char group;
    };
    struct SCase
    {
        const char* name;
        std::vector<SMorph> morphs;
        bool morphed;
    };
    // The nearest parameters on both sides of kSpec, used with group 7 below and group 0 above,
    // are the entries that a search over sorted morphs would hit if its bounds were one off. The
    // same module and parameter numbers in the FX area show that the area takes part in the match.
    const CParamSpec before(NSFile_V7::kVoiceArea, 4, 1);
    const CParamSpec after(NSFile_V7::kVoiceArea, 4, 3);
    const CParamSpec otherModule(NSFile_V7::kVoiceArea, 5, 2);
    const CParamSpec otherArea(NSFile_V7::kFXArea, 4, 2);
    const std::vector<SCase> cases{
        {"none", {}, false},
        {"neighbours only", {{before, 7}, {after, 0}, {otherModule, 0}, {otherArea, 3}}, false},
        {"first group", {{before, 7}, {kSpec, 0}, {after, 0}}, true},
        {"last group", {{kSpec, 7}, {after, 0}}, true},
        {"no group only", {{kSpec, TGroup::kNone}, {after, 0}}, false},
        {"a group and no group", {{kSpec, 5}, {kSpec, TGroup::kNone}}, true},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.name);
        CMorphMapData_11 record;
        record.AddParamSetting(1);
        // ASSERT ends the test when a morph is refused, since the lookup would then say nothing
        // about the case.
        for (SMorph const& m : c.morphs)
            ASSERT_TRUE(record.AddMorph(1, m.spec, TGroup(m.group), 4));
        EXPECT_EQ(record.IsParamMorphed(1, kSpec), c.morphed);
        EXPECT_FALSE(record.IsParamMorphed(2, kSpec)) << "a setting the map lacks";
    }
}

TEST_F(MorphMapDataTest, RemoveParamDropsAndRenumbers)
{
    CMorphMapData_11 record;
    record.AddParamSetting(0);
    record.AddMorph(0, CParamSpec(NSFile_V7::kVoiceArea, 4, 1), TGroup(0), 1);
    record.AddMorph(0, CParamSpec(NSFile_V7::kVoiceArea, 4, 2), TGroup(0), 2);
    record.AddMorph(0, CParamSpec(NSFile_V7::kVoiceArea, 4, 5), TGroup(1), 5);
    record.AddMorph(0, CParamSpec(NSFile_V7::kFXArea, 4, 5), TGroup(1), 6);
    // Takes one parameter out of its module: its morphs go, and higher parameters of the same
    // module and area move down by one, so 5 becomes 4 while 1 stays. Module 4 of the FX area
    // keeps its parameter 5, because a module number identifies a module only together with its
    // area.
    record.RemoveParam(kSpec);
    EXPECT_EQ(record.GetMorphDelta(0, CParamSpec(NSFile_V7::kVoiceArea, 4, 1), TGroup(0)), 1);
    EXPECT_FALSE(record.IsParamMorphed(0, CParamSpec(NSFile_V7::kVoiceArea, 4, 2)));
    EXPECT_EQ(record.GetMorphDelta(0, CParamSpec(NSFile_V7::kVoiceArea, 4, 4), TGroup(1)), 5);
    EXPECT_EQ(record.GetMorphDelta(0, CParamSpec(NSFile_V7::kFXArea, 4, 5), TGroup(1)), 6);
    EXPECT_EQ(record.GetNumberOfMorphs(0), 3u);

    // The iterator does not follow the order of insertion: the FX morph was added last but comes
    // first, then voice parameter 1. For setting 7, which does not exist, it starts at its end.
    CMorphMapData_11::CMorphSpecIterator it(record, 0);
    EXPECT_EQ(it.GetContext(), NSFile_V7::kFXArea);
    EXPECT_EQ(it.GetParamNo(), 5);
    ++it;
    EXPECT_EQ(it.GetModuleID(), 4);
    EXPECT_EQ(it.GetMorphDelta(), 1);
    EXPECT_TRUE(CMorphMapData_11::CMorphSpecIterator(record, 7).IsAtEnd());
}

TEST_F(MorphMapDataTest, KeyboardAssignOfNoGroupIsIgnored)
{
    CMorphMapData_11 record;
    // The value must not land in one of the real groups instead, so the loop looks at all eight.
    record.SetKeyboardMorphAssign(TGroup(TGroup::kNone), NSFile_V7::kKeyboardMorphAssign1);
    for (unsigned char g = 0; g < 8; ++g)
    {
        EXPECT_EQ(record.GetKeybAssignFromGroup(TGroup(g)), NSFile_V7::kKeyboardMorphNone);
    }
}

TEST_F(MorphMapDataTest, MalformedChunksAreCorrupt)
{
    CMorphMapData_11 record;
    // The last argument is the byte position where reading stops, here 1, behind the wrong tag.
    // The two chunks after this one fail because a count asks for more than the body holds: 255
    // morphs of 29 bits need 7395 bits, while there is room for one.
    ExpectCorrupt(record, Chunk(0x4d, PackBits({{8, 0}, {4, 8}, {16, 0}})), 1);
    // 200 settings announced in a short body.
    ExpectCorrupt(record, Chunk(0x65, PackBits({{8, 200}, {4, 8}, {16, 0}})), kAnyPosition);
    // 255 morphs announced.
    ExpectCorrupt(record, Chunk(0x65, PackBits({{8, 1}, {4, 0}, {8, 0}, {8, 255}, {29, 0}})),
                  kAnyPosition);
    // The length word says 9 while 3 bytes follow, so the chunk is refused at byte 3, before its
    // body is read.
    ExpectCorrupt(record, {0x65, 0x00, 0x09, 0x00, 0x80, 0x00}, 3);
}
