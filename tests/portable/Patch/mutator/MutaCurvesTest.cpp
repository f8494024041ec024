// The mutator's value curves: the warp exponents and their inverses, values
// worked by hand from scripted draws, where fresh values crowd, a range of 0
// keeping the value, and the constants of the randomizer's tuned case.

#include "portable/Patch/mutator/MutaCurves.h"
#include "tests/portable/Patch/mutator/CScriptedDraws.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
using NSMutaTest::CScriptedDraws;
using NSMutaTest::DrawOf;

using TCurve = std::function<double(std::uint8_t, double, double)>;

struct SNamedCurve
{
    int fClass;
    TCurve fCurve;
};

std::vector<SNamedCurve> Curves()
{
    return {{1, ApplyCurve1}, {2, ApplyCurve2}, {3, ApplyCurve3}, {4, ApplyCurve4}};
}

TEST(MutaCurvesTest, WarpExponentsAndInverses)
{
    const std::vector<std::pair<double, double>> exponents = {
        {1.5, 2.5}, {-1.5, 0.4},       {2.0, 3.0}, {-2.0, 1.0 / 3.0},
        {5.0, 6.0}, {-5.0, 1.0 / 6.0}, {0.0, 1.0}};
    for (auto const& [k, e] : exponents)
        EXPECT_DOUBLE_EQ(WarpExponent(k), e) << "k " << k;

    // The warp with k, then with -k, gives x back; the single warp also for
    // values below 0.
    for (double k : {1.5, 2.0, 5.0})
        for (double x : {0.0, 0.4, 10.0, 63.995, 100.0, 127.5, -20.0})
        {
            SCOPED_TRACE("k " + std::to_string(k) + " x " + std::to_string(x));
            EXPECT_NEAR(ApplySingleCurve(-k, ApplySingleCurve(k, x, 127), 127), x, 1e-9);
            EXPECT_NEAR(ApplySingleCurve(k, ApplySingleCurve(-k, x, 127), 127), x, 1e-9);
            if (x >= 0.0)
            {
                EXPECT_NEAR(ApplyDualCurve(-k, -k, ApplyDualCurve(k, k, x, 127), 127), x, 1e-9);
            }
        }
    // The middle and the ends stay where they are.
    EXPECT_DOUBLE_EQ(ApplyDualCurve(2.0, 2.0, 127.99 / 2.0, 127), 127.99 / 2.0);
    EXPECT_DOUBLE_EQ(ApplySingleCurve(1.5, 127.99, 127), 127.99);
    EXPECT_DOUBLE_EQ(ApplySingleCurve(1.5, 0.0, 127), 0.0);
}

TEST(MutaCurvesTest, ValuesFromScriptedDraws)
{
    struct SCase
    {
        std::string fName;
        int fClass;
        double fValue;
        double fRange;
        std::int32_t fDraw;
        double fExpected;
    };
    // Maximum 127 (W = 127.999, M' = 127.99); the draw 1073741823 is
    // U = 0.5 - 2^-32, the draw 1610612735 is U = 0.75 - 2^-33.
    const std::vector<SCase> cases = {
        // U * W.
        {"linear fresh", 1, -1.0, -1.0, 1073741823, 1073741823 / 2147483647.0 * 127.999},
        // 50 + 2 * 0.1 * 127.999 * (U - 0.5).
        {"linear deviation", 1, 50.0, 0.1, 1610612735,
         50.0 + 0.2 * 127.999 * (1610612735 / 2147483647.0 - 0.5)},
        {"linear deviation at U 0", 1, 50.0, 0.1, 0, 50.0 - 0.1 * 127.999},
        {"linear deviation at U 1", 1, 50.0, 0.1, MutaRandom::kMax, 50.0 + 0.1 * 127.999},
        // (U * W / M')^2.5 * M'.
        {"curve 2 fresh", 2, -1.0, -1.0, 1073741823, 22.62962689008492},
        {"curve 2 deviation", 2, 50.0, 0.1, 1610612735, 55.605433598810365},
        // (U * W / M')^0.4 * M'.
        {"curve 3 fresh", 3, -1.0, -1.0, 1073741823, 97.0010098880326},
        {"curve 3 deviation", 3, 50.0, 0.1, 1610612735, 57.865533838369004},
        // Near the middle stays near the middle.
        {"curve 4 fresh", 4, -1.0, -1.0, 1073741823, 63.99500000002225},
        {"curve 4 deviation", 4, 50.0, 0.1, 1610612735, 60.164466984224184},
        // The window's ends: U 0 gives value - d, U 1 value + d (d = 12.7).
        {"curve 2 deviation at U 0", 2, 50.0, 0.1, 0, 37.3},
        {"curve 3 deviation at U 1", 3, 50.0, 0.1, MutaRandom::kMax, 62.7},
        {"curve 4 deviation at U 1", 4, 50.0, 0.1, MutaRandom::kMax, 62.7},
    };
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fName);
        draws.Script({c.fDraw});
        EXPECT_NEAR(ApplyCurve(c.fClass, 127, c.fValue, c.fRange), c.fExpected, 1e-9);
        // Exactly one draw per call.
        EXPECT_EQ(draws.Taken(), 1u);
    }
    // Classes without a curve of their own take the linear one.
    for (int curveClass : {0, 1, 5, -1})
    {
        draws.Script({1073741823});
        EXPECT_NEAR(ApplyCurve(curveClass, 127, -1.0, -1.0), 1073741823 / 2147483647.0 * 127.999,
                    1e-12)
            << curveClass;
    }
}

