// The generated catalogue tables against the documented ones.

#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/ModuleInfoRecords.h"
#include "tests/portable/Modules/catalogue/DocumentedCatalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace
{
// Turns a fixed name field into a string. A name that fills all 11 bytes has no terminator, so the
// length is capped at the size of the field. Taking the array by reference keeps that size; as a
// plain pointer, sizeof would give the size of the pointer.
std::string Name(char const (&name)[11])
{
    return std::string(name, strnlen(name, sizeof name));
}

TEST(CatalogueTables, CategoriesAreTheDocumentedSixteen)
{
    auto categories = ModuleCatalogue::Categories();
    // Stops the test when the sizes differ, because the loop uses one index for both tables.
    ASSERT_EQ(categories.size(), 16u);
    unsigned items = 0;
    for (std::size_t i = 0; i < categories.size(); ++i)
    {
        auto const& expected = DocumentedCatalogue::kCategories[i];
        SCOPED_TRACE(expected.name);
        EXPECT_STREQ(categories[i].name, expected.name);
        EXPECT_EQ(categories[i].red, expected.red);
        EXPECT_EQ(categories[i].green, expected.green);
        EXPECT_EQ(categories[i].blue, expected.blue);
        EXPECT_EQ(categories[i].itemCount, expected.items);
        items += categories[i].itemCount;
    }
    // The items of all categories together: 166 modules and 58 spacings, which the next test tells
    // apart.
    EXPECT_EQ(items, 224u);
}

TEST(CatalogueTables, ToolbarHolds166TypesAnd58Spacings)
{
    auto categories = ModuleCatalogue::Categories();
    // Category and position pairs already taken, so that two modules on the same place are found.
    std::set<std::pair<unsigned, unsigned>> used;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (entry.category == SModuleTypeEntry::kNone)
        {
            // A module outside the toolbar must lack both category and position. Having only one
            // of them would be an error.
            EXPECT_EQ(entry.toolbarIndex, SModuleTypeEntry::kNone);
            continue;
        }
        // Must stop the test on failure, as the category is used as an index on the next line.
        ASSERT_LT(entry.category, categories.size());
        EXPECT_LT(entry.toolbarIndex, categories[entry.category].itemCount) << int(entry.type);
        // insert reports false in second when the pair is already present, which means that two
        // types claim one position.
        EXPECT_TRUE(used.insert({entry.category, entry.toolbarIndex}).second) << int(entry.type);
    }
    EXPECT_EQ(used.size(), 166u);
    unsigned spacings = 0;
    for (SCategoryInfo const& category : categories)
        spacings += category.itemCount;
    // Places that no module claims are the spacings: 224 items less 166 modules leaves 58.
    EXPECT_EQ(spacings - used.size(), 58u);
}

