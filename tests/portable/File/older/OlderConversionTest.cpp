/*
 * Tests how older patch documents are converted, step by step and as a chain from version 1 to 11.
 * For the steps up to version 6, RunRows takes rows, builds a source with one module, converts it
 * through Step and compares type, parameters and morphs. Steps 6 to 7 and 7 to 11 change the
 * document's structure, so those tests fill a source by hand and check it map by map. The last
 * tests read a version-1 body from bytes and let the converter's constructor run the whole chain,
 * including cases it must refuse.
 */
#include "portable/File/CFileByteStream.h"
#include "portable/File/CFileConverter.h"
#include "portable/File/NSFile_V1/TpConstIterator.h"
#include "tests/portable/File/older/OlderTestSupport.h"

#include <memory>
#include <string>
#include <vector>

using namespace OlderFixtures;
using NSFile_V1::CModule;
using NSFile_V7::CParamSpec;
using NSFile_V7::kPatchSettings;
using NSFile_V7::kVoiceArea;

namespace
{
constexpr unsigned char kNone = 4;
// Differs from place 1, which RunRows names as the source of a connected input.
constexpr std::size_t kPlace = 5;

// One parameter: value, morph group (4 none) and amount.
struct SParam
{
    std::size_t index;
    unsigned char value;
    unsigned char group = kNone;
    signed char amount = 0;
};

// A module of the type at place 5 with the parameters set; after the step,
// the type and the parameters expected.
struct SRow
{
    const char* name;
    unsigned char type;
    std::vector<SParam> set;
    // Lists just the parameters to compare, in no particular order. Others go unchecked, except
    // that a morph left on one of them upsets the count at the end of RunRows.
    std::vector<SParam> want;
    unsigned char wantType = 0; // 0: unchanged
    // Matters for type 27, whose parameter 0 is changed while input 0 is free and kept while it is
    // connected.
    bool input0Connected = false;
};

// One step through the converter's overload for the source's class.
template <class TFrom> std::unique_ptr<CFileData> Step(const TFrom& from)
{
    // The empty pointer gives the constructor no document to run through the chain, so the call
    // below makes exactly one step. The overload is picked by the static type of the argument, so
    // TFrom must be the concrete patch class and not a base.
    std::unique_ptr<CFileData> none;
    const CFileConverter converter(none, CFileData::kVersion23);
    return converter(from);
}

// Walks the morph map and checks each entry against the parameter it points to, so a map and a
// parameter that disagree fail here. The count lets the caller also find morphs in the opposite
// direction, on parameters that the map has missed.
std::size_t MorphCount(const CFile1To6Base& patch)
{
    std::size_t n = 0;
    for (NSFile_V1::TpConstIterator<NSFile_V1::CMorphMap::SMorphTraits> it(patch.fMorphMap);
         !it.IsAtEnd(); ++it)
    {
        const CModule& module = patch.fModuleMap.GetModule(it->fModule);
        EXPECT_EQ(module.GetParam(it->fParam).fMorphGroup, it->fMorphGroup);
        EXPECT_EQ(module.GetParam(it->fParam).fMorphAmount, it->fAmount);
        ++n;
    }
    return n;
}

// Runs each row on a fresh source document, so nothing carries over between rows. It compares the
// type, the parameters listed in want, and then the number of morphs in the result. The function
// must return void because it uses ASSERT_NE.
template <class TFrom, class TTo> void RunRows(const std::vector<SRow>& rows)
{
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        TFrom from;
        CModule& module = from.fModuleMap.GetModule(kPlace);
        module.SetType(row.type);
        for (const SParam& p : row.set)
        {
            module.SetParamValue(p.index, p.value);
            // The morph is set on the parameter alone and the source's morph map stays untouched.
            // Since MorphCount still expects it in the result's map, the step has to build that
            // map from the parameters. Rows without a morph pass group 4 here.
            module.SetMorph(NSFile_V1::CMorphSpec{kPlace, static_cast<unsigned char>(p.index),
                                                  p.group, p.amount});
        }
        if (row.input0Connected)
        {
            module.SetInputModule(0, 1);
        }
        const auto result = Step(from);
        const auto* to = dynamic_cast<const TTo*>(result.get());
        // A wrong result class ends RunRows at once, so the rows after it are not run; the pointer
        // is used below and must not be null.
        ASSERT_NE(to, nullptr);
        const CModule& converted = to->fModuleMap.GetModule(kPlace);
        EXPECT_EQ(converted.GetType(), row.wantType != 0 ? row.wantType : row.type);
        std::size_t morphed = 0;
        for (const SParam& p : row.want)
        {
            SCOPED_TRACE(p.index);
            const NSFile_V1::CParam& param = converted.GetParam(p.index);
            EXPECT_EQ(param.fValue, p.value);
            EXPECT_EQ(param.fMorphGroup, p.group);
            EXPECT_EQ(param.fMorphAmount, p.amount);
            // Counted by group and not by amount: a row wanting group 4 with amount 5 adds
            // nothing.
            morphed += p.group != kNone ? 1 : 0;
        }
        EXPECT_EQ(MorphCount(*to), morphed);
    }
}
} // namespace

