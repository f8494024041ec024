// The rules that the reconstructed catalogue data must keep.

#include "portable/Modules/ModuleCatalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace
{
// Marks an absent text id, dependency or companion, and also ends a list of affected parameters.
constexpr unsigned kNone = 255;

// The text ids a parameter record may carry, by the number of values the text
// depends on.
std::set<unsigned> const kDualIds = {96, 102, 103, 107, 122, 137, 141, 142, 145, 147, 217};
// Ids for texts with two dependencies. None of them is also in the set above, so an id by itself
// tells how many dependencies its record must name.
std::set<unsigned> const kTripleIds = {60, 110, 140, 143, 146, 198};

// Single text ids that show a fixed list, with the length of the list.
std::map<unsigned, unsigned> const kListLengths = {
    {3, 2},   {47, 2},  {80, 2},  {219, 3}, {186, 2}, {7, 2},   {8, 2},    {4, 2},    {5, 2},
    {6, 2},   {72, 2},  {138, 2}, {139, 2}, {9, 2},   {10, 2},  {26, 2},   {125, 2},  {42, 2},
    {18, 2},  {135, 2}, {43, 2},  {44, 2},  {77, 2},  {82, 2},  {168, 2},  {81, 2},   {148, 2},
    {157, 2}, {158, 2}, {170, 2}, {193, 2}, {210, 2}, {211, 2}, {200, 2},  {144, 2},  {73, 2},
    {74, 2},  {49, 2},  {41, 4},  {58, 6},  {156, 5}, {155, 6}, {62, 3},   {63, 5},   {31, 5},
    {106, 6}, {164, 4}, {165, 6}, {30, 5},  {104, 5}, {166, 6}, {29, 3},   {48, 3},   {136, 4},
    {51, 3},  {50, 4},  {172, 3}, {93, 3},  {71, 5},  {218, 3}, {214, 3},  {213, 3},  {78, 9},
    {83, 4},  {84, 4},  {192, 4}, {167, 4}, {199, 4}, {90, 4},  {202, 4},  {46, 8},   {204, 3},
    {127, 3}, {169, 3}, {134, 4}, {57, 3},  {149, 4}, {180, 4}, {67, 3},   {182, 6},  {183, 3},
    {150, 4}, {151, 2}, {152, 2}, {203, 5}, {207, 4}, {208, 9}, {108, 21}, {109, 18}, {221, 2},
    {222, 2}, {223, 2}, {224, 2}, {225, 3}, {226, 2}, {227, 2}, {228, 2},  {116, 3},  {120, 3},
    {117, 2}, {161, 2}, {111, 4}, {112, 4}, {113, 4}, {181, 3}, {189, 2},  {194, 2}};

// A dependency is one byte that covers two kinds of source. Below 128 it is a parameter index, and
// from 128 on it is a part selector, so 128 means selector 0 and 129 selector 1. An absent
// dependency, 255, would count as selector 127, so callers sort that case out first where it is
// allowed.
bool ValidDependency(SModuleInfo const& info, unsigned dependency)
{
    if (dependency >= 128)
        return dependency - 128 < info.partSelectorCount;
    return dependency < info.paramCount;
}

TEST(CatalogueRules, EveryParameterKeepsItsRules)
{
    // Totals over all the records. The range checks below accept any plausible value, so only
    // these counts notice a single maximum or flag that has changed to another legal one.
    unsigned maxima127 = 0, momentary = 0, unassignable = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (!entry.info)
            continue;
        SModuleInfo const& info = *entry.info;
        for (unsigned p = 0; p < info.paramCount; ++p)
        {
            SParamInfo const& param = info.params[p];
            // Names the module type, parameter index and parameter name in each failure inside
            // this scope, as the checks themselves print bare numbers.
            SCOPED_TRACE(std::to_string(info.type) + "/" + std::to_string(p) + " " + param.name);
            EXPECT_GE(param.maximum, 1u);
            EXPECT_LE(param.maximum, 127u);
            EXPECT_LE(param.defaultValue, param.maximum);
            // The default is stored twice, in the parameter's own record and in the module's array
            // of defaults, and both must be changed together.
            EXPECT_EQ(info.defaults[p], param.defaultValue);
            EXPECT_LE(param.morphable, 1u);
            EXPECT_LE(param.momentary, 1u);
            EXPECT_LE(param.midiAssignable, 1u);
            EXPECT_LE(param.kind, 164u);
            EXPECT_TRUE(param.companion == kNone || param.companion < info.paramCount);
            maxima127 += param.maximum == 127;
            momentary += param.momentary;
            unassignable += param.midiAssignable == 0;

            // The three cases follow from which fields are set: no text id means no dependencies,
            // one dependency needs a dual id, and two need a triple id. A text that depends on the
            // parameter's own value alone has no id in this record.
            if (param.textFunction == kNone)
            {
                EXPECT_EQ(param.dependency1, kNone);
                EXPECT_EQ(param.dependency2, kNone);
            }
            else if (param.dependency2 == kNone)
            {
                EXPECT_TRUE(kDualIds.count(param.textFunction)) << int(param.textFunction);
                EXPECT_TRUE(ValidDependency(info, param.dependency1));
            }
            else
            {
                EXPECT_TRUE(kTripleIds.count(param.textFunction)) << int(param.textFunction);
                EXPECT_TRUE(ValidDependency(info, param.dependency1));
                EXPECT_TRUE(ValidDependency(info, param.dependency2));
            }
            // The pointer may be null for a parameter that affects nothing. Otherwise the list has
            // no stored length and runs until 255, so a list without that end mark would be read
            // past its end.
            for (auto const* a = param.affected; a && *a != kNone; ++a)
                EXPECT_LT(*a, info.paramCount);

            // The text id used on the panel is kept in the catalogue entry, apart from the one in
            // the parameter record, and is at most 228 when present.
            unsigned panelText = entry.panelText[p];
            EXPECT_TRUE(panelText == kNone || panelText <= 228);
            if (auto list = kListLengths.find(panelText); list != kListLengths.end())
            {
                // Values start at 0, so a list of four texts, such as id 41, allows a maximum of
                // 3. A larger maximum would let a value point past the last text. Shorter ranges
                // than the list are accepted.
                EXPECT_LE(param.maximum, list->second - 1) << "text " << panelText;
            }
        }
    }
    EXPECT_EQ(maxima127, 438u);
    EXPECT_EQ(momentary, 13u);
    EXPECT_EQ(unassignable, 5u);
}

