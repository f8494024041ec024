/*
 * Runs the patch conversions from version 12 to 23 one step at a time, each on a source patch
 * built in memory, and compares the resulting target with fixed expectations. Plain value rules
 * are table rows handed to ExpectRows: module type, values before, values after and, where a rule
 * depends on them, part selectors. Separate tests cover what a row can't show: morphs, knobs,
 * controllers, cables, names and custom data that must follow a parameter or module when it moves
 * or goes. The steps from 20 and from 21 also take optional performance data, through which they
 * edit a global knob map that the caller owns.
 */
#include "portable/File/ConvertPatchSteps.h"
#include "tests/portable/File/documents/ConversionTestSupport.h"

#include <gtest/gtest.h>

using NSFile_V11::CBarbTargetSpec;
using NSFile_V11::CMorphMapData_11;
using NSFile_V11::TKnob;
using NSFile_V7::CParamSpec;
using NSFile_V7::kVoiceArea;
using TGroup = CMorphMapData_11::TMorphGroup;

namespace
{
// Steps without performance data, as plain callables.
const auto kStep20 = [](const CPatchFile_20& s, CPatchFile_21& t)
{ ConvertPatch20to21(s, t, nullptr); };
const auto kStep21 = [](const CPatchFile_21& s, CPatchFile_22& t)
{ ConvertPatch21to22(s, t, nullptr); };

// A row for a single changed parameter: count values of 3, with the
// parameter before and after.
SStepRow One(std::uint8_t type, std::size_t count, std::size_t param, std::uint8_t before,
             std::uint8_t after)
{
    // The fill value 3 makes a change to a neighbouring parameter visible. One(24, 4, 3, 9, 3)
    // gives {3, 3, 3, 9} before and {3, 3, 3, 3} after. param has to be below count, as it indexes
    // both lists directly.
    TValues in(count, 3);
    TValues out(count, 3);
    in[param] = before;
    out[param] = after;
    return {type, in, out};
}

// Values 64 everywhere (a value that gConvertTable maps to 51), the listed
// parameters 51 afterwards.
SStepRow Cubed(std::uint8_t type, std::size_t count, std::initializer_list<std::size_t> params)
{
    // Parameters that are not listed are expected to remain 64, so a row also states what the step
    // must leave alone. Cubed(19, 5, {0, 1, 2, 3}) expects {51, 51, 51, 51, 64}. The order of the
    // listed indices has no effect.
    TValues out(count, 64);
    for (const std::size_t p : params)
    {
        out[p] = 51;
    }
    return {type, TValues(count, 64), out};
}
} // namespace

TEST(ConversionStepsTest, Step12to13Rules)
{
    // Type 88 loses its first parameter, type 138 gains a third one set to 64, and type 7 stands
    // for the types this step leaves unchanged.
    ExpectRows<CPatchFile_12, CPatchFile_13>(
        &ConvertPatch12to13,
        {{88, {10, 20, 30}, {20, 30}}, {138, {1, 2}, {1, 2, 64}}, {7, {1, 2, 3}, {1, 2, 3}}});
}

TEST(ConversionStepsTest, Step12to13PseudoModuleAndMapsOfARemovedParameter)
{
    CPatchFile_12 source;
    AddModule(source, 0, 138, 5, {10, 20});
    // Setting 1 is added without values and reads back as {0, 0, 64}, which shows that the
    // appended parameter receives its 64 in the other settings too, not just in setting 0.
    source.fModuleParamData[0].AddParamSetting(1);
    AddModule(source, 1, 88, 3, {1, 2, 3});
    // Module 3 is of type 88, whose parameter 0 goes. Knob 5 sits on that parameter and has to be
    // released, while controller 20 sits on parameter 1 and has to follow it down to index 0.
    source.fKnobMapData.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 3, 0)), TKnob(5));
    source.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 3, 1), 20);
    auto custom = std::make_unique<NSFile_V7::CCustomData>();
    custom->WriteCustomUBYTE(1);
    source.fModuleCustomData[0].AddCustomData(3, std::move(custom));

    CPatchFile_13 target;
    ConvertPatch12to13(source, target);
    EXPECT_EQ(ValuesOf(target.fModuleParamData[0], 5, 0), (TValues{10, 20, 64}));
    EXPECT_EQ(ValuesOf(target.fModuleParamData[0], 5, 1), (TValues{0, 0, 64}));
    EXPECT_EQ(ValuesOf(target.fModuleParamData[1], 3), (TValues{2, 3}));
    EXPECT_FALSE(target.fKnobMapData.IsKnobUsed(TKnob(5)));
    CParamSpec spec;
    ASSERT_TRUE(target.fCtrlMapData.FindParamFromCtrl(20, spec));
    EXPECT_EQ(spec, CParamSpec(kVoiceArea, 3, 0));
    // Version 12's custom data went to the voice area; the settings have none.
    EXPECT_TRUE(NSFile_V11::CModuleCustomData_11::CIterator(target.fModuleCustomData[0]).IsAtEnd());
    EXPECT_FALSE(
        NSFile_V11::CModuleCustomData_11::CIterator(target.fModuleCustomData[1]).IsAtEnd());
}