// A morph amount is relative to the value, so both ends are converted and the amount is taken
// again as their difference. For type 10, 96 with +31 aims at 127; 96 becomes 24 and 127 stays,
// giving 127 - 24 = 103. With 100 and -90 the target 10 ends at 0 and the value at 29, giving -29.
TEST(OlderConversionTest, Step1To2)
{
    // Types 24 to 26 lose the morph group on parameter 1 but keep its amount. Type 27 with a free
    // input adds 48 and stops at 127: 20 gives 68, while 100 would give 148. For type 61, 20 gives
    // 80, so 70 would give 280, which a byte would wrap to 24; the row expects 127 instead.
    RunRows<CPatchFile_1, CPatchFile_2>({
        {"10: table 1, morph +31", 10, {{3, 96, 1, 31}}, {{3, 24, 1, 103}}},
        {"10: a target below 0 is 0", 10, {{3, 100, 0, -90}}, {{3, 29, 0, -29}}},
        {"7", 7, {{8, 112}, {5, 3}, {6, 0}, {7, 127}}, {{8, 57}, {5, 2}, {6, 0}, {7, 127}}},
        {"8", 8, {{7, 100}, {4, 16}, {5, 0}, {6, 1}}, {{7, 29}, {4, 19}, {5, 0}, {6, 0}}},
        {"9", 9, {{3, 32}, {4, 48}}, {{3, 30}, {4, 41}}},
        {"11", 11, {{2, 80}}, {{2, 66}}},
        {"12", 12, {{2, 80}}, {{2, 66}}},
        {"13", 13, {{2, 80}}, {{2, 66}}},
        {"14", 14, {{3, 64}}, {{3, 53}}},
        {"16", 16, {{0, 0}}, {{0, 39}}},
        {"48", 48, {{0, 127}}, {{0, 105}}},
        {"24", 24, {{3, 10}, {1, 50, 2, 5}}, {{3, 13}, {1, 50, kNone, 5}}},
        {"25", 25, {{6, 127}, {3, 1}, {1, 50, 3, -5}}, {{6, 127}, {3, 0}, {1, 50, kNone, -5}}},
        {"26", 26, {{3, 5}, {1, 50, 0, 9}}, {{3, 6}, {1, 50, kNone, 9}}},
        {"27 not connected, 100", 27, {{0, 100}}, {{0, 127}}},
        {"27 not connected, 20", 27, {{0, 20}}, {{0, 68}}},
        {"27 connected", 27, {{0, 100}}, {{0, 100}}, 0, true},
        {"28", 28, {{0, 0}}, {{0, 48}}},
        {"29", 29, {{0, 10}}, {{0, 58}}},
        {"30", 30, {{0, 79}}, {{0, 127}}},
        {"34", 34, {{0, 1, 1, 10}}, {{0, 49, 1, 10}}},
        {"80", 80, {{0, 5}}, {{0, 53}}},
        {"50: table 4", 50, {{1, 64}}, {{1, 74}}},
        {"51", 51, {{6, 99}, {5, 50}}, {{6, 80}, {5, 40}}},
        {"61", 61, {{1, 20}}, {{1, 80}}},
        {"61: beyond 255 is 127, not wrapped", 61, {{1, 70}}, {{1, 127}}},
        {"72", 72, {{0, 30}}, {{0, 60}}},
        {"74", 74, {{0, 80}}, {{0, 10}}},
        {"5 is not named", 5, {{0, 96, 1, 3}}, {{0, 96, 1, 3}}},
    });
}