// Compares row by row, so the order of the types counts as well as their contents. Facts that have
// no column of their own in the documented table are found by searching its remarks for fixed
// phrases. Rewording a remark there can therefore change what is expected here.
TEST(CatalogueTables, TypesAreTheDocumentedRowsInRegistrationOrder)
{
    auto types = ModuleCatalogue::Types();
    ASSERT_EQ(types.size(), std::size(DocumentedCatalogue::kTypes));
    ASSERT_EQ(types.size(), 173u);
    unsigned records = 0;
    for (std::size_t i = 0; i < types.size(); ++i)
    {
        auto const& expected = DocumentedCatalogue::kTypes[i];
        SModuleTypeEntry const& entry = types[i];
        SCOPED_TRACE(expected.type);
        EXPECT_EQ(entry.type, expected.type);
        EXPECT_STREQ(entry.recordName, expected.record);
        // The documented table writes -1 for a missing category or position, while the entry holds
        // kNone, so the mark is translated before comparing.
        EXPECT_EQ(entry.category == SModuleTypeEntry::kNone ? -1 : entry.category,
                  expected.category);
        EXPECT_EQ(entry.toolbarIndex == SModuleTypeEntry::kNone ? -1 : entry.toolbarIndex,
                  expected.position);
        EXPECT_EQ(entry.layoutId, expected.layout);
        EXPECT_EQ(entry.bitmapId, expected.bitmap);
        std::string remarks = expected.remarks;
        EXPECT_EQ(entry.lockedByDefault, remarks.find("locked by default") != std::string::npos);
        if (remarks.find("toolbar module") != std::string::npos)
        {
            // The remark gives the toolbar name in double quotes. Searching with the quotes
            // included keeps a name from matching as part of a longer one.
            EXPECT_NE(remarks.find('"' + std::string(entry.toolbarName) + '"'), std::string::npos);
        }
        // A row without a record name has no record at all: the lookup gives null, and the toolbar
        // name is the placeholder "Name". The rest of the loop reads the record and has to be
        // skipped. With 173 rows and 172 records there is exactly one such row.
        if (*expected.record == '\0')
        {
            EXPECT_EQ(entry.info, nullptr);
            EXPECT_EQ(ModuleCatalogue::FindModuleInfo(entry.type), nullptr);
            EXPECT_STREQ(entry.toolbarName, "Name");
            continue;
        }
        ++records;
        ASSERT_NE(entry.info, nullptr);
        SModuleInfo const& info = *entry.info;
        EXPECT_EQ(info.type, expected.type);
        EXPECT_EQ(info.paramCount, expected.params);
        EXPECT_EQ(info.inputCount, expected.inputs);
        EXPECT_EQ(info.outputCount, expected.outputs);
        EXPECT_EQ(info.partSelectorCount, expected.partSelectors);
        EXPECT_EQ(info.ledCount, expected.leds);
        EXPECT_EQ(info.keepWhenUnused != 0, remarks.find("kept when unused") != std::string::npos);
        // A mask of 1 allows the first context only, and 7 allows all three.
        EXPECT_EQ(info.contextMask, remarks.find("FX area only") != std::string::npos ? 1u : 7u);
        EXPECT_NE(info.resources, nullptr);
        // Compares addresses: the lookup must return the very record the entry points to, not an
        // equal copy.
        EXPECT_EQ(ModuleCatalogue::FindModuleInfo(entry.type), &info);
    }
    EXPECT_EQ(records, 172u);
}

TEST(CatalogueTables, ParameterNamesAreTheDocumentedOnes)
{
    unsigned total = 0;
    // Collects the types that the name table covers, so that the rest can be checked for having no
    // parameters.
    std::set<unsigned> withParams;
    for (auto const& expected : DocumentedCatalogue::kParamNames)
    {
        SCOPED_TRACE(expected.type);
        SModuleTypeEntry const* entry = ModuleCatalogue::FindType(expected.type);
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->recordName, expected.record);
        // The count must match before the names are compared, since the loop runs over the
        // documented names and reads the record's parameters by the same index.
        ASSERT_EQ(entry->info->paramCount, expected.names.size());
        for (std::size_t p = 0; p < expected.names.size(); ++p)
            EXPECT_EQ(Name(entry->info->params[p].name), expected.names[p]) << p;
        total += entry->info->paramCount;
        withParams.insert(expected.type);
    }
    EXPECT_EQ(total, 934u);
    // Types absent from the name table must have no parameters, and their three parameter arrays
    // must be null. A parameter added to such a type without a documented name fails here.
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        if (entry.info && !withParams.count(entry.type))
        {
            EXPECT_EQ(entry.info->paramCount, 0u) << int(entry.type);
            EXPECT_EQ(entry.info->params, nullptr);
            EXPECT_EQ(entry.info->editOrder, nullptr);
            EXPECT_EQ(entry.info->defaults, nullptr);
        }
}

