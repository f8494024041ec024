/*
 * Lays widgets out on a grid in the fixture's window, brings them into fixed states, draws them
 * together and probes single pixels of the surface before writing it out as a picture. At() turns
 * a grid cell into window coordinates and hands the widget to the fixture, which owns and deletes
 * it. States come from setters, public fields or a click without release, and must be in place
 * before Update() and Redraw() run. The pixel checks use the same grid constants, so a widget
 * moved to another cell needs its check moved too.
 */
#include "gui/Color.h"
#include "gui/widgets/CBitmapCheckButton.h"
#include "gui/widgets/CBitmapPushButton.h"
#include "gui/widgets/CColoredCheckButton.h"
#include "gui/widgets/CHideableButton.h"
#include "gui/widgets/CLeftRightButton.h"
#include "gui/widgets/CLoadMeter.h"
#include "gui/widgets/CPerfButton.h"
#include "gui/widgets/CSlotButton.h"
#include "gui/widgets/CSmallKnob.h"
#include "gui/widgets/CTextCheckButton.h"
#include "gui/widgets/CTextPushButton.h"
#include "gui/widgets/CTextRadioButton.h"
#include "gui/widgets/CUpDownButton.h"
#include "platform/draw/CPngWriter.h"
#include "tests/gui/widgets/buttons/WidgetWindowFixture.h"
#include "tests/support/BuildPaths.h"

#include <filesystem>
#include <string>

namespace NSWidgetTest
{
namespace
{

using PanelTypes::kClickedDown;
using PanelTypes::kClickedUp;

// Every widget in its states, one row a family, 44 rows apart; written to
// widgets.png in the build folder for looking.
class WidgetSheetTest : public WidgetWindowFixture
{
protected:
    // Column 5 starts at 8 + 5 * 64 = 328, so a button 44 wide ends at 372, inside the fixture's
    // 400; row 5 starts at 8 + 5 * 44 = 228 of 300.
    static constexpr int kColumn = 64;
    static constexpr int kRow = 44;
    static constexpr int kLeft = 8;
    static constexpr int kTop = 8;

