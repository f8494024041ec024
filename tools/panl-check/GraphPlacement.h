#pragma once

// Where the items of a layout lie on their panel, and the check that every
// "Graph" block of a class the tools know lies on its own: it overlaps no
// other item (controls, connectors, part selectors, LEDs and meters, text
// fields, other graphs) and ends within the panel's height (the module
// block's "Height" in units of 15 pixels). An item's box is the rectangle
// the panel builder gives its item: a panel item lies one pixel up and left
// of its place (the small, medium and reset knobs one more pixel left), each
// of the size its class takes. A graph of a function the tools do not know is left to
// the class check.

#include "portable/Panel/CPanel.h"
#include "portable/Panel/builders/CFileObject.h"
#include "portable/Panel/builders/CPanelControlObjectData.h"
#include "portable/Panel/builders/CPanelCustomObjectData.h"
#include "portable/Panel/builders/CPanelLedObjectData.h"
#include "portable/Panel/builders/CPanelPartSelectorObjectData.h"
#include "portable/Panel/builders/CPropertyReader.h"
#include "portable/Panel/builders/LayoutItemBlocks.h"
#include "portable/Panel/items/CPnlHole.h"
#include "portable/Panel/items/CPnlLabelRadioButton.h"
#include "portable/Panel/items/CPnlOffsetButton.h"
#include "portable/Panel/items/CPnlPeakMeter.h"
#include "portable/Panel/parts/CKnobGUI.h"
#include "portable/Panel/parts/CLeftRightButtonGUI.h"
#include "portable/Panel/parts/CSeqSliderGUI.h"
#include "portable/Panel/parts/CSimpleSliderGUI.h"
#include "portable/Panel/parts/CUpDownButtonGUI.h"
#include "portable/Panel/parts/CVerticalSliderGUI.h"
#include "tools/panl-gen/GraphClasses.h"

#include <string>
#include <vector>

namespace GraphPlacement
{

constexpr int kUnitPixels = 15; // one unit of panel height

// An item's rectangle on the panel, pixels; width or height 0 for an item
// the panel builder makes no view of.
struct SBox
{
    std::string fWhat; // the block's kind and id
    int fLeft = 0;
    int fTop = 0;
    int fWidth = 0;
    int fHeight = 0;
    bool fGraph = false; // a graph of a known class