TEST(ConversionStepsTest, Step13to14Rules)
{
    // Type 102 loses parameters 0, 1 and 9 and gets three zeros at the end, so its count stays 11
    // while the surviving values shift. The other rows only append: 0 for types 3, 4 and 123, but
    // 1 for type 195.
    ExpectRows<CPatchFile_13, CPatchFile_14>(
        &ConvertPatch13to14,
        {{3, {5, 6}, {5, 6, 0}},
         {4, {5, 6}, {5, 6, 0}},
         {102, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {3, 4, 5, 6, 7, 8, 9, 11, 0, 0, 0}},
         {123, {1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
         {195, {7, 8, 9}, {7, 8, 9, 1}}});
}

TEST(ConversionStepsTest, Step13to14AllpassMovesItsMapsWithItsParameters)
{
    CPatchFile_13 source;
    AddModule(source, 1, 102, 2, TValues(11, 0));
    source.fMorphMapData.AddParamSetting(0);
    // New index = old index minus the number of removed parameters (0, 1 and 9) below it.
    // Parameter 10 has three below it and becomes 7, parameter 2 becomes 0 and parameter 8 becomes
    // 6. The morph on 9 disappears with its parameter, which leaves one morph of the two.
    source.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 2, 10), TGroup(1), 7);
    source.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 2, 9), TGroup(1), 5);
    source.fKnobMapData.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 2, 2)), TKnob(30));
    source.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 2, 8), 40);
    CPatchFile_14 target;
    ConvertPatch13to14(source, target);
    EXPECT_EQ(target.fMorphMapData.GetMorphDelta(0, CParamSpec(kVoiceArea, 2, 7), TGroup(1)), 7);
    EXPECT_EQ(target.fMorphMapData.GetNumberOfMorphs(0), 1u);
    TKnob knob;
    ASSERT_TRUE(target.fKnobMapData.FindKnobFromParam(CParamSpec(kVoiceArea, 2, 0), knob));
    EXPECT_EQ(knob, TKnob(30));
    unsigned char ctrl = 0;
    ASSERT_TRUE(target.fCtrlMapData.FindCtrlFromParam(CParamSpec(kVoiceArea, 2, 6), ctrl));
    EXPECT_EQ(ctrl, 40);
}

TEST(ConversionStepsTest, Step14to15InvertsOneParameterPerType)
{
    // Each entry pairs a parameter index with the module types whose parameter at that index is
    // inverted. A type is listed under one index only.
    const std::vector<std::pair<std::size_t, std::vector<std::uint8_t>>> table{
        {1, {3, 4, 31, 82, 95, 127, 170, 171}},
        {2, {62, 74, 94, 125}},
        {3, {12, 32, 61, 87, 89, 103, 134, 189, 192}},
        {4, {24, 25, 96, 176}},
        {5, {9, 26, 33, 97, 118, 183}},
        {6, {49, 51, 102, 150}},
        {7, {13, 162, 190}},
        {8, {8, 177, 196}},
        {9, {7, 45, 182}},
        {10, {163, 164}},
        {15, {58}}};
    std::vector<SStepRow> rows;
    for (const auto& [param, types] : table)
    {
        for (const std::uint8_t type : types)
        {
            // Inversion means that nonzero becomes 0 and 0 becomes 1, so 3 is used to show that
            // values other than 1 count as set. The count of param + 2 leaves one more parameter
            // behind the inverted one, which has to keep its 3.
            rows.push_back(One(type, param + 2, param, 3, 0));
            rows.push_back(One(type, param + 2, param, 0, 1));
        }
    }
    rows.push_back(One(5, 4, 1, 0, 0)); // a type not named
    ExpectRows<CPatchFile_14, CPatchFile_15>(&ConvertPatch14to15, rows);
}

TEST(ConversionStepsTest, Step14to15AddsParameterSetting8OnlyWhenMissing)
{
    // The source has setting 0 only, so the step must add setting 8 and end with two settings.
    CPatchFile_14 without;
    without.fMorphMapData.AddParamSetting(0);
    CPatchFile_15 target;
    ConvertPatch14to15(without, target);
    EXPECT_TRUE(target.fMorphMapData.DoesParamSettingExist(8));
    EXPECT_EQ(target.fMorphMapData.GetNumberOfParamSettings(), 2);

    // Here setting 8 already exists and holds a morph. Adding it again or replacing it would show
    // up as a second setting or as a lost morph.
    CPatchFile_14 with;
    with.fMorphMapData.AddParamSetting(8);
    with.fMorphMapData.AddMorph(8, CParamSpec(kVoiceArea, 1, 0), TGroup(0), 4);
    CPatchFile_15 kept;
    ConvertPatch14to15(with, kept);
    EXPECT_EQ(kept.fMorphMapData.GetNumberOfParamSettings(), 1);
    EXPECT_EQ(kept.fMorphMapData.GetNumberOfMorphs(8), 1u);
}

