/*
 * Checks the version 1 records against bytes laid out by hand. A fixture is written with
 * CFieldWriter, read into a record, compared through the getters, and in the round trips written
 * again and compared byte for byte. Other tests cover what that path cannot show: fields the
 * streams leave out, limits applied by setters and by reading, and maps rebuilt from one another.
 * Several limits end on a place just past the real ones, such as module 45, which stays invalid
 * whatever is set on it.
 */
#include "portable/File/NSFile_V1/CCtrlMap.h"
#include "portable/File/NSFile_V1/CHeader.h"
#include "portable/File/NSFile_V1/CKnobMap.h"
#include "portable/File/NSFile_V1/CModuleMap.h"
#include "portable/File/NSFile_V1/CMorphMap.h"
#include "portable/File/NSFile_V1/CNotePadData.h"
#include "portable/File/NSFile_V1/CVoiceMap.h"
#include "portable/File/NSFile_V1/TpConstIterator.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <string>
#include <vector>

using namespace NSFile_V1;
using namespace OlderFixtures;

namespace
{
// The module map of the fixture of version 1.
CModuleMap FixtureModules()
{
    // The modules go through the reader instead of the setters, so tests using this map start from
    // what a document would give.
    CFieldWriter w;
    WriteV1ModuleMap(w, V1Fixture(1).modules);
    CModuleMap modules;
    ReadFrom(modules, w.Bytes());
    return modules;
}
} // namespace

TEST(V1RecordsTest, ModuleMapReadsHandBuiltBytesAndWritesThemBack)
{
    const SV1Body body = V1Fixture(1);
    CFieldWriter w;
    WriteV1ModuleMap(w, body.modules);
    CModuleMap modules;
    ReadFrom(modules, w.Bytes());

    const CModule& osc = modules.GetModule(1);
    EXPECT_EQ(osc.GetType(), 10);
    EXPECT_EQ(osc.GetName(), "Osc");
    EXPECT_EQ(osc.GetRow(), 2);
    EXPECT_EQ(osc.GetColumn(), 3);
    EXPECT_EQ(osc.GetParamValue(3), 96);
    // A parameter place without a value stays invalid and does not become a valid zero.
    EXPECT_FALSE(osc.GetParam(4).IsValid());
    EXPECT_EQ(osc.GetBitParam(0).fValue, 1);
    EXPECT_EQ(osc.GetBitParam(1).fValue, 0);
    EXPECT_EQ(osc.GetInput(0).fModule, 2);
    EXPECT_EQ(osc.GetInput(0).fConnector, 65);
    EXPECT_EQ(modules.GetModule(2).GetInput(2).fConnector, 2);
    // Compares the whole stream, which also covers the fields not checked one by one above.
    EXPECT_EQ(Written(modules), w.Bytes());
}

TEST(V1RecordsTest, WhatTheStreamsDoNotCarry)
{
    // Morphs, input colours: set, written, and back empty.
    CModuleMap modules = FixtureModules();
    // The members are module, parameter, group and amount: module 1, parameter 3, group 2, amount
    // -5.
    modules.GetModule(1).SetMorph(CMorphSpec{1, 3, 2, -5});
    modules.GetModule(1).SetInputColor(0, 3);
    CModuleMap read;
    ReadFrom(read, Written(modules));
    // Group 4 stands for no morph group; the usable ones are 0 to 3. The parameter's value,
    // checked below, does survive the round trip.
    EXPECT_EQ(read.GetModule(1).GetParam(3).fMorphGroup, 4);
    EXPECT_EQ(read.GetModule(1).GetParam(3).fMorphAmount, 0);
    EXPECT_EQ(read.GetModule(1).GetInput(0).fColor, 0);
    EXPECT_EQ(read.GetModule(1).GetParamValue(3), 96);

    // The bend range and the texts: the reader keeps what it had.
    CHeader header;
    header.SetBendRange(12);
    header.SetVersion("2.1");
    header.SetInfo("info");
    CHeader before;
    // A value unlike both the 12 that was set and the default 2, so the check can tell which of
    // the three the reader left in place.
    before.SetBendRange(5);
    ReadFrom(before, Written(header));
    EXPECT_EQ(before.GetBendRange(), 5);
    EXPECT_EQ(before.GetVersion(), "");
    CHeader fresh;
    ReadFrom(fresh, Written(header));
    EXPECT_EQ(fresh.GetBendRange(), 2);

    // Voices 18 to 31: not written, left alone when read.
    CVoiceMap voices;
    for (std::size_t place = 0; place < 32; ++place)
    {
        voices.SetVoice(place, CVoice(static_cast<unsigned char>(place), 1, 2));
    }
    // All 32 voices are set, but three bytes each for 18 of them make 54 bytes.
    const TBytes bytes = Written(voices);
    EXPECT_EQ(bytes.size(), 18u * 3);
    CVoiceMap other;
    // Filled beforehand beyond the streamed places: it must keep its 99, while voice 18, never
    // set, must stay invalid.
    other.SetVoice(20, CVoice(99, 9, 9));
    ReadFrom(other, bytes);
    EXPECT_EQ(other.GetVoice(17).fNote, 17);
    EXPECT_EQ(other.GetVoice(20).fNote, 99);
    EXPECT_FALSE(other.GetVoice(18).IsValid());
}

