/*
 * Layouts written as lines of text are parsed into a CFileObject, the panel's data lists are
 * filled from it, and the entries are compared with literal values. ReadControl serves the tests
 * that need one control block; the others put several blocks in one layout to show which entry
 * each ends up in. The control, connector, part selector and LED lists are given their counts by
 * the caller and pad the entries no block fills, while the custom object list takes no count and
 * follows the blocks it finds.
 */
#include "portable/Panel/builders/CControlDataList.h"
#include "portable/Panel/builders/CCustomObjectDataList.h"
#include "portable/Panel/builders/CHoleDataList.h"
#include "portable/Panel/builders/CLedDataList.h"
#include "portable/Panel/builders/CPartSelectorDataList.h"
#include "tests/portable/Panel/layout/LayoutText.h"

#include <gtest/gtest.h>

#include <utility>

namespace
{
using Lines = std::vector<std::string>;

// Returns the entry of parameter 0, so the block must carry CodeRef:0; with another number, entry
// 0 would come back with kNoKind. parameterCount must be at least 1 for that entry to exist.
CPanelControlObjectData ReadControl(Lines block, int parameterCount = 1)
{
    Lines lines = {"<#Module:", "#>"};
    lines.insert(lines.end(), block.begin(), block.end());
    CFileObject file = Layout(lines);
    CControlDataList list;
    list.PopulateList(&file, parameterCount);
    return std::move(list.at(0));
}

TEST(PanelObjectData, RadioButtons)
{
    // The labels of a text-only vertical row come back in reverse: "Off,On," becomes "On,Off", and
    // its trailing comma yields no empty label. ButtonCount becomes the rows, with a single
    // column.
    CPanelControlObjectData vertical =
        ReadControl({"<#ButtonRadio:", "CodeRef:0", "Orientation:\"Vertical\"", "ButtonCount:2",
                     "Text:\"Off,On,\"", "Style:\"Slim\"", "#>"});
    EXPECT_EQ(vertical.fKind, CPanelControlObjectData::kRadioButton);
    EXPECT_EQ(vertical.fText, "On,Off");
    EXPECT_EQ(vertical.fColumns, 1);
    EXPECT_EQ(vertical.fRows, 2);
    EXPECT_EQ(vertical.fButtonHeight, 12);
    EXPECT_EQ(vertical.fBitmap, nullptr);

    // With an image the text stays as written, trailing comma included, so the reversal must not
    // be applied to every vertical row. One colour at ImageWidth:1 makes a bitmap one pixel wide.
    CPanelControlObjectData image =
        ReadControl({"<#ButtonRadio:", "CodeRef:0", "Orientation:\"Vertical\"", "ButtonCount:2",
                     "Image:\"000000 \"", "ImageWidth:1", "Text:\"Off,On,\"", "#>"});
    EXPECT_EQ(image.fText, "Off,On,");
    ASSERT_NE(image.fBitmap, nullptr);
    EXPECT_EQ(image.fBitmap->GetWidth(), 1);

    // Sideways the labels keep their order and ButtonCount becomes the columns. No Style is given,
    // and the height is 14 against 12 for "Slim" above.
    CPanelControlObjectData horizontal =
        ReadControl({"<#ButtonRadio:", "CodeRef:0", "Orientation:\"Horizontal\"", "ButtonCount:3",
                     "ButtonWidth:20", "Text:\"a,b,c,\"", "#>"});
    EXPECT_EQ(horizontal.fText, "a,b,c,");
    EXPECT_EQ(horizontal.fColumns, 3);
    EXPECT_EQ(horizontal.fRows, 1);
    EXPECT_EQ(horizontal.fWidth, 20);
    EXPECT_EQ(horizontal.fButtonHeight, 14);

    // An orientation that is neither of the two words does not use ButtonCount: the 4 reaches
    // neither dimension and the grid is 2 x 1.
    CPanelControlObjectData other = ReadControl(
        {"<#ButtonRadio:", "CodeRef:0", "Orientation:\"Diagonal\"", "ButtonCount:4", "#>"});
    EXPECT_EQ(other.fColumns, 2);
    EXPECT_EQ(other.fRows, 1);

    // The editable kind has no orientation or count; its cells come from ButtonColumns and
    // ButtonRows, here 4 x 2 = 8.
    CPanelControlObjectData grid = ReadControl(
        {"<#ButtonRadioEdit:", "CodeRef:0", "ButtonColumns:4", "ButtonRows:2", "Text:\"x\"", "#>"});
    EXPECT_EQ(grid.fKind, CPanelControlObjectData::kRadioLabelControl);
    EXPECT_EQ(grid.fColumns * grid.fRows, 8);
}

TEST(PanelObjectData, ButtonsAndLabels)
{
    CPanelControlObjectData label = ReadControl({"<#TextEdit:", "CodeRef:0", "#>"});
    EXPECT_EQ(label.fKind, CPanelControlObjectData::kLabelControl);
    EXPECT_EQ(label.fWidth, 43);
    EXPECT_EQ(label.fType, "Check");
    // A width of zero counts as a missing one and gives the default of 43.
    EXPECT_EQ(ReadControl({"<#TextEdit:", "CodeRef:0", "Width:0", "#>"}).fWidth, 43);

    CPanelControlObjectData flat = ReadControl(
        {"<#ButtonFlat:", "CodeRef:0", "Width:30", "Text:\"a,b\"", "ImageCount:2", "#>"});
    EXPECT_EQ(flat.fKind, CPanelControlObjectData::kRotatingTextButton);
    EXPECT_EQ(flat.fButtonHeight, 14); // default style "Normal"
    EXPECT_EQ(flat.fImageCount, 2);

    CPanelControlObjectData knob =
        ReadControl({"<#Knob:", "ID:4", "CodeRef:0", "XPos:40", "YPos:12", "Type:\"Small\"", "#>"});
    EXPECT_EQ(knob.fKind, CPanelControlObjectData::kKnob);
    EXPECT_EQ(knob.fType, "Small");
    EXPECT_EQ(knob.fID, 4);
    EXPECT_EQ(knob.fXPos, 40);
    EXPECT_EQ(knob.fYPos, 12);

    EXPECT_EQ(ReadControl({"<#LevelShift:", "CodeRef:0", "#>"}).fKind,
              CPanelControlObjectData::kLevelShiftButton);
    // A block with a valid CodeRef can still end up without a kind: EnvCurve is not turned into a
    // control here.
    EXPECT_EQ(ReadControl({"<#EnvCurve:", "CodeRef:0", "InfoFunc:3", "#>"}).fKind,
              CPanelControlObjectData::kNoKind);
}

TEST(PanelObjectData, ControlListPlacesBlocksByCodeRef)
{
    // Four parameters make 0 to 3 the valid numbers. The knobs sit on the last one, 3, and just
    // outside the range, at -1 and 4; two buttons share 0, and a graph carries the valid number 1.
    CFileObject file = Layout({"<#Module:",
                               "#>",
                               "<#Knob:",
                               "CodeRef:3",
                               "Type:\"Big\"",
                               "#>",
                               "<#Knob:",
                               "CodeRef:-1",
                               "#>",
                               "<#Knob:",
                               "CodeRef:4",
                               "#>",
                               "<#ButtonText:",
                               "CodeRef:0",
                               "Text:\"A\"",
                               "#>",
                               "<#ButtonText:",
                               "CodeRef:0",
                               "Width:9",
                               "#>",
                               "<#Graph:",
                               "CodeRef:1",
                               "#>"});
    CControlDataList list;
    list.PopulateList(&file, 4);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3].fType, "Big");
    // The graph's CodeRef:1 does not fill entry 1, since a graph is no control. Nothing names
    // entry 2, and the knobs at -1 and 4 are dropped without moving into a free entry.
    EXPECT_EQ(list[1].fKind, CPanelControlObjectData::kNoKind);
    EXPECT_EQ(list[2].fKind, CPanelControlObjectData::kNoKind);
    // A later block of the same parameter reads over the earlier one.
    EXPECT_EQ(list[0].fWidth, 9);
    // The second button has no Text, and that clears the "A" of the first: an entry is read anew
    // as a whole, not merged property by property.
    EXPECT_EQ(list[0].fText, "");
}

