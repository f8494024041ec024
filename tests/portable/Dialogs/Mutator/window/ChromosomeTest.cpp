// The box figure: the cosine table of whole degrees, the turtle walk of a
// hand-worked sequence, its fit into a box, and a path far outside its
// extremes held within the box.

#include "portable/Dialogs/Mutator/CDialogMutaBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{

using NSVostrane::CLocalPoint;
using NSVostrane::CLocalRect;

TEST(ChromosomeTest, CosLookupTakesWholeDegreesOfEitherSign)
{
    struct SCase
    {
        int angle;
        double cosine;
    };
    const SCase cases[] = {{0, 1},
                           {60, 0.5},
                           {-60, 0.5},
                           {-180, -1},
                           {-360, 1},
                           {-405, std::cos(3.141592653589793 / 4)},
                           {450, std::cos(3.141592653589793 / 2)},
                           {-90, std::cos(3.141592653589793 / 2)},
                           {719, std::cos(359 * 3.141592653589793 / 180)}};
    for (SCase const& c : cases)
        EXPECT_NEAR(CDialogMutaBox::CosLookup(c.angle), c.cosine, 1e-15) << c.angle;
}

TEST(ChromosomeTest, TheWalkTurnsOnEvenElementsAndStepsOnOddOnes)
{
    // Turn 0, step 10 east, turn +90, step 20 south.
    const CDialogMutaBox::SPath path = CDialogMutaBox::WalkChromosome({63, 10, 153, 20});
    const float points[][2] = {{0, 0}, {0, 0}, {10, 0}, {10, 0}, {10, 20}};
    ASSERT_EQ(path.fPoints.size(), std::size(points));
    for (std::size_t i = 0; i < path.fPoints.size(); ++i)
    {
        EXPECT_NEAR(path.fPoints[i].fX, points[i][0], 1e-6) << i;
        EXPECT_NEAR(path.fPoints[i].fY, points[i][1], 1e-6) << i;
    }
    EXPECT_EQ(path.fMinX, 0);
    EXPECT_DOUBLE_EQ(path.fMaxX, 10);
    EXPECT_EQ(path.fMinY, 0);
    EXPECT_DOUBLE_EQ(path.fMaxY, 20);

    // The box's inner 38 x 38 rectangle: scale 0.9 x min(38 / 10, 38 / 20).
    const CLocalRect inner(1, 1, 39, 39);
    EXPECT_DOUBLE_EQ(CDialogMutaBox::ScaleOf(path, inner), 0.9 * 1.9);
    const std::vector<CLocalPoint> fitted = CDialogMutaBox::FitChromosome(path, inner);
    const CLocalPoint expected[] = {{11, 2}, {11, 2}, {28, 2}, {28, 2}, {28, 37}};
    ASSERT_EQ(fitted.size(), std::size(expected));
    for (std::size_t i = 0; i < fitted.size(); ++i)
    {
        EXPECT_EQ(fitted[i].fX, expected[i].fX) << i;
        EXPECT_EQ(fitted[i].fY, expected[i].fY) << i;
    }
}

TEST(ChromosomeTest, AnEmptyExtentCountsOneAndAPointFarOutStaysInTheBox)
{
    // All points at the origin: both extents count 1, scale 0.9 x 38.
    const CDialogMutaBox::SPath still = CDialogMutaBox::WalkChromosome({0, 0, 0});
    const CLocalRect inner(5, 7, 43, 45);
    EXPECT_DOUBLE_EQ(CDialogMutaBox::ScaleOf(still, inner), 0.9 * 38);
    for (CLocalPoint const& p : CDialogMutaBox::FitChromosome(still, inner))
    {
        EXPECT_EQ(p.fX, 24);
        EXPECT_EQ(p.fY, 26);
    }

    // Points far beyond the extremes the scale was made for land on the
    // rectangle's edges instead of overflowing the pixel coordinates.
    CDialogMutaBox::SPath far;
    far.fPoints = {{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()},
                   {-1e30f, 1e30f}};
    const std::vector<CLocalPoint> fitted = CDialogMutaBox::FitChromosome(far, inner);
    ASSERT_EQ(fitted.size(), 2u);
    EXPECT_EQ(fitted[0].fX, inner.fRight - 1);
    EXPECT_EQ(fitted[0].fY, inner.fTop);
    EXPECT_EQ(fitted[1].fX, inner.fLeft);
    EXPECT_EQ(fitted[1].fY, inner.fBottom - 1);
}

} // namespace