TEST(V1RecordsTest, HeaderReadsHandBuiltBytesWithItsLimits)
{
    struct SCase
    {
        const char* name;
        unsigned portamentoMode;
        unsigned pedalMode;
        unsigned retrigger;
        EPortamentoMode wantPortamento;
        EPedalMode wantPedal;
        bool wantRetrigger;
        // Number of values the reading is expected to limit and count.
        std::uint32_t clamps;
    };
    // Modes 5 and 200 both become 1 and are counted, giving 2. Retrigger 7 is simply taken as true
    // and adds nothing.
    const SCase cases[] = {
        {"as written", 1, 0, 0, kPortamentoMode1, kPedalMode0, false, 0},
        {"modes above 1", 5, 200, 7, kPortamentoMode1, kPedalMode1, true, 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SV1Header fixture = V1Fixture(2).header;
        fixture.portamentoMode = c.portamentoMode;
        fixture.pedalMode = c.pedalMode;
        fixture.retrigger = c.retrigger;
        fixture.octaveShift = -7; // taken as read
        // Above the 32 that the setter allows, yet kept by the reader without a clamp, like the
        // octave shift.
        fixture.requestedVoices = 40;
        CFieldWriter w;
        WriteV1Header(w, fixture);
        // Set up before the read, so that the limits applied there are counted.
        const CClampCount count;
        CHeader header;
        ReadFrom(header, w.Bytes());
        EXPECT_EQ(count.Clamps(), c.clamps);
        EXPECT_EQ(header.GetName(), "Fixture v2");
        EXPECT_EQ(header.GetKeybRangeMin(), 10);
        EXPECT_EQ(header.GetVelRangeMax(), 120);
        EXPECT_EQ(header.GetPortamentoMode(), c.wantPortamento);
        EXPECT_EQ(header.GetPedalMode(), c.wantPedal);
        EXPECT_EQ(header.GetRetrigMode(), c.wantRetrigger);
        EXPECT_EQ(header.GetOctaveShift(), -7);
        EXPECT_EQ(header.GetRequestedVoices(), 40);
        EXPECT_TRUE(header.IsCableVisible(2));
        EXPECT_FALSE(header.IsCableVisible(1));
        EXPECT_TRUE(header.IsMorphVisible(3));
        // A limited mode no longer holds the byte that was read, so only a header without clamps
        // can give the same bytes again.
        if (c.clamps == 0)
        {
            EXPECT_EQ(Written(header), w.Bytes());
        }
    }
}

TEST(V1RecordsTest, SettersLimitValuesAndIgnorePlacesBeyondTheirMaps)
{
    CHeader header;
    // Four values below are brought into range, 30 to 24, -4 to 0, 9 to 2 and 40 to 32, but the
    // count rises by two only: not each limit is counted.
    const CClampCount count;
    header.SetBendRange(30);
    header.SetPortamentoTime(-4);
    header.SetOctaveShift(9);
    header.SetRequestedVoices(40);
    // Cable places end at 3, so this call has no effect.
    header.SetCableVisible(4, 1);
    EXPECT_EQ(header.GetBendRange(), 24);
    EXPECT_EQ(header.GetPortamentoTime(), 0);
    EXPECT_EQ(header.GetOctaveShift(), 2);
    EXPECT_EQ(header.GetRequestedVoices(), 32);
    EXPECT_EQ(count.Clamps(), 2u);

    CModuleMap modules;
    // Place 45 can be asked for and set without an error, but it never becomes a valid module.
    modules.GetModule(45).SetType(5);
    EXPECT_FALSE(modules.GetModule(45).IsValid());
    CModule& module = modules.GetModule(0);
    module.SetType(300);
    // Parameter places run from 0 to 18. Setting place 19 is ignored and reading its value gives
    // 0, while GetParamAt below throws for the same place.
    module.SetParamValue(19, 5);
    module.SetParamValue(0, -3);
    // An input accepts real modules only, so 50 is limited to 44 and not to the spare place 45.
    module.SetInputModule(0, 50);
    module.SetMorph(CMorphSpec{0, 19, 1, 5});
    // Cut after sixteen characters, the last being the h of "than".
    module.SetName("A name longer than sixteen");
    EXPECT_EQ(module.GetType(), 127);
    EXPECT_EQ(module.GetParamValue(19), 0);
    EXPECT_EQ(module.GetParamValue(0), 0);
    EXPECT_EQ(module.GetInput(0).fModule, 44);
    EXPECT_EQ(module.GetName(), "A name longer th");
    EXPECT_THROW(module.GetParamAt(19), std::out_of_range);
}

TEST(V1RecordsTest, PlacesReadFromTheStreamAreLimitedByTheSetters)
{
    // Module bytes 200 and parameter bytes 50, as a document may hold them.
    std::array<SV1Spec, 18> knobs{};
    knobs[3] = {200, 50};
    std::array<SV1Spec, 128> ctrls{};
    // 46 and 19 are the first values past the limits 45 and 18, where the knob above uses values
    // far beyond them.
    ctrls[9] = {46, 19};
    std::array<SV1Morph, 25> morphs{};
    morphs[0] = {200, 50, 9, -100};
    CFieldWriter knobBytes, ctrlBytes, morphBytes;
    WriteV1KnobMap(knobBytes, knobs);
    WriteV1CtrlMap(ctrlBytes, ctrls);
    WriteV1MorphMap(morphBytes, morphs);

    CKnobMap knobMap;
    ReadFrom(knobMap, knobBytes.Bytes());
    EXPECT_EQ(knobMap.GetKnob(3).fModule, 45);
    EXPECT_EQ(knobMap.GetKnob(3).fParam, 18);
    CCtrlMap ctrlMap;
    ReadFrom(ctrlMap, ctrlBytes.Bytes());
    EXPECT_EQ(ctrlMap.GetCtrl(9).fModule, 45);
    EXPECT_EQ(ctrlMap.GetCtrl(9).fParam, 18);
    CMorphMap morphMap;
    ReadFrom(morphMap, morphBytes.Bytes());
    const CMorphSpec& spec = morphMap.GetMorphSpec(0);
    EXPECT_EQ(spec.fModule, 45);
    EXPECT_EQ(spec.fParam, 18);
    // Group 9 is limited to 4, which means none, while the amount of -100 passes unchanged.
    EXPECT_EQ(spec.fMorphGroup, 4);
    EXPECT_EQ(spec.fAmount, -100);

    // The limited places index nothing beyond the maps.
    CModuleMap modules;
    // Gives the morph a usable group again, so that the sync meets a spec whose module is the
    // spare place 45. It must neither fail nor make that module valid.
    morphMap.SetGroup(0, 1);
    modules.SyncWithMorphMap(morphMap);
    EXPECT_FALSE(modules.GetModule(45).IsValid());
}

TEST(V1RecordsTest, MapsRoundTripTheirHandBuiltBytes)
{
    const SV1Body body = V1Fixture(3);
    // Each map gets a writer of its own, so its bytes can be compared apart from the others.
    CFieldWriter knobBytes, ctrlBytes, morphBytes, voiceBytes;
    WriteV1KnobMap(knobBytes, body.knobs);
    WriteV1CtrlMap(ctrlBytes, body.ctrls);
    WriteV1MorphMap(morphBytes, body.morphs);
    WriteV1VoiceMap(voiceBytes, body.voices);
    CKnobMap knobs;
    CCtrlMap ctrls;
    CMorphMap morphs;
    CVoiceMap voices;
    ReadFrom(knobs, knobBytes.Bytes());
    ReadFrom(ctrls, ctrlBytes.Bytes());
    ReadFrom(morphs, morphBytes.Bytes());
    ReadFrom(voices, voiceBytes.Bytes());
    EXPECT_EQ(knobs.GetKnob(5).fModule, 3);
    EXPECT_EQ(knobs.GetKnob(5).fParam, 2);
    EXPECT_EQ(ctrls.GetCtrl(127).fParam, 2);
    EXPECT_EQ(morphs.GetMorphSpec(0).fAmount, 31);
    EXPECT_EQ(voices.GetVoice(0).fVelocity2, 90);
    // Whole buffers are compared, which also covers the places no getter above has looked at.
    EXPECT_EQ(Written(knobs), knobBytes.Bytes());
    EXPECT_EQ(Written(ctrls), ctrlBytes.Bytes());
    EXPECT_EQ(Written(morphs), morphBytes.Bytes());
    EXPECT_EQ(Written(voices), voiceBytes.Bytes());
}

TEST(V1RecordsTest, NotePadHoldsAtMost8192Characters)
{
    CNotePadData pad;
    pad.AddLine(std::string(8189, 'x')); // 8190 with its carriage return
    // Needs three characters with its carriage return, and 8190 + 3 = 8193 is one too many. The
    // line is dropped whole, not cut; "a" needs two and fills the pad to exactly 8192.
    pad.AddLine("ab");
    EXPECT_EQ(pad.GetText().size(), 8190u);
    pad.AddLine("a");
    EXPECT_EQ(pad.GetText().size(), 8192u);
    // Index 8189 holds the carriage return of the first line, so nothing of "ab" lies between it
    // and the "a".
    EXPECT_EQ(pad.GetText().substr(8189), "\ra\r");

    struct SCase
    {
        const char* name;
        unsigned tag;
        unsigned length;
        bool corrupt;
    };
    // A length of 8192 is still read and 8193 is corrupt. The tag plays no part in accepting the
    // text.
    const SCase cases[] = {
        {"8192 characters", 0x6F, 8192, false},
        {"any tag", 0x12, 3, false},
        {"8193 characters", 0x6F, 8193, true},
        {"the largest length word", 0x6F, 16383, true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CFieldWriter w;
        WriteV1NotePad(w, c.tag, std::string(c.length, 'n'));
        CNotePadData read;
        // Tells the outcomes apart: a refused read must leave this line, a good one must replace
        // it and not add to it.
        read.AddLine("kept");
        if (c.corrupt)
        {
            TBytes bytes = w.Bytes();
            // Built outside the checked call, so that the error can only come from the read
            // itself.
            CBitStream stream(static_cast<std::uint32_t>(bytes.size()), bytes.data());
            ExpectFileCorrupt([&] { read.ReadStream(stream); });
            EXPECT_EQ(read.GetText(), "kept\r");
        }
        else
        {
            ReadFrom(read, w.Bytes());
            EXPECT_EQ(read.GetText(), std::string(c.length, 'n'));
            // The tag that was read is not kept: a pad read with 0x12 is written with 0x6F.
            EXPECT_EQ(Written(read)[0], 0x6F);
        }
    }
    // Three bytes come on top of the text.
    EXPECT_EQ(Written(pad).size(), 3u + 8192u);
}

TEST(V1RecordsTest, SetFromModuleMapFillsAtMost25PlacesInPlaceOrder)
{
    CModuleMap modules;
    int morphed = 0;
    // Two modules with fifteen morphs each make 30, five more than the map can hold.
    for (std::size_t place = 1; place <= 2; ++place)
    {
        CModule& module = modules.GetModule(place);
        module.SetType(7);
        for (std::size_t p = 0; p < 15; ++p)
        {
            module.SetParamValue(p, 10);
            module.SetMorph(CMorphSpec{0, static_cast<unsigned char>(p),
                                       static_cast<unsigned char>(p % 4), -20});
            ++morphed;
        }
    }
    ASSERT_EQ(morphed, 30);
    CMorphMap morphs;
    // An old entry in the last place, which the fill below must overwrite.
    morphs.SetMorphSpec(24, CMorphSpec{9, 9, 1, 1});
    morphs.SetFromModuleMap(modules);

    std::vector<std::size_t> places;
    // The iterator stops at valid places only, so 25 indexes mean that the map is full.
    for (TpConstIterator<CMorphMap::SMorphTraits> it(morphs); !it.IsAtEnd(); ++it)
    {
        places.push_back(it.GetIndex());
    }
    EXPECT_EQ(places.size(), 25u);
    const CMorphSpec& first = morphs.GetMorphSpec(0);
    EXPECT_EQ(first.fModule, 1);
    EXPECT_EQ(first.fParam, 0);
    EXPECT_EQ(first.fAmount, -20);
    // Module 1 takes places 0 to 14 and module 2 places 15 to 24, which are its parameters 0 to 9.
    // Parameter 9 was given group 9 % 4 = 1, and parameters 10 to 14 find no place.
    const CMorphSpec& last = morphs.GetMorphSpec(24);
    EXPECT_EQ(last.fModule, 2);
    EXPECT_EQ(last.fParam, 9);
    EXPECT_EQ(last.fMorphGroup, 1);

    modules.GetModule(2).GetParamAt(0).fMorphGroup = 4;
    CModuleMap fewer;
    fewer.GetModule(3).SetType(4);
    fewer.GetModule(3).SetParamValue(2, 50);
    fewer.GetModule(3).SetMorph(CMorphSpec{3, 2, 3, 7});
    // One morph now replaces 25: it moves to place 0, and the places filled before must be
    // cleared, not left with their old specs.
    morphs.SetFromModuleMap(fewer);
    EXPECT_EQ(morphs.GetMorphSpec(0).fModule, 3);
    EXPECT_FALSE(morphs.GetMorphSpec(1).IsValid());
    EXPECT_FALSE(morphs.GetMorphSpec(24).IsValid());
}

TEST(V1RecordsTest, ConstIteratorWalksValidPlacesOnly)
{
    const CVoiceMap empty;
    const TpConstIterator<CVoiceMap::SVoiceTraits> none(empty);
    EXPECT_TRUE(none.IsAtEnd());
    // At the end the index equals the number of places, 32 for voices.
    EXPECT_EQ(none.GetIndex(), 32u);

    const CModuleMap modules = FixtureModules();
    std::vector<std::size_t> places;
    for (TpConstIterator<CModuleMap::SModuleTraits> it(modules); !it.IsAtEnd(); ++it)
    {
        places.push_back(it.GetIndex());
    }
    // Place 0 holds no valid module in the fixture, so the walk starts at 1.
    EXPECT_EQ(places, (std::vector<std::size_t>{1, 2, 3, 4}));

    std::vector<std::size_t> inputs;
    for (TpConstIterator<CModule::SInputTraits> it(modules.GetModule(2)); !it.IsAtEnd(); ++it)
    {
        inputs.push_back(it.GetIndex());
    }
    // Module 2 has a single connected input, at place 2, and the iterator steps over the empty
    // ones before it.
    EXPECT_EQ(inputs, (std::vector<std::size_t>{2}));
    TpConstIterator<CModule::SBitParTraits> bits(modules.GetModule(4));
    EXPECT_EQ(bits.GetIndex(), 0u); // every streamed on/off parameter holds 0 or 1
}
