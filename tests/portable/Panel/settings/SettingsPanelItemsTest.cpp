// The items of the patch-settings panels, in the order they are made, at
// their places, with what they show when there is no top patch: the type's
// default values.

#include "portable/Modules/ModuleCatalogue.h"
#include "portable/Modules/ParamText.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/builders/CBModuleToolbar.h"
#include "portable/Panel/customs/CSingelDependencyText.h"
#include "portable/Panel/items/CPnlCheckBitmapButton.h"
#include "portable/Panel/items/CPnlHorizontalRadioButton.h"
#include "portable/Panel/items/CPnlSmallKnob.h"
#include "portable/Panel/items/CPnlVerticalRadioButton.h"
#include "portable/Panel/parts/CTextRadioButtonGUI.h"
#include "tests/support/CPanelWindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using NSVostrane::u8;

// Checks the panels against a hand-written table of the items they should hold. The kind picks the
// switch branch that inspects a child view and decides what a row's numbers a and b mean. The test
// builds one panel per table entry, walks its children and the rows side by side, and keeps a
// running count of controls. That count must match the parameter numbers, so the order of the rows
// matters twice: for the child's index and for the control's number.
enum class EKind
{
    kVerticalRadio,   // a: buttons, b: button width, text: captions
    kHorizontalRadio, // the same
    kSmallKnob,       // a: parameter
    kTextField,       // a: text id, b: the parameter shown
    kBitmapCheck      // a: parameter
};

// The place is relative to the panel's own top left corner. Numbers left out stay 0, which suits
// knobs and check buttons, as their checks read only fA.
struct SItem
{
    EKind fKind;
    int fX;
    int fY;
    int fA = 0;
    int fB = 0;
    char const* fText = "";
};

struct SPanelCase
{
    u8 fType;
    char const* fName;
    std::vector<SItem> fItems; // in the order the panel made them
};

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Text fields take no control number: the Arpeggiator's controls are the Off/On radio
// 0, the knobs 1 and 2 and the octave radio 3, with both fields skipped.
std::vector<SPanelCase> const& Cases()
{
    using enum EKind;
    static const std::vector<SPanelCase> cases = {
        {95, "Gain", {{kSmallKnob, 0, 1, 0}, {kBitmapCheck, 24, 9, 1}}},
        {135,
         "Glide",
         {{kVerticalRadio, 1, 40, 3, 40, "Off,Normal,Auto"},
          {kTextField, 1, 1, 115, 1},
          {kSmallKnob, 10, 17, 1}}},
        {137,
         "Bend",
         {{kVerticalRadio, 1, 40, 2, 40, "Off,On"},
          {kTextField, 1, 1, 162, 1},
          {kSmallKnob, 10, 17, 1}}},
        {138,
         "Vibrato",
         {{kVerticalRadio, 1, 40, 3, 40, "Off,AfTouch,Wheel"},
          {kTextField, 1, 1, 119, 1},
          {kSmallKnob, 10, 17, 1},
          {kSmallKnob, 10, 94, 2}}},
        {136,
         "Arpeggiator",
         {{kVerticalRadio, 1, 40, 2, 40, "Off,On"},
          {kTextField, 1, 1, 112, 1},
          {kSmallKnob, 10, 17, 1},
          {kTextField, 51, 1, 113, 2},
          {kSmallKnob, 60, 17, 2},
          {kVerticalRadio, 51, 40, 4, 40, "1 oct,2 oct,3 oct,4 oct"}}},
        {153,
         "Misc",
         {{kHorizontalRadio, 1, 40, 5, 15, "-2,-1,0,1,2"},
          {kHorizontalRadio, 1, 1, 2, 36, "off,on"}}},
    };
    return cases;
}

class SettingsPanelItemsTest : public NSTestSupport::CPanelWindowFixture
{
protected:
    void SetUp() override { OpenWindow(320, 240); }
    void TearDown() override { CloseWindow(); }
};

