// Which parameters the one-parent generators may change, by module type,
// parameter type, the module's lock and the lock and solo masks; and the
// class and curve tables against the lists they come from.

#include "portable/Patch/mutator/MutaParamClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
namespace MPC = MutaParamClasses;

using TTypes = std::vector<int>;

const TTypes kNever = {0,   8,   9,   10,  20,  21,  24,  25,  30,  31,  32,  36,  44,
                       49,  50,  52,  55,  59,  61,  62,  64,  69,  70,  72,  74,  75,
                       85,  91,  93,  94,  95,  96,  99,  103, 106, 111, 112, 114, 116,
                       117, 123, 124, 125, 126, 128, 129, 132, 133, 144, 145, 159};
const std::vector<TTypes> kClasses = {{2, 4, 79, 80, 86, 87},
                                      {3, 88},
                                      {58, 60, 63, 100},
                                      {11, 12, 13, 14, 16, 71, 73, 82, 157, 158},
                                      {48, 51},
                                      {47}};
const TTypes kEffects = {12, 63, 89, 94, 98, 118, 150, 167, 192};
const TTypes kDelays = {172, 173, 174, 175, 176, 177, 178, 179, 181, 182};

bool In(TTypes const& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

TEST(MutaEligibilityTest, TablesFollowTheirLists)
{
    ASSERT_EQ(kNever.size(), 51u);
    const TTypes curve4 = {2, 3, 12, 16, 37, 45, 63, 88, 121, 138, 155, 156};
    const TTypes curve2 = {5, 11, 14, 39, 54, 73, 81, 82, 101, 118, 153};
    for (int type = 0; type < 256; ++type)
    {
        SCOPED_TRACE(type);
        int expectedClass = MPC::kUnclassified;
        for (std::size_t bit = 0; bit < kClasses.size(); ++bit)
            if (In(kClasses[bit], type))
                expectedClass = static_cast<int>(bit);
        if (In(kNever, type))
            expectedClass = MPC::kNeverMutated;
        EXPECT_EQ(MPC::kClassOfType[type], expectedClass);

        int expectedCurve = 1;
        if (In(kNever, type))
            expectedCurve = 0;
        if (In(curve2, type))
            expectedCurve = 2;
        if (type == 15)
            expectedCurve = 3;
        if (In(curve4, type))
            expectedCurve = 4;
        EXPECT_EQ(MPC::kCurveOfType[type], expectedCurve);
    }
    // No type is both never mutated and in a class or a curve of its own.
    for (int type : kNever)
    {
        for (TTypes const& types : kClasses)
            EXPECT_FALSE(In(types, type)) << type;
        EXPECT_FALSE(In(curve2, type) || In(curve4, type) || type == 15) << type;
    }
}

struct SCase
{
    std::string fName;
    int fModuleType;
    int fParamType;
    bool fLocked;
    std::int32_t fLockMask;
    std::int32_t fSoloMask;
    bool fEligible;
};

bool Eligible(SCase const& c)
{
    return MPC::IsEnabled(static_cast<std::uint8_t>(c.fModuleType),
                          static_cast<std::uint8_t>(c.fParamType), c.fLocked, c.fLockMask,
                          c.fSoloMask);
}

TEST(MutaEligibilityTest, ByModuleParameterLockAndMasks)
{
    // Module type 9 is an ordinary module (neither effects nor delays).
    const std::vector<SCase> cases = {
        // Default masks: oscillator frequency stays, the other classes and
        // unclassified types change.
        {"frequency, default mask", 9, 2, false, 254, 0, false},
        {"fine, default mask", 9, 3, false, 254, 0, true},
        {"class 2, default mask", 9, 58, false, 254, 0, true},
        {"envelope, default mask", 9, 11, false, 254, 0, true},
        {"sequencer value, default mask", 9, 48, false, 254, 0, true},
        {"sequencer event, default mask", 9, 47, false, 254, 0, true},
        {"unclassified, default mask", 9, 1, false, 254, 0, true},
        {"unclassified above the catalogue", 9, 200, false, 254, 0, true},
        // A locked module changes nothing.
        {"locked module", 9, 3, true, 255, 0, false},
        {"locked effects module", 12, 1, true, 255, 255, false},
        // Unclassified types ignore the lock mask but not a solo.
        {"unclassified, nothing allowed", 9, 1, false, 0, 0, true},
        {"unclassified, a solo", 9, 1, false, 255, 8, false},
        {"unclassified 160, a solo", 9, 160, false, 0, 128, false},
        // A solo replaces the lock mask.
        {"frequency soloed", 9, 2, false, 0, 1, true},
        {"envelope, frequency soloed", 9, 11, false, 255, 1, false},
        {"envelope soloed, locked by mask", 9, 13, false, 0, 8, true},
        // Never-mutated types stay in every module and under every mask.
        {"never in an effects module", 12, 144, false, 255, 0, false},
        {"never in a delays module", 172, 0, false, 255, 0, false},
        // Effects modules: bit 7 whatever the parameter class.
        {"effects, bit 7 set", 12, 2, false, 128, 0, true},
        {"effects, bit 7 clear", 12, 11, false, 127, 0, false},
        {"effects, bit 7 soloed", 192, 1, false, 0, 128, true},
        {"effects, bit 7 not soloed", 192, 1, false, 255, 64, false},
        // Delays modules: bit 6; type 180 is not among them.
        {"delays, bit 6 set", 181, 2, false, 64, 0, true},
        {"delays, bit 6 clear", 181, 11, false, 191, 0, false},
        {"type 180, frequency, default mask", 180, 2, false, 254, 0, false},
        {"type 180, envelope, bit 6 only", 180, 11, false, 64, 0, false},
        {"type 180, unclassified, bit 6 only", 180, 1, false, 64, 0, true},
    };
    for (SCase const& c : cases)
        EXPECT_EQ(Eligible(c), c.fEligible) << c.fName;
}

TEST(MutaEligibilityTest, EveryListedTypeAndModule)
{
    // Every never-mutated type stays, whatever else allows it.
    for (int type : kNever)
        for (int moduleType : {9, 12, 172})
            EXPECT_FALSE(Eligible({"", moduleType, type, false, 255, 0, false}))
                << moduleType << " " << type;
    // Every class bit, every type of it: allowed by its own bit, by the lock
    // mask and by a solo, and refused when its bit alone is clear.
    for (std::size_t bit = 0; bit < kClasses.size(); ++bit)
        for (int type : kClasses[bit])
        {
            SCOPED_TRACE("bit " + std::to_string(bit) + " type " + std::to_string(type));
            const std::int32_t own = 1 << bit;
            EXPECT_TRUE(Eligible({"", 9, type, false, own, 0, false}));
            EXPECT_FALSE(Eligible({"", 9, type, false, 255 & ~own, 0, false}));
            EXPECT_TRUE(Eligible({"", 9, type, false, 0, own, false}));
            EXPECT_FALSE(Eligible({"", 9, type, false, 255, 255 & ~own, false}));
        }
    // Every effects and delays module follows its own bit only.
    for (int moduleType : kEffects)
    {
        EXPECT_TRUE(Eligible({"", moduleType, 11, false, 128, 0, false})) << moduleType;
        EXPECT_FALSE(Eligible({"", moduleType, 11, false, 127, 0, false})) << moduleType;
    }
    for (int moduleType : kDelays)
    {
        EXPECT_TRUE(Eligible({"", moduleType, 11, false, 64, 0, false})) << moduleType;
        EXPECT_FALSE(Eligible({"", moduleType, 11, false, 255 & ~64, 0, false})) << moduleType;
    }
}

} // namespace