// Values above a small table's last index are limited before the lookup, and so are morph targets.
// For type 20, 0 gives 2 and 3 counts as 2, which gives 0. A morph of +2 from 0 aims at 2, so it
// turns into -2 from the new value 2.
TEST(OlderConversionTest, Step2To3)
{
    // Type 95 also gains a morph that the source lacks: 10 with +5 becomes 22 with +3, and
    // parameter 5 is set to 64 with -64 in the same group. MorphCount must therefore find two.
    // Type 93 ends as type 57 but with parameter 1 at 1, where a real 57 gets 0.
    RunRows<CPatchFile_2, CPatchFile_3>({
        {"20: small table 1", 20, {{0, 0}}, {{0, 2}}},
        {"20: 1", 20, {{0, 1}}, {{0, 1}}},
        {"20: 3 is limited to 2", 20, {{0, 3}}, {{0, 0}}},
        {"20: morph +2", 20, {{0, 0, 0, 2}}, {{0, 2, 0, -2}}},
        {"26: small table 2", 26, {{2, 3}}, {{2, 4}}},
        {"26: 5 is limited to 4", 26, {{2, 5}}, {{2, 4}}},
        {"26: morph -9 from 2", 26, {{2, 2, 1, -9}}, {{2, 2, 1, -2}}},
        {"57", 57, {{0, 9}, {1, 9}}, {{0, 2}, {1, 0}}},
        {"93 becomes 57", 93, {{0, 9}}, {{0, 2}, {1, 1}}, 57},
        {"94", 94, {{2, 7}}, {{2, 0}}},
        {"95 at 81", 95, {{0, 81}, {5, 3}}, {{0, 58}, {5, 64}, {6, 1}}},
        {"95 morphed", 95, {{0, 10, 3, 5}}, {{0, 22, 3, 3}, {5, 64, 3, -64}, {6, 1}}},
    });

    // Header and cable changes do not fit a row, so they are checked on a separate document. Both
    // inputs of the type 14 module start from module 2, which shows that the step frees input 3
    // alone; module 0 in an input stands for no connection.
    CPatchFile_2 from;
    from.fHeader.SetRetrigMode(1);
    from.fHeader.SetOctaveShift(-2);
    from.fModuleMap.GetModule(kPlace).SetType(14);
    from.fModuleMap.GetModule(kPlace).SetInputModule(3, 2);
    from.fModuleMap.GetModule(kPlace).SetInputModule(2, 2);
    const auto to = Step(from);
    const auto& patch = dynamic_cast<const CPatchFile_3&>(*to);
    EXPECT_FALSE(patch.fHeader.GetRetrigMode());
    EXPECT_EQ(patch.fHeader.GetOctaveShift(), 0);
    EXPECT_EQ(patch.fModuleMap.GetModule(kPlace).GetInput(3).fModule, 0);
    EXPECT_EQ(patch.fModuleMap.GetModule(kPlace).GetInput(2).fModule, 2);
}

// The amount is converted even without a group. For type 60, attack 64 with +20 becomes 101 with
// +26, which reaches 127, and the ungrouped release 64 with -20 becomes 42 with -42, which reaches
// 0. Types 103 and 104 force parameter 4 to 127 and leave its morph as it is.
TEST(OlderConversionTest, Step3To4)
{
    RunRows<CPatchFile_3, CPatchFile_4>({
        {"103", 103, {{4, 3, 2, 5}}, {{4, 127, 2, 5}}},
        {"104", 104, {{4, 3}}, {{4, 127}}},
        {"60 becomes 71, attack 0", 60, {{0, 0}, {1, 0}}, {{0, 0}, {1, 0}}, 71},
        {"60: attack 64 +20, release 64 with -20 unmorphed",
         60,
         {{0, 64, 0, 20}, {1, 64, kNone, -20}},
         {{0, 101, 0, 26}, {1, 42, kNone, -42}},
         71},
    });
}

// A phase moves by 64 and wraps at 128: 10 gives 74, 64 gives 0 and 127 gives 63. The morph target
// wraps too, so 10 with +60 aims at 70, which becomes 134 - 128 = 6, and the amount is 6 - 74 =
// -68. Type 84 swaps 0 and 1.
TEST(OlderConversionTest, Step4To5)
{
    RunRows<CPatchFile_4, CPatchFile_5>({
        {"24: phase 10", 24, {{6, 10}}, {{6, 74}}},
        {"25: phase 64", 25, {{2, 64}}, {{2, 0}}},
        {"80: phase 127", 80, {{1, 127}}, {{1, 63}}},
        {"24: morphed phase", 24, {{6, 10, 0, 60}}, {{6, 74, 0, -68}}},
        {"84: 0", 84, {{2, 0}}, {{2, 1}}},
        {"84: 1", 84, {{2, 1}}, {{2, 0}}},
        {"102", 102, {{10, 5}}, {{10, 127}}},
    });
}

// Both parameters are cleared whatever they held, but the morph of type 66 keeps its group and
// amount.
TEST(OlderConversionTest, Step5To6)
{
    RunRows<CPatchFile_5, CPatchFile_6>({
        {"51", 51, {{8, 9}}, {{8, 0}}},
        {"66", 66, {{4, 9, 1, 4}}, {{4, 0, 1, 4}}},
    });
}

