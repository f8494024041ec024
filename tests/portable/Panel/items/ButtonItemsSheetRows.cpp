// The sheet rows of the panel buttons: each kind released and pressed (or at
// several values), in morph groups, focused and under the mouse; the image
// faces are the editor's level-shift images.

#include "CItemsSheet.h"
#include "ItemImages.h"
#include "Vostrane/Core/images/CBitmap32.h"
#include "portable/Panel/customs/CPnlCustomUpDown.h"
#include "portable/Panel/items/CPnlBitmapRadioButton.h"
#include "portable/Panel/items/CPnlCheckBitmapButton.h"
#include "portable/Panel/items/CPnlCheckButton.h"
#include "portable/Panel/items/CPnlHorizontalRadioButton.h"
#include "portable/Panel/items/CPnlLabelButton.h"
#include "portable/Panel/items/CPnlLabelRadioButton.h"
#include "portable/Panel/items/CPnlLeftRightButton.h"
#include "portable/Panel/items/CPnlOffsetButton.h"
#include "portable/Panel/items/CPnlPushButton.h"
#include "portable/Panel/items/CPnlRotateBitmapButton.h"
#include "portable/Panel/items/CPnlRotateTextButton.h"
#include "portable/Panel/items/CPnlUpDownButton.h"
#include "portable/Panel/items/CPnlVerticalRadioButton.h"
#include "tests/support/CRecordingPanel.h"

#include <cstdint>