    template <class TWidget, class... TArgs> TWidget* At(int column, int row, TArgs&&... args)
    {
        return Make<TWidget>(kLeft + column * kColumn, kTop + row * kRow,
                             std::forward<TArgs>(args)...);
    }
    // Shows a push button pressed: the click without its release.
    static void ShowPressed(CView* button, int x, int y)
    {
        button->Click(CClickSpec(CClickSpec::kClick, static_cast<s16>(x), static_cast<s16>(y), 0,
                                 CModifierKeyStatus()));
        // No release will come, so the capture is ended by hand before the next widget is clicked;
        // the button has to stay down through this, as the IsUp() check at the end expects.
        button->EndMouseCapture();
    }
};

TEST_F(WidgetSheetTest, EveryWidgetInItsStatesIsDrawnIntoWidgetsPng)
{
    // Push buttons up and down.
    CTextPushButton* textUp = At<CTextPushButton>(0, 0, std::string("Push"), std::string());
    CTextPushButton* textDown = At<CTextPushButton>(1, 0, std::string("Push"), std::string());
    CBitmapPushButton* bitmapUp = At<CBitmapPushButton>(2, 0, 537ul, std::string());
    CBitmapPushButton* bitmapDown = At<CBitmapPushButton>(3, 0, 537ul, std::string());
    for (CView* v : {static_cast<CView*>(textUp), static_cast<CView*>(textDown)})
        v->SetSize(44, 16);
    for (CView* v : {static_cast<CView*>(bitmapUp), static_cast<CView*>(bitmapDown)})
        v->SetSize(20, 16);
    ShowPressed(textDown, textDown->GetRect().fLeft + 2, textDown->GetRect().fTop + 2);
    ShowPressed(bitmapDown, bitmapDown->GetRect().fLeft + 2, bitmapDown->GetRect().fTop + 2);

    // Check buttons unchecked and checked.
    for (int c = 0; c < 2; ++c)
    {
        auto* text = At<CTextCheckButton>(c, 1, std::string("Check"), std::string());
        auto* bitmap = At<CBitmapCheckButton>(2 + c, 1, 536ul, std::string());
        auto* coloured = At<CColoredCheckButton>(4 + c, 1, Color::kBtnFaceGroup3, std::string());
        text->SetSize(44, 16);
        bitmap->SetSize(20, 16);
        coloured->SetSize(16, 16);
        // The comparison binds before the assignments, so column pairs 0/1, 2/3 and 4/5 each hold
        // an unchecked button followed by a checked one.
        text->fCheckState = bitmap->fCheckState = coloured->fCheckState = c == 1;
    }

    // Steppers showing no half, the increment and the decrement.
    for (int c = 0; c < 3; ++c)
    {
        const PanelTypes::EClickedUpDown half = c == 0   ? PanelTypes::kNotClicked
                                                : c == 1 ? kClickedUp
                                                         : kClickedDown;
        At<CUpDownButton>(c, 2, std::string())->SetState(half);
        At<CLeftRightButton>(3 + c, 2, std::string())->SetState(half);
    }

    // Hideable, performance and slot buttons: plain, checked, focused; the
    // slot's indicator lit; a hidden one is not drawn.
    auto* hideable = At<CHideableButton>(0, 3, std::string("Hide"), std::string());
    auto* checked = At<CPerfButton>(1, 3, std::string("Perf"), std::string());
    auto* focused = At<CPerfButton>(2, 3, std::string("Perf"), std::string());
    auto* slotOff = At<CSlotButton>(3, 3, std::string("A"), std::string());
    auto* slotOn = At<CSlotButton>(4, 3, std::string("B"), std::string());
    auto* hidden = At<CHideableButton>(5, 3, std::string("Gone"), std::string());
    for (CHideableButton* b :
         {hideable, static_cast<CHideableButton*>(checked), static_cast<CHideableButton*>(focused),
          static_cast<CHideableButton*>(slotOff), static_cast<CHideableButton*>(slotOn), hidden})
        b->SetSize(44, 17);
    checked->fCheckState = true;
    focused->fFocused = true;
    slotOn->fIndicator = true;
    slotOn->fCheckState = true;
    // Only the flag is set here; after the drawing the button's left edge must be kHiddenPlace, so
    // hiding takes it out of its cell.
    hidden->fHidden = true;

    // Radio rows, load meters.
    At<CTextRadioButton>(0, 4, 3, 1, 20, 14, std::string("1,2,3"), std::string())->fSelected = 1;
    At<CTextRadioButton>(2, 4, 2, 2, 24, 14, std::string("A,B,C,D"), std::string())->fSelected = 3;
    struct SMeter
    {
        unsigned char load;
        const char* text;
        bool red;
    };
    const SMeter meters[] = {{0, "0%", false}, {50, "50%", false}, {150, "150%", true}};
    for (int c = 0; c < 3; ++c)
    {
        auto* meter = At<CLoadMeter>(3 + c, 4, std::string());
        meter->SetLoad(meters[c].load);
        meter->SetString(meters[c].text);
        if (meters[c].red)
            meter->SetBarColor(CRGBColor::kRed);
    }

    // Small knobs: with the strip at 0, 50 (lit) and 100, hovered; without.
    const unsigned values[] = {0, 50, 100, 25};
    CSmallKnob* knobs[4] = {};
    for (int c = 0; c < 4; ++c)
    {
        // The last argument gives the first three knobs their strip and leaves the fourth without
        // one.
        knobs[c] = At<CSmallKnob>(c, 5, 100u, c < 3);
        knobs[c]->SetValue(values[c]);
    }
    knobs[2]->MouseEntered();

    Update();
    // A second cycle starts from an invalidated backdrop, so the whole window is painted again
    // after the first one has let the widgets take up their states and places.
    Redraw();

    const NSPlatform::SColor white = Of(CRGBColor::kWhite);
    // Each row's first widget is drawn (the knob below its strip), the
    // hidden button is not.
    for (int row = 0; row < 6; ++row)
    {
        // Row 3, for example, is probed at y = 8 + 132 + 4 = 144 and row 5 at 8 + 220 + 17 = 245.
        const int y = kTop + row * kRow + (row == 5 ? 6 + 11 : 4);
        EXPECT_NE(Pixel(kLeft + 4, y), white) << "row " << row;
    }
    // The point (348, 148) lies amid the 44 x 17 area where the hidden button was first placed, so
    // white there is the backdrop.
    EXPECT_EQ(Pixel(kLeft + 5 * kColumn + 20, kTop + 3 * kRow + 8), white);
    EXPECT_EQ(hidden->GetRect().fLeft, CHideableButton::kHiddenPlace);
    EXPECT_FALSE(textDown->GetGUI().IsUp());
    // One pixel below the slot buttons' top edge, where the indicator is drawn: (284, 141) for the
    // lit one, (220, 141) for the other.
    EXPECT_EQ(Pixel(kLeft + 4 * kColumn + 20, kTop + 3 * kRow + 1), Of(Color::kLedRedOn));
    EXPECT_EQ(Pixel(kLeft + 3 * kColumn + 20, kTop + 3 * kRow + 1), Of(Color::kLedRedOff));
    EXPECT_EQ(Pixel(kLeft + 5 * kColumn + 34, kTop + 4 * kRow + 14), Of(CRGBColor::kRed));
    EXPECT_TRUE(knobs[1]->IsStripLit());

    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/widgets.png";
    NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);
    // file_size throws when the file is missing, so a write that left nothing behind fails the
    // test here as well.
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

} // namespace
} // namespace NSWidgetTest