namespace
{
// The version-6 patch of step 6 to 7.
void FillVersion6(CPatchFile_6& patch)
{
    NSFile_V1::CHeader& h = patch.fHeader;
    h.SetKeybRangeMin(10);
    h.SetKeybRangeMax(100);
    h.SetVelRangeMin(5);
    h.SetVelRangeMax(120);
    h.SetBendRange(12);
    h.SetPortamentoTime(30);
    h.SetRequestedVoices(4);
    h.SetOctaveShift(-1);
    h.SetPortamentoMode(1);
    h.SetRetrigMode(1);
    h.SetPedalMode(1);
    h.SetCableVisible(2, 1);
    h.SetMorphVisible(1, 1);

    NSFile_V1::CModuleMap& m = patch.fModuleMap;
    m.GetModule(3).SetType(6); // the morph module
    for (std::size_t g = 0; g < 4; ++g)
    {
        // Gives 11, 22, 33 and 44, one distinct value per group, so that Step6To7 notices groups
        // that are swapped or lost when these parameters become morph values.
        m.GetModule(3).SetParamValue(g, static_cast<int>(11 * (g + 1)));
    }
    CModule& first = m.GetModule(1); // type 4: mute parameter 1 at 0
    first.SetType(4);
    first.SetName("Out");
    first.SetRow(5);
    first.SetColumn(7);
    first.SetParamValue(0, 50);
    first.SetParamValue(1, 0);
    first.SetBitParamValue(2, 1);
    first.SetInputModule(0, 2);
    first.SetInputHole(0, 65);
    first.SetInputColor(0, 3);
    first.SetInputModule(1, 2);
    first.SetInputHole(1, 2);
    first.SetInputColor(1, 9);
    CModule& second = m.GetModule(2); // type 4: mute parameter 1 at 3
    second.SetType(4);
    second.SetParamValue(0, 0);
    second.SetParamValue(1, 3);
    m.GetModule(4).SetType(15);
    m.GetModule(4).SetParamValue(0, 1);
    m.GetModule(6).SetType(106);
    for (std::size_t p = 0; p < 19; ++p)
    {
        // Parameter 18 and the on/off values start as the opposite of what is expected after the
        // toggling, while parameters 0 to 17 hold 1 and must keep it. The 19 values take indexes 0
        // to 18, so on/off value 0 becomes index 19.
        m.GetModule(6).SetParamValue(p, p == 18 ? 0 : 1);
    }
    for (std::size_t b = 0; b < 5; ++b)
    {
        m.GetModule(6).SetBitParamValue(b, b == 4 ? 1 : 0);
    }

    // Set in the morph map only, unlike the rows of RunRows, which set it on the parameter; the
    // step to version 7 has to take morphs from this map.
    patch.fMorphMap.SetMorphSpec(0, NSFile_V1::CMorphSpec{1, 0, 2, -7});
    patch.fKnobMap.SetModule(5, 3);
    patch.fKnobMap.SetParam(5, 2);
    patch.fKnobMap.SetModule(0, 4);
    patch.fKnobMap.SetParam(0, 5);
    patch.fCtrlMap.SetModule(7, 1);
    patch.fCtrlMap.SetParam(7, 0);
    patch.fCtrlMap.SetModule(32, 1);
    patch.fCtrlMap.SetParam(32, 1);
    patch.fCtrlMap.SetModule(40, 3);
    patch.fCtrlMap.SetParam(40, 1);
    // For controllers 126 and 127 the parameter number is what counts: it names the morph group
    // that gets the keyboard assignment, 3 and 2 here.
    patch.fCtrlMap.SetModule(126, 1);
    patch.fCtrlMap.SetParam(126, 3);
    patch.fCtrlMap.SetModule(127, 1);
    patch.fCtrlMap.SetParam(127, 2);
    patch.fVoiceMap.SetVoice(4, NSFile_V1::CVoice(60, 100, 90));
    patch.fNotePadData.AddLine("Notes");
}

// Finds a module's entry by its ID and copies the values in stored order. An unknown ID and an
// entry without values both give an empty vector, so an empty result does not prove that the
// module is absent.
std::vector<unsigned char> ValuesOf(const NSFile_V7::CModuleParamData_7& params, unsigned char id)
{
    for (NSFile_V7::CModuleParamData_7::CConstIterator it(params); !it.IsAtEnd(); ++it)
    {
        if (it.GetModuleID() == id)
        {
            std::vector<unsigned char> values;
            for (std::size_t i = 0; i < it.GetParamCount(); ++i)
            {
                values.push_back(it.GetParamValue(i));
            }
            return values;
        }
    }
    return {};
}
} // namespace

