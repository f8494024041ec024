// The sheet rows of the knobs and sliders: each kind at a low, a middle and
// a high value, with a morph amount in a group (upwards and downwards),
// focused, and a big knob under the mouse.

#include "CItemsSheet.h"
#include "portable/Panel/items/CPnlBigKnob.h"
#include "portable/Panel/items/CPnlIndicatorKnob.h"
#include "portable/Panel/items/CPnlMediumKnob.h"
#include "portable/Panel/items/CPnlMorphKnob.h"
#include "portable/Panel/items/CPnlSeqSlider.h"
#include "portable/Panel/items/CPnlSimpleSlider.h"
#include "portable/Panel/items/CPnlSmallKnob.h"
#include "portable/Panel/items/CPnlVerticalSlider.h"
#include "tests/support/CRecordingPanel.h"

#include <cstdint>

namespace NSPanelItemsTest
{
namespace
{

using TMakeCell = CItemsSheet::TMakeCell;
using TMakeControl = std::function<std::unique_ptr<CPnlKnobSliderABC>(CPanel*, int, int)>;

constexpr int kNoGroup = PanelTypes::TMorphGroup::kNone;

// What the fake panel answers for one control, on the range 0..127: the
// morph amount reaches from the value to value + morph.
struct SState
{
    int value = 0;
    int morph = 0;
    int group = kNoGroup;
    bool focus = false;
    bool hover = false;
};

SState Value(int value)
{
    return SState{value};
}
SState Morphed(int value, int morph, int group)
{
    return SState{value, morph, group};
}
SState Focused(int value)
{
    return SState{value, 0, kNoGroup, true};
}
SState Hovered(int value)
{
    return SState{value, 0, kNoGroup, false, true};
}

TMakeCell Shown(TMakeControl make, SState s)
{
    return [=](CPanel* panel, int x, int y)
    {
        std::unique_ptr<CPnlKnobSliderABC> control = make(panel, x, y);
        control->SetMaxVal(127);
        NSRecordingPanel::SControlState& state = NSRecordingPanel::Control(control.get());
        state.fValue = static_cast<std::uint8_t>(s.value);
        state.fMorph = static_cast<std::int8_t>(s.morph);
        state.fGroup = PanelTypes::TMorphGroup(static_cast<unsigned char>(s.group));
        state.fFocus = s.focus;
        if (s.hover)
            control->MouseEntered();
        control->UpdateGraphics();
        return control;
    };
}

template <class T, class... TArgs> TMakeControl Maker(TArgs... args)
{
    return [=](CPanel* panel, int x, int y) { return std::make_unique<T>(panel, x, y, args...); };
}

TMakeControl MorphKnob(std::uint8_t group)
{
    return [=](CPanel* panel, int x, int y)
    { return std::make_unique<CPnlMorphKnob>(panel, group, x, y); };
}

// The note slider showing notes 24..48 (zoom 1, octave offset 3) or its
// default window.
TMakeControl NoteSlider(bool zoomed)
{
    return [=](CPanel* panel, int x, int y)
    {
        auto slider = std::make_unique<CPnlSeqSlider>(panel, x, y);
        if (zoomed)
        {
            slider->SetZoom(1);
            slider->SetOffset(3);
        }
        return slider;
    };
}

// Low, middle, high; an arc upwards in group 1 (positions 21..42 of the
// sweep), one downwards in group 2; focused.
std::vector<TMakeCell> States(TMakeControl make)
{
    return {Shown(make, Value(0)),
            Shown(make, Value(64)),
            Shown(make, Value(127)),
            Shown(make, Morphed(42, 42, 0)),
            Shown(make, Morphed(100, -60, 1)),
            Shown(make, Focused(64))};
}

std::vector<TMakeCell> With(std::vector<TMakeCell> cells, std::vector<TMakeCell> more)
{
    cells.insert(cells.end(), more.begin(), more.end());
    return cells;
}

const CItemsSheet::CRows kRows(
    "30 knobs sliders",
    []
    {
        const TMakeControl big = Maker<CPnlBigKnob>();
        const TMakeControl medium = Maker<CPnlMediumKnob>();
        const TMakeControl small = Maker<CPnlSmallKnob>(true);
        const TMakeControl indicatorMedium = Maker<CPnlIndicatorKnob>(CPnlIndicatorKnob::kMedium);
        const TMakeControl indicatorSmall = Maker<CPnlIndicatorKnob>(CPnlIndicatorKnob::kSmall);
        const TMakeControl vertical = Maker<CPnlVerticalSlider>();
        const TMakeControl simple = Maker<CPnlSimpleSlider>();
        return std::vector<CItemsSheet::SRow>{
            {"big knobs", 32,
             With(States(big), {Shown(big, Morphed(20, 80, 3)), Shown(big, Hovered(64))})},
            {"medium knobs", 30, With(States(medium), {Shown(medium, Morphed(20, 80, 5))})},
            {"small knobs", 28, States(small)},
            {"morph knobs",
             28,
             {Shown(MorphKnob(0), Value(0)), Shown(MorphKnob(1), Value(64)),
              Shown(MorphKnob(2), Value(127)), Shown(MorphKnob(3), Morphed(40, 40, 0)),
              Shown(MorphKnob(4), Focused(90))}},
            // The reset strip lights at the middle value 64.
            {"indicator knobs", 36,
             With(States(indicatorMedium),
                  {Shown(indicatorSmall, Value(0)), Shown(indicatorSmall, Value(64)),
                   Shown(indicatorSmall, Morphed(42, 42, 2))})},
            {"vertical sliders", 68, States(vertical)},
            {"simple sliders", 52, States(simple)},
            {"note sliders",
             80,
             {Shown(NoteSlider(false), Value(0)), Shown(NoteSlider(false), Value(64)),
              Shown(NoteSlider(false), Value(127)), Shown(NoteSlider(true), Value(30)),
              Shown(NoteSlider(true), Morphed(30, 12, 0)), Shown(NoteSlider(true), Focused(40))}},
        };
    });

} // namespace
} // namespace NSPanelItemsTest
