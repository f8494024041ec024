/*
 * Exercises the list of cables that CCableRenderer keeps: adding, finding, removing, recolouring,
 * highlighting, hiding, restyling, shaking and moving. A cable is identified by its two connectors
 * in either order, while GetCable addresses it by its position in the list. Results are read
 * through the getters, and from rendered pixels where an effect shows in the drawing.
 * CFailingRenderer overrides the method that makes the shapes, to show that a failed allocation
 * during an add or a rebuild empties the whole list.
 */
#include "CableTestSupport.h"

#include "gui/PatchWindow/CCableRenderer.h"
#include "gui/PatchWindow/CRender3DSnake.h"
#include "gui/PatchWindow/CRenderEmpty.h"
#include "gui/PatchWindow/CRenderSlimSnake.h"
#include "gui/PatchWindow/CRenderStraight3DLine.h"
#include "gui/PatchWindow/CRenderStraightSlimLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <ostream>
#include <string>
#include <typeinfo>

namespace NSCableTest
{
namespace
{

using NSFile_V7::CConnector;
using Style = CCableRenderer::ERenderStyle;

// Three pairs with six distinct connectors, shared by the tests. Crossing the pairs, as in kOut1
// with kIn4, names a cable that does not exist even though both of its connectors are in use.
const CConnector kOut1(1, 0, true);
const CConnector kIn2(2, 3, false);
const CConnector kOut3(3, 1, true);
const CConnector kIn4(4, 0, false);
const CConnector kOut5(5, 2, true);
const CConnector kIn6(6, 1, false);
constexpr CPixel32 kBackground{0, 0x20, 0x20, 0x20};

// A renderer whose shape maker fails with std::bad_alloc at one call, as
// when memory runs out; the calls before it succeed.
class CFailingRenderer : public CCableRenderer
{
public:
    // Mutable because MakeNewCable is const but has to count its calls.
    mutable int fCalls = 0;
    int fFailAt = 0; // 0: never

protected:
    std::unique_ptr<CRenderLineABC> MakeNewCable(const CCableSpec& spec,
                                                 NSFile_V11::ECableColor colour) const override
    {
        // Counted before the comparison, so the first call is number 1 and a fFailAt of 0 matches
        // none. As the test is for equality, the calls after the failing one succeed again.
        ++fCalls;
        if (fCalls == fFailAt)
            throw std::bad_alloc();
        return CCableRenderer::MakeNewCable(spec, colour);
    }
};

TEST(CableRenderer, StartsEmptyInTheCurvedShadedStyleWithAllColoursVisible)
{
    const CCableRenderer renderer;
    EXPECT_EQ(renderer.GetCableCount(), 0u);
    EXPECT_EQ(renderer.GetRenderStyle(), CCableRenderer::kSnake3DStyle);
    EXPECT_TRUE(renderer.IsCurrentStyleShakeable());
    for (int c = 0; c < 7; ++c)
        EXPECT_TRUE(renderer.IsColorVisible(static_cast<NSFile_V11::ECableColor>(c)));
}

TEST(CableRenderer, MakesTheShapeOfEachStyle)
{
    struct SCase
    {
        Style style;
        // A reference, since std::type_info cannot be copied.
        const std::type_info& shape;
        bool shakeable;
    };
    const SCase cases[] = {
        {CCableRenderer::kStraight3DStyle, typeid(CRenderStraight3DLine), false},
        {CCableRenderer::kSnake3DStyle, typeid(CRender3DSnake), true},
        {CCableRenderer::kStraightSlimStyle, typeid(CRenderStraightSlimLine), false},
        {CCableRenderer::kSnakeSlimStyle, typeid(CRenderSlimSnake), true},
    };
    for (const SCase& c : cases)
    {
        CCableRenderer renderer;
        // Set before the cables are added, so their shapes are made in this style at once and not
        // by a rebuild.
        renderer.SetRenderStyle(c.style);
        renderer.Add(kOut1, TPixel{10, 10}, kIn2, TPixel{200, 90}, NSFile_V11::kCableColor0);
        renderer.Add(kOut3, TPixel{50, 50}, kIn4, TPixel{50, 50}, NSFile_V11::kCableColor1);
        // GetCable yields a reference to a polymorphic type, so typeid reports the class of the
        // actual shape and not CRenderLineABC.
        EXPECT_EQ(typeid(renderer.GetCable(0)), c.shape);
        EXPECT_EQ(typeid(renderer.GetCable(1)), typeid(CRenderEmpty))
            << "coinciding centres make the empty shape in every style";
        EXPECT_EQ(renderer.IsCurrentStyleShakeable(), c.shakeable);
    }
}

TEST(CableRenderer, AnEmptyShapeDrawsNothingButIsFoundRecolouredAndRemoved)
{
    CCableRenderer renderer;
    renderer.Add(kOut1, TPixel{20, 20}, kIn2, TPixel{20, 20}, NSFile_V11::kCableColor0);
    CBitmap32 bitmap(40, 40);
    Fill(bitmap, kBackground);
    const std::vector<u8> before = Bytes(bitmap);
    renderer.Highlight(kOut1, kIn2);
    renderer.Render(bitmap.GetRect(), &bitmap);
    EXPECT_EQ(Bytes(bitmap), before);

    // The search goes by connectors and ignores coordinates: this spec has zeros for the end
    // points and names the connectors in reverse.
    const CRenderLineABC* found =
        renderer.FindCable(CRenderLineABC::CCableSpec(0, 0, 0, 0, kIn2, kOut1));
    ASSERT_NE(found, nullptr);
    EXPECT_NE(dynamic_cast<const CRenderEmpty*>(found), nullptr);
    EXPECT_TRUE(renderer.IsHighlighted(kOut1, kIn2));
    renderer.SetColor(kOut1, kIn2, NSFile_V11::kCableColor4);
    // Reads the new colour through the pointer obtained earlier, so SetColor has to recolour the
    // shape in place and not replace it. The pointer is not used after the Remove below.
    EXPECT_EQ(found->GetColor(), NSFile_V11::kCableColor4);
    renderer.Remove(kOut1, kIn2);
    EXPECT_EQ(renderer.GetCableCount(), 0u);
}

TEST(CableRenderer, FindsACableByItsConnectorsInEitherOrder)
{
    CCableRenderer renderer;
    renderer.Add(kOut1, TPixel{10, 10}, kIn2, TPixel{90, 40}, NSFile_V11::kCableColor0);
    renderer.Add(kOut3, TPixel{10, 60}, kIn4, TPixel{90, 80}, NSFile_V11::kCableColor1);
    renderer.Add(kOut5, TPixel{10, 90}, kIn6, TPixel{90, 95}, NSFile_V11::kCableColor2);
    renderer.Highlight(kIn4, kOut3);
    EXPECT_TRUE(renderer.IsHighlighted(kOut3, kIn4));
    EXPECT_FALSE(renderer.IsHighlighted(kOut1, kIn2));
    renderer.SetColor(kIn6, kOut5, NSFile_V11::kCableColor6);
    EXPECT_EQ(renderer.GetCable(2).GetColor(), NSFile_V11::kCableColor6);

    renderer.Remove(kIn4, kOut3);
    ASSERT_EQ(renderer.GetCableCount(), 2u);
    // Removing the middle cable keeps the order of the rest: the third moves from position 2 to
    // position 1, so a position noted before a removal may no longer fit.
    EXPECT_TRUE(renderer.GetCable(0).GetCableSpec().IsSameCable(
        CRenderLineABC::CCableSpec(0, 0, 0, 0, kOut1, kIn2)));
    EXPECT_TRUE(renderer.GetCable(1).GetCableSpec().IsSameCable(
        CRenderLineABC::CCableSpec(0, 0, 0, 0, kOut5, kIn6)));
    // A pair that has no cable changes nothing.
    renderer.Remove(kOut1, kIn4);
    // Both connectors belong to cables, but with other partners, so matching one end is not
    // enough.
    renderer.Highlight(kOut1, kIn6);
    EXPECT_EQ(renderer.GetCableCount(), 2u);
    EXPECT_FALSE(renderer.IsHighlighted(kOut1, kIn6));
}

TEST(CableRenderer, HiddenColoursAreSkippedUnlessHighlighted)
{
    CCableRenderer renderer;
    // In this style the centre column of a vertical cable has one flat, unblended colour, so a
    // single pixel per cable tells how it was drawn. The cables stand ten columns apart and do not
    // touch.
    renderer.SetRenderStyle(CCableRenderer::kStraightSlimStyle);
    renderer.Add(kOut1, TPixel{10, 5}, kIn2, TPixel{10, 35}, NSFile_V11::kCableColor0);
    renderer.Add(kOut3, TPixel{20, 5}, kIn4, TPixel{20, 35}, NSFile_V11::kCableColor0);
    renderer.Add(kOut5, TPixel{30, 5}, kIn6, TPixel{30, 35}, NSFile_V11::kCableColor1);
    renderer.HideColor(NSFile_V11::kCableColor0);
    EXPECT_FALSE(renderer.IsColorVisible(NSFile_V11::kCableColor0));
    renderer.Highlight(kOut3, kIn4);
    CBitmap32 bitmap(40, 40);
    Fill(bitmap, kBackground);
    renderer.Render(bitmap.GetRect(), &bitmap);
    EXPECT_EQ(PixelAt(bitmap, 10, 20), kBackground) << "hidden";
    EXPECT_EQ(PixelAt(bitmap, 20, 20), (CPixel32{0, 0x9B, 0xFF, 0xFF})) << "hidden but highlighted";
    EXPECT_EQ(PixelAt(bitmap, 30, 20), (CPixel32{0, 0x64, 0x64, 0xFF})) << "visible";

    renderer.ShowColor(NSFile_V11::kCableColor0);
    // No refill is needed: the centre column is overwritten without blending, so nothing from the
    // first render remains in the pixel checked.
    renderer.Render(bitmap.GetRect(), &bitmap);
    EXPECT_EQ(PixelAt(bitmap, 10, 20), (CPixel32{0, 0xFF, 0x5A, 0x5A}));
}

TEST(CableRenderer, RebuildingDropsTheHighlightsButTheSameStyleKeepsTheShapes)
{
    CCableRenderer renderer;
    renderer.Add(kOut1, TPixel{10, 10}, kIn2, TPixel{300, 120}, NSFile_V11::kCableColor0);
    renderer.Add(kOut3, TPixel{40, 200}, kIn4, TPixel{80, 20}, NSFile_V11::kCableColor2);
    // The order matters. The renderer starts in kSnake3DStyle, so the second step really changes
    // the style and the third changes it back. With those two swapped, kSnake3DStyle would be
    // asked for while it is current, and nothing would be rebuilt.
    const std::function<void(CCableRenderer&)> rebuilds[] = {
        [](CCableRenderer& r) { r.Shake(); },
        [](CCableRenderer& r) { r.SetRenderStyle(CCableRenderer::kStraightSlimStyle); },
        [](CCableRenderer& r) { r.SetRenderStyle(CCableRenderer::kSnake3DStyle); },
    };
    for (const auto& rebuild : rebuilds)
    {
        // Repeated in each round, because the previous rebuild dropped both highlights.
        renderer.Highlight(kOut1, kIn2);
        renderer.Highlight(kOut3, kIn4);
        const CRenderLineABC* shape = &renderer.GetCable(0);
        const Style style = renderer.GetRenderStyle();
        renderer.SetRenderStyle(style);
        EXPECT_EQ(&renderer.GetCable(0), shape) << "the current style keeps the shapes";
        EXPECT_TRUE(renderer.IsHighlighted(kOut1, kIn2));

        rebuild(renderer);
        ASSERT_EQ(renderer.GetCableCount(), 2u);
        // The lost highlight is the sign of a rebuild here. A changed address would be a poor one,
        // since a new shape may get the memory of the old.
        EXPECT_FALSE(renderer.IsHighlighted(kOut1, kIn2));
        EXPECT_FALSE(renderer.IsHighlighted(kOut3, kIn4));
        // The colour and the end points carry over into the new shape; the highlight is what gets
        // lost.
        EXPECT_EQ(renderer.GetCable(1).GetColor(), NSFile_V11::kCableColor2);
        EXPECT_EQ(renderer.GetCable(1).GetCableSpec().fX1, 40);
    }
}

TEST(CableRenderer, TransposeMovesEveryShape)
{
    CCableRenderer renderer;
    renderer.Add(kOut1, TPixel{10, 10}, kIn2, TPixel{300, 120}, NSFile_V11::kCableColor0);
    renderer.Add(kOut3, TPixel{40, 150}, kIn4, TPixel{60, 20}, NSFile_V11::kCableColor1);
    CBitmap32 before(320, 160);
    Fill(before, kBackground);
    renderer.Render(before.GetRect(), &before);
    const CLocalRect box = renderer.GetCable(0).GetBoundingBox();

    // The end (300, 120) moves to (293, 132), and the box shifts by the same offset without
    // changing size.
    renderer.Transpose(TPixel{-7, 12});
    EXPECT_TRUE(renderer.GetCable(0).GetBoundingBox().IsEqual(
        CLocalRect(box.fLeft - 7, box.fTop + 12, box.fRight - 7, box.fBottom + 12)));
    EXPECT_EQ(renderer.GetCable(0).GetCableSpec().fX2, 293);
    EXPECT_EQ(renderer.GetCable(0).GetCableSpec().fY2, 132);
    // Drawn into a bitmap whose origin moved with them, the moved shapes
    // (pieces, joints and all) give the same pixels.
    CBitmap32 after(320, 160);
    Fill(after, kBackground);
    // The bitmap now covers x from -7 to 312 and y from 12 to 171, which is the same view relative
    // to the moved cables as before.
    after.SetOriginPos(-7, 12);
    renderer.Render(after.GetRect(), &after);
    EXPECT_EQ(Bytes(after), Bytes(before));
}

struct SExhaustionCase
{
    const char* name;
    int failAt; // the failing call of the shape maker
    std::function<void(CCableRenderer&)> operation;
};

void PrintTo(const SExhaustionCase& c, std::ostream* os)
{
    *os << c.name;
}

class CableRendererExhaustion : public ::testing::TestWithParam<SExhaustionCase>
{
};

TEST_P(CableRendererExhaustion, EmptiesTheListAndPassesTheFailureOn)
{
    const SExhaustionCase& c = GetParam();
    CFailingRenderer renderer;
    // With three cables a rebuild can fail at its first, middle or last shape. The third has
    // coinciding ends, so the empty shape takes part as well.
    renderer.Add(kOut1, TPixel{10, 10}, kIn2, TPixel{300, 120}, NSFile_V11::kCableColor0);
    renderer.Add(kOut3, TPixel{40, 200}, kIn4, TPixel{80, 20}, NSFile_V11::kCableColor2);
    renderer.Add(kOut5, TPixel{5, 5}, kIn6, TPixel{5, 5}, NSFile_V11::kCableColor1);
    // failAt counts from this point: with fCalls at 3 and failAt at 2, the fifth call throws.
    renderer.fFailAt = renderer.fCalls + c.failAt;
    EXPECT_THROW(c.operation(renderer), std::bad_alloc);
    // This holds for a failed Add too: the three cables already in the list are lost along with
    // the new one, so a caller that wants them back must add them again.
    EXPECT_EQ(renderer.GetCableCount(), 0u);
    EXPECT_EQ(renderer.FindCable(CRenderLineABC::CCableSpec(0, 0, 0, 0, kOut1, kIn2)), nullptr);

    // The renderer works on afterwards.
    renderer.fFailAt = 0;
    renderer.Add(kOut1, TPixel{10, 10}, kIn2, TPixel{30, 12}, NSFile_V11::kCableColor0);
    EXPECT_EQ(renderer.GetCableCount(), 1u);
}

// Both restyling cases ask for a style other than the initial kSnake3DStyle. Asking for the
// current one would keep the shapes, and no call could fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, CableRendererExhaustion,
    ::testing::Values(
        SExhaustionCase{
            "Adding", 1,
            [](CCableRenderer& r) {
                r.Add(kOut1, TPixel{1, 1}, kIn6, TPixel{90, 90}, NSFile_V11::kCableColor0);
            }},
        SExhaustionCase{"RestylingFirst", 1,
                        [](CCableRenderer& r)
                        { r.SetRenderStyle(CCableRenderer::kStraight3DStyle); }},
        SExhaustionCase{"RestylingSecond", 2,
                        [](CCableRenderer& r)
                        { r.SetRenderStyle(CCableRenderer::kStraightSlimStyle); }},
        SExhaustionCase{"ShakingLast", 3, [](CCableRenderer& r) { r.Shake(); }}),
    ::testing::PrintToStringParamName());

} // namespace
} // namespace NSCableTest