TEST(MutaCurvesTest, FreshValuesCrowdByCurve)
{
    // 10,000 draws spread evenly over 0..kMax; the share of fresh values
    // below the middle, and inside the middle half, of [0, M'].
    constexpr int kDraws = 10000;
    std::vector<std::int32_t> spread;
    for (int n = 0; n < kDraws; ++n)
        spread.push_back(
            static_cast<std::int32_t>(static_cast<double>(n) * MutaRandom::kMax / (kDraws - 1)));
    struct SCase
    {
        int fClass;
        double fLowMin, fLowMax;       // share below the middle
        double fMiddleMin, fMiddleMax; // share in the middle half
    };
    const double top = 127.99;
    const std::vector<SCase> cases = {
        // Uniform: half below the middle, half in the middle half.
        {1, 0.49, 0.51, 0.49, 0.51},
        // Toward 0: (U)^2.5 < 1/2 for U below 0.758.
        {2, 0.74, 0.77, 0.0, 1.0},
        // Toward the top: U^0.4 < 1/2 only for U below 0.177.
        {3, 0.16, 0.19, 0.0, 1.0},
        // Toward the middle: |y|^3 <= 1/2 for |y| up to 0.794.
        {4, 0.49, 0.51, 0.78, 0.80},
    };
    CScriptedDraws draws;
    for (SCase const& c : cases)
    {
        SCOPED_TRACE(c.fClass);
        draws.Script(spread);
        int low = 0;
        int middle = 0;
        for (int n = 0; n < kDraws; ++n)
        {
            const double value = ApplyCurve(c.fClass, 127, -1.0, -1.0);
            low += value < top / 2.0 ? 1 : 0;
            middle += value >= top / 4.0 && value <= top * 3.0 / 4.0 ? 1 : 0;
        }
        EXPECT_EQ(draws.Taken(), static_cast<std::size_t>(kDraws));
        EXPECT_GE(low, c.fLowMin * kDraws);
        EXPECT_LE(low, c.fLowMax * kDraws);
        EXPECT_GE(middle, c.fMiddleMin * kDraws);
        EXPECT_LE(middle, c.fMiddleMax * kDraws);
    }
}

TEST(MutaCurvesTest, RangeZeroKeepsTheValue)
{
    CScriptedDraws draws({}, DrawOf(0.8));
    for (SNamedCurve const& curve : Curves())
        for (std::uint8_t max : {1, 7, 64, 127})
            for (double value : {0.0, 0.6, max / 3.0, max + 0.5})
            {
                SCOPED_TRACE("curve " + std::to_string(curve.fClass) + " max " +
                             std::to_string(max) + " value " + std::to_string(value));
                const double result = curve.fCurve(max, value, 0.0);
                if (curve.fClass == 1)
                {
                    EXPECT_EQ(result, value);
                }
                else
                {
                    EXPECT_NEAR(result, value, 1e-9);
                }
            }
}

TEST(MutaCurvesTest, TunedRandomizerConstants)
{
    // The lower bound of the fresh values of a coarse tuning in the tuned
    // mode, and its image back at 49.
    const double l = ApplyDualCurve(-5.0, -2.0, 49.0, 127);
    EXPECT_NEAR(l, 13.7477, 1e-4);
    EXPECT_NEAR(ApplyDualCurve(5.0, 2.0, l, 127), 49.0, 1e-9);
}

} // namespace
