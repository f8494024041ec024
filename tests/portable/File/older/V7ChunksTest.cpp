/*
 * Checks the chunk classes of the version 7 patch format against byte strings built by the
 * V7...Chunk helpers. An object is usually filled through its setters, Written turns it into bytes
 * that must equal the helper's, and ReadFrom then fills a fresh object whose getters are compared.
 * The helpers take the values as they stand on the wire, so the tests also pin down how areas,
 * colours and offsets are encoded. Bad input has different outcomes: a field out of range is
 * replaced, in several cases counted by CClampCount, while a wrong tag or an unknown module type
 * ends in a file-corrupt error.
 */
#include "portable/File/NSFile_V7/CCableData_7.h"
#include "portable/File/NSFile_V7/CCtrlMapData_7.h"
#include "portable/File/NSFile_V7/CCurrentNotesData_7.h"
#include "portable/File/NSFile_V7/CKnobMapData_7.h"
#include "portable/File/NSFile_V7/CModuleCustomData_7.h"
#include "portable/File/NSFile_V7/CModuleData_7.h"
#include "portable/File/NSFile_V7/CModuleNameData_7.h"
#include "portable/File/NSFile_V7/CModuleParamData_7.h"
#include "portable/File/NSFile_V7/CMorphMapData_7.h"
#include "portable/File/NSFile_V7/CPatchHeaderData_7.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <functional>
#include <memory>

using namespace NSFile_V7;
using namespace OlderFixtures;

// Patch settings and the FX area share the wire context 0, so an object made for kPatchSettings
// comes back as kFXArea; the bytes cannot tell the two apart.
TEST(V7ChunksTest, ModuleListOfThePatchSettingsReadsBackAsTheFXArea)
{
    CModuleData_7 modules(kPatchSettings);
    modules.PushBack({87, 1, 0, 2});
    modules.PushBack({4, 2, 1, 4});
    const TBytes bytes = V7ModuleChunk(0, {{87, 1, 0, 2}, {4, 2, 1, 4}});
    EXPECT_EQ(Written(modules), bytes);
    CModuleData_7 read;
    ReadFrom(read, bytes);
    EXPECT_EQ(read.GetContext(), kFXArea);
    CModuleData_7::CIterator it(read);
    EXPECT_EQ(*it, (CModuleData_7::CModuleDataItem{87, 1, 0, 2}));
    // Erase leaves the iterator on the entry after the erased one: with type 87 gone it shows type
    // 4 and needs no restart.
    read.Erase(it);
    EXPECT_EQ(it->fType, 4);
    EXPECT_EQ(read.GetNumberOfModules(), 1u);
}