TEST(PanelObjectData, ConnectorsAndPartSelectors)
{
    // Input 1 stands before input 0, so file order and entry order differ. An input, the output
    // and the part selector all use CodeRef:0, which works because each kind is numbered on its
    // own.
    CFileObject file = Layout({"<#Module:",
                               "#>",
                               "<#Input:",
                               "CodeRef:1",
                               "Bandwidth:\"Dynamic\"",
                               "Type:\"Audio\"",
                               "#>",
                               "<#Input:",
                               "CodeRef:0",
                               "Bandwidth:\"\"",
                               "Type:\"Logic\"",
                               "#>",
                               "<#Output:",
                               "CodeRef:0",
                               "Type:\"Control\"",
                               "#>",
                               "<#PartSelector:",
                               "CodeRef:0",
                               "Width:36",
                               "Image:\"ff0000 \"",
                               "#>"});
    CHoleDataList inputs;
    inputs.PopulateList(&file, "Input", 3);
    ASSERT_EQ(inputs.size(), 3u);
    EXPECT_EQ(inputs[0].fType, "Logic");
    EXPECT_FALSE(inputs[0].fDynamic);
    EXPECT_EQ(inputs[1].fType, "Audio");
    EXPECT_TRUE(inputs[1].fDynamic);
    // No block names input 2, yet the count of 3 gives it an entry. Its empty type is what marks a
    // connector the layout lacks.
    EXPECT_EQ(inputs[2].fType, "");
    CHoleDataList outputs;
    outputs.PopulateList(&file, "Output", 1);
    EXPECT_EQ(outputs[0].fType, "Control");

    CPartSelectorDataList selectors;
    selectors.PopulateList(&file, 2);
    ASSERT_EQ(selectors.size(), 2u);
    // fFilled tells an entry read from a block from one that only pads the list to the count, like
    // entry 1 below.
    EXPECT_TRUE(selectors[0].fFilled);
    EXPECT_EQ(selectors[0].fWidth, 36);
    EXPECT_EQ(selectors[0].fHeight, -1);
    // The count is not worked out from the Image given; like the missing height it reads as -1,
    // whereas a missing menu offset reads as 0.
    EXPECT_EQ(selectors[0].fImageCount, -1);
    EXPECT_EQ(selectors[0].fMenuOffset, 0);
    EXPECT_FALSE(selectors[1].fFilled);
}