TEST(ConversionStepsTest, Step15to16Rules)
{
    // Types 19, 66 and 195 are converted only while their last parameter is 0 or, as in the Cubed
    // rows, 64; the rows ending in 1 stay as they are. Type 87 has a mapping of its own: 100 drops
    // by 5, 4 stops at 0 instead of going negative, 105 drops by 3 and 111 is kept. The row for
    // type 108 uses equal values, so it checks the new count of 17 but not which parameter went.
    // Type 177 loses parameter 5.
    ExpectRows<CPatchFile_15, CPatchFile_16>(&ConvertPatch15to16,
                                             {Cubed(7, 6, {3, 5}),
                                              Cubed(8, 6, {3, 5}),
                                              Cubed(13, 6, {3, 5}),
                                              Cubed(163, 6, {3, 5}),
                                              Cubed(9, 8, {7, 4}),
                                              Cubed(19, 5, {0, 1, 2, 3}),
                                              {19, {64, 64, 64, 64, 1}, {64, 64, 64, 64, 1}},
                                              Cubed(25, 4, {3}),
                                              Cubed(26, 4, {3}),
                                              Cubed(45, 4, {3}),
                                              Cubed(97, 4, {3}),
                                              Cubed(164, 4, {3}),
                                              Cubed(27, 5, {4}),
                                              Cubed(33, 5, {4}),
                                              Cubed(103, 5, {4}),
                                              Cubed(196, 5, {4}),
                                              Cubed(32, 3, {2}),
                                              Cubed(40, 9, {0, 1, 2, 3, 4, 5, 6, 7}),
                                              Cubed(48, 6, {0, 1, 2, 3, 4, 5}),
                                              Cubed(58, 15, {4, 5, 13, 14, 11}),
                                              Cubed(66, 5, {1, 3}),
                                              {66, {64, 64, 64, 64, 1}, {64, 64, 64, 64, 1}},
                                              {87, {100}, {95}},
                                              {87, {4}, {0}},
                                              {87, {6}, {1}},
                                              {87, {105}, {102}},
                                              {87, {111}, {111}},
                                              Cubed(95, 2, {0}),
                                              Cubed(102, 8, {7}),
                                              {108, TValues(18, 2), TValues(17, 2)},
                                              Cubed(123, 10, {0, 1, 2, 3}),
                                              Cubed(140, 4, {0, 1, 2, 3}),
                                              Cubed(161, 17, {0, 1, 2, 3, 4, 5, 6, 7}),
                                              Cubed(162, 7, {1, 6}),
                                              {177, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 6}},
                                              Cubed(183, 7, {4, 6}),
                                              Cubed(184, 3, {0}),
                                              Cubed(185, 3, {0}),
                                              Cubed(195, 3, {0}),
                                              {195, {64, 64, 1}, {64, 64, 1}},
                                              Cubed(190, 2, {1}),
                                              Cubed(194, 5, {0, 2})});
}

TEST(ConversionStepsTest, Step15to16MixerConditionPerSettingAndDelayInputRemoved)
{
    CPatchFile_15 source;
    AddModule(source, 1, 19, 2, {64, 64, 64, 64, 1});
    // The condition on the last parameter of type 19 is evaluated per setting. Setting 2 has it at
    // 1 and keeps its 100s. Setting 3 leaves it at 0, so its 100s become 94. Deciding once for the
    // whole module would get one of the two wrong.
    auto& params = source.fModuleParamData[1];
    params.AddParamSetting(2);
    params.AddParamSetting(3);
    for (std::uint8_t i = 0; i < 4; ++i)
    {
        params.SetParamValue(2, 2, i, 100);
        params.SetParamValue(2, 3, i, 100);
    }
    params.SetParamValue(2, 2, 4, 1);
    AddModule(source, 1, 177, 4, TValues(7, 0));
    // One cable runs to each of the inputs 0, 1 and 2 of the type 177 module. The step removes
    // input 2 together with its cable, and the other two cables keep their input numbers.
    for (std::uint8_t input = 0; input < 3; ++input)
    {
        source.fCableData[0].PushBack(NSFile_V11::CCableSegmentSpec(
            NSFile_V7::CConnector(2, 0, true), NSFile_V7::CConnector(4, input, false),
            NSFile_V11::kCableColor0));
    }
    CPatchFile_16 target;
    ConvertPatch15to16(source, target);
    EXPECT_EQ(ValuesOf(target.fModuleParamData[1], 2, 2), (TValues{100, 100, 100, 100, 1}));
    EXPECT_EQ(ValuesOf(target.fModuleParamData[1], 2, 3), (TValues{94, 94, 94, 94, 0}));
    std::vector<int> inputs;
    for (NSFile_V11::CCableData_11::CConstIterator it(target.fCableData[0]); !it.IsAtEnd(); ++it)
    {
        inputs.push_back(it->fEndB.fConnector);
    }
    EXPECT_EQ(inputs, (std::vector<int>{0, 1}));
    EXPECT_EQ(target.fModuleParamData[1].GetNumberOfParameters(4), 6);
}

TEST(ConversionStepsTest, Step16to17Rules)
{
    // Most rows are upper limits: 9 comes down to 3 for types 24, 25, 26 and 190, and to 1 for
    // types 175, 176 and 177. Type 182 has both a value above its limit and one exactly on it.
    // Type 94 halves its first parameter and rounds up, so 127 gives 64 and 1 stays 1. Type 158
    // loses its third parameter.
    ExpectRows<CPatchFile_16, CPatchFile_17>(&ConvertPatch16to17, {{158, {1, 2, 3}, {1, 2}},
                                                                   One(24, 4, 3, 9, 3),
                                                                   One(25, 2, 1, 9, 3),
                                                                   One(26, 8, 7, 9, 3),
                                                                   One(190, 3, 2, 9, 3),
                                                                   One(175, 9, 8, 9, 1),
                                                                   One(176, 6, 5, 9, 1),
                                                                   One(177, 5, 4, 9, 1),
                                                                   One(182, 7, 6, 2, 1),
                                                                   One(182, 7, 6, 1, 1),
                                                                   {94, {127, 5}, {64, 5}},
                                                                   {94, {1}, {1}},
                                                                   {94, {0}, {0}}});
}