// The wire has one flag that says whether its first end is an output. A cable held the other way
// round is turned when written: input (2, 1) with output (1, 3) goes out as {1, 3}, true, {2, 1}.
// With two inputs there is no output to put first, and the ends keep their order.
TEST(V7ChunksTest, CablesAreWrittenOutputFirstAndTwoInputsInTheirOrder)
{
    struct SCase
    {
        const char* name;
        CCableSegmentSpec cable;
        SV7Cable onWire;
    };
    const SCase cases[] = {
        {"output first",
         {CConnector(1, 0, true), CConnector(2, 1, false), kCableColor2},
         {2, {1, 0}, true, {2, 1}}},
        {"output second",
         {CConnector(2, 1, false), CConnector(1, 3, true), kCableColor4},
         {4, {1, 3}, true, {2, 1}}},
        {"two inputs",
         {CConnector(5, 2, false), CConnector(3, 4, false), kCableColor6},
         {6, {5, 2}, false, {3, 4}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CCableData_7 cables(kVoiceArea);
        cables.PushBack(c.cable);
        const TBytes bytes = V7CableChunk(1, {c.onWire});
        EXPECT_EQ(Written(cables), bytes);
        // Starts out with a different area, so the voice area found after the read can only come
        // from the bytes.
        CCableData_7 read(kFXArea);
        ReadFrom(read, bytes);
        EXPECT_EQ(read.GetContext(), kVoiceArea);
        const CCableSegmentSpec& back = *CCableData_7::CIterator(read);
        // For the turned cable, fEndA now holds what was the second end, so this holds only if
        // comparing cables disregards which end comes first.
        EXPECT_EQ(back, c.cable);
        EXPECT_EQ(back.fEndA.fIsOutput, c.onWire.firstIsOutput);
        EXPECT_FALSE(back.fEndB.fIsOutput);
    }

    // Has to exist before the read whose clamps it counts. Colour 7 becomes kCableColor6 at the
    // price of one clamp, and the cable itself is kept.
    const CClampCount count;
    CCableData_7 read;
    ReadFrom(read, V7CableChunk(0, {{7, {1, 0}, true, {2, 0}}}));
    EXPECT_EQ(CCableData_7::CIterator(read)->fColor, kCableColor6);
    EXPECT_EQ(count.Clamps(), 1u);
}

// A value takes as many bits as its maximum needs in binary, and at least one: a maximum of 3
// gives 2 bits, 4 gives 3, 100 gives 7, and even 0 gives 1.
TEST(V7ChunksTest, ParameterWidthsFollowTheMaximum)
{
    struct SWidth
    {
        unsigned maximum;
        unsigned char bits;
    };
    for (const SWidth w :
         {SWidth{0, 1}, SWidth{1, 1}, SWidth{2, 2}, SWidth{3, 2}, SWidth{4, 3}, SWidth{7, 3},
          SWidth{8, 4}, SWidth{15, 4}, SWidth{16, 5}, SWidth{31, 5}, SWidth{32, 6}, SWidth{63, 6},
          SWidth{64, 7}, SWidth{100, 7}, SWidth{127, 7}})
    {
        EXPECT_EQ(CModuleParamData_7::GetNrOfBits(w.maximum), w.bits) << w.maximum;
    }

    // Type 87: maxima 127, 127, 4, 1; type 68 (two values): 127, 1.
    const TBytes bytes =
        V7ParamChunk(1, {{1, 87, {{7, 100}, {7, 5}, {3, 4}, {1, 1}}}, {9, 68, {{7, 90}, {1, 1}}}});
    // The helper's pairs are a width and a value, so module 1 carries 100 and 5 in 7 bits each, 4
    // in 3 bits and 1 in a single bit.
    CModuleParamData_7 read(kFXArea);
    ReadFrom(read, bytes);
    EXPECT_EQ(read.GetContext(), kVoiceArea);
    CModuleParamData_7::CIterator it(read);
    EXPECT_EQ(it.GetModuleID(), 1);
    EXPECT_EQ(it.GetModuleType(), 87);
    ASSERT_EQ(it.GetParamCount(), 4u);
    EXPECT_EQ(it.GetParamValue(0), 100);
    EXPECT_EQ(it.GetParamValue(2), 4);
    EXPECT_EQ(it.GetParamValue(3), 1);
    // Module 9 comes out right only if exactly 7 + 7 + 3 + 1 = 18 bits were taken as the values of
    // module 1; one wrong width would shift what follows.
    ++it;
    EXPECT_EQ(it.GetParamCount(), 2u);
    EXPECT_EQ(it.GetParamValue(0), 90);
    EXPECT_EQ(Written(read), bytes);

    // A module read twice keeps the values read last; one without values is
    // not written.
    CModuleParamData_7 params(kVoiceArea);
    // The expected bytes hold 1, 2, 3 from the first call, so the second call for module 3 does
    // not replace them. Type 87 has four parameters, and the missing fourth goes out as 0 in its
    // single bit.
    params.AddParam(3, 87, {1, 2, 3});
    params.AddParam(3, 87, {9});
    params.AddParam(4, 87, {});
    EXPECT_EQ(Written(params), V7ParamChunk(1, {{3, 87, {{7, 1}, {7, 2}, {3, 3}, {1, 0}}}}));
}

// Widths come from the parameter maxima of the module type, so for a type without a catalogue
// entry the length of the values is unknown and the chunk cannot be followed any further. The
// failed read must leave no half-filled module behind.
TEST(V7ChunksTest, ModuleTypeTheCatalogueLacksIsCorrupt)
{
    TBytes bytes = V7ParamChunk(1, {{1, 2, {{7, 5}}}});
    CModuleParamData_7 read;
    CBitStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
    ExpectFileCorrupt([&] { read.ReadStream(stream); });
    EXPECT_EQ(read.GetNumberOfModules(), 0u);

    CModuleParamData_7 params;
    // AddParam takes the unknown type without complaint; the error comes only when the chunk is
    // written.
    params.AddParam(1, 2, {5});
    ExpectFileCorrupt([&] { Written(params); });
}

// The chunk has a slot for each of the knobs 0 to 22, and an empty optional in wire is an
// unassigned slot. Knob 7 points at module 0 and goes out unassigned, and knob 40 has no slot at
// all, so only 4 and 22 survive the round trip.
TEST(V7ChunksTest, KnobsOfModuleZeroAreWrittenUnassigned)
{
    CKnobMapData_7 knobs;
    knobs.AddKnob(CParamSpec(kVoiceArea, 1, 2), 4);
    knobs.AddKnob(CParamSpec(kPatchSettings, 1, 0), 22);
    knobs.AddKnob(CParamSpec(kVoiceArea, 0, 3), 7);
    knobs.AddKnob(CParamSpec(kVoiceArea, 2, 3), 40);
    std::array<std::optional<SV7Target>, 23> wire{};
    // A target is area, module and parameter; area 1 is the voice area and 2 the patch settings.
    wire[4] = SV7Target{1, 1, 2};
    wire[22] = SV7Target{2, 1, 0};
    const TBytes bytes = V7KnobChunk(wire);
    EXPECT_EQ(Written(knobs), bytes);

    CKnobMapData_7 read;
    ReadFrom(read, bytes);
    EXPECT_EQ(read.size(), 2u);
    unsigned char knob = 0;
    EXPECT_TRUE(read.FindKnobFromParam(CParamSpec(kPatchSettings, 1, 0), knob));
    EXPECT_EQ(knob, 22);
    EXPECT_FALSE(read.IsKnobUsed(7));

    const CClampCount count;
    // Area 3 is clamped to 2, so the parameter turns up under kPatchSettings with module 1 and
    // parameter 2 unchanged.
    wire[4] = SV7Target{3, 1, 2};
    CKnobMapData_7 clamped;
    ReadFrom(clamped, V7KnobChunk(wire));
    EXPECT_TRUE(clamped.IsParamUsed(CParamSpec(kPatchSettings, 1, 2)));
    EXPECT_EQ(count.Clamps(), 1u);
}

TEST(V7ChunksTest, ControllersMorphsNamesAndCustomDataRoundTrip)
{
    CCtrlMapData_7 ctrls;
    ctrls.AddCtrl(CParamSpec(kVoiceArea, 2, 1), 7);
    ctrls.AddCtrl(CParamSpec(kFXArea, 1, 0), 64);
    // The FX area (0) is written before the voice area (1), so controller 64 precedes controller 7
    // although it was added later.
    const TBytes ctrlBytes = V7CtrlChunk({{64, {0, 1, 0}}, {7, {1, 2, 1}}});
    EXPECT_EQ(Written(ctrls), ctrlBytes);
    CCtrlMapData_7 ctrlsRead;
    ReadFrom(ctrlsRead, ctrlBytes);
    EXPECT_EQ(ctrlsRead, ctrls);

    CMorphMapData_7 morphs;
    // Groups 0 to 7 get 0, 10 and so on up to 70, so a shift by one group would show.
    for (std::size_t group = 0; group < 8; ++group)
    {
        morphs.SetMorphValue(group, static_cast<unsigned char>(10 * group));
    }
    morphs.SetKeyboardMorphAssign(0, kKeyboardMorphAssign1);
    morphs.SetKeyboardMorphAssign(7, kKeyboardMorphAssign2);
    // Group 8 is past the last group, 7. Setting it leaves the eight written assignments as they
    // are, and asking for it gives kKeyboardMorphNone.
    morphs.SetKeyboardMorphAssign(8, kKeyboardMorphAssign2);
    morphs.AddMorph(CParamSpec(kVoiceArea, 1, 0), CMorphSpec{2, -20});
    morphs.AddMorph(CParamSpec(kFXArea, 3, 1), CMorphSpec{3, 100});
    const TBytes morphBytes =
        V7MorphChunk({0, 10, 20, 30, 40, 50, 60, 70}, {1, 0, 0, 0, 0, 0, 0, 2},
                     {{0, 3, 1, 3, 100}, {1, 1, 0, 2, -20}});
    EXPECT_EQ(Written(morphs), morphBytes);
    CMorphMapData_7 morphsRead;
    ReadFrom(morphsRead, morphBytes);
    using TMorphs = std::map<CParamSpec, CMorphSpec>;
    // The cast compares only the map of morphs; group values and keyboard assignments are not part
    // of it and are checked separately.
    EXPECT_EQ(static_cast<const TMorphs&>(morphsRead), static_cast<const TMorphs&>(morphs));
    EXPECT_EQ(morphsRead.GetMorphValue(7), 70);
    EXPECT_EQ(morphsRead.GetKeybAssignFromGroup(7), kKeyboardMorphAssign2);
    EXPECT_EQ(morphsRead.GetKeybAssignFromGroup(8), kKeyboardMorphNone);
    CMorphMapData_7 assignThree;
    // An assignment of 3 reads as kKeyboardMorphNone, while the 1 of the next group is still
    // taken.
    ReadFrom(assignThree, V7MorphChunk({}, {3, 1, 0, 0, 0, 0, 0, 0}, {}));
    EXPECT_EQ(assignThree.GetKeybAssignFromGroup(0), kKeyboardMorphNone);
    EXPECT_TRUE(assignThree.IsKeybAssignUsed(kKeyboardMorphAssign1));

    CModuleNameData_7 names(kVoiceArea);
    names.AddName(1, "Filter");
    names.AddName(2, "Sixteen chars ok");
    // Module 1 already has a name and keeps it: "Filter" is written, not "Other".
    names.AddName(1, "Other");
    const TBytes nameBytes = V7NameChunk(1, {{1, "Filter"}, {2, "Sixteen chars ok"}});
    EXPECT_EQ(Written(names), nameBytes);
    CModuleNameData_7 namesRead;
    ReadFrom(namesRead, nameBytes);
    CModuleNameData_7::CIterator name(namesRead);
    ++name;
    EXPECT_EQ(name.GetModuleName(), "Sixteen chars ok");

    CModuleCustomData_7 custom(kFXArea);
    // The word is stored high byte first, 0x01 then 0x02, and the data is handed over to custom by
    // the move. Module 6 has data without bytes and gets no entry in the chunk.
    auto data = std::make_unique<CCustomData>();
    data->WriteCustomUWORD(0x0102);
    custom.AddCustomData(5, std::move(data));
    custom.AddCustomData(6, std::make_unique<CCustomData>());
    const TBytes customBytes = V7CustomChunk(0, {{5, {0x01, 0x02}}});
    EXPECT_EQ(Written(custom), customBytes);
    CModuleCustomData_7 customRead;
    ReadFrom(customRead, customBytes);
    // The checks look at the copy, so copying has to carry over both the area and the bytes.
    const CModuleCustomData_7 copy(customRead);
    EXPECT_EQ(copy.GetContext(), kFXArea);
    EXPECT_EQ(CModuleCustomData_7::CIterator(copy).GetCustomData().GetData(),
              (std::vector<unsigned char>{0x01, 0x02}));
}

// Some fields are stored with an offset: the voice count less 1 (31 means 32) and the octave shift
// plus 2 (4 means 2, 1 means -1). Field 6 would mean 4 and becomes 0 instead, as does a bend of
// 30. Each costs one clamp, and the other fields are still read.
TEST(V7ChunksTest, PatchHeaderReadsWithItsLimits)
{
    struct SCase
    {
        const char* name;
        unsigned bend;
        unsigned octaveField;
        unsigned char wantBend;
        signed char wantShift;
        std::uint32_t clamps;
    };
    const SCase cases[] = {
        {"in range", 24, 4, 24, 2, 0},
        {"bend 30", 30, 1, 0, -1, 1},
        {"octave field 6", 3, 6, 3, 0, 1},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SV7Header wire;
        wire.keyboardLow = 12;
        wire.bendRange = c.bend;
        wire.portamentoModeBit = 1;
        wire.pedalModeBit = 0;
        wire.voiceCountMinus1 = 31;
        wire.splitterPosition = 16383;
        wire.octaveShiftPlus2 = c.octaveField;
        wire.cableColors = {1, 0, 1, 0, 1, 0, 1};
        wire.monoRetrigger = 0;
        wire.morphGroups = {0, 1, 0, 0, 0, 0, 1, 0};
        const CClampCount count;
        CPatchHeaderData_7 header;
        ReadFrom(header, V7HeaderChunk(wire));
        EXPECT_EQ(count.Clamps(), c.clamps);
        EXPECT_EQ(header.GetBendRange(), c.wantBend);
        EXPECT_EQ(header.GetOctaveShift(), c.wantShift);
        EXPECT_EQ(header.GetKBRangeMin(), 12);
        // The two mode bits are of opposite sense: portamento mode 1 is a set bit, pedal mode 1 a
        // cleared one.
        EXPECT_EQ(header.GetPortamentoMode(), NSFile_V1::kPortamentoMode1);
        EXPECT_EQ(header.GetPedalMode(), NSFile_V1::kPedalMode1);
        EXPECT_EQ(header.GetVoiceCount(), 32);
        EXPECT_EQ(header.GetSplitterPos(), 16383);
        // Both arrays count from 0: element 1 of cableColors is 0, so that colour is hidden, and
        // element 6 of morphGroups is 1.
        EXPECT_FALSE(header.IsCabelColorVisible(1));
        EXPECT_FALSE(header.IsMonoVoiceRetrig());
        EXPECT_TRUE(header.IsMorphGroupVisible(6));
        // After a clamp the header no longer holds the value from the wire, so writing it could
        // not give the same bytes.
        if (c.clamps == 0)
        {
            EXPECT_EQ(Written(header), V7HeaderChunk(wire));
        }
    }

    CPatchHeaderData_7 header;
    EXPECT_EQ(Written(header), V7HeaderChunk(SV7Header{}));
    // A value out of range does not end at the nearest limit in general: a bend of 25 ends as 0
    // although 24 is accepted, and 33 voices end as 1, not 32. The splitter position is judged
    // only after both of its calls.
    header.SetKBRangeMin(200);
    header.SetBendRange(25);
    header.SetVoiceCount(33);
    header.SetOctaveShift(-3);
    header.SetSplitterPos(20000);
    header.SetSplitterPos(-5);
    header.SetPedalMode(7);
    EXPECT_EQ(header.GetKBRangeMin(), 0);
    EXPECT_EQ(header.GetBendRange(), 0);
    EXPECT_EQ(header.GetVoiceCount(), 1);
    EXPECT_EQ(header.GetOctaveShift(), 0);
    EXPECT_EQ(header.GetSplitterPos(), 16383);
    EXPECT_EQ(header.GetPedalMode(), NSFile_V1::kPedalMode1);
}

// The area decides where a voice goes: the FX voice takes the mono place, voices of the voice area
// form the poly list, and the one under kPatchSettings does not appear in the bytes.
TEST(V7ChunksTest, CurrentNotesWriteTheMonoVoiceAndUpTo32PolyVoices)
{
    CCurrentNotesData_7 notes;
    notes.Clear();
    notes.AddVoice(kFXArea, NSFile_V1::CVoice(60, 1, 2));
    notes.AddVoice(kVoiceArea, NSFile_V1::CVoice(62, 3, 4));
    notes.AddVoice(kPatchSettings, NSFile_V1::CVoice(1, 1, 1));
    const TBytes bytes = V7NotesChunk({60, 1, 2}, {{62, 3, 4}});
    EXPECT_EQ(Written(notes), bytes);

    CCurrentNotesData_7 read;
    ReadFrom(read, V7NotesChunk({60, 1, 2}, std::vector<SV7Voice>(32, SV7Voice{70, 5, 6})));
    EXPECT_EQ(read.GetVoices(kFXArea).size(), 1u);
    EXPECT_EQ(read.GetVoices(kVoiceArea).size(), 32u);
    EXPECT_EQ(read.GetVoices(kVoiceArea)[31].fNote, 70);
    // An object that nobody filled still writes a mono voice and one poly voice, both with note 64
    // and zeros.
    EXPECT_EQ(Written(CCurrentNotesData_7()), V7NotesChunk({64, 0, 0}, {{64, 0, 0}}));
}

TEST(V7ChunksTest, WrongTagIsCorruptForEveryChunk)
{
    using TRead = std::function<void(CBitStream&)>;
    CModuleData_7 modules;
    CCableData_7 cables;
    CModuleParamData_7 params;
    CModuleCustomData_7 custom;
    CModuleNameData_7 names;
    CKnobMapData_7 knobs;
    CCtrlMapData_7 ctrls;
    CMorphMapData_7 morphs;
    CPatchHeaderData_7 header;
    CCurrentNotesData_7 notes;
    // The lambdas refer to the objects above, which lets chunk classes of unrelated types share
    // one table.
    const std::pair<unsigned char, TRead> readers[] = {
        {CModuleData_7::kTag, [&](CBitStream& s) { modules.ReadStream(s); }},
        {CCableData_7::kTag, [&](CBitStream& s) { cables.ReadStream(s); }},
        {CModuleParamData_7::kTag, [&](CBitStream& s) { params.ReadStream(s); }},
        {CModuleCustomData_7::kTag, [&](CBitStream& s) { custom.ReadStream(s); }},
        {CModuleNameData_7::kTag, [&](CBitStream& s) { names.ReadStream(s); }},
        {CKnobMapData_7::kTag, [&](CBitStream& s) { knobs.ReadStream(s); }},
        {CCtrlMapData_7::kTag, [&](CBitStream& s) { ctrls.ReadStream(s); }},
        {CMorphMapData_7::kTag, [&](CBitStream& s) { morphs.ReadStream(s); }},
        {CPatchHeaderData_7::kTag, [&](CBitStream& s) { header.ReadStream(s); }},
        {CCurrentNotesData_7::kTag, [&](CBitStream& s) { notes.ReadStream(s); }},
    };
    for (const auto& [tag, read] : readers)
    {
        SCOPED_TRACE(static_cast<int>(tag));
        // The tag is raised by one and zeros follow, so the error comes from the tag and not from
        // a lack of data. Position 8 shows that the reader gave up right after the 8 bits of the
        // tag.
        TBytes bytes(40, 0);
        bytes[0] = static_cast<unsigned char>(tag + 1);
        CBitStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
        ExpectFileCorrupt([&] { read(stream); });
        EXPECT_EQ(stream.GetPos(), 8u);
    }
}