// Advances the caller's control number once the view has proved to be a radio button. A failed
// assertion leaves only this helper, so the test itself goes on with the next row.
void ExpectRadio(NSVostrane::CView* view, SItem const& item, bool vertical, CPanel const& panel,
                 int& control)
{
    // The two casts give different pointer types, so one is converted to the common base; a failed
    // cast stays null.
    CPnlRadioButtonABC* radio =
        vertical ? static_cast<CPnlRadioButtonABC*>(dynamic_cast<CPnlVerticalRadioButton*>(view))
                 : dynamic_cast<CPnlHorizontalRadioButton*>(view);
    ASSERT_NE(radio, nullptr);
    EXPECT_EQ(panel.GetControl(static_cast<u8>(control++)), radio);
    auto const* gui = dynamic_cast<CTextRadioButtonGUI const*>(radio->GetRadioGui());
    ASSERT_NE(gui, nullptr);
    EXPECT_EQ(gui->GetCaption(), item.fText);
    EXPECT_EQ(vertical ? gui->GetRows() : gui->GetColumns(), item.fA);
    const int columns = vertical ? 1 : item.fA, rows = vertical ? item.fA : 1;
    // Neighbouring buttons overlap by one pixel, so each adds its width less one, and one closing
    // pixel is added: five buttons 15 wide make 5 * 14 + 1 = 71, while a single column 40 wide
    // stays 40.
    EXPECT_EQ(gui->GetTotalWidth(), columns * (item.fB - 1) + 1);
    EXPECT_EQ(gui->GetTotalHeight(), rows * (kNormalButtonHeight - 1) + 1);
}

TEST_F(SettingsPanelItemsTest, EachPanelMakesItsItemsInOrderAtTheirPlaces)
{
    for (SPanelCase const& c : Cases())
    {
        SCOPED_TRACE(c.fName);
        SModuleInfo const* info = ModuleCatalogue::FindModuleInfo(c.fType);
        const CBModuleToolbar builder(*info, c.fName);
        std::unique_ptr<CPanel> panel = builder.BuildNewPanel();
        ASSERT_NE(panel, nullptr);
        // Fatal on a mismatch, because the loop below fetches a child for every row's index.
        ASSERT_EQ(panel->CountSubViews(), c.fItems.size());
        const NSVostrane::CLocalRect origin = panel->GetRect();
        int control = 0;
        for (std::size_t i = 0; i < c.fItems.size(); ++i)
        {
            SCOPED_TRACE(i);
            SItem const& item = c.fItems[i];
            NSVostrane::CView* view = panel->GetSubView(i);
            EXPECT_EQ(view->GetRect().fLeft - origin.fLeft, item.fX);
            EXPECT_EQ(view->GetRect().fTop - origin.fTop, item.fY);
            switch (item.fKind)
            {
            case EKind::kVerticalRadio:
                ExpectRadio(view, item, true, *panel, control);
                break;
            case EKind::kHorizontalRadio:
                ExpectRadio(view, item, false, *panel, control);
                break;
            case EKind::kSmallKnob:
                EXPECT_NE(dynamic_cast<CPnlSmallKnob*>(view), nullptr);
                EXPECT_EQ(panel->GetControl(static_cast<u8>(control)), view);
                // The row names its parameter, so this fails when an earlier control was added,
                // lost or moved.
                EXPECT_EQ(control++, item.fA);
                break;
            case EKind::kBitmapCheck:
                EXPECT_NE(dynamic_cast<CPnlCheckBitmapButton*>(view), nullptr);
                EXPECT_EQ(panel->GetControl(static_cast<u8>(control)), view);
                EXPECT_EQ(control++, item.fA);
                break;
            case EKind::kTextField:
            {
                auto* field = dynamic_cast<CSingelDependencyText*>(view);
                ASSERT_NE(field, nullptr);
                EXPECT_EQ(view->GetRect().GetWidth(), 40);
                ASSERT_EQ(field->GetDependencyCount(), 1u);
                EXPECT_TRUE(field->IsDependentOf(static_cast<u8>(item.fB)));
                // Without a top patch the field shows the type's default.
                const u8 value = info->defaults[item.fB];
                // The expected text is made by the formatter of the row's text id from the default
                // value, so the field is compared with the same conversion and not with fixed
                // strings.
                char expected[ParamText::kTextBufferSize] = {};
                ParamText::GetSingelDependencyTextFunction(item.fA)(value, expected);
                std::string text;
                field->GetText(text);
                EXPECT_EQ(text, expected);
                break;
            }
            }
        }
        // Text fields were not counted, so the total must equal the parameter count: one control
        // for each parameter.
        EXPECT_EQ(control, builder.GetParamCount());
        // Every control knows its parameter's maximum.
        for (u8 p = 0; p < builder.GetParamCount(); ++p)
            EXPECT_EQ(panel->GetControl(p)->GetMaxVal(), info->params[p].maximum) << int(p);
    }
}

} // namespace