namespace NSPanelItemsTest
{
namespace
{

using TMakeCell = CItemsSheet::TMakeCell;
using TMakeControl = std::function<std::unique_ptr<CPnlControl>(CPanel*, int, int)>;

// Held as a plain int so that it can be the default in SState and go through the same cast back to
// TMorphGroup in Shown as any other group number.
constexpr int kNoGroup = PanelTypes::TMorphGroup::kNone;

// What the fake panel answers for one button.
struct SState
{
    int value = 0;
    int group = kNoGroup;
    bool focus = false;
    bool hover = false;
};

// These four helpers fill SState by position, so the order of its fields matters: a new field
// belongs at the end, or each brace list below changes its meaning.
SState Value(int value)
{
    return SState{value};
}
SState Grouped(int value, int group)
{
    return SState{value, group};
}
// The optional group lets one cell show focus and a morph group together, as Focused(1, 6) does;
// Focused(1) alone leaves the button without a group.
SState Focused(int value, int group = kNoGroup)
{
    return SState{value, group, true};
}
SState Hovered(int value)
{
    return SState{value, kNoGroup, false, true};
}

// `name`: the container's name of the parameter, the caption of a label
// button.
TMakeCell Shown(TMakeControl make, int max, SState s, std::string name = "Param")
{
    // Everything is captured by copy because the cell runs later, when a sheet is built, long
    // after the arguments of Shown are gone.
    return [=](CPanel* panel, int x, int y)
    {
        std::unique_ptr<CPnlControl> button = make(panel, x, y);
        // Both the maximum and the value are narrowed to eight bits, so a cell can only use
        // numbers from 0 to 255.
        button->SetMaxVal(static_cast<std::uint8_t>(max));
        // The fake panel's record is looked up by the button's address, so it can be filled only
        // once the button exists. The reference makes the assignments below change the record
        // itself, not a copy.
        NSRecordingPanel::SControlState& state = NSRecordingPanel::Control(button.get());
        state.fValue = static_cast<std::uint8_t>(s.value);
        state.fGroup = PanelTypes::TMorphGroup(static_cast<unsigned char>(s.group));
        state.fFocus = s.focus;
        state.fName = name;
        if (s.hover)
            button->MouseEntered();
        // The refresh comes last: the value, group, focus and name were written to the fake's
        // record behind the button's back, so it has to ask the panel for them again before it is
        // drawn.
        button->UpdateGraphics();
        return button;
    };
}

// Binds the constructor arguments that follow panel, x and y. They are kept by value and are const
// inside the lambda, so one maker can build a button for many cells without using its arguments
// up.
template <class T, class... TArgs> TMakeControl Maker(TArgs... args)
{
    return [=](CPanel* panel, int x, int y) { return std::make_unique<T>(panel, x, y, args...); };
}

// The level-shift images of the given ids (11 x 8 each) one above the
// other.
std::unique_ptr<NSVostrane::CBitmap32> Strip(std::vector<int> const& ids)
{
    // The strip is 8 rows high for each id: four ids give an 11 x 32 bitmap, three give 11 x 24.
    auto strip = std::make_unique<NSVostrane::CBitmap32>(
        NSVostrane::s16{11}, static_cast<NSVostrane::s16>(8 * ids.size()));
    for (std::size_t i = 0; i < ids.size(); ++i)
    {
        NSEditorBitmaps::CImage const& image = ItemImage(ids[i]);
        for (int y = 0; y < image.Height(); ++y)
            for (int x = 0; x < image.Width(); ++x)
            {
                const NSEditorBitmaps::SRgb c = image.Pixel(x, y);
                // Image i starts at row i * 8, so row 3 of the third image (i = 2) lands on row
                // 19. An image higher than 8 rows would run into the slot of the next one, which
                // is then drawn over it.
                const auto top = static_cast<NSVostrane::s16>(static_cast<int>(i) * 8 + y);
                const NSVostrane::CLocalRect dot(static_cast<NSVostrane::s16>(x), top,
                                                 static_cast<NSVostrane::s16>(x + 1),
                                                 static_cast<NSVostrane::s16>(top + 1));
                // Multiplying by 257 spreads an 8-bit channel over the full 16-bit range: 0 stays
                // 0, 128 becomes 32896 (0x8080) and 255 becomes 65535.
                strip->DrawRect(&dot, NSVostrane::CRGBColor(static_cast<std::uint16_t>(c.r * 257),
                                                            static_cast<std::uint16_t>(c.g * 257),
                                                            static_cast<std::uint16_t>(c.b * 257)));
            }
    }
    return strip;
}

// The buttons cut their images from the strip as they are made.
TMakeControl ImageRadio()
{
    return [](CPanel* panel, int x, int y)
    {
        // Four images for the 2 by 2 button, matching the maximum of 3 that its cells pass to
        // Shown.
        const auto strip = Strip({516, 518, 517, 519});
        return std::make_unique<CPnlBitmapRadioButton>(panel, x, y, 2, 2, 16, kNormalButtonHeight,
                                                       strip.get());
    };
}
TMakeControl ImageRotate()
{
    return [](CPanel* panel, int x, int y)
    {
        const auto strip = Strip({516, 518, 517});
        // The last argument is the number of images in the strip and has to change together with
        // the list of ids above.
        return std::make_unique<CPnlRotateBitmapButton>(panel, x, y, 20, kNormalButtonHeight,
                                                        strip.get(), 3);
    };
}

// Goes round Shown because this control takes its value from a parameter of the fake panel and not
// from a control record. The value sits in slot 90 of the shared gFake, so a second cell made this
// way would overwrite the value of the first.
TMakeCell CustomStepper(std::uint8_t value)
{
    return [=](CPanel* panel, int x, int y)
    {
        auto item = std::make_unique<CPnlCustomUpDown>(panel, x, y);
        NSRecordingPanel::gFake.fParamValues[90] = value;
        // The dependency must name the slot that was just filled, and both must be in place before
        // UpdateGraphics.
        item->AddDependency(CDependencyItem(CDependencyItem::kParameter, 90));
        item->UpdateGraphics();
        return item;
    };
}

// Constructing this object registers the family under its key; the lambda runs only when a sheet
// is built. The sheet walks the keys in string order, so the leading number places these rows
// among the other families, and compares as text: "100" would come before "40".
const CItemsSheet::CRows kRows(
    "40 buttons",
    []
    {
        // The makers below create nothing yet. Cells of a row share a maker, but each cell calls
        // it for a button of its own.
        const TMakeControl push =
            Maker<CPnlPushButton>(short{52}, std::string("Push"), kNormalButtonHeight);
        const TMakeControl check =
            Maker<CPnlCheckButton>(short{52}, std::string("Check"), kNormalButtonHeight);
        const TMakeControl slim =
            Maker<CPnlCheckButton>(short{52}, std::string("Slim"), kSlimButtonHeight);
        const TMakeControl image = Maker<CPnlCheckBitmapButton>(short{20}, kNormalButtonHeight,
                                                                NSVostrane::u32{516}, true);
        // The caption list has one entry for each cell of the button, four here. Values count from
        // 0, so the rows below pass a maximum of one less: 3 for this column, 2 for the three-cell
        // row.
        const TMakeControl column = Maker<CPnlVerticalRadioButton>(
            NSVostrane::u8{4}, short{40}, std::string("a,b,c,d"), kNormalButtonHeight);
        const TMakeControl row = Maker<CPnlHorizontalRadioButton>(
            NSVostrane::u8{3}, short{16}, std::string("a,b,c"), kSlimButtonHeight);
        const TMakeControl labelPush = Maker<CPnlLabelButton>(52, std::string("Label"), true);
        const TMakeControl labelToggle = Maker<CPnlLabelButton>(52, std::string("Label"), false);
        const TMakeControl labels = Maker<CPnlLabelRadioButton>(1, 3, std::string("One,Two,Six"));
        const TMakeControl rotate =
            Maker<CPnlRotateTextButton>(short{40}, kNormalButtonHeight, std::string("Sin,Tri,Saw"));
        // Written out because the position is cast to short here, while Maker hands x and y on as
        // ints.
        const TMakeControl offset = [](CPanel* panel, int x, int y) {
            return std::make_unique<CPnlOffsetButton>(panel, static_cast<short>(x),
                                                      static_cast<short>(y));
        };
        const TMakeControl upDown = Maker<CPnlUpDownButton>();
        const TMakeControl leftRight = Maker<CPnlLeftRightButton>();
        // Each entry is a row name, a height in pixels and the cells from left to right. The next
        // row starts right below that height, so it has to hold the tallest button of the row; the
        // radio buttons need 60 for the column of four.
        return std::vector<CItemsSheet::SRow>{
            {"push buttons",
             20,
             {Shown(push, 1, Value(0)), Shown(push, 1, Value(1)), Shown(push, 1, Grouped(0, 0)),
              Shown(push, 1, Grouped(1, 2)), Shown(push, 1, Focused(0)),
              Shown(push, 1, Focused(1, 6)), Shown(push, 1, Hovered(0))}},
            {"check buttons",
             20,
             {Shown(check, 1, Value(0)), Shown(check, 1, Value(1)), Shown(check, 1, Grouped(1, 1)),
              Shown(check, 1, Focused(1)), Shown(slim, 1, Value(0)), Shown(slim, 1, Grouped(1, 4)),
              Shown(image, 1, Value(0)), Shown(image, 1, Value(1)),
              Shown(image, 1, Focused(1, 0))}},
            {"radio buttons",
             60,
             {Shown(column, 3, Value(0)), Shown(column, 3, Grouped(2, 1)),
              Shown(column, 3, Focused(3)), Shown(row, 2, Value(0)), Shown(row, 2, Grouped(1, 0)),
              Shown(row, 2, Focused(2, 7)), Shown(ImageRadio(), 3, Value(0)),
              Shown(ImageRadio(), 3, Grouped(3, 2))}},
            {"label buttons",
             48,
             {Shown(labelPush, 1, Value(0), "Reset"), Shown(labelPush, 1, Value(1), "Reset"),
              Shown(labelToggle, 1, Grouped(1, 0), "Mute"),
              Shown(labelToggle, 1, Focused(0), "Mute"), Shown(labels, 2, Value(0)),
              Shown(labels, 2, Grouped(1, 2)), Shown(labels, 2, Focused(2))}},
            {"rotate buttons",
             20,
             {Shown(rotate, 2, Value(0)), Shown(rotate, 2, Grouped(1, 0)),
              Shown(rotate, 2, Focused(2)), Shown(ImageRotate(), 2, Value(0)),
              Shown(ImageRotate(), 2, Grouped(1, 1)), Shown(ImageRotate(), 2, Value(2))}},
            {"offset buttons",
             18,
             {Shown(offset, 5, Value(0)), Shown(offset, 5, Value(1)), Shown(offset, 5, Value(2)),
              Shown(offset, 5, Value(3)), Shown(offset, 5, Value(4)), Shown(offset, 5, Value(5)),
              Shown(offset, 5, Grouped(4, 3))}},
            {"steppers",
             26,
             {Shown(upDown, 127, Value(10)), Shown(upDown, 127, Grouped(10, 0)),
              Shown(upDown, 127, Focused(10)), Shown(upDown, 127, Hovered(10)),
              Shown(leftRight, 127, Value(10)), Shown(leftRight, 127, Grouped(10, 2)),
              Shown(leftRight, 127, Focused(10)), CustomStepper(0)}},
        };
    });

} // namespace
} // namespace NSPanelItemsTest