TEST(OlderConversionTest, Step6To7)
{
    CPatchFile_6 from;
    FillVersion6(from);
    const auto result = Step(from);
    const auto& to = dynamic_cast<const CPatchFile_7&>(*result);

    const NSFile_V7::CPatchHeaderData_7& h = to.fPatchHeaderData;
    EXPECT_EQ(h.GetKBRangeMin(), 10);
    EXPECT_EQ(h.GetVelRangeMax(), 120);
    EXPECT_EQ(h.GetBendRange(), 12);
    EXPECT_EQ(h.GetPortamentoTime(), 30);
    EXPECT_EQ(h.GetVoiceCount(), 4);
    EXPECT_EQ(h.GetOctaveShift(), -1);
    EXPECT_EQ(h.GetPortamentoMode(), NSFile_V1::kPortamentoMode1);
    EXPECT_EQ(h.GetPedalMode(), NSFile_V1::kPedalMode1);
    EXPECT_TRUE(h.IsPolyVoiceRetrig());
    EXPECT_FALSE(h.IsMonoVoiceRetrig());
    EXPECT_TRUE(h.IsCabelColorVisible(2));
    EXPECT_FALSE(h.IsCabelColorVisible(0));
    EXPECT_TRUE(h.IsCabelColorVisible(5)); // beyond the four flags: as constructed
    EXPECT_TRUE(h.IsMorphGroupVisible(1));
    EXPECT_FALSE(h.IsMorphGroupVisible(3));
    EXPECT_TRUE(h.AreCablesVisible());
    EXPECT_EQ(h.GetSplitterPos(), 4000);

    // Modules: the morph module at place 3 gets no entry; rows doubled.
    std::vector<NSFile_V7::CModuleData_7::CModuleDataItem> entries;
    for (NSFile_V7::CModuleData_7::CConstIterator it(to.fModuleData[0]); !it.IsAtEnd(); ++it)
    {
        entries.push_back(*it);
    }
    using TItem = NSFile_V7::CModuleData_7::CModuleDataItem;
    // Each item reads type, ID, column, row. Place 1 had row 5 and column 7, hence 7 and 10.
    // Places keep their numbers as IDs, so the morph module leaves a gap at 3.
    EXPECT_EQ(entries,
              (std::vector<TItem>{{4, 1, 7, 10}, {4, 2, 0, 0}, {15, 4, 0, 0}, {106, 6, 0, 0}}));
    EXPECT_EQ(to.fModuleData[1].GetNumberOfModules(), 0u);
    for (std::size_t g = 0; g < 4; ++g)
    {
        EXPECT_EQ(to.fMorphMapData.GetMorphValue(g), 11 * (g + 1));
    }

    // Parameters: the values, then the on/off values; type 4 mutes parameter
    // 1, type 106 toggles 18 to 23.
    EXPECT_EQ(ValuesOf(to.fModuleParamData[0], 1), (std::vector<unsigned char>{50, 0, 1, 1}));
    EXPECT_EQ(ValuesOf(to.fModuleParamData[0], 2), (std::vector<unsigned char>{0, 2, 0}));
    EXPECT_EQ(ValuesOf(to.fModuleParamData[0], 4), (std::vector<unsigned char>{1}));
    EXPECT_EQ(ValuesOf(to.fModuleParamData[0], 6),
              (std::vector<unsigned char>{1,        1,          1, 1, 1, 1, 1, 1, 1,
                                          1,        1,          1, 1, 1, 1, 1, 1, 1,
                                          /*18*/ 1, /*bits*/ 1, 1, 1, 1, 0}));

    // Cables: connector 65 is output 1, connector 2 input 2; colours above 6
    // are 6.
    std::vector<NSFile_V7::CCableSegmentSpec> cables;
    for (NSFile_V7::CCableData_7::CIterator it(to.fCableData[0]); !it.IsAtEnd(); ++it)
    {
        cables.push_back(*it);
    }
    ASSERT_EQ(cables.size(), 2u);
    // End A is the input that held the connection and end B the source it named; the last argument
    // of CConnector is true for an output. Hole 65 therefore gives output 1 and hole 2 gives input
    // 2.
    EXPECT_EQ(cables[0].fEndA, NSFile_V7::CConnector(1, 0, false));
    EXPECT_EQ(cables[0].fEndB, NSFile_V7::CConnector(2, 1, true));
    EXPECT_EQ(cables[0].fColor, NSFile_V7::kCableColor3);
    EXPECT_EQ(cables[1].fEndB, NSFile_V7::CConnector(2, 2, false));
    EXPECT_EQ(cables[1].fColor, NSFile_V7::kCableColor6);
    EXPECT_EQ(NSFile_V7::CModuleNameData_7::CIterator(to.fModuleNameData[0]).GetModuleName(),
              "Out");

    NSFile_V7::CMorphSpec morph;
    ASSERT_TRUE(to.fMorphMapData.FindMorphFromParam(CParamSpec(kVoiceArea, 1, 0), morph));
    EXPECT_EQ(morph, (NSFile_V7::CMorphSpec{2, -7}));

    // Knob 5 on the morph module goes to pseudo-module 1; knob 0 stays.
    CParamSpec spec;
    ASSERT_TRUE(to.fKnobMapData.FindParamFromKnob(5, spec));
    EXPECT_EQ(spec, CParamSpec(kPatchSettings, 1, 2));
    ASSERT_TRUE(to.fKnobMapData.FindParamFromKnob(0, spec));
    EXPECT_EQ(spec, CParamSpec(kVoiceArea, 4, 5));

    // Controllers: 126 and 127 set keyboard assignments, 32 is dropped.
    EXPECT_EQ(to.fCtrlMapData.size(), 2u);
    ASSERT_TRUE(to.fCtrlMapData.FindParamFromCtrl(7, spec));
    EXPECT_EQ(spec, CParamSpec(kVoiceArea, 1, 0));
    ASSERT_TRUE(to.fCtrlMapData.FindParamFromCtrl(40, spec));
    EXPECT_EQ(spec, CParamSpec(kPatchSettings, 1, 1));
    EXPECT_FALSE(to.fCtrlMapData.IsCtrlUsed(32));
    // Controller 126 gives assignment 2 and controller 127 gives assignment 1. Neither stays in
    // the controller map, which is why its size above is 2 although five controllers were set.
    EXPECT_EQ(to.fMorphMapData.GetKeybAssignFromGroup(3), NSFile_V7::kKeyboardMorphAssign2);
    EXPECT_EQ(to.fMorphMapData.GetKeybAssignFromGroup(2), NSFile_V7::kKeyboardMorphAssign1);
    EXPECT_EQ(to.fMorphMapData.GetKeybAssignFromGroup(0), NSFile_V7::kKeyboardMorphNone);

    const auto& mono = to.fCurrentNotesData.GetVoices(NSFile_V7::kFXArea);
    const auto& poly = to.fCurrentNotesData.GetVoices(kVoiceArea);
    // The source sets a single voice, with note 60, and it arrives in the voice area. The note 64
    // in the other area is not taken from that voice.
    ASSERT_EQ(mono.size(), 1u);
    EXPECT_EQ(mono[0].fNote, 64);
    ASSERT_EQ(poly.size(), 1u);
    EXPECT_EQ(poly[0].fVelocity2, 90);
    EXPECT_EQ(to.fNotePadData.GetText(), "Notes\r");
}