TEST(ConversionStepsTest, Step16to17HalvesUnisonMorphsAndMovesPartSelectors)
{
    CPatchFile_16 source;
    AddModule(source, 1, 94, 1, {40});
    source.fMorphMapData.AddParamSetting(0);
    // Morph amounts are halved with rounding away from zero, whatever their sign: 3 gives 2, -3
    // gives -2, and 1 and -1 stay. Plain integer division would turn the last two into 0 and the
    // morph would lose its effect.
    const int amounts[] = {3, -3, 1, -1, 0};
    for (unsigned char g = 0; g < 5; ++g)
    {
        source.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 1, 0), TGroup(g),
                                      static_cast<std::int8_t>(amounts[g]));
    }
    // The first part selector is renumbered in a ring: 5 moves to 2, and 2, 3 and 4 each move up
    // by one, while 0 and 1 stay. The mapping has to be applied once to the old value, since a
    // second pass over 5 would give 3.
    const std::pair<std::uint8_t, std::uint8_t> selectors[] = {{5, 2}, {4, 5}, {3, 4},
                                                               {2, 3}, {1, 1}, {0, 0}};
    std::uint8_t id = 2;
    for (const auto& [before, after] : selectors)
    {
        // Even ids get type 96 and odd ids type 9, so both types are covered by one list. The
        // second selector, 7, is there to show that only the first one is renumbered.
        AddModule(source, 2, id % 2 == 0 ? 96 : 9, id, {0}, {before, 7});
        ++id;
    }
    // Type 8 has the same selector value 5 as the first row but is not subject to the rule, so it
    // must come out as 5.
    AddModule(source, 2, 8, id, {0}, {5});
    CPatchFile_17 target;
    ConvertPatch16to17(source, target);
    const int halved[] = {2, -2, 1, -1, 0};
    for (unsigned char g = 0; g < 5; ++g)
    {
        EXPECT_EQ(target.fMorphMapData.GetMorphDelta(0, CParamSpec(kVoiceArea, 1, 0), TGroup(g)),
                  halved[g]);
    }
    // Modules are read back in the order in which they were added, which lets this loop walk the
    // same selector list. After the loop the iterator stands on the type 8 module.
    NSFile_V11::CModuleData_11::CConstIterator it(target.fModuleData[1]);
    for (const auto& [before, after] : selectors)
    {
        EXPECT_EQ((*it).fPartSelectors, (TValues{after, 7})) << int(before);
        ++it;
    }
    EXPECT_EQ((*it).fPartSelectors, (TValues{5})); // another type
}

TEST(ConversionStepsTest, Step17to18Rules)
{
    // Type 118 loses its last two parameters and type 198 its first, so the remaining value of
    // type 198 moves from index 1 to index 0.
    ExpectRows<CPatchFile_17, CPatchFile_18>(&ConvertPatch17to18,
                                             {{118, {10, 11, 12, 13, 14}, {10, 11, 12}},
                                              {198, {10, 11}, {11}},
                                              {7, {10, 11}, {10, 11}}});
}

TEST(ConversionStepsTest, Step18to19Rules)
{
    // Types 175, 176, 177 and 182 use the same parameter indices as in the step from 16 to 17,
    // which brought larger values down to 1; here that 1 becomes 0. Types 3 and 4 are limited to 1
    // on parameter 2, and the row going from 1 to 1 covers the value on the limit.
    ExpectRows<CPatchFile_18, CPatchFile_19>(
        &ConvertPatch18to19,
        {One(3, 3, 2, 2, 1), One(4, 3, 2, 9, 1), One(4, 3, 2, 1, 1), One(175, 9, 8, 1, 0),
         One(176, 6, 5, 1, 0), One(177, 5, 4, 1, 0), One(182, 7, 6, 1, 0)});
}

TEST(ConversionStepsTest, Step18to19LimitBoundsMorphsOnlyWhereTheValueWasAbove)
{
    CPatchFile_18 source;
    AddModule(source, 1, 3, 1, {0, 0, 2});
    auto& params = source.fModuleParamData[1];
    params.AddParamSetting(1);
    // Setting 0 holds 2, above the limit of 1, while setting 1 holds exactly 1. Only in setting 0
    // are the morphs bounded as well, to the range -1 to 1: 4 becomes 1 and -3 becomes -1. In
    // setting 1 nothing was above, so the morph of 4 survives although it is larger than the
    // limit.
    params.SetParamValue(1, 1, 2, 1);
    auto& morphs = source.fMorphMapData;
    morphs.AddParamSetting(0);
    morphs.AddParamSetting(1);
    const CParamSpec spec(kVoiceArea, 1, 2);
    morphs.AddMorph(0, spec, TGroup(0), 4);
    morphs.AddMorph(0, spec, TGroup(1), -3);
    morphs.AddMorph(1, spec, TGroup(0), 4);
    CPatchFile_19 target;
    ConvertPatch18to19(source, target);
    EXPECT_EQ(target.fModuleParamData[1].GetParamValue(1, 0, 2), 1);
    EXPECT_EQ(target.fMorphMapData.GetMorphDelta(0, spec, TGroup(0)), 1);
    EXPECT_EQ(target.fMorphMapData.GetMorphDelta(0, spec, TGroup(1)), -1);
    EXPECT_EQ(target.fMorphMapData.GetMorphDelta(1, spec, TGroup(0)), 4);
}

TEST(ConversionStepsTest, Step19to20Rules)
{
    // The mapping is not a uniform shift: 100 drops by 5, 110 drops by 3, 3 stops at 0 and 111 is
    // kept. Type 87 went through such a mapping in the step from 15 to 16 and must not be mapped a
    // second time here.
    ExpectRows<CPatchFile_19, CPatchFile_20>(&ConvertPatch19to20, {{134, {100, 4}, {95, 4}},
                                                                   {134, {110}, {107}},
                                                                   {134, {3}, {0}},
                                                                   {134, {111}, {111}},
                                                                   {87, {100}, {100}}});
}

TEST(ConversionStepsTest, Step20to21ValueRules)
{
    // Type 98 drops parameters 1 and 3 and then appends a 1, and type 206 drops parameters 1 and
    // 5. Type 140 gains a ninth parameter set to 0. Type 6 exchanges parameters 4 and 5; with six
    // values there is no 12 and 13 to exchange, and the step has to cope with that. Which
    // parameter type 202 loses can't be seen from equal values; the global knob test settles it.
    ExpectRows<CPatchFile_20, CPatchFile_21>(kStep20,
                                             {{98, {10, 11, 12, 13, 14}, {10, 12, 14, 1}},
                                              {140, TValues(8, 2), {2, 2, 2, 2, 2, 2, 2, 2, 0}},
                                              {202, TValues(10, 2), TValues(9, 2)},
                                              {206, {0, 1, 2, 3, 4, 5, 6}, {0, 2, 3, 4, 6}},
                                              {6, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 5, 4}}});
}

