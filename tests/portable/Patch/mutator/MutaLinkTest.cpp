// The Link between the mutation probability and range: each follows the
// other along one curve, held within its own range; and the settings held
// within theirs.

#include "tests/portable/Patch/mutator/CMutaFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
using namespace NSMutaTest;

// Two tables check the conversions between range and probability, one in either direction, against
// results worked out by hand from the two formulas. A second test sends out-of-range input through
// the setters and reads back what was kept. The fixture's Data() is shared by the rows of a table,
// so a row sets its own input before it reads anything.
class MutaLinkTest : public CMutaFixture
{
};

TEST_F(MutaLinkTest, ProbabilityFollowsRangeAndRangeFollowsProbability)
{
    struct SCase
    {
        std::string fName;
        double fRange;
        double fExpectedProbability;
    };
    // p = ((sqrt(r) - 0.7) / 0.53 * -0.78 + 0.22)^2, at most 1.
    const std::vector<SCase> fromRange = {
        {"the default range", 0.189, 0.3726},
        {"no range: limited to 1", 0.0, 1.0},
        {"the widest range", 0.5, 0.0439},
        {"a range on the steep part", 0.05, 0.8484},
    };
    // For 0.189 the root is 0.4347, the bracket comes to 0.6104 and its square to 0.3726. For 0.0
    // the square is about 1.563, which the limit brings down to 1.
    for (SCase const& c : fromRange)
    {
        SCOPED_TRACE(c.fName);
        Data().SetMutationRange(c.fRange);
        Data().SetMutationProbFromRange();
        EXPECT_NEAR(Data().GetMutationProbability(), c.fExpectedProbability, 1e-4);
        // The conversion writes the probability alone; the range it started from must come back
        // bit for bit.
        EXPECT_EQ(Data().GetMutationRange(), c.fRange);
    }

    struct SBack
    {
        std::string fName;
        double fProbability;
        double fExpectedRange;
    };
    // r = ((sqrt(p) - 0.22) / 0.78 * -0.53 + 0.7)^2, at most 0.5.
    const std::vector<SBack> fromProbability = {
        {"the default probability", 0.3721, 0.1892},
        {"certain", 1.0, 0.0289},
        {"never: limited to 0.5", 0.0, 0.5},
        {"where the curve meets the range's end", 0.0439, 0.5},
    };
    // For 0.3721 the root is 0.61, the bracket 0.435 and the square 0.1892. For 0.0 the square is
    // about 0.722, so the limit of 0.5 takes over.
    for (SBack const& c : fromProbability)
    {
        SCOPED_TRACE(c.fName);
        Data().SetMutationProbability(c.fProbability);
        Data().SetMutationRangeFromProb();
        EXPECT_NEAR(Data().GetMutationRange(), c.fExpectedRange, 1e-4);
        EXPECT_EQ(Data().GetMutationProbability(), c.fProbability);
    }
}

TEST_F(MutaLinkTest, SettingsStayWithinTheirRanges)
{
    // NaN compares false with everything, so a plain pair of limit comparisons would let it
    // through; the setters must turn it into 0.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct SCase
    {
        double fGiven;
        double fRange, fProbability;
    };
    // 0.7 tells the two limits apart: it is cut to 0.5 as a range but kept as a probability.
    const std::vector<SCase> cases = {
        {0.25, 0.25, 0.25}, {-1.0, 0.0, 0.0}, {0.7, 0.5, 0.7}, {3.0, 0.5, 1.0}, {nan, 0.0, 0.0}};
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fGiven);
        Data().SetMutationRange(c.fGiven);
        Data().SetMutationProbability(c.fGiven);
        Data().SetCrossoverProbability(c.fGiven);
        EXPECT_EQ(Data().GetMutationRange(), c.fRange);
        EXPECT_EQ(Data().GetMutationProbability(), c.fProbability);
        EXPECT_EQ(Data().GetCrossoverProbability(), c.fProbability);
    }
    // Masks keep their low eight bits rather than being limited to 255: 0x1FE loses bit 8 and
    // becomes 0xFE, and -1, with all bits set, becomes 0xFF.
    Data().SetLockMask(0x1FE);
    Data().SetSoloMask(-1);
    EXPECT_EQ(Data().GetLockMask(), 0xFE);
    EXPECT_EQ(Data().GetSoloMask(), 0xFF);
}

} // namespace