TEST(CatalogueTables, DocumentedRecordsAreExact)
{
    for (auto const& expected : DocumentedCatalogue::kRecords)
    {
        SCOPED_TRACE(std::to_string(expected.type) + "/" + std::to_string(expected.param));
        SModuleInfo const* info = ModuleCatalogue::FindModuleInfo(expected.type);
        ASSERT_NE(info, nullptr);
        // Guards the two reads by this index below, from the parameter records and from the array
        // of defaults.
        ASSERT_LT(expected.param, info->paramCount);
        SParamInfo const& p = info->params[expected.param];
        EXPECT_EQ(Name(p.name), expected.name);
        EXPECT_EQ(p.maximum, expected.maximum);
        EXPECT_EQ(p.defaultValue, expected.defaultValue);
        EXPECT_EQ(info->defaults[expected.param], expected.defaultValue);
        EXPECT_EQ(p.morphable, expected.morphable);
        EXPECT_EQ(p.companion, expected.companion);
        EXPECT_EQ(p.momentary, expected.momentary);
        EXPECT_EQ(p.midiAssignable, expected.midiAssignable);
        EXPECT_EQ(p.textFunction, expected.text);
        EXPECT_EQ(p.kind, expected.kind);
        EXPECT_EQ(p.dependency1, expected.dependency1);
        EXPECT_EQ(p.dependency2, expected.dependency2);
        // Collects the list up to its end mark 255 so that it can be compared as a whole, order
        // included. A null pointer gives an empty vector, so the documented list must then be
        // empty too.
        std::vector<unsigned> affected;
        for (auto const* a = p.affected; a && *a != 255; ++a)
            affected.push_back(*a);
        EXPECT_EQ(affected, expected.affected);
    }
}

TEST(CatalogueTables, NamedLedsAreTheDocumentedOnes)
{
    struct Expected
    {
        unsigned type;
        std::vector<std::string> names;
    };
    // Nine types, the same number as the count below requires. Together they show that no module
    // outside this table has LEDs.
    Expected const expected[] = {{140, {"Left", "Right"}}, {202, {"Rate"}},
                                 {190, {"Rate"}},          {26, {"Rate"}},
                                 {127, {"VU 1", "VU 2"}},  {171, {"VU 1", "VU 2", "VU 3", "VU 4"}},
                                 {170, {"VU 1", "VU 2"}},  {3, {"VU 1", "VU 2", "VU 3", "VU 4"}},
                                 {4, {"VU L", "VU R"}}};
    unsigned withLeds = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
        if (entry.info && entry.info->ledCount)
            ++withLeds;
    EXPECT_EQ(withLeds, 9u);
    for (auto const& e : expected)
    {
        SModuleInfo const* info = ModuleCatalogue::FindModuleInfo(e.type);
        ASSERT_NE(info, nullptr);
        ASSERT_EQ(info->ledCount, e.names.size()) << e.type;
        // An LED name field is read for at most 8 bytes, because a name that fills it need not
        // have a terminator.
        for (std::size_t i = 0; i < e.names.size(); ++i)
            EXPECT_EQ(std::string(info->leds[i].name, strnlen(info->leds[i].name, 8)), e.names[i]);
    }
}

TEST(CatalogueTables, RecordsCarryTheirDesignNames)
{
    // Equal addresses mean that the named constant and the catalogue share one record, so code may
    // use either way to reach it.
    EXPECT_EQ(&kOscA2ModuleInfo, ModuleCatalogue::FindModuleInfo(97));
    EXPECT_EQ(kOscA2ModuleInfo.resources, &kOscA2ModuleSize);
    EXPECT_EQ(kPolyinModuleInfo.contextMask, 1u);
    EXPECT_EQ(kLogicPulseModuleInfo.paramCount, 3u);
    EXPECT_EQ(kLogicPulseModuleInfo.inputCount, 2u);
    EXPECT_EQ(kLogicPulseModuleInfo.outputCount, 1u);
    EXPECT_EQ(kLogicPulseModuleInfo.partSelectorCount, 1u);
    // An unused type number gives null, both between used numbers and above them, so callers must
    // check before they use the result.
    EXPECT_EQ(ModuleCatalogue::FindType(2), nullptr);
    EXPECT_EQ(ModuleCatalogue::FindType(250), nullptr);
}
} // namespace
