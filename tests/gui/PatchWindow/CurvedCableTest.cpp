/*
 * Checks the geometry of curved cables, and of straight ones where both share the same rules: how
 * finely a curve is divided, the angles at its ends, how the seed bends it, and which profile
 * entries its pieces read. ChainOf reduces a shape to its corner points for comparing whole
 * curves. CheckShape holds the rules for one shape and collects the direction classes it meets, so
 * that its callers can show at the end that all four were exercised.
 */
#include "CableTestSupport.h"

#include "gui/PatchWindow/CRender3DSnake.h"
#include "gui/PatchWindow/CRenderSlimSnake.h"
#include "gui/PatchWindow/CRenderStraight3DLine.h"
#include "gui/PatchWindow/CRenderStraightSlimLine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <utility>

namespace NSCableTest
{
namespace
{

using CCableSpec = CRenderLineABC::CCableSpec;
constexpr float kPi = std::numbers::pi_v<float>;

TEST(CurvedCable, UsesFiveToTwentyParameterEntriesByLength)
{
    // The expected count is a tenth of the length, rounded down and held between 5 and 20: 59.9
    // still gives 5, 125 gives 12, 199.9 gives 19 and 900 stops at 20.
    const std::pair<float, int> cases[] = {{4.0f, 5},    {30.0f, 5},   {59.9f, 5},   {60.0f, 6},
                                           {125.0f, 12}, {199.9f, 19}, {200.0f, 20}, {900.0f, 20}};
    for (const auto& [length, entries] : cases)
    {
        float list[CRenderSnakeABC::kTListSize];
        EXPECT_EQ(CRenderSnakeABC::MakeParameterList(list, length), entries) << length;
        EXPECT_EQ(list[0], 0.0f);
        EXPECT_EQ(list[entries - 1], 1.0f);
        for (int i = 1; i < entries; ++i)
            EXPECT_LT(list[i - 1], list[i]) << length << " entry " << i;
    }
}

TEST(CurvedCable, LeavesPointOneTowardsPointTwo)
{
    struct SCase
    {
        short x2, y2;
        float a1, a2;
    };
    // Y grows downwards, so pi/2 points down. The second angle looks back from point two towards
    // point one, the opposite of the first: the diagonal to (200, 200) leaves at pi/4 and has
    // -3pi/4 at its far end.
    const SCase cases[] = {
        {100, 300, kPi / 2, -kPi / 2}, // straight down
        {100, 50, -kPi / 2, kPi / 2},  // straight up
        {300, 100, 0, kPi},            // right
        {50, 100, kPi, 0},             // left
        {200, 200, kPi / 4, -3 * kPi / 4},
    };
    for (const SCase& c : cases)
    {
        const CRender3DSnake snake(CCableSpec(100, 100, c.x2, c.y2), NSFile_V11::kCableColor0, 7);
        float a1 = 0;
        float a2 = 0;
        snake.GetAngels(a1, a2);
        EXPECT_FLOAT_EQ(a1, c.a1) << c.x2 << ", " << c.y2;
        // An absolute tolerance, because the leftward case expects 0, where a comparison in
        // last-place units leaves almost no room for rounding.
        EXPECT_NEAR(a2, c.a2, 1e-6) << c.x2 << ", " << c.y2;
    }
}

// Takes the first piece's start and then each piece's end, so n pieces give n + 1 points. A gap
// between two pieces would not show here; CheckShape compares the joins itself.
std::vector<std::pair<short, short>> ChainOf(const CRenderSegmentLineABC& shape)
{
    std::vector<std::pair<short, short>> points;
    for (const CRenderLineABC* piece : Pieces(shape))
    {
        const CCableSpec& s = piece->GetCableSpec();
        if (points.empty())
            points.emplace_back(s.fX1, s.fY1);
        points.emplace_back(s.fX2, s.fY2);
    }
    return points;
}

TEST(CurvedCable, TheSamePositionsAndSeedGiveTheSameCurve)
{
    const CCableSpec spec(120, 40, 480, 310);
    const CRender3DSnake a(spec, NSFile_V11::kCableColor2, 93);
    const CRender3DSnake b(spec, NSFile_V11::kCableColor2, 93);
    const CRender3DSnake other(spec, NSFile_V11::kCableColor2, 94);
    EXPECT_EQ(ChainOf(a), ChainOf(b));
    EXPECT_TRUE(a.GetBoundingBox().IsEqual(b.GetBoundingBox()));
    EXPECT_NE(ChainOf(a), ChainOf(other)) << "a new seed bends the curve differently";
}

TEST(CurvedCable, MovingOneEndAlongTheDiagonalKeepsTheTwist)
{
    const CRenderSlimSnake before(CCableSpec(120, 40, 480, 310), NSFile_V11::kCableColor0, 11);
    // The end moves by (+5, -5), which keeps its x + y at 790; the cable below moves in x alone
    // and reaches 795, and its twist must differ.
    const CRenderSlimSnake moved(CCableSpec(120, 40, 485, 305), NSFile_V11::kCableColor0, 11);
    const CRenderSlimSnake across(CCableSpec(120, 40, 485, 310), NSFile_V11::kCableColor0, 11);
    EXPECT_EQ(before.GetTwist(11), moved.GetTwist(11));
    EXPECT_NE(before.GetTwist(11), across.GetTwist(11));
    EXPECT_NE(before.GetTwist(11), before.GetTwist(12));

    short c[2][4];
    before.GetControlpoints(c[0][0], c[0][1], c[0][2], c[0][3], 11);
    moved.GetControlpoints(c[1][0], c[1][1], c[1][2], c[1][3], 11);
    // True only if the first control point stayed put and the second moved by exactly the (+5, -5)
    // of the cable's end.
    const bool merelyShifted = c[0][0] == c[1][0] && c[0][1] == c[1][1] && c[0][2] + 5 == c[1][2] &&
                               c[0][3] - 5 == c[1][3];
    EXPECT_FALSE(merelyShifted) << "the reach and the angles follow the new geometry";
}

// Checks one shape's chain and the profile entries its pieces read; records
// the direction classes met.
void CheckShape(const CRenderSegmentLineABC& shape, const CCableSpec& spec, bool shaded,
                bool curved, std::set<ESegmentClass>& classes, const std::string& what)
{
    const std::vector<const CRenderLineABC*> pieces = Pieces(shape);
    // A failed ASSERT leaves only this function, so a caller that wants to stop has to ask
    // HasFatalFailure.
    ASSERT_FALSE(pieces.empty()) << what;
    const auto chain = ChainOf(shape);
    // Curved chains run backwards, from the spec's second point to its first. Straight shapes are
    // not held to a direction here.
    if (curved)
    {
        EXPECT_EQ(chain.front(), std::make_pair(spec.fX2, spec.fY2)) << what;
        EXPECT_EQ(chain.back(), std::make_pair(spec.fX1, spec.fY1)) << what;
    }
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
    {
        const CCableSpec& a = pieces[i]->GetCableSpec();
        const CCableSpec& b = pieces[i + 1]->GetCableSpec();
        ASSERT_TRUE(a.fX2 == b.fX1 && a.fY2 == b.fY1) << what << " pieces join";
    }
    for (std::size_t i = 0; i < pieces.size(); ++i)
    {
        const CCableSpec& s = pieces[i]->GetCableSpec();
        const double length = std::hypot(s.fX2 - s.fX1, s.fY2 - s.fY1);
        ASSERT_GE(length, 1.0) << what << " piece " << i;
        // The last piece is exempt from the four pixels, so a cable from (0, 0) to (1, 0) can
        // still pass as a single piece.
        if (i + 1 < pieces.size())
        {
            ASSERT_GE(length, 4.0) << what << " piece " << i << " of " << pieces.size();
        }
    }
    for (const CRenderLineABC* piece : pieces)
    {
        // ScanOf returns by value; binding the result to a const reference keeps it alive for the
        // whole loop body.
        const CSegmentScanData& scan = ScanOf(*piece);
        const auto* asShaded = dynamic_cast<const CRender3DSegmentABC*>(piece);
        ASSERT_EQ(asShaded != nullptr, shaded) << what;
        // The second cast cannot give null: ScanOf above has already thrown std::bad_cast for a
        // piece that is neither shaded nor slim.
        classes.insert(asShaded
                           ? asShaded->GetSegmentClass()
                           : dynamic_cast<const CRenderSlimSegmentABC*>(piece)->GetSegmentClass());
        int lowest = CSegmentScanData::kProfileSize;
        int highest = -1;
        // Collected in a flag and asserted after the walk, since an ASSERT inside the lambda would
        // leave only the lambda and let the remaining rows go on.
        bool closedFormAgrees = true;
        scan.ForEachRow(
            [&](int major, int first, int last, int firstError, int lastError)
            {
                // GetEdgesAt takes an offset from the first row, not a coordinate. It must give
                // for any row the same edges and error terms that the row-by-row walk arrives at.
                const CSegmentScanData::SEdges at = scan.GetEdgesAt(major - scan.fMajorStart);
                closedFormAgrees = closedFormAgrees && at.fFirst == first && at.fLast == last &&
                                   at.fFirstError == firstError && at.fLastError == lastError;
                const int firstIndex = scan.GetFirstProfileIndex(firstError);
                // The index of the last inner pixel. A row from 10 to 14 has inner pixels 11 to
                // 13, so three steps are added; a row of one or two pixels has none, and max keeps
                // the count from going negative. The row's final pixel has its own rule,
                // GetLastProfileIndex, and is compared separately.
                const int innerLast =
                    firstIndex + std::max(0, last - first - 1) * scan.fProfileStep;
                lowest = std::min(lowest, firstIndex);
                highest = std::max(
                    {highest, innerLast, scan.GetLastProfileIndex(firstIndex, last - first)});
            });
        ASSERT_TRUE(closedFormAgrees) << what << ": the edges a clipped drawing starts from";
        ASSERT_GE(lowest, 0) << what;
        ASSERT_LT(highest, CSegmentScanData::kProfileSize) << what;
        if (!shaded)
        {
            // Together with the lower bound above, this means that index 0 is the only one read.
            ASSERT_EQ(highest, 0) << what << ": a slim piece reads its one pixel";
        }
    }
}

TEST(CurvedCable, EveryChainRunsFromConnectorTwoToOneInPartsOfAtLeastOnePixel)
{
    // A fixed seed repeats the same cables on each run with a given standard library; the
    // distributions may map the numbers differently in another one.
    std::mt19937 generator(20240611);
    std::uniform_int_distribution<int> coordinate(-1200, 1200);
    std::uniform_int_distribution<int> nearby(-12, 12);
    std::uniform_int_distribution<int> seedOf(0, 255);
    std::set<ESegmentClass> shadedClasses;
    std::set<ESegmentClass> slimClasses;
    for (int round = 0; round < 2000; ++round)
    {
        const short x1 = static_cast<short>(coordinate(generator));
        const short y1 = static_cast<short>(coordinate(generator));
        // A third of the cables are short: the thinning and the last part
        // matter most there.
        const bool isShort = round % 3 == 0;
        const short x2 =
            static_cast<short>(isShort ? x1 + nearby(generator) : coordinate(generator));
        const short y2 =
            static_cast<short>(isShort ? y1 + nearby(generator) : coordinate(generator));
        // With both ends on one point there is no length to divide, and the one-pixel minimum in
        // CheckShape could not hold.
        if (x1 == x2 && y1 == y2)
            continue;
        const auto seed = static_cast<unsigned char>(seedOf(generator));
        const CCableSpec spec(x1, y1, x2, y2);
        const std::string what = "(" + std::to_string(x1) + ", " + std::to_string(y1) + ") to (" +
                                 std::to_string(x2) + ", " + std::to_string(y2) + ") seed " +
                                 std::to_string(seed);
        CheckShape(CRender3DSnake(spec, NSFile_V11::kCableColor0, seed), spec, true, true,
                   shadedClasses, what);
        CheckShape(CRenderSlimSnake(spec, NSFile_V11::kCableColor0, seed), spec, false, true,
                   slimClasses, what);
        CheckShape(CRenderStraight3DLine(spec, NSFile_V11::kCableColor0), spec, true, false,
                   shadedClasses, what);
        CheckShape(CRenderStraightSlimLine(spec, NSFile_V11::kCableColor0), spec, false, false,
                   slimClasses, what);
        // Stops at the first bad cable, whose ends and seed are in the message, instead of
        // repeating the failure for the remaining rounds.
        if (HasFatalFailure())
            return;
    }
    // Guards the test itself: if a direction class never came up, the checks above would have
    // passed without covering it.
    EXPECT_EQ(shadedClasses.size(), 4u);
    EXPECT_EQ(slimClasses.size(), 4u);
}

TEST(CurvedCable, ShortDiagonalPiecesReadNoEntryBeyondTheProfile)
{
    // The widest rows of two-pixel diagonals would step one entry past the
    // end of the profile; the last pixel reads the table's last entry.
    std::set<ESegmentClass> classes;
    // Offsets of the second end from (100, 100), so {2, -2} runs to (102, 98). Both slopes are
    // present, steep and flat, which is how eight cables reach all four classes.
    const short ends[][2] = {{2, -2}, {2, -1}, {1, -2}, {2, 2}, {-2, 2}, {1, 2}, {2, 1}, {-2, -1}};
    for (const auto& end : ends)
    {
        const CCableSpec spec(100, 100, static_cast<short>(100 + end[0]),
                              static_cast<short>(100 + end[1]));
        CheckShape(CRenderStraight3DLine(spec, NSFile_V11::kCableColor0), spec, true, false,
                   classes, std::to_string(end[0]) + ", " + std::to_string(end[1]));
    }
    EXPECT_EQ(classes.size(), 4u);
}

} // namespace
} // namespace NSCableTest