TEST(OlderConversionTest, Step7To11)
{
    CPatchFile_7 from;
    from.fModuleData[0].PushBack({18, 1, 2, 3});
    from.fModuleData[0].PushBack({20, 2, 0, 6});
    from.fModuleData[1].PushBack({113, 1, 4, 0});
    from.fModuleParamData[0].AddParam(1, 18, {10, 20, 30, 40});
    from.fModuleParamData[1].AddParam(1, 113, {0});
    from.fMorphMapData.AddMorph(CParamSpec(kVoiceArea, 1, 2), NSFile_V7::CMorphSpec{3, -9});
    from.fMorphMapData.SetKeyboardMorphAssign(1, NSFile_V7::kKeyboardMorphAssign2);
    from.fMorphMapData.SetMorphValue(0, 99);
    from.fKnobMapData.AddKnob(CParamSpec(kVoiceArea, 1, 3), 22);
    from.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 1, 0), 7);
    from.fPatchHeaderData.SetVoiceCount(9);
    from.fNotePadData.AddLine("Pad");
    const auto result = Step(from);
    const auto& to = dynamic_cast<const CPatchFile_11&>(*result);
    EXPECT_EQ(to.GetVersion(), CFileData::kVersion11);

    NSFile_V11::CModuleData_11::CConstIterator voice(to.fModuleData[0]);
    // Version-7 items are pushed with four numbers and no bandwidth, so the step has to supply the
    // rate for each module.
    EXPECT_EQ((*voice).fBandWidth, NSFile_V11::kAudioRate);
    EXPECT_EQ((*voice).fRow, 3);
    ++voice;
    EXPECT_EQ((*voice).fType, 20);
    EXPECT_EQ((*voice).fBandWidth, NSFile_V11::kControlRate);
    EXPECT_EQ((*NSFile_V11::CModuleData_11::CConstIterator(to.fModuleData[1])).fBandWidth,
              NSFile_V11::kAudioRate);

    // The parameter lists move up by one index: the voice area goes from 0 to 1 and the other area
    // from 1 to 2. Index 0 stays without modules.
    const NSFile_V11::CModuleParamData_11& params = to.fModuleParamData[1];
    EXPECT_EQ(params.GetNumberOfParameters(1), 4);
    EXPECT_EQ(params.GetNumberOfParamSettings(), 1);
    for (std::uint8_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(params.GetParamValue(1, 0, i), 10 * (i + 1));
    }
    EXPECT_TRUE(to.fModuleParamData[2].DoesModuleExist(1));
    EXPECT_EQ(to.fModuleParamData[0].GetNumberOfModules(), 0);

    using TGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;
    EXPECT_EQ(to.fMorphMapData.GetMorphDelta(0, CParamSpec(kVoiceArea, 1, 2), TGroup(3)), -9);
    EXPECT_EQ(to.fMorphMapData.GetKeybAssignFromGroup(TGroup(1)), NSFile_V7::kKeyboardMorphAssign2);
    NSFile_V11::TKnob knob;
    ASSERT_TRUE(to.fKnobMapData.FindKnobFromParam(CParamSpec(kVoiceArea, 1, 3), knob));
    EXPECT_EQ(knob, NSFile_V11::TKnob(22));
    EXPECT_EQ(to.fTextpadData.GetText(), "Pad\r");
    // Left as a new patch has them.
    EXPECT_TRUE(to.fCtrlMapData.empty());
    EXPECT_EQ(to.fPatchHeaderData.GetVoiceCount(),
              NSFile_V11::CPatchHeaderData_11().GetVoiceCount());

    // No morph: setting 0 all the same, and no keyboard assignment copied.
    CPatchFile_7 plain;
    // Together with the morph in the first document this shows that keyboard assignments are
    // copied only when the source has a morph.
    plain.fMorphMapData.SetKeyboardMorphAssign(1, NSFile_V7::kKeyboardMorphAssign2);
    const auto plainResult = Step(plain);
    const auto& plainTo = dynamic_cast<const CPatchFile_11&>(*plainResult);
    EXPECT_TRUE(plainTo.fMorphMapData.DoesParamSettingExist(0));
    EXPECT_EQ(plainTo.fMorphMapData.GetKeybAssignFromGroup(TGroup(1)),
              NSFile_V7::kKeyboardMorphNone);
}