    bool Overlaps(SBox const& o) const
    {
        return fWidth > 0 && fHeight > 0 && o.fWidth > 0 && o.fHeight > 0 &&
               fLeft < o.fLeft + o.fWidth && o.fLeft < fLeft + fWidth &&
               fTop < o.fTop + o.fHeight && o.fTop < fTop + fHeight;
    }
};

// A radio grid's extent: cells sharing their frames.
inline int GridExtent(int cells, int cell)
{
    return cells <= 0 ? 0 : cells * (cell - 1) + 1;
}

// The size the panel gives the control of the record.
inline void ControlSize(CPanelControlObjectData const& c, int& width, int& height, int& shift)
{
    shift = 0;
    switch (c.fKind)
    {
    case CPanelControlObjectData::kKnob:
    {
        // The knob's kind, as the panel builder picks its class; no view for
        // another type.
        struct SKnob
        {
            char const* fType;
            int fWidth;
            int fHeight;
            int fShift;
        };
        const SKnob knobs[] = {
            {"Small", CKnobGUI::kSmall.fWidth, CKnobGUI::kSmall.fHeight, 1},
            {"Medium", CKnobGUI::kMedium.fWidth, CKnobGUI::kMedium.fHeight, 1},
            {"Big", CKnobGUI::kBig.fWidth, CKnobGUI::kBig.fHeight, 0},
            {"Reset", CKnobGUI::kSmall.fWidth, CKnobGUI::kSmall.fHeight + 5, 1},
            {"Reset/medium", CKnobGUI::kMedium.fWidth, CKnobGUI::kMedium.fHeight + 6, 1},
            {"Slider", CVerticalSliderGUI::kWidth, CVerticalSliderGUI::kHeight, 0},
            {"SeqSlider", CSeqSliderGUI::kWidth, CSeqSliderGUI::kHeight, 0},
            {"Fader", CSimpleSliderGUI::kWidth, CSimpleSliderGUI::kHeight, 0}};
        width = height = 0;
        for (SKnob const& k : knobs)
            if (c.fType == k.fType)
            {
                width = k.fWidth;
                height = k.fHeight;
                shift = k.fShift;
            }
        return;
    }
    case CPanelControlObjectData::kIncDecButton:
        width = c.fType == "Left/Right" ? CLeftRightButtonGUI::kWidth : CUpDownButtonGUI::kWidth;
        height = c.fType == "Left/Right" ? CLeftRightButtonGUI::kHeight : CUpDownButtonGUI::kHeight;
        return;
    case CPanelControlObjectData::kLevelShiftButton:
        width = CPnlOffsetButton::kWidth;
        height = CPnlOffsetButton::kHeight;
        return;
    case CPanelControlObjectData::kTextButton:
    case CPanelControlObjectData::kPushButton:
    case CPanelControlObjectData::kRotatingTextButton:
    case CPanelControlObjectData::kLabelControl:
        width = c.fWidth;
        height = c.fButtonHeight;
        return;
    case CPanelControlObjectData::kRadioButton:
        width = GridExtent(c.fColumns, c.fWidth);
        height = GridExtent(c.fRows, c.fButtonHeight);
        return;
    case CPanelControlObjectData::kRadioLabelControl:
        width = GridExtent(c.fColumns, CPnlLabelRadioButton::kCellWidth);
        height = GridExtent(c.fRows, CPnlLabelRadioButton::kCellHeight);
        return;
    }
    width = height = 0;
}

// The boxes of every item block of the layout, in text order.
inline std::vector<SBox> ItemBoxes(CFileObject const& layout)
{
    std::vector<SBox> boxes;
    for (int line : LayoutItemBlocks(layout))
    {
        const std::string kind = layout.GetItemType(line);
        CPropertyReader reader(layout, line);
        SBox box;
        box.fWhat = kind + " " + std::to_string(reader.GetProperty("ID", -1));
        int x = reader.GetProperty("XPos", -1);
        int y = reader.GetProperty("YPos", -1);
        if (CPanelControlObjectData::IsControl(kind) && kind != "EnvCurve")
        {
            CPanelControlObjectData c;
            if (kind == "Knob")
                c.ReadKnob(reader);
            else if (kind == "ButtonText")
                c.ReadTextButton(reader);
            else if (kind == "ButtonPush")
                c.ReadPushButton(reader);
            else if (kind == "ButtonIncDec")
                c.ReadIncDecButton(reader);
            else if (kind == "ButtonFlat")
                c.ReadRotatingTextButton(reader);
            else if (kind == "LevelShift")
                c.ReadLevelShiftButton(reader);
            else if (kind == "TextEdit")
                c.ReadLabelControl(reader);
            else if (kind == "ButtonRadio")
                c.ReadRadioButton(reader);
            else
                c.ReadRadioLabelControl(reader);
            int shift = 0;
            ControlSize(c, box.fWidth, box.fHeight, shift);
            x -= shift;
        }
        else if (kind == "Input" || kind == "Output")
        {
            box.fWidth = box.fHeight = CPnlHole::kFrameSize;
        }
        else if (kind == "PartSelector")
        {
            CPanelPartSelectorObjectData s;
            s.ReadPartSelectorData(reader);
            box.fWidth = s.fWidth;
            box.fHeight = s.fHeight;
        }
        else if (CPanelLedObjectData::IsLed(kind))
        {
            // As the panel builder reads the kind: a "MiniVU" block, and a
            // "Led" block of no type, make a peak meter.
            CPanelLedObjectData led;
            led.ReadLedData(reader, kind);
            if (led.fType == "MiniVU")
            {
                box.fWidth = CPnlPeakMeter::kWidth;
                box.fHeight = CPnlPeakMeter::kHeight;
            }
            else if (led.fType == "Sequencer")
            {
                box.fWidth = 12;
                box.fHeight = 6;
            }
            else if (led.fType == "Yellow" || led.fType == "Red" || led.fType == "Green")
                box.fWidth = box.fHeight = 7;
        }
        else if (kind == "TextField" || kind == "Graph")
        {
            CPanelCustomObjectData custom;
            custom.fCustomType = kind == "TextField" ? CPanelCustomObjectData::kTextField
                                                     : CPanelCustomObjectData::kGraph;
            custom.ReadCustomData(reader);
            if (custom.fCustomType == CPanelCustomObjectData::kGraph)
            {
                SGraphClass const* c = FindGraphClass(custom.fFunctionId);
                if (c != nullptr)
                {
                    box.fWidth = c->fWidth;
                    box.fHeight = c->fHeight;
                    box.fGraph = true;
                }
            }
            else
            {
                box.fWidth = custom.fWidth;
                box.fHeight = custom.fHeight > 0 ? custom.fHeight : CPanel::kTextHeight;
            }
        }
        box.fLeft = x - 1;
        box.fTop = y - 1;
        boxes.push_back(box);
    }
    return boxes;
}

// What is wrong with the places of the layout's graphs; none when nothing.
inline std::vector<std::string> Problems(CFileObject const& layout)
{
    std::vector<std::string> problems;
    const int module = layout.GetStartOfNextScope(0);
    if (module < 0)
        return problems;
    const int height = layout.GetIntProperty("Height", 2, module) * kUnitPixels;
    const std::vector<SBox> boxes = ItemBoxes(layout);
    for (std::size_t g = 0; g < boxes.size(); ++g)
    {
        SBox const& graph = boxes[g];
        if (!graph.fGraph)
            continue;
        if (graph.fTop < 0 || graph.fTop + graph.fHeight > height)
            problems.push_back(graph.fWhat + " reaches past the panel's height of " +
                               std::to_string(height) + " pixels");
        for (std::size_t i = 0; i < boxes.size(); ++i)
            // Two graphs are reported once, by the first.
            if (i != g && !(boxes[i].fGraph && i < g) && graph.Overlaps(boxes[i]))
                problems.push_back(graph.fWhat + " overlaps " + boxes[i].fWhat);
    }
    return problems;
}

} // namespace GraphPlacement
