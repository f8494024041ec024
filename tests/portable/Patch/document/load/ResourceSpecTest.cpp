/*
 * Checks SModuleResourceSpec as a plain value: built from a braced list, compared, added,
 * subtracted and cleared. The tests work from kSpec, whose fourteen distinct values would expose
 * two swapped fields, and copy it before changing anything. The comparison test is driven by the
 * kFields table, one entry per field.
 */
#include "portable/Modules/SModuleResourceSpec.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace
{
// Every field distinct.
constexpr SModuleResourceSpec kSpec{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};

struct SField
{
    std::string fName;
    std::function<void(SModuleResourceSpec&)> fChange;
};

// Each entry raises one field by one, so a comparison that skips that field fails under its name.
// A field absent from this table would go unnoticed.
const std::vector<SField> kFields = {
    {"A cycles", [](SModuleResourceSpec& s) { ++s.aCycles; }},
    {"B cycles", [](SModuleResourceSpec& s) { ++s.bCycles; }},
    {"zero page", [](SModuleResourceSpec& s) { ++s.zeroPage; }},
    {"custom-data size", [](SModuleResourceSpec& s) { ++s.customDataSize; }},
    {"further byte", [](SModuleResourceSpec& s) { ++s.further; }},
    {"A X", [](SModuleResourceSpec& s) { ++s.aX; }},
    {"A Y", [](SModuleResourceSpec& s) { ++s.aY; }},
    {"A P", [](SModuleResourceSpec& s) { ++s.aP; }},
    {"B X", [](SModuleResourceSpec& s) { ++s.bX; }},
    {"B Y", [](SModuleResourceSpec& s) { ++s.bY; }},
    {"B P", [](SModuleResourceSpec& s) { ++s.bP; }},
    {"RAM", [](SModuleResourceSpec& s) { ++s.ram; }},
    {"Q", [](SModuleResourceSpec& s) { ++s.q; }},
    {"R", [](SModuleResourceSpec& s) { ++s.r; }},
};
} // namespace

TEST(PatchLoadTest, ResourceSpecStaysAnAggregateTheCatalogueInitialises)
{
    static_assert(std::is_aggregate_v<SModuleResourceSpec>);
    EXPECT_EQ(kSpec.customDataSize, 4);
    EXPECT_EQ(kSpec.r, 14u);
}

TEST(PatchLoadTest, ResourceSpecsCompareEveryField)
{
    EXPECT_TRUE(kSpec == kSpec);
    EXPECT_FALSE(kSpec != kSpec);
    for (SField const& field : kFields)
    {
        SModuleResourceSpec changed = kSpec;
        field.fChange(changed);
        EXPECT_FALSE(changed == kSpec) << field.fName;
        EXPECT_TRUE(changed != kSpec) << field.fName;
    }
}

TEST(PatchLoadTest, ResourceSpecSumsWrapPerFieldAndLeaveTheTypeBytes)
{
    // Chosen to overflow at several widths: 255 + 3 gives 2 in 8 bits, 65535 + 6 gives 5 in 16
    // bits, and 4294967290 + 13 gives 7 in 32 bits. The 9 and 8 are type bytes, which the sum must
    // not touch.
    const SModuleResourceSpec top{65535, 65534, 255, 9, 8,           65535,       1,
                                  2,     3,     4,   5, 4294967295u, 4294967290u, 7};
    SModuleResourceSpec sum = top;
    sum += kSpec;
    EXPECT_EQ(sum, (SModuleResourceSpec{0, 0, 2, 9, 8, 5, 8, 10, 12, 14, 16, 11, 7, 21}));

    sum -= kSpec;
    EXPECT_EQ(sum, top);

    // Borrowing is the mirror case: 0 - 3 gives 253 in the 8-bit field, while the type bytes stay
    // 0.
    SModuleResourceSpec zero{};
    zero -= kSpec;
    EXPECT_EQ(zero, (SModuleResourceSpec{65535, 65534, 253, 0, 0, 65530, 65529, 65528, 65527, 65526,
                                         65525, 4294967284u, 4294967283u, 4294967282u}));
}

TEST(PatchLoadTest, ResourceSpecClearZeroesEveryField)
{
    SModuleResourceSpec spec = kSpec;
    spec.DebugPrint();
    EXPECT_EQ(spec, kSpec) << "DebugPrint changes nothing";
    spec.Clear();
    EXPECT_EQ(spec, SModuleResourceSpec{});
}