namespace
{
// The version-1 fixture read from its hand-built body, with the morphs of
// its morph map on the parameters, as the readers of the older formats hand
// it over.
std::unique_ptr<CFileData> Version1Fixture(const SV1Body& body)
{
    const TBytes bytes = V1BodyBytes(body);
    auto stream = std::make_unique<CFileByteStream>();
    for (const unsigned char b : bytes)
    {
        stream->PutUByte(b);
    }
    // The size is taken while the write position still stands behind the last byte; the index is
    // reset after that, so that reading begins at the front.
    stream->SetWritePosAsSize();
    stream->ResetIndex();
    auto patch = std::make_unique<CPatchFile_1>();
    patch->Read(*stream);
    // Reading fills the map, but the first step looks for morphs on the parameters. Without this
    // call the +31 on type 10 would not reach it.
    patch->fModuleMap.SyncWithMorphMap(patch->fMorphMap);
    return patch;
}
} // namespace

TEST(OlderConversionTest, ChainFromAHandBuiltVersion1BodyToVersion11)
{
    std::unique_ptr<CFileData> data = Version1Fixture(V1Fixture(1));
    // The constructor does the whole conversion and takes the document out of data;
    // GetConvertedFile then hands the result to the caller.
    CFileConverter converter(data, CFileData::kVersion11);
    EXPECT_TRUE(converter.IsConverted());
    EXPECT_EQ(converter.GetOriginalVersion(), CFileData::kVersion1);
    const auto result = converter.GetConvertedFile();
    const auto* patch = dynamic_cast<const CPatchFile_11*>(result.get());
    ASSERT_NE(patch, nullptr);
    EXPECT_TRUE(patch->fConverted);

    // 1->2: type 10 p3 96 (+31) gives 24 (+103); type 27 (input 0 free) p0
    // 20 gives 68. 2->6: no named type. 6->7: place 3 is the morph module;
    // each module's values are followed by its 32 on/off values (read from
    // the stream: place 1's first is 1, the rest 0); type 10 toggles p4 (its
    // first on/off value, 1 -> 0). 7->11: one entry per module, the values
    // in setting 0.
    NSFile_V11::CModuleData_11::CConstIterator it(patch->fModuleData[0]);
    std::vector<std::vector<unsigned>> entries;
    for (; !it.IsAtEnd(); ++it)
    {
        entries.push_back({(*it).fType, (*it).fId, (*it).fColumn, (*it).fRow});
    }
    EXPECT_EQ(entries,
              (std::vector<std::vector<unsigned>>{{10, 1, 3, 4}, {27, 2, 7, 10}, {15, 4, 0, 0}}));
    const NSFile_V11::CModuleParamData_11& params = patch->fModuleParamData[1];
    // Type 10 has four values, so 4 + 32 = 36 and index 4 is its first on/off value. The other two
    // modules have one value each, so 1 + 32 = 33.
    EXPECT_EQ(params.GetNumberOfParameters(1), 36);
    EXPECT_EQ(params.GetParamValue(1, 0, 3), 24);
    EXPECT_EQ(params.GetParamValue(1, 0, 4), 0);
    EXPECT_EQ(params.GetNumberOfParameters(2), 33);
    EXPECT_EQ(params.GetParamValue(2, 0, 0), 68);
    EXPECT_EQ(params.GetNumberOfParameters(4), 33);
    EXPECT_EQ(params.GetParamValue(4, 0, 0), 5);

    using TGroup = NSFile_V11::CMorphMapData_11::TMorphGroup;
    EXPECT_EQ(patch->fMorphMapData.GetNumberOfMorphs(0), 1u);
    EXPECT_EQ(patch->fMorphMapData.GetMorphDelta(0, CParamSpec(kVoiceArea, 1, 3), TGroup(1)), 103);
    EXPECT_EQ(patch->fMorphMapData.GetKeybAssignFromGroup(TGroup(1)),
              NSFile_V7::kKeyboardMorphAssign2);
    EXPECT_EQ(patch->fMorphMapData.GetKeybAssignFromGroup(TGroup(2)),
              NSFile_V7::kKeyboardMorphAssign1);
    NSFile_V11::TKnob knob;
    ASSERT_TRUE(patch->fKnobMapData.FindKnobFromParam(CParamSpec(kPatchSettings, 1, 2), knob));
    EXPECT_EQ(knob, NSFile_V11::TKnob(5));
    ASSERT_TRUE(patch->fKnobMapData.FindKnobFromParam(CParamSpec(kVoiceArea, 1, 3), knob));
    EXPECT_EQ(knob, NSFile_V11::TKnob(0));
    EXPECT_EQ(patch->fTextpadData.GetText(), "Line one\rLine two\r");
}

