// The sheet rows of connectors, lights, meters, info texts, text fields and
// combo boxes.

#include "CItemsSheet.h"
#include "gui/widgets/CComboBoxView.h"
#include "gui/widgets/CTextView.h"
#include "messages/NSFile_V7/CCustomData.h"
#include "portable/Panel/Infos/CDefaultText.h"
#include "portable/Panel/Infos/CFilterText.h"
#include "portable/Panel/Infos/CLabelText.h"
#include "portable/Panel/Infos/CMasterOscText.h"
#include "portable/Panel/Infos/CNameText.h"
#include "portable/Panel/Infos/CSlaveLfoText.h"
#include "portable/Panel/Infos/CSlaveOscText.h"
#include "portable/Panel/Infos/CSmallDefaultText.h"
#include "portable/Panel/Infos/CSmallSlaveOscText.h"
#include "portable/Panel/items/CPnlAudioInHole.h"
#include "portable/Panel/items/CPnlAudioOutHole.h"
#include "portable/Panel/items/CPnlControlInHole.h"
#include "portable/Panel/items/CPnlControlOutHole.h"
#include "portable/Panel/items/CPnlDynamicInHole.h"
#include "portable/Panel/items/CPnlDynamicOutHole.h"
#include "portable/Panel/items/CPnlGreenLed.h"
#include "portable/Panel/items/CPnlLogicInHole.h"
#include "portable/Panel/items/CPnlLogicOutHole.h"
#include "portable/Panel/items/CPnlMiniVU.h"
#include "portable/Panel/items/CPnlPeakMeter.h"
#include "portable/Panel/items/CPnlRedLed.h"
#include "portable/Panel/items/CPnlSequencerLed.h"
#include "tests/support/CRecordingPanel.h"

