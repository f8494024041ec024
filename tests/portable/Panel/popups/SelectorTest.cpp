/*
 * Checks how a selector view turns one tall strip bitmap into a popup menu and a button face.
 * AddMenuItems cuts the strip into stacked pictures, which then serve as the popup's items and,
 * for the current value, as the face's bitmap. The popup's window is counted separately, because
 * it appears only once GetFloater is called. The value itself comes from the container's fValue
 * and reaches the selector through UpdateGraphics, so tests set the field first and then make that
 * call.
 */
#include "PopupsFixture.h"
#include "gui/Color.h"
#include "portable/Panel/items/CSelectorView.h"
#include "portable/Panel/popups/CMenuFloater.h"
#include "portable/Panel/popups/CMenuView.h"

namespace NSPopupsTest
{
namespace
{

using SelectorTest = PopupsFixture;

const CRGBColor kRed(0xFF00, 0, 0);
const CRGBColor kGreen(0, 0xFF00, 0);
const CRGBColor kBlue(0, 0, 0xFF00);
const CRGBColor kYellow(0xFF00, 0xFF00, 0);

// Compares only the high byte of each 16-bit component, since a 32-bit bitmap keeps eight bits per
// channel. 0xFF00 and 0xFFFF therefore count as the same red.
bool SameColour(NSPlatform::SColor const& a, CRGBColor const& b)
{
    const NSPlatform::SColor c = b.MacGetRGBColor();
    return (a.red >> 8) == (c.red >> 8) && (a.green >> 8) == (c.green >> 8) &&
           (a.blue >> 8) == (c.blue >> 8);
}

TEST_F(SelectorTest, RegistersWithItsContainerWithoutAPopup)
{
    auto* selector = Make<CSelectorView>(fContainer.get(), 20, 30, 40, 16, 5);
    // Comparing the whole list also shows that the selector registered exactly once.
    EXPECT_EQ(fContainer->fSelectors, std::vector<CSelectorView*>{selector});
    EXPECT_EQ(selector->GetContainer(), fContainer.get());
    EXPECT_EQ(selector->GetRect().GetWidth(), 40);
    EXPECT_EQ(selector->GetRect().GetHeight(), 16);
    EXPECT_EQ(selector->GetValue(), 0);
    EXPECT_EQ(selector->GetFloater(), nullptr);
    EXPECT_EQ(selector->GetGUI().GetState(), CFrameButtonGUI::kUp);
    EXPECT_TRUE(selector->GetGUI().GetFaceColor().IsEqual(Color::kPartSelectorFace));

    // Without a popup, single items have nowhere to go.
    selector->AddMenuItem(516ul, "none");
    EXPECT_EQ(selector->GetFloater(), nullptr);
}

// One way of cutting the 61-row strip: the count asked for, then the number and height of the
// pictures expected. For a count of 3 the height is 61 / 3 = 20, with the remainder dropped;
// counts of 0 and -2 are expected to act like 1 and give the whole strip.
struct SStripCase
{
    int count;
    int pictures;
    int pictureHeight;
};

TEST_F(SelectorTest, CutsTheStripIntoPicturesOfEqualHeight)
{
    // 40 x 61: three 20-row bands and one yellow row that no picture uses.
    auto strip = MakeStrip(40, 20, {kRed, kGreen, kBlue, kYellow});
    auto cut = std::make_unique<CBitmap32>(40, 61);
    cut->DrawBitmap(0, 0, strip.get(), 0, 0, 40, 61);
    const std::vector<CRGBColor> bands{kRed, kGreen, kBlue};
    for (SStripCase c :
         {SStripCase{3, 3, 20}, SStripCase{1, 1, 61}, SStripCase{0, 1, 61}, SStripCase{-2, 1, 61}})
    {
        SCOPED_TRACE(c.count);
        auto* selector = Make<CSelectorView>(fContainer.get(), 20, 30, 40, 16, 0);
        selector->AddMenuItems(cut.get(), c.count);
        // Stops the test here on a mismatch, because the loop below indexes pictures and bands by
        // this number.
        ASSERT_EQ(selector->CountPictures(), std::size_t(c.pictures));
        ASSERT_NE(selector->GetFloater(), nullptr);
        EXPECT_EQ(selector->GetFloater()->GetItemCount(), c.pictures);
        s16 minW = 0, minH = 0, maxW = 0, maxH = 0;
        selector->GetFloater()->GetMinMaxSize(&minW, &minH, &maxW, &maxH);
        // The popup adds two pixels to the pictures in each direction: 40 + 2 wide, and 3 * 20 + 2
        // = 62 or 61 + 2 = 63 high.
        EXPECT_EQ(minW, 42);
        EXPECT_EQ(minH, c.pictures * c.pictureHeight + 2);
        for (int i = 0; i < c.pictures; ++i)
        {
            CBitmap32 const* picture = selector->GetPicture(std::size_t(i));
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->GetWidth(), 40);
            EXPECT_EQ(picture->GetHeight(), c.pictureHeight);
            // The top right and bottom left pixels together show that a picture starts and ends on
            // the right rows. An uncut strip starts red but ends in the yellow row 60.
            EXPECT_TRUE(SameColour(picture->MacGetPixMapHandle()->GetPixel(39, 0), bands[i]));
            EXPECT_TRUE(SameColour(picture->MacGetPixMapHandle()->GetPixel(0, c.pictureHeight - 1),
                                   c.pictures == 1 ? kYellow : bands[i]));
        }
        // The face shows the picture of the value, with transparency.
        EXPECT_EQ(selector->GetGUI().GetBitmap(), selector->GetPicture(0));
    }
}

TEST_F(SelectorTest, ANewStripReplacesPopupAndPictures)
{
    auto* selector = Make<CSelectorView>(fContainer.get(), 20, 30, 40, 16, 0);
    auto three = MakeStrip(40, 20, {kRed, kGreen, kBlue});
    auto two = MakeStrip(30, 10, {kGreen, kBlue});
    // Taken before any popup exists, so the later count is relative to whatever windows the
    // fixture already has.
    const u16 windows = CABCWindow::CountWindows();
    selector->AddMenuItems(three.get(), 3);
    selector->AddMenuItems(two.get(), 2);
    ASSERT_NE(selector->GetFloater(), nullptr);
    EXPECT_EQ(selector->GetFloater()->GetItemCount(), 2);
    EXPECT_EQ(selector->CountPictures(), 2u);
    EXPECT_EQ(selector->GetPicture(0)->GetWidth(), 30);
    EXPECT_EQ(selector->GetGUI().GetBitmap(), selector->GetPicture(0));
    EXPECT_EQ(CABCWindow::CountWindows(), windows + 1) << "the first popup is gone";
}

TEST_F(SelectorTest, ThePopupsWindowIsMadeOnceWhenFirstNeeded)
{
    auto* selector = Make<CSelectorView>(fContainer.get(), 20, 30, 40, 16, 0);
    auto strip = MakeStrip(40, 20, {kRed, kGreen, kBlue});
    const u16 windows = CABCWindow::CountWindows();
    selector->AddMenuItems(strip.get(), 3);
    EXPECT_EQ(CABCWindow::CountWindows(), windows) << "no window before it is needed";
    CMenuFloater* floater = selector->GetFloater();
    ASSERT_NE(floater, nullptr);
    EXPECT_EQ(floater->GetItemCount(), 3);
    EXPECT_EQ(selector->GetFloater(), floater);
    EXPECT_EQ(CABCWindow::CountWindows(), windows + 1);
    // From here on floater must not be used: the count falling back shows its window is gone, and
    // the replacement gets none until GetFloater is called again.
    selector->AddMenuItems(strip.get(), 2);
    EXPECT_EQ(CABCWindow::CountWindows(), windows) << "the old popup goes at once";
}

TEST_F(SelectorTest, WithoutAStripThePopupHasNoItems)
{
    auto* selector = Make<CSelectorView>(fContainer.get(), 20, 30, 40, 16, 0);
    selector->AddMenuItems(nullptr, 3);
    // Even a null strip yields a popup, unlike a selector that never received a strip, whose
    // GetFloater returns null.
    ASSERT_NE(selector->GetFloater(), nullptr);
    EXPECT_EQ(selector->GetFloater()->GetItemCount(), 0);
    EXPECT_EQ(selector->CountPictures(), 0u);
}

TEST_F(SelectorTest, ShowsTheContainersValueOnlyWhenItNamesAPicture)
{
    auto* selector = Make<CSelectorView>(fContainer.get(), 20, 30, 40, 16, 0);
    auto strip = MakeStrip(40, 20, {kRed, kGreen, kBlue});
    selector->AddMenuItems(strip.get(), 3);
    struct SCase
    {
        unsigned char given;
        int shown;
    };
    // The order matters. 3 is the first value past the last picture and 255 the largest possible;
    // both must leave the 2 set by the first case in place.
    for (SCase c : {SCase{2, 2}, SCase{3, 2}, SCase{255, 2}, SCase{1, 1}, SCase{0, 0}})
    {
        SCOPED_TRACE(int(c.given));
        fContainer->fValue = c.given;
        selector->UpdateGraphics();
        EXPECT_EQ(selector->GetValue(), c.shown);
        EXPECT_EQ(selector->GetGUI().GetBitmap(), selector->GetPicture(std::size_t(c.shown)));
    }
}

TEST_F(SelectorTest, TheFaceShowsThePictureOfTheValue)
{
    // At 60 x 24 the view is larger than a 40 x 20 picture, so a square can show whole.
    auto* selector = Make<CSelectorView>(fContainer.get(), 20, 30, 60, 24, 0);
    // Two pictures 40 x 20, white (the key colour) with a red or a blue
    // square at (4, 4).
    auto strip = std::make_unique<CBitmap32>(40, 40);
    strip->Erase(CRGBColor::kWhite);
    const CLocalRect red(4, 4, 12, 12);
    const CLocalRect blue(4, 24, 12, 32);
    strip->DrawRect(&red, kRed);
    strip->DrawRect(&blue, kBlue);
    // Paints first, then counts the matching pixels inside the selector's rectangle, whose right
    // and bottom edges are exclusive.
    const auto count = [&](CRGBColor const& c)
    {
        fWindow->ForcePaint();
        const CLocalRect r = selector->GetRect();
        int n = 0;
        for (int y = r.fTop; y < r.fBottom; ++y)
            for (int x = r.fLeft; x < r.fRight; ++x)
                n += SameColour(Pixel(fWindow, x, y), c) ? 1 : 0;
        return n;
    };
    fWindow->Invalidate();
    // With no pictures yet the face holds no red, so the red counted later must come from the
    // strip.
    EXPECT_EQ(count(kRed), 0);
    selector->AddMenuItems(strip.get(), 2);
    fWindow->Invalidate();
    // The square runs from 4 to 12 both ways, so 8 * 8 = 64 pixels.
    EXPECT_EQ(count(kRed), 64);
    EXPECT_EQ(count(kBlue), 0);
    fContainer->fValue = 1;
    // No Invalidate follows, so the new counts also depend on UpdateGraphics getting the face
    // redrawn. The blue square's strip rows 24 to 32 are rows 4 to 12 of the second picture.
    selector->UpdateGraphics();
    EXPECT_EQ(count(kRed), 0);
    EXPECT_EQ(count(kBlue), 64);
}

} // namespace
} // namespace NSPopupsTest