TEST(OlderConversionTest, TheChainStopsAtVersion11WhichHasNoStep)
{
    std::unique_ptr<CFileData> data = Version1Fixture(V1Fixture(1));
    try
    {
        // The constructor has to throw here. If it returned, ADD_FAILURE would mark the test as
        // failed, since a missing exception alone would pass unnoticed.
        CFileConverter converter(data, CFileData::kVersion23);
        ADD_FAILURE() << "converted beyond version 11";
    }
    catch (const XFileBase& error)
    {
        EXPECT_EQ(error.fKind, XFileBase::kUnsupportedVersion);
        EXPECT_EQ(error.fMessage, "Unsupported file version");
    }
    // The converter has taken the document even though it failed, so a caller cannot fall back on
    // the original through this pointer.
    EXPECT_EQ(data, nullptr);
}

TEST(OlderConversionTest, AFailingStepRaisesItsTextAndLeavesNothing)
{
    // 26 modules with 10 connected inputs each: 260 cables, more than a
    // version-7 cable list holds.
    SV1Body body = V1Fixture(1);
    for (std::size_t place = 10; place < 36; ++place)
    {
        // The source version has room for these connections, so reading and the steps before
        // version 7 succeed and the failure comes from the step that builds the cable list.
        body.modules[place].type = 5;
        body.modules[place].inputs.fill(SV1Input{1, 64});
    }
    std::unique_ptr<CFileData> data = Version1Fixture(body);
    try
    {
        CFileConverter converter(data, CFileData::kVersion11);
        ADD_FAILURE() << "converted";
    }
    catch (const XFileBase& error)
    {
        EXPECT_EQ(error.fKind, XFileBase::kConversionFailed);
        // The text names that step by other numbers than the kVersion constants: the one from
        // version 6 to version 7 appears as 2.1 to 3.
        EXPECT_EQ(error.fMessage, "Problem with converting from 2.1 to 3");
    }
    EXPECT_EQ(data, nullptr);

    CPatchFile_6 connectorBeyond;
    // The connection names output 0 of module 2, which is given no type here. The step must still
    // return a document and not throw.
    connectorBeyond.fModuleMap.GetModule(1).SetType(5);
    connectorBeyond.fModuleMap.GetModule(1).SetInputModule(0, 2);
    connectorBeyond.fModuleMap.GetModule(1).SetInputHole(0, 64);
    EXPECT_NE(Step(connectorBeyond), nullptr);
}
