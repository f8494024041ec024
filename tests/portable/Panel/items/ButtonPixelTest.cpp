/*
 * Draws the button parts straight into the fixture's backdrop, without a panel or controls around
 * them, and compares single pixels with the expected colours. A test usually clears the backdrop
 * to white, sets the state of a part, draws it into a fixed rectangle and samples points picked to
 * fall on the frame, the face or a mark. Rectangles exclude their right and bottom edges, so one
 * ending at 60 has its last column at 59. Some checks read the state or size from the part itself
 * and need no drawing.
 */
#include "PanelItemsFixture.h"
#include "Vostrane/Core/draw/CCanvas.h"
#include "gui/Color.h"
#include "portable/Panel/parts/CBitmapButtonGUI.h"
#include "portable/Panel/parts/CColoredButtonGUI.h"
#include "portable/Panel/parts/CSeparatorGUI.h"
#include "portable/Panel/parts/CTextButtonGUI.h"
#include "portable/Panel/parts/CTextRadioButtonGUI.h"
#include "portable/Panel/parts/CUpDownButtonGUI.h"

namespace NSPanelItemsTest
{
namespace
{

class ButtonPixelTest : public PanelItemsFixture
{
protected:
    // Puts the colour through a one-pixel 32-bit surface and reads it back, so the expected value
    // has had the same conversion as a pixel from the backdrop and the two can be compared for
    // equality.
    static NSPlatform::SColor Of(const CRGBColor& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }
    // White marks what no part has touched. The area covers the rectangles used by the tests
    // below; one reaching beyond 320 x 240 would need a larger clear.
    void Clear()
    {
        CCanvas canvas(fBackdrop->GetCanvasSpec());
        const CLocalRect all(0, 0, 320, 240);
        canvas.DrawRect(&all, CRGBColor::kWhite);
    }
};

TEST_F(ButtonPixelTest, EachFrameStyleDrawsItsFrameAndGivesItsClientArea)
{
    using S = CFrameButtonGUI;
    struct SCase
    {
        int state;
        S::EFrameSize size;
        CLocalRect client;
        bool pressed;
        CRGBColor const* corner; // the top-left pixel; none: left white
        CRGBColor const* second; // the pixel one in; none: not the face
    };
    const CRGBColor light = CRGBColor::GetMetallicLight();
    const CRGBColor shadow = CRGBColor::GetMetallicShadow();
    // Both are insets of the 40 x 20 rectangle drawn below: a wide frame takes 2 pixels from each
    // side, a narrow one takes 1.
    const CLocalRect wide(22, 22, 58, 38);
    const CLocalRect narrow(21, 21, 59, 39);
    // kUp and kNormal are asked for a wide frame yet give the narrow client, as their frame is one
    // pixel thick whatever the size passed. State 14 draws nothing at the corner but still returns
    // the wide client.
    const std::vector<SCase> cases = {
        {S::kFlat, S::kFrameWide, wide, false, &Color::kModuleBack, &Color::kModuleBack},
        {S::kFlat, S::kFrameNarrow, narrow, false, &Color::kModuleBack, nullptr},
        {S::kMetallicIn, S::kFrameWide, wide, true, &shadow, &Color::kModuleBack},
        {S::kMetallicOut, S::kFrameNarrow, narrow, false, &light, nullptr},
        {S::kThickMetallicIn, S::kFrameNarrow, narrow, true, nullptr, nullptr},
        {S::kButtonMetallicIn, S::kFrameWide, wide, true, nullptr, nullptr},
        {S::kShadowFrame, S::kFrameWide, wide, false, &shadow, &Color::kModuleBack},
        {S::kGroove, S::kFrameWide, wide, false, &shadow, &light},
        {S::kRidge, S::kFrameNarrow, narrow, false, &light, &shadow},
        {S::kUp, S::kFrameWide, narrow, false, &Color::kBtnFrame, nullptr},
        {S::kDown, S::kFrameNarrow, narrow, false, &Color::kBtnFrame, nullptr},
        {S::kNormal, S::kFrameWide, narrow, false, &Color::kBtnFrame, nullptr},
        {S::kActive, S::kFrameNarrow, narrow, false, &CRGBColor::kWhite, nullptr},
        {14, S::kFrameWide, wide, false, nullptr, nullptr},
    };
    const CLocalRect rect(20, 20, 60, 40);
    for (SCase const& t : cases)
    {
        SCOPED_TRACE(t.state);
        Clear();
        CFrameButtonGUI part(fBackdrop.get(), t.size);
        // Starts false for each case, because kFlat does not write the flag and would otherwise
        // hand on the result of the case before.
        bool pressed = false;
        const CLocalRect client =
            part.DrawFrame(rect, static_cast<S::EButtonState>(t.state), t.size, &pressed);
        EXPECT_TRUE(client.IsEqual(t.client));
        EXPECT_EQ(pressed, t.pressed);
        // A null corner skips this comparison. Of the cases without one, only state 14 is held to
        // white, by the check after this.
        if (t.corner != nullptr)
        {
            EXPECT_EQ(Pixel(20, 20), Of(*t.corner));
        }
        if (t.state == 14)
        {
            EXPECT_EQ(Pixel(20, 20), Of(CRGBColor::kWhite));
        }
        if (t.second != nullptr)
        {
            EXPECT_EQ(Pixel(21, 21), Of(*t.second));
        }
    }
    // The active frame: white top and left, black bottom and right.
    Clear();
    CFrameButtonGUI active(fBackdrop.get(), S::kFrameNarrow);
    bool ignored = false;
    active.DrawFrame(rect, S::kActive, S::kFrameNarrow, &ignored);
    // The side samples keep off the corners (20, 39) and (59, 20), where a white edge meets a
    // black one: the left edge is read at row 38 and the right edge at row 21.
    EXPECT_EQ(Pixel(20, 38), Of(CRGBColor::kWhite));
    EXPECT_EQ(Pixel(59, 39), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(59, 21), Of(CRGBColor::kBlack));
    // A pressed style reports pressed even when the flag was set before.
    CFrameButtonGUI part(fBackdrop.get(), S::kFrameNarrow);
    // kFlat leaves the flag as it finds it: false stays false in the table above, and true stays
    // true here. kUp writes false, so the second call clears it.
    bool pressed = true;
    part.DrawFrame(rect, S::kFlat, S::kFrameNarrow, &pressed);
    EXPECT_TRUE(pressed);
    part.DrawFrame(rect, S::kUp, S::kFrameNarrow, &pressed);
    EXPECT_FALSE(pressed);
}

TEST_F(ButtonPixelTest, TheProductButtonShowsItsStateGroupAndFocus)
{
    struct SCase
    {
        bool up;
        int group;
        bool focused;
        bool active;
        CRGBColor const* face;
        CRGBColor const* frame; // the top-left pixel
    };
    for (SCase const& t : {
             // Groups count from 0 while the colour names count from 1: group 2 gives
             // kBtnFaceGroup3, group 7 gives kBtnFaceGroup8, and 8 means no group. A group colour
             // replaces both the up and the down face. On the frame, active wins over focused, as
             // the last case shows.
             SCase{true, 8, false, false, &Color::kBtnFaceNoGroupUp, &Color::kBtnFrame},
             SCase{false, 8, false, false, &Color::kBtnFaceNoGroupDn, &Color::kBtnFrame},
             SCase{true, 2, false, false, &Color::kBtnFaceGroup3, &Color::kBtnFrame},
             SCase{false, 2, true, false, &Color::kBtnFaceGroup3, &Color::kBtnFrameFocused},
             SCase{false, 7, false, true, &Color::kBtnFaceGroup8, &CRGBColor::kWhite},
             SCase{false, 8, true, true, &Color::kBtnFaceNoGroupDn, &CRGBColor::kWhite},
         })
    {
        SCOPED_TRACE(testing::Message() << t.up << " " << t.group << " " << t.focused);
        CTextButtonGUI part(fBackdrop.get(), "");
        part.SetMorphGroup(PanelTypes::TMorphGroup(static_cast<std::uint8_t>(t.group)));
        part.SetUpDownState(t.up);
        part.SetFocused(t.focused);
        part.SetActive(t.active);
        part.Draw(CLocalRect(20, 20, 60, 34));
        EXPECT_EQ(Pixel(22, 22), Of(*t.face));
        EXPECT_EQ(Pixel(20, 20), Of(*t.frame));
        // Active hides the up or down state in GetState, so it is tested first.
        EXPECT_EQ(part.GetState(), t.active ? CFrameButtonGUI::kActive
                                   : t.up   ? CFrameButtonGUI::kUp
                                            : CFrameButtonGUI::kDown);
    }
    // Leaving a pressed button returns its frame to kDown with the down face.
    CTextButtonGUI part(fBackdrop.get(), "Go");
    part.SetDown();
    part.SetActive(true);
    part.SetActive(false);
    EXPECT_EQ(part.GetState(), CFrameButtonGUI::kDown);
    // No group was set on this part, so a new part starts without one and shows the plain down
    // face.
    EXPECT_TRUE(part.GetFaceColor().IsEqual(Color::kBtnFaceNoGroupDn));
}

TEST_F(ButtonPixelTest, AnImageFaceIsCentredWithItsKeyTransparentOrCutToTheClient)
{
    // A 7 x 7 image: key colour (its bottom-left pixel) but a black centre.
    CBitmap32 image(7, 7);
    image.Erase(CRGBColor::kRed);
    const CLocalRect centre(3, 3, 4, 4);
    image.DrawRect(&centre, CRGBColor::kBlack);
    CBitmapButtonGUI part(fBackdrop.get(), &image, true);
    // Client 10 x 10 at (21, 21): the image starts 2 in (10/2 - 7/2).
    Clear();
    part.Draw(CLocalRect(20, 20, 32, 32));
    // The black centre is image pixel (3, 3), so with the image starting at 23 it lands on 26.
    // Image pixel (0, 0) has the key colour, and the button's face shows through it.
    EXPECT_EQ(Pixel(23 + 3, 23 + 3), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(23, 23), Of(Color::kBtnFaceNoGroupUp));
    // Pressed (a metallic-in frame) in an 11 x 11 client: centred in the
    // client less its first row and column, one pixel further in.
    Clear();
    // Drawn unpressed first for comparison: 11/2 - 7/2 is 5 - 3 = 2 in whole numbers, so the image
    // still starts at 23, as in the smaller client.
    part.Draw(CLocalRect(20, 20, 33, 33));
    EXPECT_EQ(Pixel(23 + 3, 23 + 3), Of(CRGBColor::kBlack));
    Clear();
    part.SetState(CFrameButtonGUI::kMetallicIn);
    part.Draw(CLocalRect(20, 20, 33, 33));
    EXPECT_EQ(Pixel(24 + 3, 24 + 3), Of(CRGBColor::kBlack));
    // The image now starts at 22 + (10/2 - 7/2) = 24. Position 26 therefore holds image pixel (2,
    // 2), which has the key colour, and shows the face where the black centre was before.
    EXPECT_EQ(Pixel(23 + 3, 23 + 3), Of(Color::kBtnFaceNoGroupUp));
    // Opaque and larger than a 4 x 4 client: from its corner, cut.
    CBitmapButtonGUI small(fBackdrop.get(), &image, false);
    Clear();
    small.Draw(CLocalRect(100, 20, 106, 26));
    // The client runs from (101, 21) to (104, 24). With the key switched off, the red corner is
    // drawn as it is; the last client pixel holds image pixel (3, 3), the black centre, and the
    // next one out is already frame.
    EXPECT_EQ(Pixel(101, 21), Of(CRGBColor::kRed));
    EXPECT_EQ(Pixel(104, 24), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(105, 25), Of(Color::kBtnFrame));
}

TEST_F(ButtonPixelTest, TheStepperPairDrawsBothArrowsAndThePressedHalf)
{
    CUpDownButtonGUI pair(fBackdrop.get());
    const CLocalRect rect(20, 20, 31, 41);
    struct SCase
    {
        PanelTypes::EClickedUpDown state;
        CRGBColor const* upper;
        CRGBColor const* lower;
    };
    // The last case passes a value outside the three named states and expects the look of
    // kClickedDown: the lower half is pressed unless the state is kNotClicked or kClickedUp.
    for (SCase const& t :
         {SCase{PanelTypes::kNotClicked, &Color::kBtnFaceNoGroupUp, &Color::kBtnFaceNoGroupUp},
          SCase{PanelTypes::kClickedUp, &Color::kBtnFaceNoGroupDn, &Color::kBtnFaceNoGroupUp},
          SCase{PanelTypes::kClickedDown, &Color::kBtnFaceNoGroupUp, &Color::kBtnFaceNoGroupDn},
          SCase{static_cast<PanelTypes::EClickedUpDown>(5), &Color::kBtnFaceNoGroupUp,
                &Color::kBtnFaceNoGroupDn}})
    {
        SCOPED_TRACE(int(t.state));
        Clear();
        pair.SetState(t.state);
        EXPECT_EQ(pair.GetState(), t.state);
        pair.Draw(rect);
        EXPECT_EQ(Pixel(21, 21), Of(*t.upper));
        EXPECT_EQ(Pixel(21, 39), Of(*t.lower));
        // The up arrow's tip and base, the down arrow's base and tip; the
        // halves share the row y = 30.
        EXPECT_EQ(Pixel(25, 24), Of(CRGBColor::kBlack));
        EXPECT_EQ(Pixel(23, 26), Of(CRGBColor::kBlack));
        EXPECT_EQ(Pixel(27, 26), Of(CRGBColor::kBlack));
        // The pixel beside the tip is still face, so the arrow narrows to a point there.
        EXPECT_EQ(Pixel(24, 24), Of(*t.upper));
        // The down arrow mirrors the up arrow about row 30: the base moves from row 26 to 34 and
        // the tip from 24 to 36.
        EXPECT_EQ(Pixel(23, 34), Of(CRGBColor::kBlack));
        EXPECT_EQ(Pixel(25, 36), Of(CRGBColor::kBlack));
        EXPECT_EQ(Pixel(25, 30), Of(Color::kBtnFrame));
    }
    // Nothing for an empty rectangle.
    Clear();
    // Left equals right, so the width is 0 although the height is not.
    pair.Draw(CLocalRect(20, 20, 20, 41));
    EXPECT_EQ(Pixel(20, 20), Of(CRGBColor::kWhite));
}

TEST_F(ButtonPixelTest, TheRadioGridFramesEveryCellAndFillsTheSelectedOne)
{
    CTextRadioButtonGUI grid(fBackdrop.get(), 3, 1, 16, 14, "", CABCRadioButtonGUI::kTopDown);
    // Neighbouring cells share one frame column, so three cells of 16 take 3 * 16 - 2 = 46 pixels.
    // Drawn at 20, the cells start at columns 20, 35 and 50.
    EXPECT_EQ(grid.GetTotalWidth(), 46);
    EXPECT_EQ(grid.GetTotalHeight(), 14);
    grid.SetSelected(1);
    grid.SetMorphGroup(PanelTypes::TMorphGroup(PanelTypes::TMorphGroup::kNone));
    Clear();
    grid.Draw(CLocalRect(20, 20, 66, 34));
    EXPECT_EQ(Pixel(25, 25), Of(Color::kBtnFaceNoGroupUp));
    EXPECT_EQ(Pixel(40, 25), Of(Color::kBtnFaceNoGroupDn));
    EXPECT_EQ(Pixel(55, 25), Of(Color::kBtnFaceNoGroupUp));
    // Column 35 is the frame shared by the first two cells; the face of the selected cell starts
    // right after it at 36.
    EXPECT_EQ(Pixel(35, 25), Of(Color::kBtnFrame));
    EXPECT_EQ(Pixel(36, 25), Of(Color::kBtnFaceNoGroupDn));
    grid.SetFocused(true);
    grid.SetActive(true);
    grid.SetMorphGroup(PanelTypes::TMorphGroup(0));
    Clear();
    grid.Draw(CLocalRect(20, 20, 66, 34));
    // Focus colours the dividers between the cells, while active draws its white and black edges
    // round the grid as a whole, so both show at once.
    EXPECT_EQ(Pixel(35, 25), Of(Color::kBtnFrameFocused));
    EXPECT_EQ(Pixel(40, 25), Of(Color::kBtnFaceGroup1));
    EXPECT_EQ(Pixel(20, 20), Of(CRGBColor::kWhite));
    EXPECT_EQ(Pixel(65, 33), Of(CRGBColor::kBlack));
}

TEST_F(ButtonPixelTest, SeparatorsAndColourButtonsDrawTheirBevelsAndMarks)
{
    CSeparatorButtonGUI bar(fBackdrop.get(), 0);
    CSeparatorGUI plain(fBackdrop.get());
    const CLocalRect rect(20, 20, 60, 30);
    Clear();
    bar.Draw(rect);
    EXPECT_EQ(Pixel(20, 20), Of(CRGBColor::kWhite));
    EXPECT_EQ(Pixel(30, 29), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(30, 24), Of(Color::kToolbarFace));
    // Pressing swaps the bevel: the top left turns from white to black, the bottom row from black
    // to white, and a dark grey line appears inside the top edge.
    bar.SetDown();
    EXPECT_FALSE(bar.IsUp());
    Clear();
    bar.Draw(rect);
    EXPECT_EQ(Pixel(20, 20), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(30, 21), Of(CRGBColor::kDarkGray));
    EXPECT_EQ(Pixel(30, 29), Of(CRGBColor::kWhite));
    // Unlike the separator button, the plain separator cannot be pressed: SetDown leaves it up.
    plain.SetDown();
    EXPECT_TRUE(plain.IsUp());

    CColoredButtonGUI colour(fBackdrop.get(), CRGBColor::kRed);
    Clear();
    colour.Draw(CLocalRect(100, 20, 116, 36));
    EXPECT_EQ(Pixel(100, 20), Of(Color::kBtnFrame));
    EXPECT_EQ(Pixel(102, 27), Of(CRGBColor::kRed));
    colour.SetDown();
    // Drawn over the unpressed button without clearing, so the black mark has to cover the red
    // sampled at the same point just before.
    colour.Draw(CLocalRect(100, 20, 116, 36));
    EXPECT_EQ(Pixel(102, 27), Of(CRGBColor::kBlack));
    EXPECT_EQ(Pixel(110, 23), Of(CRGBColor::kBlack));

    // A drop-down button narrower than 10 pixels: only the arrow strip.
    CFrameButtonGUI drop(fBackdrop.get(), CFrameButtonGUI::kFrameNarrow, "x");
    drop.SetState(CFrameButtonGUI::kUp);
    Clear();
    drop.DrawDropDown(CLocalRect(200, 20, 209, 34));
    EXPECT_EQ(Pixel(201, 21), Of(Color::kBtnFaceNoGroupUp));
    Clear();
    // At 40 pixels wide there is room for both parts: the main part on the left shows kModuleBack,
    // and the arrow strip at the right end, sampled 7 pixels from the edge, keeps the button face.
    drop.DrawDropDown(CLocalRect(200, 20, 240, 34));
    EXPECT_EQ(Pixel(200, 20), Of(Color::kBtnFrame));
    EXPECT_EQ(Pixel(202, 22), Of(Color::kModuleBack));
    EXPECT_EQ(Pixel(233, 22), Of(Color::kBtnFaceNoGroupUp));
}

} // namespace
} // namespace NSPanelItemsTest
