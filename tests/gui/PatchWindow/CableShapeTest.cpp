/*
 * Checks the geometry beneath the drawn pixels: the direction class of a piece, the scan values it
 * is drawn from, the joints between pieces, and the window area a cable invalidates. CTestChain
 * builds chains call by call; the direction one Add3DSegmentLine call returns is what the next
 * call needs as its previous direction to notice a turn. The invalidation tests run against a
 * window on a headless desktop and compare its update region, while the others work on the shapes
 * alone.
 */
#include "CableTestSupport.h"

#include "Vostrane/Core/app/CApplication.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/PatchWindow/CRender3DPie.h"
#include "gui/PatchWindow/CRender3DSegment.h"
#include "gui/PatchWindow/CRenderStraight3DLine.h"
#include "gui/PatchWindow/CRenderStraightSlimLine.h"
#include "platform/window/CNativeWindow.h"
#include "tests/support/CHeadlessDesktopTest.h"
#include "tests/support/CRunningTestApplication.h"
#include "tests/support/OpenTestWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace NSCableTest
{
namespace
{

using CCableSpec = CRenderLineABC::CCableSpec;
using Dir = CRenderSegmentLineABC::ESegmentDir;

// A chain of parts built one call at a time, as the curved shapes build theirs.
class CTestChain : public CRenderSegmentLineABC
{
public:
    // The chain starts without parts. Each piece brings its own end points and colour, so the spec
    // given here can stay empty.
    CTestChain() : CRenderSegmentLineABC(CCableSpec(), NSFile_V11::kCableColor0) {}
};

struct SClassCase
{
    const char* name;
    short x1, y1, x2, y2;
    ESegmentClass segmentClass;
    Dir direction;
};

void PrintTo(const SClassCase& c, std::ostream* os)
{
    *os << c.name;
}

class PieceClassification : public ::testing::TestWithParam<SClassCase>
{
};

TEST_P(PieceClassification, ChoosesTheDirectionClassOfBothKinds)
{
    const SClassCase& c = GetParam();
    CTestChain chain;
    const CCableSpec piece(c.x1, c.y1, c.x2, c.y2);
    // kSegmentDirNone says that no piece comes before, so the piece goes in without a joint. With
    // the slim piece added next, the chain has exactly two parts.
    EXPECT_EQ(chain.Add3DSegmentLine(piece, NSFile_V11::kCableColor1, CTestChain::kSegmentDirNone),
              c.direction);
    chain.AddSlimSegmentLine(piece, NSFile_V11::kCableColor1);
    ASSERT_EQ(chain.GetSegments().size(), 2u);
    // A dynamic_cast to a reference throws std::bad_cast on a mismatch, so a part of the wrong
    // kind fails the test here.
    const auto& shaded = dynamic_cast<const CRender3DSegmentABC&>(*chain.GetSegments()[0]);
    const auto& slim = dynamic_cast<const CRenderSlimSegmentABC&>(*chain.GetSegments()[1]);
    EXPECT_EQ(shaded.GetSegmentClass(), c.segmentClass);
    EXPECT_EQ(slim.GetSegmentClass(), c.segmentClass);
}

// A piece with |dx| >= |dy|, diagonals included, heads right or left; a steeper one heads down or
// up. The class does not depend on which end comes first: (0, 0) to (20, 20) and its reverse are
// both k4And10. When dx and dy have equal signs the class is k4And10 if shallow and k5And11 if
// steep; with opposite signs it is k2And8 or k1And7. Level pieces join k4And10 and upright ones
// k1And7.
INSTANTIATE_TEST_SUITE_P(
    Cases, PieceClassification,
    ::testing::Values(
        SClassCase{"HorizontalRight", 0, 0, 20, 0, ESegmentClass::k4And10, Dir::kSegmentDirRight},
        SClassCase{"HorizontalLeft", 20, 0, 0, 0, ESegmentClass::k4And10, Dir::kSegmentDirLeft},
        SClassCase{"VerticalDown", 0, 0, 0, 20, ESegmentClass::k1And7, Dir::kSegmentDirDown},
        SClassCase{"VerticalUp", 0, 20, 0, 0, ESegmentClass::k1And7, Dir::kSegmentDirUp},
        SClassCase{"DiagonalDownRight", 0, 0, 20, 20, ESegmentClass::k4And10,
                   Dir::kSegmentDirRight},
        SClassCase{"DiagonalUpLeft", 20, 20, 0, 0, ESegmentClass::k4And10, Dir::kSegmentDirLeft},
        SClassCase{"DiagonalUpRight", 0, 20, 20, 0, ESegmentClass::k2And8, Dir::kSegmentDirRight},
        SClassCase{"ShallowDownLeft", 30, 0, 0, 10, ESegmentClass::k2And8, Dir::kSegmentDirLeft},
        SClassCase{"SteepDownRight", 0, 0, 5, 20, ESegmentClass::k5And11, Dir::kSegmentDirDown},
        SClassCase{"SteepUpLeft", 5, 20, 0, 0, ESegmentClass::k5And11, Dir::kSegmentDirUp},
        SClassCase{"SteepDownLeft", 5, 0, 0, 20, ESegmentClass::k1And7, Dir::kSegmentDirDown},
        SClassCase{"SteepUpRight", 0, 20, 5, 0, ESegmentClass::k1And7, Dir::kSegmentDirUp}),
    ::testing::PrintToStringParamName());

struct SScanCase
{
    const char* name;
    short x1, y1, x2, y2;
    bool shaded;
    int firstEdge, lastEdge; // 2 hw apart around the start's minor coordinate
    // Both are 0 for a slim piece, which has one flat colour and walks no profile.
    int profileStart, profileStep;
    // The range along the longer axis, which is x for a diagonal. It is in increasing order even
    // when the piece is given from its far end: y from 40 to 5 is stored as 5 and 40.
    int majorStart, majorEnd;
};

void PrintTo(const SScanCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScanData : public ::testing::TestWithParam<SScanCase>
{
};

TEST_P(ScanData, HasTheWidthAndProfileWalkOfItsSlope)
{
    const SScanCase& c = GetParam();
    CTestChain chain;
    const CCableSpec piece(c.x1, c.y1, c.x2, c.y2);
    if (c.shaded)
        chain.Add3DSegmentLine(piece, NSFile_V11::kCableColor0, CTestChain::kSegmentDirNone);
    else
        chain.AddSlimSegmentLine(piece, NSFile_V11::kCableColor0);
    const CSegmentScanData& scan = ScanOf(*Pieces(chain)[0]);
    EXPECT_EQ(scan.fFirstEdge, c.firstEdge);
    EXPECT_EQ(scan.fLastEdge, c.lastEdge);
    EXPECT_EQ(scan.fProfileStart, c.profileStart);
    EXPECT_EQ(scan.fProfileStep, c.profileStep);
    EXPECT_EQ(scan.fMajorStart, c.majorStart);
    EXPECT_EQ(scan.fMajorEnd, c.majorEnd);
}

// hw is ceil(h - 0.5), so h = 2.12 gives 2 and the edges around 30 are 28 and 32. An edge can be
// negative, like the -2 of the piece starting at (0, 0), so these values must be signed. The shift
// of the profile start is 30 * (4 / pi) * atan(slope), which reaches its full 30 at 45 degrees.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScanData,
    ::testing::Values(
        // h = 1.5, hw = 1: three pixels wide, step trunc(256 / 3), start 42 + 158.
        SScanCase{"VerticalShaded", 10, 40, 10, 5, true, 9, 11, 200, 85, 5, 40},
        SScanCase{"HorizontalShaded", 5, 12, 45, 12, true, 11, 13, 200, 85, 5, 45},
        // h = 2.12, hw = 2: five pixels wide, step trunc(256 / 4.24); facing
        // the light it starts 30 further, turned away 30 earlier.
        SScanCase{"UpRight45Shaded", 0, 30, 30, 0, true, 28, 32, 230, 60, 0, 30},
        SScanCase{"DownRight45Shaded", 0, 0, 30, 30, true, -2, 2, 170, 60, 0, 30},
        // h = 0.505, hw = 1: one pixel and two blended edge pixels; no profile.
        SScanCase{"VerticalSlim", 10, 5, 10, 40, false, 9, 11, 0, 0, 5, 40},
        SScanCase{"HorizontalSlim", 45, 12, 5, 12, false, 11, 13, 0, 0, 5, 45}),
    ::testing::PrintToStringParamName());

// Lets the table of turns and the checks treat the type of a joint as a plain value.
enum class EJoint
{
    kNone,
    k12,
    k45,
    k78
};

// A part that is none of the three joint types, such as a piece, gives kNone.
EJoint JointOf(const CRenderABC& part)
{
    if (dynamic_cast<const CRender3DPie12*>(&part))
        return EJoint::k12;
    if (dynamic_cast<const CRender3DPie45*>(&part))
        return EJoint::k45;
    if (dynamic_cast<const CRender3DPie78*>(&part))
        return EJoint::k78;
    return EJoint::kNone;
}

// A piece of 20 pixels from (100, 100) heading in the direction.
CCableSpec PieceHeading(Dir direction, short x, short y)
{
    // The piece starts at the x and y passed in. Adding to a short gives an int, hence the casts
    // back to short.
    switch (direction)
    {
    case Dir::kSegmentDirRight:
        return CCableSpec(x, y, static_cast<short>(x + 20), y);
    case Dir::kSegmentDirLeft:
        return CCableSpec(x, y, static_cast<short>(x - 20), y);
    case Dir::kSegmentDirDown:
        return CCableSpec(x, y, x, static_cast<short>(y + 20));
    case Dir::kSegmentDirUp:
        return CCableSpec(x, y, x, static_cast<short>(y - 20));
    case Dir::kSegmentDirNone:
        // Without a direction there is no piece to make, so control leaves the switch and an empty
        // spec is returned.
        break;
    }
    return CCableSpec();
}

TEST(CableJoints, AppearWhereTheChainTurnsAndNeverAtItsStart)
{
    const Dir directions[] = {Dir::kSegmentDirRight, Dir::kSegmentDirLeft, Dir::kSegmentDirDown,
                              Dir::kSegmentDirUp};
    struct SJointCase
    {
        Dir previous, next;
        EJoint joint;
    };
    // Six of the sixteen pairs get a joint. The other ten are four straight continuations, four
    // reversals and two turns: left to down and up to right.
    const SJointCase joints[] = {
        {Dir::kSegmentDirRight, Dir::kSegmentDirDown, EJoint::k12},
        {Dir::kSegmentDirRight, Dir::kSegmentDirUp, EJoint::k45},
        {Dir::kSegmentDirLeft, Dir::kSegmentDirUp, EJoint::k78},
        {Dir::kSegmentDirDown, Dir::kSegmentDirRight, EJoint::k78},
        {Dir::kSegmentDirDown, Dir::kSegmentDirLeft, EJoint::k45},
        {Dir::kSegmentDirUp, Dir::kSegmentDirLeft, EJoint::k12},
    };
    for (const Dir previous : directions)
    {
        for (const Dir next : directions)
        {
            // A pair that is not in the table keeps kNone, so the absence of a joint is tested as
            // well.
            EJoint expected = EJoint::kNone;
            for (const SJointCase& j : joints)
            {
                if (j.previous == previous && j.next == next)
                    expected = j.joint;
            }
            CTestChain chain;
            const CCableSpec first = PieceHeading(previous, 100, 100);
            EXPECT_EQ(chain.Add3DSegmentLine(first, NSFile_V11::kCableColor0,
                                             CTestChain::kSegmentDirNone),
                      previous);
            ASSERT_EQ(chain.GetSegments().size(), 1u) << "no joint at the start of a chain";
            // The second piece starts where the first one ends, so the two form a connected chain.
            const CCableSpec second = PieceHeading(next, first.fX2, first.fY2);
            EXPECT_EQ(chain.Add3DSegmentLine(second, NSFile_V11::kCableColor0, previous), next);
            const auto& parts = chain.GetSegments();
            const std::string pair = std::to_string(previous) + " to " + std::to_string(next);
            if (expected == EJoint::kNone)
            {
                EXPECT_EQ(parts.size(), 2u) << pair;
                continue;
            }
            // The joint is inserted before the piece that makes the turn, so the order is piece,
            // joint, piece.
            ASSERT_EQ(parts.size(), 3u) << pair;
            EXPECT_EQ(JointOf(*parts[1]), expected) << pair;
            EXPECT_NE(dynamic_cast<const CRender3DSegmentABC*>(parts[2].get()), nullptr) << pair;
        }
    }
}

TEST(CableJoints, LieAtTheFirstPointOfThePieceThatFollows)
{
    struct SBoxCase
    {
        std::unique_ptr<CRenderABC> joint;
        CLocalRect box;
    };
    // A plain array, because the unique_ptr members cannot be copied out of an initializer list as
    // a std::vector would need. The boxes extend from (40, 30) in different directions: up and
    // right for CRender3DPie12, down and right for CRender3DPie45, down and left for
    // CRender3DPie78.
    SBoxCase cases[3] = {
        {std::make_unique<CRender3DPie12>(40, 30, NSFile_V11::kCableColor0), {40, 28, 42, 30}},
        {std::make_unique<CRender3DPie45>(40, 30, NSFile_V11::kCableColor0), {40, 30, 43, 33}},
        {std::make_unique<CRender3DPie78>(40, 30, NSFile_V11::kCableColor0), {37, 30, 39, 32}},
    };
    for (const SBoxCase& c : cases)
        EXPECT_TRUE(c.joint->GetBoundingBox().IsEqual(c.box));
}

// Invalidation into a window on a headless desktop.
class CableInvalidation : public NSTestSupport::CHeadlessDesktopTest
{
protected:
    void SetUp() override
    {
        InstallDesktop(22);
        fApp = NSTestSupport::CRunningTestApplication::Start("Cables");
        fWindow = NSTestSupport::OpenTestWindow(
            std::make_unique<NSVostrane::CDocumentWindow>(
                NSVostrane::CDocumentWindow::kGrowZoomDocumentStyle, "Cables"),
            100, 100, 400, 300);
        // Clears any update region left from opening the window, so a test sees just its own
        // invalidation.
        fWindow->Validate();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the windows go while the application and the desktop still
        // exist.
        NSVostrane::CABCWindow::CloseAll();
        fApp.reset();
        UninstallDesktop();
    }

    std::unique_ptr<NSTestSupport::CRunningTestApplication> fApp;
    // Not owned by the fixture, as the unique_ptr was handed to OpenTestWindow. It must not be
    // used after CloseAll.
    NSVostrane::CDocumentWindow* fWindow = nullptr;
};

struct SRegionCase
{
    const char* name;
    short x1, y1, x2, y2;
    bool shaded;
    // The rectangles of the band; none means the bounding box.
    std::vector<NSPlatform::SPixelRect> band;
};

TEST_F(CableInvalidation, StraightCablesInvalidateTheirBoxOrABandAlongThem)
{
    // The cables that are 40 pixels long use their box, those of 81 a band. Shaded81Shallow is
    // split at (60, 40), since 81 / 2 gives 40; its halves span y from 20 to 40 and from 40 to 60,
    // and growing them by 4 gives 16 to 44 and 36 to 64. The steep cable grows sideways too, so x
    // from 50 to 60 becomes 46 to 64.
    const SRegionCase cases[] = {
        {"Shaded40", 20, 50, 60, 50, true, {}},
        {"Slim40Steep", 50, 20, 70, 60, false, {}},
        // 81 pixels: two pieces, grown by 4 (shaded) or 2 (slim) above and
        // below when shallow, on all sides when steep.
        {"Shaded81Shallow", 20, 20, 101, 60, true, {{20, 16, 60, 44}, {60, 36, 101, 64}}},
        {"Slim81Shallow", 20, 20, 101, 60, false, {{20, 18, 60, 42}, {60, 38, 101, 62}}},
        {"Shaded81Steep", 50, 10, 70, 91, true, {{46, 6, 64, 54}, {56, 46, 74, 95}}},
    };
    for (const SRegionCase& c : cases)
    {
        const CCableSpec spec(c.x1, c.y1, c.x2, c.y2);
        std::unique_ptr<CRenderSegmentLineABC> cable;
        if (c.shaded)
            cable = std::make_unique<CRenderStraight3DLine>(spec, NSFile_V11::kCableColor0);
        else
            cable = std::make_unique<CRenderStraightSlimLine>(spec, NSFile_V11::kCableColor0);
        NSPlatform::CBandRegion expected;
        if (c.band.empty())
        {
            const CLocalRect box = cable->GetBoundingBox();
            expected = NSPlatform::CBandRegion(
                NSPlatform::SPixelRect{box.fLeft, box.fTop, box.fRight, box.fBottom});
        }
        // For a case without a band this loop does nothing, and expected stays the bounding box.
        for (const NSPlatform::SPixelRect& r : c.band)
            expected.Union(NSPlatform::CBandRegion(r));
        // Invalidated areas add up in the window, so the previous cable's area has to be cleared
        // before the next one is measured.
        fWindow->Validate();
        cable->Invalidate(*fWindow);
        EXPECT_EQ(fWindow->GetNative()->UpdateRegion(), expected) << c.name;
    }
}

TEST_F(CableInvalidation, ACurvedCableInvalidatesTheBoxOfEachPart)
{
    CTestChain chain;
    chain.Add3DSegmentLine(CCableSpec(20, 20, 60, 20), NSFile_V11::kCableColor0,
                           CTestChain::kSegmentDirNone);
    // Turning from right to down puts a CRender3DPie12 between the two pieces, which accounts for
    // the three parts counted below.
    chain.Add3DSegmentLine(CCableSpec(60, 20, 60, 80), NSFile_V11::kCableColor0,
                           CTestChain::kSegmentDirRight);
    NSPlatform::CBandRegion expected;
    for (const auto& part : chain.GetSegments())
    {
        const CLocalRect box = part->GetBoundingBox();
        // The boxes are joined into one region, so area shared by a piece and the joint counts
        // once.
        expected.Union(NSPlatform::CBandRegion(
            NSPlatform::SPixelRect{box.fLeft, box.fTop, box.fRight, box.fBottom}));
    }
    chain.Invalidate(*fWindow);
    EXPECT_EQ(chain.GetSegments().size(), 3u);
    EXPECT_EQ(fWindow->GetNative()->UpdateRegion(), expected);
}

} // namespace
} // namespace NSCableTest
