/*
 * Checks how a text field draws, reports clicks, hides and clips its text, by driving the mouse
 * and reading pixels back. An owner view hangs from the fixture's backdrop and the field hangs
 * from the owner, which also keeps a plain pointer to it and polls it for clicks in its setup
 * cycle. The tests change the field through its setters, then either ask whether its own update
 * left its rectangle pending or redraw the backdrop and compare colours. The last test uses the
 * backdrop alone, for a graph frame.
 */
#include "gui/Color.h"
#include "gui/widgets/CTextView.h"
#include "portable/Panel/parts/CGraphGUI.h"
#include "tests/portable/Panel/items/PanelItemsFixture.h"

#include <functional>
#include <utility>

namespace NSPanelItemsTest
{
namespace
{

// Passes the colour through a one-pixel surface, so that an expected colour has undergone a
// surface's own conversion before it is compared with a pixel read back.
NSPlatform::SColor Of(const CRGBColor& c)
{
    NSPlatform::CSurface one(1, 1, 32);
    one.SetPixel(0, 0, c.MacGetRGBColor());
    return one.GetPixel(0, 0);
}

// The owner of a text field: it polls the field's click in the setup cycle.
class COwnerView : public CGroupView
{
public:
    explicit COwnerView(CGroupView* parent) : CGroupView(parent)
    {
        const CLocalRect r(0, 130, 320, 240);
        Position(&r);
    }
    void SetupState() override
    {
        CGroupView::SetupState();
        // Asking IsClicked uses the click up, so a click is counted once however often the cycle
        // runs.
        if (fField != nullptr && fField->IsClicked())
            ++fClicks;
    }
    // Not owned. Null switches the polling off, which leaves a click pending for a test to
    // examine.
    CTextView* fField = nullptr;
    int fClicks = 0;
};

class TextViewTest : public PanelItemsFixture
{
protected:
    void SetUp() override
    {
        PanelItemsFixture::SetUp();
        fOwner = std::make_unique<COwnerView>(fBackdrop.get());
        fField = std::make_unique<CTextView>(fOwner.get(), "Text");
        fField->Position(&kFieldRect);
        fOwner->fField = fField.get();
        Redraw();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the field goes before the owner that is its parent, and both
        // before the base fixture.
        fField.reset();
        fOwner.reset();
        PanelItemsFixture::TearDown();
    }

    void Redraw()
    {
        fBackdrop->Invalidate(false);
        Update();
    }
    // The field's setup-cycle update only: is its rectangle to be redrawn?
    bool RedrawnByUpdate()
    {
        // Earlier pending areas are dropped first, so the probe at (25, 155), inside the field,
        // reports just what UpdateGraphics asked for.
        ClearPending();
        fField->UpdateGraphics();
        return IsPending(kFieldRect.fLeft + 5, kFieldRect.fTop + 5);
    }