TEST(ConversionStepsTest, Step20to21MorphRemovalsKeepTheParameters)
{
    // Module type, parameters morphed before, parameters still morphed after.
    const std::vector<std::tuple<std::uint8_t, TValues, TValues>> table{
        {43, {0, 1}, {0}},      {50, {1, 2}, {1}},
        {84, {3, 4}, {3}},      {141, {0, 1, 2}, {1}},
        {142, {0, 1}, {0}},     {143, {2, 3}, {3}},
        {146, {33, 34}, {33}},  {147, {0, 1, 2}, {2}},
        {148, {0, 1, 2}, {2}},  {149, {0, 1, 2, 3, 4, 5, 6}, {6}},
        {152, {0, 2, 13}, {0}}, {156, {0, 1}, {1}},
        {157, {0, 1}, {0}},     {188, {1, 2}, {1}}};
    for (const auto& [type, before, after] : table)
    {
        SCOPED_TRACE(int(type));
        CPatchFile_20 source;
        // Forty parameters are enough for the highest index in the table, 34, and let one module
        // layout serve all types. The count must still be 40 afterwards, because these types lose
        // morphs and not parameters.
        AddModule(source, 1, type, 1, TValues(40, 0));
        source.fMorphMapData.AddParamSetting(0);
        for (const std::uint8_t p : before)
        {
            source.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 1, p), TGroup(0), 9);
        }
        CPatchFile_21 target;
        ConvertPatch20to21(source, target, nullptr);
        TValues left;
        for (CMorphMapData_11::CMorphSpecIterator it(target.fMorphMapData, 0); !it.IsAtEnd(); ++it)
        {
            left.push_back(it.GetParamNo());
        }
        EXPECT_EQ(left, after);
        EXPECT_EQ(target.fModuleParamData[1].GetNumberOfParameters(1), 40);
    }
}

TEST(ConversionStepsTest, Step20to21ControllerRemovals)
{
    CPatchFile_20 source;
    // Controllers do not follow the morph table. For type 141 the morph on parameter 1 survives,
    // but the controller that survives is the one on parameter 2. For type 147 parameter 0 loses
    // its controller and parameter 1 keeps it, although a morph on parameter 1 is removed.
    AddModule(source, 1, 141, 1, TValues(3, 0));
    AddModule(source, 1, 147, 2, TValues(2, 0));
    for (std::uint8_t p = 0; p < 3; ++p)
    {
        source.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 1, p),
                                    static_cast<unsigned char>(p + 1));
    }
    source.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 2, 0), 10);
    source.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 2, 1), 11);
    CPatchFile_21 target;
    ConvertPatch20to21(source, target, nullptr);
    EXPECT_FALSE(target.fCtrlMapData.IsCtrlUsed(1));
    EXPECT_FALSE(target.fCtrlMapData.IsCtrlUsed(2));
    EXPECT_TRUE(target.fCtrlMapData.IsCtrlUsed(3));
    EXPECT_FALSE(target.fCtrlMapData.IsCtrlUsed(10));
    EXPECT_TRUE(target.fCtrlMapData.IsCtrlUsed(11));
}

TEST(ConversionStepsTest, Step20to21ExchangesMorphGroups4And5Everywhere)
{
    CPatchFile_20 source;
    AddModule(source, 0, 6, 1, {0, 1, 2, 3, 40, 50, 6, 7, 8, 9, 10, 11, 120, 130});
    AddModule(source, 1, 7, 3, {5});
    auto& morphs = source.fMorphMapData;
    morphs.AddParamSetting(0);
    // Group 4 is used in setting 0 and group 5 in setting 2, so the exchange is checked in both
    // directions and in more than one setting. Moving 4 to 5 and then 5 to 4 one after the other
    // would bring the first morph back to where it started. Group 0 must not move.
    morphs.AddMorph(0, CParamSpec(kVoiceArea, 3, 0), TGroup(4), 11);
    morphs.AddMorph(0, CParamSpec(kVoiceArea, 3, 0), TGroup(0), 22);
    morphs.AddParamSetting(2);
    morphs.AddMorph(2, CParamSpec(kVoiceArea, 3, 0), TGroup(5), -33);
    morphs.SetKeyboardMorphAssign(TGroup(4), NSFile_V7::kKeyboardMorphAssign1);
    morphs.SetKeyboardMorphAssign(TGroup(5), NSFile_V7::kKeyboardMorphAssign2);
    morphs.SetKeyboardMorphAssign(TGroup(7), NSFile_V7::kKeyboardMorphAssign1);
    const CParamSpec p4(NSFile_V7::kPatchSettings, 1, 4);
    const CParamSpec p5(NSFile_V7::kPatchSettings, 1, 5);
    // The knob starts on parameter 4 and the controller on parameter 5, so each has to cross to
    // the other's index. The morph on parameter 4 belongs to group 1, which is not exchanged, and
    // it keeps its parameter as well.
    source.fKnobMapData.AddKnob(CBarbTargetSpec(p4), TKnob(17));
    source.fCtrlMapData.AddCtrl(p5, 7);
    morphs.AddMorph(0, p4, TGroup(1), 5);

    CPatchFile_21 target;
    ConvertPatch20to21(source, target, nullptr);
    const auto& out = target.fMorphMapData;
    EXPECT_EQ(out.GetMorphDelta(0, CParamSpec(kVoiceArea, 3, 0), TGroup(5)), 11);
    EXPECT_EQ(out.GetMorphDelta(0, CParamSpec(kVoiceArea, 3, 0), TGroup(0)), 22);
    EXPECT_EQ(out.GetMorphDelta(2, CParamSpec(kVoiceArea, 3, 0), TGroup(4)), -33);
    EXPECT_FALSE(out.IsParamMorphed(0, CParamSpec(kVoiceArea, 3, 0), TGroup(4)));
    // The source has settings 0 and 2 only, so setting 8 was added by the step.
    EXPECT_TRUE(out.DoesParamSettingExist(8));
    EXPECT_EQ(out.GetKeybAssignFromGroup(TGroup(5)), NSFile_V7::kKeyboardMorphAssign1);
    EXPECT_EQ(out.GetKeybAssignFromGroup(TGroup(4)), NSFile_V7::kKeyboardMorphAssign2);
    EXPECT_EQ(out.GetKeybAssignFromGroup(TGroup(7)), NSFile_V7::kKeyboardMorphAssign1);
    // Pseudo-module 1: values, knob and controller of 4/5 and 12/13 exchanged,
    // its morph left where it was.
    EXPECT_EQ(ValuesOf(target.fModuleParamData[0], 1),
              (TValues{0, 1, 2, 3, 50, 40, 6, 7, 8, 9, 10, 11, 130, 120}));
    TKnob knob;
    ASSERT_TRUE(target.fKnobMapData.FindKnobFromParam(p5, knob));
    EXPECT_EQ(knob, TKnob(17));
    unsigned char ctrl = 0;
    ASSERT_TRUE(target.fCtrlMapData.FindCtrlFromParam(p4, ctrl));
    EXPECT_EQ(ctrl, 7);
    EXPECT_EQ(out.GetMorphDelta(0, p4, TGroup(1)), 5);
}