// As many entries as parameters, each in range and none repeated, can only be a permutation.
// Stepping through parameters with next and previous relies on this, since a repeated entry would
// leave another parameter out of reach.
TEST(CatalogueRules, EachEditOrderIsAPermutation)
{
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (!entry.info)
            continue;
        SModuleInfo const& info = *entry.info;
        std::vector<bool> seen(info.paramCount);
        for (unsigned i = 0; i < info.paramCount; ++i)
        {
            // This has to stop the test and not just report, because the value is used as an index
            // into seen on the next line.
            ASSERT_LT(info.editOrder[i], info.paramCount) << int(info.type);
            EXPECT_FALSE(seen[info.editOrder[i]]) << int(info.type);
            seen[info.editOrder[i]] = true;
        }
    }
    SModuleInfo const* adsr = ModuleCatalogue::FindModuleInfo(20);
    // Copied into unsigned values so that a failure prints numbers. The order 1 to 7 and then 0
    // puts the first parameter last, which shows that an edit order need not follow the parameter
    // index.
    EXPECT_EQ(std::vector<unsigned>(adsr->editOrder, adsr->editOrder + adsr->paramCount),
              (std::vector<unsigned>{1, 2, 3, 4, 5, 6, 7, 0}));
}

TEST(CatalogueRules, ResourceFiguresAndCustomDataSizes)
{
    unsigned withoutCustomData = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (!entry.info)
            continue;
        // Dereferenced without a check, so every record must point to a resource spec.
        SModuleResourceSpec const& spec = *entry.info->resources;
        withoutCustomData += spec.customDataSize == 0;
        // Only type 57 has a non-zero figure here, and it must be exactly 1.
        EXPECT_EQ(spec.further, entry.type == 57 ? 1u : 0u) << int(entry.type);
        // The limit applies to the two cycle figures added together, not to each one.
        EXPECT_LE(spec.aCycles + spec.bCycles, 1371u) << int(entry.type);
    }
    // The sizes of a few modules that do carry custom data are fixed one by one below. This count
    // catches a size that appears or vanishes anywhere else.
    EXPECT_EQ(withoutCustomData, 150u);
    EXPECT_EQ(ModuleCatalogue::FindModuleInfo(6)->resources->customDataSize, 80u);
    EXPECT_EQ(ModuleCatalogue::FindModuleInfo(15)->resources->customDataSize, 59u);
    EXPECT_EQ(ModuleCatalogue::FindModuleInfo(36)->resources->customDataSize, 10u);
}

TEST(CatalogueRules, ConnectorsAndLedsAreDescribed)
{
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (!entry.info)
            continue;
        SModuleInfo const& info = *entry.info;
        // Holds in both directions: a count above zero needs an array, and a count of zero needs a
        // null pointer. Code may therefore test either one before it reads the descriptions.
        EXPECT_EQ(entry.inputs == nullptr, info.inputCount == 0) << int(info.type);
        EXPECT_EQ(entry.outputs == nullptr, info.outputCount == 0) << int(info.type);
        for (unsigned i = 0; i < info.ledCount; ++i)
            EXPECT_LE(info.leds[i].assignable, 1u);
        // The same pairing of pointer and count as for the connectors. If it were broken, the loop
        // above would already have read through a null pointer.
        EXPECT_EQ(info.leds == nullptr, info.ledCount == 0);
    }
}
} // namespace