namespace NSPanelItemsTest
{
namespace
{

using TMakeCell = CItemsSheet::TMakeCell;

// A connector free or in a cable tree; at audio rate, its module runs its
// audio-rate code (cached by the connector's own graphics update). `dynamic`
// marks a connector built with Bandwidth "Dynamic".
template <class T> TMakeCell Hole(bool inTree, bool audioRate = false, bool dynamic = false)
{
    // Everything is captured by value, since the cell runs after Hole has returned and its
    // arguments are gone.
    return [=](CPanel* panel, int x, int y)
    {
        auto hole = std::make_unique<T>(panel, x, y);
        // Has to come before UpdateGraphics, so that the update already sees the connector as
        // dynamic.
        if (dynamic)
            hole->SetMultiBandWidth();
        // The fake keeps this state per connector, so it can be set only once the connector
        // exists.
        NSRecordingPanel::Hole(hole.get()).fInTree = inTree;
        // This flag belongs to the whole fake, not to one connector. It is raised just around
        // UpdateGraphics and lowered again, or connectors made later with audioRate false would be
        // updated as if at audio rate.
        NSRecordingPanel::gFake.fForced2ACode = audioRate;
        hole->UpdateGraphics();
        NSRecordingPanel::gFake.fForced2ACode = false;
        return hole;
    };
}

// Audio, control and logic connectors, inputs then outputs; a dynamic
// control pair and a logic pair built dynamic at audio rate.
std::vector<TMakeCell> Connectors(bool inTree)
{
    // Ten cells in a fixed order. The CPnlDynamic pair passes only audioRate, while the last logic
    // pair also passes `dynamic`, which makes Hole call SetMultiBandWidth on it.
    return {Hole<CPnlAudioInHole>(inTree),
            Hole<CPnlAudioOutHole>(inTree),
            Hole<CPnlControlInHole>(inTree),
            Hole<CPnlControlOutHole>(inTree),
            Hole<CPnlDynamicInHole>(inTree, true),
            Hole<CPnlDynamicOutHole>(inTree, true),
            Hole<CPnlLogicInHole>(inTree),
            Hole<CPnlLogicOutHole>(inTree),
            Hole<CPnlLogicInHole>(inTree, true, true),
            Hole<CPnlLogicOutHole>(inTree, true, true)};
}

template <class T> TMakeCell Light(unsigned short value)
{
    return [=](CPanel* panel, int x, int y)
    {
        // The trailing 0 is the light's group, the same for each cell. The value goes in
        // unchanged, so for a peak meter it packs level, hold and clip: 0x4F is level 15 with the
        // clip bit.
        auto led = std::make_unique<T>(panel, x, y, 0);
        led->SetValue(value);
        return led;
    };
}

// Each text reads parameters of its own, from `first` on; a text of several
// modes shows `mode`.
template <class T>
TMakeCell Info(int first, std::vector<unsigned char> values, unsigned char mode = 0)
{
    return [=](CPanel* panel, int x, int y)
    {
        auto text = std::make_unique<T>(panel, x, y, CPanel::kTextWidth);
        // Value i belongs to parameter first + i, so {69, 64} from 20 fills parameters 20 and 21,
        // and the next text starts at 22. The fake's tables are shared by all cells; overlapping
        // numbers would let a later cell overwrite what an earlier text reads. With no values, as
        // for CNameText, the loop is skipped and the text gets no dependency.
        for (std::size_t i = 0; i < values.size(); ++i)
        {
            const auto param = static_cast<unsigned char>(first + static_cast<int>(i));
            NSRecordingPanel::gFake.fParamValues[param] = values[i];
            // The hint is made from the value, so a text that shows its hint reads "Hint 40" for
            // 40 and can be told from one that formats the number itself.
            NSRecordingPanel::gFake.fHintTexts[param] = "Hint " + std::to_string(values[i]);
            // Dependencies are added in the order of `values`, so that order decides which one a
            // text finds first and which second.
            text->AddDependency(CDependencyItem(CDependencyItem::kParameter, param));
        }
        // The mode travels as a single byte of custom data. It is written for each text, also for
        // those that leave `mode` at its default of 0.
        NSFile_V7::CCustomData data;
        data.WriteCustomUBYTE(mode);
        text->SetCustomData(data);
        // Comes last because the parameter values, the dependencies and the mode must all be in
        // place when the text works out what to show.
        text->UpdateGraphics();
        return text;
    };
}

TMakeCell Label(std::string label)
{
    return [=](CPanel* panel, int x, int y)
    {
        // A captured copy is const inside this lambda; the local string gives the constructor one
        // it may modify.
        std::string shown = label;
        auto text = std::make_unique<Infos::CLabelText>(panel, x, y, shown, CPanel::kTextWidth);
        text->UpdateGraphics();
        return text;
    };
}

TMakeCell Field(std::string text, bool focused)
{
    return [=](CPanel* panel, int x, int y)
    {
        auto field = std::make_unique<CTextView>(panel, text);
        // The rectangle is given by its edges, not by a size: x and y are the left and top, and
        // right and bottom are these plus the text width and 15. The casts narrow the int
        // coordinates explicitly, so they must fit in s16.
        const NSVostrane::CLocalRect r(static_cast<NSVostrane::s16>(x),
                                       static_cast<NSVostrane::s16>(y),
                                       static_cast<NSVostrane::s16>(x + CPanel::kTextWidth),
                                       static_cast<NSVostrane::s16>(y + 15));
        field->Position(&r);
        field->SetFocused(focused);
        return field;
    };
}

// A combo box of the items, ids 0, 1, 2 ... in order, with `selected`
// chosen.
TMakeCell Combo(std::vector<std::string> items, unsigned long selected)
{
    return [=](CPanel* panel, int x, int y)
    {
        auto combo = std::make_unique<CComboBoxView>(panel);
        const NSVostrane::CLocalRect r(static_cast<NSVostrane::s16>(x),
                                       static_cast<NSVostrane::s16>(y),
                                       static_cast<NSVostrane::s16>(x + CPanel::kTextWidth),
                                       static_cast<NSVostrane::s16>(y + 14));
        combo->Position(&r);
        // The index doubles as the id, so `selected` is also a position in the list: 2 picks "Saw"
        // from {"Sine", "Tri", "Saw"}.
        for (std::size_t i = 0; i < items.size(); ++i)
            combo->AddItem(i, items[i]);
        // Selecting follows the adding, so that the id already exists. The empty combo box is the
        // exception: it is asked for id 0 without having any item.
        combo->SetSelectedItem(selected);
        return combo;
    };
}

// Constructed during static initialisation. The function it is given builds no controls when run;
// it returns cells, and a control comes into being only when its cell is called with a panel and a
// position.
const CItemsSheet::CRows kRows(
    "20 connectors lights texts",
    []
    {
        // The light and meter values match states that LedItemTest checks pixel by pixel: 0x07 is
        // a full green column, 0x10 the two upper yellow rows alone, 12 everything including the
        // clip block. A new info or oscillator text needs parameter numbers that no other row
        // uses; those from 10 to 14 and from 20 to 34 are assigned here.
        return std::vector<CItemsSheet::SRow>{
            {"connectors", 18, Connectors(false)},
            {"in a cable tree", 18, Connectors(true)},
            {"lights",
             14,
             {Light<CPnlLed>(1), Light<CPnlRedLed>(1), Light<CPnlGreenLed>(0),
              Light<CPnlGreenLed>(1), Light<CPnlSequencerLed>(0), Light<CPnlSequencerLed>(3)}},
            {"peak meters",
             22,
             {Light<CPnlPeakMeter>(0), Light<CPnlPeakMeter>(0x07), Light<CPnlPeakMeter>(0x10),
              Light<CPnlPeakMeter>(9), Light<CPnlPeakMeter>(12), Light<CPnlPeakMeter>(0x4F)}},
            {"mini meters",
             22,
             {Light<CPnlMiniVU>(0), Light<CPnlMiniVU>(1), Light<CPnlMiniVU>(2),
              Light<CPnlMiniVU>(3)}},
            {"info texts",
             20,
             {Info<Infos::CDefaultText>(10, {40}), Info<Infos::CSmallDefaultText>(11, {50}),
              Info<Infos::CNameText>(12, {}), Label("Label"), Info<Infos::CFilterText>(13, {75}, 0),
              Info<Infos::CFilterText>(14, {75}, 1)}},
            {"oscillator texts",
             20,
             {Info<Infos::CMasterOscText>(20, {69, 64}, 0),
              Info<Infos::CMasterOscText>(22, {69, 64}, 1),
              Info<Infos::CSlaveOscText>(24, {76, 70}, 0),
              Info<Infos::CSlaveOscText>(26, {71, 64}, 1),
              Info<Infos::CSlaveOscText>(28, {76, 70}, 2),
              Info<Infos::CSmallSlaveOscText>(30, {52, 64}),
              Info<Infos::CSlaveLfoText>(32, {40}, 0), Info<Infos::CSlaveLfoText>(34, {40}, 1)}},
            {"text fields", 20, {Field("Field", false), Field("Focused", true)}},
            {"combo boxes",
             20,
             {Combo({}, 0), Combo({"Sine", "Tri", "Saw"}, 0), Combo({"Sine", "Tri", "Saw"}, 2),
              Combo({"Short", "A long item name"}, 1)}},
        };
    });

} // namespace
} // namespace NSPanelItemsTest