TEST(PanelObjectData, LedsAreOrderedByGroupThenNumber)
{
    // Group 1 comes before group 0 and its number 2 before its number 0, so the order must come
    // from sorting. Group 0 takes one entry and group 1 three, for numbers 0 to 2, which puts the
    // red light at 1 + 2 = 3. The last Led has no GroupId and adds no fifth entry.
    CFileObject file =
        Layout({"<#Module:", "#>", "<#Led:", "CodeRef:2", "GroupId:1", "Type:\"Red\"", "#>",
                "<#Led:", "CodeRef:0", "GroupId:1", "#>", "<#MiniVU:", "CodeRef:0", "GroupId:0",
                "Type:\"Green\"", "#>", "<#Led:", "CodeRef:0", "#>"});
    CLedDataList leds;
    leds.PopulateList(&file, 2, 4);
    ASSERT_EQ(leds.size(), 4u);
    EXPECT_EQ(leds[0].fType, "MiniVU"); // a MiniVU block is always a meter
    EXPECT_EQ(leds[0].fGroup, 0);
    EXPECT_EQ(leds[1].fType, "MiniVU"); // a Led without type
    EXPECT_EQ(leds[2].fType, "");       // the gap at number 1 of group 1
    EXPECT_EQ(leds[3].fType, "Red");
}

TEST(PanelObjectData, LedsNumberedBeyondTheModulesCountAreLeftOut)
{
    // Gaps are padded up to the highest number, so an unchecked 2000000000 would ask for two
    // billion entries. With a count of 4, number 4 is the first one refused and 3 the last one
    // kept, with 0 to 2 padded before it.
    CFileObject file = Layout({"<#Module:", "#>", "<#Led:", "CodeRef:2000000000", "GroupId:0", "#>",
                               "<#Led:", "CodeRef:4", "GroupId:0", "#>", "<#Led:", "CodeRef:3",
                               "GroupId:0", "Type:\"Red\"", "#>"});
    CLedDataList leds;
    leds.PopulateList(&file, 1, 4);
    ASSERT_EQ(leds.size(), 4u);
    EXPECT_EQ(leds[3].fType, "Red");
}

TEST(PanelObjectData, TextFieldsAndGraphs)
{
    // Text fields and graphs share one list in file order, and a block with no properties still
    // gets its entry.
    CFileObject file = Layout(
        {"<#Module:", "#>", "<#TextField:", "Dependencies:\"\"", "MasterRef:5", "Text Func:12",
         "#>", "<#Graph:", "Dependencies:\"0,,S1\"", "Graph Func:36", "Width:60", "#>",
         "<#TextField:", "Dependencies:\"3\"", "Text Func:140", "#>", "<#TextField:", "#>"});
    CCustomObjectDataList customs;
    customs.PopulateList(&file);
    ASSERT_EQ(customs.size(), 4u);
    EXPECT_EQ(customs[0].fCustomType, CPanelCustomObjectData::kTextField);
    // MasterRef stands in for the dependency list here; the last block, with neither property,
    // gets "-1" instead.
    EXPECT_EQ(customs[0].fDependencies, (std::vector<std::string>{"5"}));
    // Text Func:12 reads back as -1 while 140 below is kept, so -1 does not prove that the
    // property was absent.
    EXPECT_EQ(customs[0].fFunctionId, -1);
    EXPECT_EQ(customs[1].fCustomType, CPanelCustomObjectData::kGraph);
    // The empty middle part is kept, so later dependencies hold their position, and they stay text
    // because "S1" is no number.
    EXPECT_EQ(customs[1].fDependencies, (std::vector<std::string>{"0", "", "S1"}));
    EXPECT_EQ(customs[1].fFunctionId, 36);
    EXPECT_EQ(customs[1].fWidth, 60);
    EXPECT_EQ(customs[1].fHeight, -1);
    EXPECT_EQ(customs[2].fFunctionId, 140);
    EXPECT_EQ(customs[3].fDependencies, (std::vector<std::string>{"-1"}));
}
} // namespace