    // Right and bottom are exclusive: the field covers columns 20 to 89 and rows 150 to 164,
    // within the owner's rectangle.
    static inline const CLocalRect kFieldRect{20, 150, 90, 165};
    std::unique_ptr<COwnerView> fOwner;
    std::unique_ptr<CTextView> fField;
};

TEST_F(TextViewTest, ItRedrawsOnlyWhenItsStateChanges)
{
    // One pixel in from the corner lies clear of the text, so it shows the plain background.
    EXPECT_EQ(Pixel(21, 151), Of(Color::kTextViewBackColor));
    struct SStep
    {
        const char* name;
        std::function<void(CTextView&)> change;
        bool redrawn;
    };
    // The steps share one field and build on each other. The "same" rows repeat the values the
    // field holds at that point, so a new row must respect the order; the focus set in the fourth
    // step lasts to the final blue check.
    const SStep steps[] = {
        {"same text", [](CTextView& f) { f.SetString("Text"); }, false},
        {"new text", [](CTextView& f) { f.SetString("Other"); }, true},
        {"same focus", [](CTextView& f) { f.SetFocused(false); }, false},
        {"focus", [](CTextView& f) { f.SetFocused(true); }, true},
        {"same colours",
         [](CTextView& f)
         { f.SetBackgroundColor(Color::kTextViewBackColor, Color::kTextViewFocusColor); },
         false},
        {"background",
         [](CTextView& f) { f.SetBackgroundColor(CRGBColor::kRed, CRGBColor::kBlue); }, true},
        {"same text colours",
         [](CTextView& f)
         { f.SetTextColor(Color::kTextViewTextColor, Color::kTextViewFocusedTextColor); },
         false},
        {"text colour", [](CTextView& f) { f.SetTextColor(CRGBColor::kRed, CRGBColor::kBlack); },
         true},
    };
    for (SStep const& s : steps)
    {
        s.change(*fField);
        EXPECT_EQ(RedrawnByUpdate(), s.redrawn) << s.name;
        // The first update used the change up, so a second one without a new change must leave
        // nothing pending.
        EXPECT_FALSE(RedrawnByUpdate()) << s.name << ": once";
    }
    Redraw();
    EXPECT_EQ(Pixel(21, 151), Of(CRGBColor::kBlue)) << "the focused background";
}

TEST_F(TextViewTest, AClickIsPolledOnceAndSettersDropAPendingOne)
{
    PressAt(30, 155);
    ReleaseButton();
    EXPECT_EQ(fOwner->fClicks, 1) << "the click runs the owner's setup cycle";
    EXPECT_FALSE(fField->IsClicked());
    EXPECT_EQ(CView::GetMouseCaptureOwner(), nullptr);

    // A click the owner did not poll yet, then a setter.
    struct SCase
    {
        const char* name;
        std::function<void(CTextView&)> after;
        bool kept;
    };
    // SetString drops a pending click even when the text is equal, while a colour setter drops it
    // when the colours differ and a focus change keeps it.
    const SCase cases[] = {
        {"nothing", [](CTextView&) {}, true},
        {"the same text", [](CTextView& f) { f.SetString("Text"); }, false},
        {"a new text", [](CTextView& f) { f.SetString("New"); }, false},
        {"the same colours",
         [](CTextView& f)
         { f.SetBackgroundColor(Color::kTextViewBackColor, Color::kTextViewFocusColor); },
         true},
        {"new colours", [](CTextView& f) { f.SetTextColor(CRGBColor::kRed, CRGBColor::kRed); },
         false},
        {"a focus", [](CTextView& f) { f.SetFocused(true); }, true},
        {"hiding", [](CTextView& f) { f.Hide(); }, false},
    };
    // With the owner still polling, the release would use the click up before the setter under
    // test runs.
    fOwner->fField = nullptr;
    for (SCase const& t : cases)
    {
        // Brings the field back for a row that follows a hiding one; on a shown field it changes
        // nothing.
        fField->Show();
        PressAt(30, 155);
        ReleaseButton();
        t.after(*fField);
        // The first poll tells whether the click survived the setter, the second that polling
        // cleared it.
        EXPECT_EQ(fField->IsClicked(), t.kept) << t.name;
        EXPECT_FALSE(fField->IsClicked()) << t.name;
    }
}

TEST_F(TextViewTest, HidingMovesItOutOfSightAndShowingPutsItBack)
{
    fField->Show();
    EXPECT_TRUE(fField->GetRect().IsEqual(kFieldRect)) << "showing a shown field does nothing";
    fField->Hide();
    EXPECT_TRUE(fField->IsHidden());
    EXPECT_EQ(fField->GetRect().fLeft, -1000);
    EXPECT_EQ(fField->GetRect().fTop, -1000);
    EXPECT_EQ(fField->GetRect().GetWidth(), kFieldRect.GetWidth());
    // A second Hide must not remember (-1000, -1000) as the place to return to, or Show would
    // leave the field out of sight.
    fField->Hide();
    Redraw();
    EXPECT_EQ(Pixel(21, 151), Of(CRGBColor::kWhite));
    fField->Show();
    EXPECT_FALSE(fField->IsHidden());
    EXPECT_TRUE(fField->GetRect().IsEqual(kFieldRect)) << "the first remembered place";
    Redraw();
    EXPECT_EQ(Pixel(21, 151), Of(Color::kTextViewBackColor));
}

TEST_F(TextViewTest, AWideTextStartsAtTheLeftAndIsClippedInsideTheRightEdge)
{
    fField->SetTextColor(CRGBColor::kBlack, CRGBColor::kBlack);
    fField->SetString("WWWWWWWWWWWWWWWWWWWW");
    Redraw();
    const NSPlatform::SColor back = Of(Color::kTextViewBackColor);
    // A column counts as inked when a pixel in it, over the field's full height, differs from the
    // background.
    auto columnInked = [&](int x)
    {
        for (int y = kFieldRect.fTop; y < kFieldRect.fBottom; ++y)
            if (Pixel(x, y) != back)
                return true;
        return false;
    };
    // Column 21 stays blank and the ink begins in column 22 or 23. At the other end column 88 has
    // ink, while column 89, the field's last, stays blank.
    EXPECT_FALSE(columnInked(kFieldRect.fLeft + 1));
    EXPECT_TRUE(columnInked(kFieldRect.fLeft + 2) || columnInked(kFieldRect.fLeft + 3));
    EXPECT_TRUE(columnInked(kFieldRect.fRight - 2));
    EXPECT_FALSE(columnInked(kFieldRect.fRight - 1));
}

TEST_F(TextViewTest, TheGraphFrameIsOnePixelInTheFrameColour)
{
    CGraphGUI frame(fBackdrop.get());
    const CLocalRect r(150, 150, 190, 180);
    frame.Draw(r);
    const NSPlatform::SColor line = Of(Color::kGraphFrame);
    for (auto [x, y] :
         {std::pair{150, 150}, {189, 150}, {150, 179}, {189, 179}, {170, 150}, {150, 165}})
        EXPECT_EQ(Pixel(x, y), line) << x << "," << y;
    // White at (151, 151) shows the line is one pixel thick, and white at (190, 180) that the
    // rectangle's right and bottom are exclusive.
    EXPECT_EQ(Pixel(151, 151), Of(CRGBColor::kWhite));
    EXPECT_EQ(Pixel(190, 180), Of(CRGBColor::kWhite));
}

} // namespace
} // namespace NSPanelItemsTest