TEST(ConversionStepsTest, Step20to21ConnectorsAndPartSelectors)
{
    // Module 206's first part selector above 1 becomes 1, up to the most the
    // field holds (6 bits: 63). Module 2 also ends the cables below.
    struct SSelectorRow
    {
        std::uint8_t id;
        std::uint8_t before;
        std::uint8_t after;
    };
    // Id 3 is left out because the type 7 module below takes it. The rows cover 0 and 1, which
    // stay, and 2, 3 and 63, which all come down to 1.
    const SSelectorRow selectors[] = {{2, 3, 1}, {4, 0, 0}, {5, 1, 1}, {6, 2, 1}, {7, 63, 1}};
    CPatchFile_20 source;
    AddModule(source, 1, 98, 1, TValues(5, 0));
    for (const SSelectorRow& row : selectors)
    {
        AddModule(source, 1, 206, row.id, TValues(7, 0), {row.before});
    }
    AddModule(source, 1, 7, 3, {0});
    auto cable =
        [](std::uint8_t fromModule, std::uint8_t output, std::uint8_t toModule, std::uint8_t input)
    {
        return NSFile_V11::CCableSegmentSpec(NSFile_V7::CConnector(fromModule, output, true),
                                             NSFile_V7::CConnector(toModule, input, false),
                                             NSFile_V11::kCableColor0);
    };
    // Module 1 is of type 98 and loses output 0, so outputs 1 and 2 become 0 and 1 and the cable
    // from output 0 goes. Of the two cables into inputs 3 and 4 of module 2, one is left, on input
    // 3. Five cables thus become three.
    source.fCableData[0].PushBack(cable(1, 1, 3, 0));
    source.fCableData[0].PushBack(cable(1, 2, 3, 1));
    source.fCableData[0].PushBack(cable(1, 0, 3, 2));
    source.fCableData[0].PushBack(cable(3, 0, 2, 3));
    source.fCableData[0].PushBack(cable(3, 0, 2, 4));
    CPatchFile_21 target;
    ConvertPatch20to21(source, target, nullptr);
    std::vector<std::pair<int, int>> ends;
    for (NSFile_V11::CCableData_11::CConstIterator it(target.fCableData[0]); !it.IsAtEnd(); ++it)
    {
        ends.emplace_back(it->fEndA.fConnector, it->fEndB.fConnector);
    }
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {0, 3}}));
    NSFile_V11::CModuleData_11::CConstIterator it(target.fModuleData[0]);
    // Skips the type 98 module, which was added first, so that the iterator lines up with the
    // first selector row.
    ++it;
    for (const SSelectorRow& row : selectors)
    {
        ASSERT_FALSE(it.IsAtEnd());
        EXPECT_EQ((*it).fId, row.id);
        EXPECT_EQ((*it).fPartSelectors, (TValues{row.after})) << int(row.before);
        ++it;
    }
}

