// The mutator's random source: integers within 0..2147483647 and fractions
// below 1, from an installed sequence and from the program's own generator.

#include "portable/Patch/mutator/MutaRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace
{

TEST(MutaRandomTest, FractionsStayBelowOneAndIntegersInRange)
{
    struct SCase
    {
        std::int32_t fSource;
        std::int32_t fNext;
        double fFraction;
    };
    const SCase cases[] = {
        {0, 0, 0.0},
        {805306368, 805306368, 0.375},
        {MutaRandom::kMax, MutaRandom::kMax, MutaRandom::kMax / 2147483648.0},
        {-5, 0, 0.0},
    };
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fSource);
        const auto old = MutaRandom::SetSource([&c] { return c.fSource; });
        EXPECT_EQ(MutaRandom::Next(), c.fNext);
        const double fraction = MutaRandom::Fraction();
        EXPECT_EQ(fraction, c.fFraction);
        EXPECT_LT(fraction, 1.0);
        EXPECT_EQ(std::floor(127 + fraction), 127);
        MutaRandom::SetSource(old);
    }
    // The program's own generator answers within the range as well.
    for (int n = 0; n < 100; ++n)
    {
        const std::int32_t value = MutaRandom::Next();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, MutaRandom::kMax);
    }
}

} // namespace