TEST(ConversionStepsTest, Step20to21GlobalKnobsFollowTheSlotsParameters)
{
    CPatchFile_20 source;
    AddModule(source, 1, 202, 2, TValues(10, 0));
    AddModule(source, 0, 6, 1, TValues(14, 0));
    // The map is declared before the performance data and inspected after the conversion: the step
    // changes this very object through performance, even though performance is const.
    NSFile_V11::CKnobMapData_11 global(NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
    const CBarbTargetSpec::TSlot slot1(1);
    const CBarbTargetSpec::TSlot slot0(0);
    // Type 202 loses parameter 8, so knob 10 is released and knob 11 moves from parameter 9 to 8.
    // Knob 12 names the same module and parameter as knob 10 but in slot 0, and must stay because
    // the patch being converted is in slot 1. Knob 13 follows the exchange of parameters 12 and 13
    // in the patch settings.
    global.AddKnob(CBarbTargetSpec(slot1, CParamSpec(kVoiceArea, 2, 8)), TKnob(10));
    global.AddKnob(CBarbTargetSpec(slot1, CParamSpec(kVoiceArea, 2, 9)), TKnob(11));
    global.AddKnob(CBarbTargetSpec(slot0, CParamSpec(kVoiceArea, 2, 8)), TKnob(12));
    global.AddKnob(CBarbTargetSpec(slot1, CParamSpec(NSFile_V7::kPatchSettings, 1, 12)), TKnob(13));
    const CPerformanceData performance(1, global);
    CPatchFile_21 target;
    ConvertPatch20to21(source, target, &performance);
    EXPECT_FALSE(global.IsKnobUsed(TKnob(10)));
    CBarbTargetSpec found;
    ASSERT_TRUE(global.FindTargetFromKnob(TKnob(11), found));
    EXPECT_EQ(found, CBarbTargetSpec(slot1, CParamSpec(kVoiceArea, 2, 8)));
    ASSERT_TRUE(global.FindTargetFromKnob(TKnob(12), found));
    EXPECT_EQ(found, CBarbTargetSpec(slot0, CParamSpec(kVoiceArea, 2, 8)));
    ASSERT_TRUE(global.FindTargetFromKnob(TKnob(13), found));
    EXPECT_EQ(found, CBarbTargetSpec(slot1, CParamSpec(NSFile_V7::kPatchSettings, 1, 13)));
}

TEST(ConversionStepsTest, Step21to22RateRules)
{
    // For type 26 the last parameter picks the rate map and parameter 4 decides whether it
    // applies: 4 and 5 convert, 3 does not. For type 24 parameter 3 picks the map and the part
    // selector decides, again with 4 and 5 converting. With 4v-8 a rate of 20 gives 72, and with
    // 2v+12 a rate of 10 gives 32. A map number without a map leaves the rate as it is, and so
    // does type 158 when its last parameter is 0.
    ExpectRows<CPatchFile_21, CPatchFile_22>(
        kStep21, {
                     {26, {120, 0, 0, 0, 5, 0, 0, 1}, {127, 0, 0, 0, 5, 0, 0, 1}}, // Lo
                     {26, {100, 0, 0, 0, 4, 0, 0, 1}, {112, 0, 0, 0, 4, 0, 0, 1}}, // Lo
                     {26, {120, 0, 0, 0, 3, 0, 0, 1}, {120, 0, 0, 0, 3, 0, 0, 1}}, // mode 3
                     {26, {20, 0, 0, 0, 4, 0, 0, 0}, {41, 0, 0, 0, 4, 0, 0, 0}},   // Sub
                     {26, {20, 0, 0, 0, 4, 0, 0, 3}, {72, 0, 0, 0, 4, 0, 0, 3}},   // BPM 4v-8
                     {26, {50, 0, 0, 0, 4, 0, 0, 4}, {62, 0, 0, 0, 4, 0, 0, 4}},   // Clk
                     {26, {50, 0, 0, 0, 4, 0, 0, 9}, {50, 0, 0, 0, 4, 0, 0, 9}},   // no map
                     {24, {10, 0, 0, 2}, {22, 0, 0, 2}, {4}},                      // Hi
                     {24, {10, 0, 0, 3}, {32, 0, 0, 3}, {5}},                      // BPM 2v+12
                     {24, {10, 0, 0, 3}, {10, 0, 0, 3}, {3}},                      // selector 3
                     {24, {10, 0, 0, 3}, {10, 0, 0, 3}},                           // no selector
                     {24, {10, 0, 0, 7}, {10, 0, 0, 7}, {4}},                      // no map
                     {158, {64, 0, 1}, {38, 0, 1}},
                     {158, {127, 0, 1}, {87, 0, 1}},
                     {158, {64, 0, 0}, {64, 0, 0}},
                 });
}

TEST(ConversionStepsTest, Step21to22ScalesMorphsWithTheRate)
{
    CPatchFile_21 source;
    AddModule(source, 1, 26, 1, {100, 0, 0, 0, 4, 0, 0, 0});
    source.fMorphMapData.AddParamSetting(0);
    const CParamSpec rate(kVoiceArea, 1, 0);
    // The new amount is the converted end point minus the converted rate, not the old amount put
    // through the map. For amounts 20 and -20 both points convert to 127 and the difference is 0,
    // so the amount becomes 1 with the old sign and the morph is not lost.
    source.fMorphMapData.AddMorph(0, rate, TGroup(0), 20);
    source.fMorphMapData.AddMorph(0, rate, TGroup(1), -20);
    source.fMorphMapData.AddMorph(0, rate, TGroup(2), -70);
    CPatchFile_22 target;
    ConvertPatch21to22(source, target, nullptr);
    // Sub: 100 -> 127; 120 -> 127 (+1); 80 -> 127 (-1); 30 -> 61 (-66).
    EXPECT_EQ(target.fModuleParamData[1].GetParamValue(1, 0, 0), 127);
    EXPECT_EQ(target.fMorphMapData.GetMorphDelta(0, rate, TGroup(0)), 1);
    EXPECT_EQ(target.fMorphMapData.GetMorphDelta(0, rate, TGroup(1)), -1);
    EXPECT_EQ(target.fMorphMapData.GetMorphDelta(0, rate, TGroup(2)), -66);
}

TEST(ConversionStepsTest, Step21to22DropsType77WithEverythingOfItsId)
{
    CPatchFile_21 source;
    AddModule(source, 1, 77, 4, {1, 2});
    // Module 5 is the one that has to survive in the voice area. Its type, 69, also gains a second
    // part selector set to 0, so {2} becomes {2, 0}.
    AddModule(source, 1, 69, 5, {3}, {2});
    AddModule(source, 2, 77, 4, {1});
    source.fModuleNameData[0].AddName(4, "Gone");
    source.fModuleNameData[0].AddName(5, "Divider");
    // The dropped module is the source of one cable and the destination of the other. Either end
    // is enough to remove a cable, so none is left.
    source.fCableData[0].PushBack(NSFile_V11::CCableSegmentSpec(NSFile_V7::CConnector(4, 0, true),
                                                                NSFile_V7::CConnector(5, 0, false),
                                                                NSFile_V11::kCableColor0));
    source.fCableData[0].PushBack(NSFile_V11::CCableSegmentSpec(NSFile_V7::CConnector(5, 0, true),
                                                                NSFile_V7::CConnector(4, 1, false),
                                                                NSFile_V11::kCableColor0));
    source.fMorphMapData.AddParamSetting(0);
    source.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 4, 1), TGroup(2), 3);
    source.fMorphMapData.AddMorph(0, CParamSpec(kVoiceArea, 5, 0), TGroup(2), 3);
    source.fKnobMapData.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 4, 0)), TKnob(1));
    source.fKnobMapData.AddKnob(CBarbTargetSpec(CParamSpec(kVoiceArea, 5, 0)), TKnob(2));
    source.fCtrlMapData.AddCtrl(CParamSpec(kVoiceArea, 4, 1), 30);
    // Id 4 is also a type 77 module in the FX area, so its controller there has to go too. Removal
    // is by area and id, which is why module 5 keeps its knob 2 and its morph.
    source.fCtrlMapData.AddCtrl(CParamSpec(NSFile_V7::kFXArea, 4, 0), 31);
    auto custom = std::make_unique<NSFile_V7::CCustomData>();
    custom->WriteCustomUBYTE(9);
    source.fModuleCustomData[1].AddCustomData(4, std::move(custom));

    NSFile_V11::CKnobMapData_11 global(NSFile_V11::CKnobMapData_11::kGlobalKnobMap);
    // Both global knobs name module 4, but only slot 2 holds the converted patch. Knob 50 is
    // released, and knob 51 in slot 3 must be left alone.
    global.AddKnob(CBarbTargetSpec(CBarbTargetSpec::TSlot(2), CParamSpec(kVoiceArea, 4, 0)),
                   TKnob(50));
    global.AddKnob(CBarbTargetSpec(CBarbTargetSpec::TSlot(3), CParamSpec(kVoiceArea, 4, 0)),
                   TKnob(51));
    const CPerformanceData performance(2, global);

    CPatchFile_22 target;
    ConvertPatch21to22(source, target, &performance);
    EXPECT_EQ(target.fModuleData[0].GetNumberOfModules(), 1u);
    EXPECT_EQ(FirstModule(target, 0).fType, 69);
    EXPECT_EQ(FirstModule(target, 0).fPartSelectors, (TValues{2, 0}));
    EXPECT_EQ(target.fModuleData[1].GetNumberOfModules(), 0u);
    EXPECT_EQ(target.fCableData[0].GetNumberOfCables(), 0u);
    NSFile_V11::CModuleNameData_11::CIterator names(target.fModuleNameData[0]);
    EXPECT_EQ(names.GetModuleID(), 5);
    // Moving on once and finding the end proves that module 5 is the only name left.
    ++names;
    EXPECT_TRUE(names.IsAtEnd());
    EXPECT_FALSE(target.fModuleParamData[1].DoesModuleExist(4));
    EXPECT_FALSE(target.fModuleParamData[2].DoesModuleExist(4));
    EXPECT_TRUE(target.fModuleParamData[1].DoesModuleExist(5));
    EXPECT_TRUE(NSFile_V11::CModuleCustomData_11::CIterator(target.fModuleCustomData[1]).IsAtEnd());
    EXPECT_EQ(target.fMorphMapData.GetNumberOfMorphs(0), 1u);
    EXPECT_FALSE(target.fKnobMapData.IsKnobUsed(TKnob(1)));
    EXPECT_TRUE(target.fKnobMapData.IsKnobUsed(TKnob(2)));
    EXPECT_FALSE(target.fCtrlMapData.IsCtrlUsed(30));
    EXPECT_FALSE(target.fCtrlMapData.IsCtrlUsed(31));
    EXPECT_FALSE(global.IsKnobUsed(TKnob(50)));
    EXPECT_TRUE(global.IsKnobUsed(TKnob(51)));
}

TEST(ConversionStepsTest, Step22to23SetsTheDefaultMutationLock)
{
    CPatchFile_22 source;
    AddModule(source, 1, 3, 1, {0});
    AddModule(source, 1, 7, 2, {0});
    AddModule(source, 2, 208, 1, {0});
    // The flags are preset to the opposite of what the step should give: type 3 starts unlocked
    // and ends locked, type 7 starts locked and ends unlocked. This shows that the old flag is
    // overwritten according to the type and not carried over. The iterators are temporaries, but
    // dereferencing them reaches the modules in source itself.
    NSFile_V11::CModuleData_11::CIterator(source.fModuleData[0]).operator*().fLocked = false;
    (*++NSFile_V11::CModuleData_11::CIterator(source.fModuleData[0])).fLocked = true;
    CPatchFile_23 target;
    ConvertPatch22to23(source, target);
    NSFile_V11::CModuleData_11::CConstIterator voice(target.fModuleData[0]);
    EXPECT_TRUE((*voice).fLocked);
    ++voice;
    EXPECT_FALSE((*voice).fLocked);
    EXPECT_TRUE(FirstModule(target, 1).fLocked);
}
