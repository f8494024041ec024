// The builder of layout panels and the panel it builds, on layouts of the
// test's own added to the editor's resource file.

#include "Vostrane/Core/support/Exceptions.h"
#include "portable/Modules/CModule.h"
#include "portable/Modules/ModuleInfoRecords.h"
#include "portable/Modules/ParamText.h"
#include "portable/Panel/CModuleGeneric.h"
#include "portable/Panel/Infos/CSmallDefaultText.h"
#include "portable/Panel/builders/CMBGeneric.h"
#include "portable/Panel/customs/CDualDependencyText.h"
#include "portable/Panel/customs/CTripleDependencyText.h"
#include "portable/Panel/graphs/CPnlGraphABC.h"
#include "portable/Panel/items/CPnlAudioInHole.h"
#include "portable/Panel/items/CPnlAudioOutHole.h"
#include "portable/Panel/items/CPnlBigKnob.h"
#include "portable/Panel/items/CPnlBitmapRadioButton.h"
#include "portable/Panel/items/CPnlCheckBitmapButton.h"
#include "portable/Panel/items/CPnlCheckButton.h"
#include "portable/Panel/items/CPnlControlInHole.h"
#include "portable/Panel/items/CPnlControlOutHole.h"
#include "portable/Panel/items/CPnlDynamicInHole.h"
#include "portable/Panel/items/CPnlDynamicOutHole.h"
#include "portable/Panel/items/CPnlGreenLed.h"
#include "portable/Panel/items/CPnlHorizontalRadioButton.h"
#include "portable/Panel/items/CPnlIndicatorKnob.h"
#include "portable/Panel/items/CPnlLabelButton.h"
#include "portable/Panel/items/CPnlLabelRadioButton.h"
#include "portable/Panel/items/CPnlLed.h"
#include "portable/Panel/items/CPnlLeftRightButton.h"
#include "portable/Panel/items/CPnlLogicInHole.h"
#include "portable/Panel/items/CPnlLogicOutHole.h"
#include "portable/Panel/items/CPnlMediumKnob.h"
#include "portable/Panel/items/CPnlOffsetButton.h"
#include "portable/Panel/items/CPnlPeakMeter.h"
#include "portable/Panel/items/CPnlPushButton.h"
#include "portable/Panel/items/CPnlRedLed.h"
#include "portable/Panel/items/CPnlRotateBitmapButton.h"
#include "portable/Panel/items/CPnlRotateTextButton.h"
#include "portable/Panel/items/CPnlSeqSlider.h"
#include "portable/Panel/items/CPnlSequencerLed.h"
#include "portable/Panel/items/CPnlSimpleSlider.h"
#include "portable/Panel/items/CPnlSmallKnob.h"
#include "portable/Panel/items/CPnlUpDownButton.h"
#include "portable/Panel/items/CPnlVerticalRadioButton.h"
#include "portable/Panel/items/CPnlVerticalSlider.h"
#include "portable/Panel/items/CSelectorView.h"
#include "tests/support/CEditorDesktopTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace
{

// Lines joined with carriage returns, as the layout resources hold them.
std::string Layout(std::vector<std::string> const& lines)
{
    // The last line gets its carriage return too: two lines "a" and "b" become "a\rb\r".
    std::string text;
    for (std::string const& line : lines)
        text += line + "\r";
    return text;
}

// A module block and one item block.
std::string OneBlock(std::vector<std::string> const& block)
{
    // The item block is appended as it is, so it has to bring its own opening line and closing
    // "#>".
    std::vector<std::string> lines = {"<#Module:", "  Name:\"Test\"", "  Height:4", "#>"};
    lines.insert(lines.end(), block.begin(), block.end());
    return Layout(lines);
}

// Resource numbers of the test's layouts. kFirstKindLayout opens a run with one number for each
// control case; with the 26 cases listed it reaches from 30100 to 30125, so a further single
// layout needs a number outside that run.
constexpr std::int16_t kMainLayout = 30001;
constexpr std::int16_t kNoHeightLayout = 30002;
constexpr std::int16_t kTallLayout = 30003;
constexpr std::int16_t kSelectorLayout = 30004;
constexpr std::int16_t kLedLayout = 30005;
constexpr std::int16_t kCustomLayout = 30006;
constexpr std::int16_t kFirstKindLayout = 30100;

// One control block on a one-parameter type, and the item it makes (none:
// no item).
struct SControlCase
{
    // Needs at least five strings, because the test labels a case with the entries 0 and 4, which
    // for a knob are the opening line and its Type.
    std::vector<std::string> block;
    // Points at a typeid result, which lives as long as the program, so nothing has to own it.
    std::type_info const* item;
};

// Read twice: once to number the layouts and once to walk them in the test. Both passes rely on
// the same order, which the one static list guarantees.
std::vector<SControlCase> const& ControlCases()
{
    // Within one block kind the attributes choose the item. A ButtonText with an Image becomes a
    // bitmap button, one with Type "Push" a push button, and one with neither a check button.
    // ButtonRadio goes by Image and Orientation in the same way. The null entries cover an unknown
    // word in an otherwise complete block ("Huge", "Sideways", "Diagonal") and a block kind,
    // EnvCurve, that yields no control here.
    static std::vector<SControlCase> const cases = {
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"Small\"", "#>"},
         &typeid(CPnlSmallKnob)},
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"Medium\"", "#>"},
         &typeid(CPnlMediumKnob)},
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"Big\"", "#>"}, &typeid(CPnlBigKnob)},
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"Reset\"", "#>"},
         &typeid(CPnlIndicatorKnob)},
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"Reset/medium\"", "#>"},
         &typeid(CPnlIndicatorKnob)},
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"Slider\"", "#>"},
         &typeid(CPnlVerticalSlider)},
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"SeqSlider\"", "#>"},
         &typeid(CPnlSeqSlider)},
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"Fader\"", "#>"},
         &typeid(CPnlSimpleSlider)},
        {{"<#Knob:", "CodeRef:0", "XPos:40", "YPos:5", "Type:\"Huge\"", "#>"}, nullptr},
        {{"<#ButtonText:", "CodeRef:0", "XPos:4", "YPos:5", "Width:20", "Image:\"ff0000;00ff00;\"",
          "ImageWidth:2", "#>"},
         &typeid(CPnlCheckBitmapButton)},
        {{"<#ButtonText:", "CodeRef:0", "XPos:4", "YPos:5", "Width:20", "Text:\"Go\"",
          "Type:\"Push\"", "#>"},
         &typeid(CPnlPushButton)},
        {{"<#ButtonText:", "CodeRef:0", "XPos:4", "YPos:5", "Width:20", "Text:\"On\"", "#>"},
         &typeid(CPnlCheckButton)},
        {{"<#ButtonPush:", "CodeRef:0", "XPos:4", "YPos:5", "Width:20", "Text:\"Go\"", "#>"},
         &typeid(CPnlPushButton)},
        {{"<#ButtonIncDec:", "CodeRef:0", "XPos:4", "YPos:5", "Type:\"Up/Down\"", "#>"},
         &typeid(CPnlUpDownButton)},
        {{"<#ButtonIncDec:", "CodeRef:0", "XPos:4", "YPos:5", "Type:\"Left/Right\"", "#>"},
         &typeid(CPnlLeftRightButton)},
        {{"<#ButtonIncDec:", "CodeRef:0", "XPos:4", "YPos:5", "Type:\"Sideways\"", "#>"}, nullptr},
        {{"<#ButtonFlat:", "CodeRef:0", "XPos:4", "YPos:5", "Width:20",
          "Image:\"ff0000;00ff00;0000ff;ffffff;\"", "ImageWidth:2", "ImageCount:2", "#>"},
         &typeid(CPnlRotateBitmapButton)},
        {{"<#ButtonFlat:", "CodeRef:0", "XPos:4", "YPos:5", "Width:20", "Text:\"A,B\"", "#>"},
         &typeid(CPnlRotateTextButton)},
        {{"<#LevelShift:", "CodeRef:0", "XPos:4", "YPos:5", "#>"}, &typeid(CPnlOffsetButton)},
        {{"<#TextEdit:", "CodeRef:0", "XPos:4", "YPos:5", "Text:\"Dice\"", "Type:\"Push\"", "#>"},
         &typeid(CPnlLabelButton)},
        {{"<#ButtonRadio:", "CodeRef:0", "XPos:4", "YPos:5", "Orientation:\"Vertical\"",
          "ButtonWidth:20", "ButtonCount:2", "Text:\"Off,On\"", "#>"},
         &typeid(CPnlVerticalRadioButton)},
        {{"<#ButtonRadio:", "CodeRef:0", "XPos:4", "YPos:5", "Orientation:\"Horizontal\"",
          "ButtonWidth:20", "ButtonCount:2", "Text:\"Off,On\"", "#>"},
         &typeid(CPnlHorizontalRadioButton)},
        {{"<#ButtonRadio:", "CodeRef:0", "XPos:4", "YPos:5", "Orientation:\"Vertical\"",
          "ButtonWidth:2", "ButtonCount:2", "Image:\"ff0000;00ff00;0000ff;ffffff;\"",
          "ImageWidth:2", "#>"},
         &typeid(CPnlBitmapRadioButton)},
        {{"<#ButtonRadio:", "CodeRef:0", "XPos:4", "YPos:5", "Orientation:\"Diagonal\"",
          "ButtonWidth:20", "ButtonCount:2", "Text:\"Off,On\"", "#>"},
         nullptr},
        {{"<#ButtonRadioEdit:", "CodeRef:0", "XPos:4", "YPos:5", "ButtonColumns:2", "ButtonRows:1",
          "Text:\"1,2\"", "#>"},
         &typeid(CPnlLabelRadioButton)},
        {{"<#EnvCurve:", "CodeRef:0", "XPos:4", "YPos:5", "#>"}, nullptr},
    };
    return cases;
}

// Collects the hand-written layouts and one generated layout for each control case, ready to be
// added to the editor's resources.
std::vector<NSTestSupport::SResource> TestLayouts()
{
    // The layouts contain deliberate gaps that the tests count on. The main one has no knob for
    // parameter 2 and an output of the unknown type "Optical". The next two leave out the height
    // or the name, or ask for far too many units. The LED blocks stand out of group order. The
    // selector and custom layouts list dependencies that do not exist on the type they are built
    // for. Changing a block here means adjusting the expected tables in the tests below.
    std::vector<NSTestSupport::SResource> layouts = {
        // On a type of 4 parameters, 2 inputs and 2 outputs.
        {"PANL", kMainLayout,
         Layout({"<#Module:",
                 "  Name:\"Main\"",
                 "  Tooltip:\"Main tip\"",
                 "  Height:5",
                 "#>",
                 "<#Knob:",
                 "  ID:11",
                 "  CodeRef:0",
                 "  XPos:40",
                 "  YPos:20",
                 "  Type:\"Small\"",
                 "#>",
                 "<#Knob:",
                 "  ID:12",
                 "  CodeRef:1",
                 "  XPos:40",
                 "  YPos:50",
                 "  Type:\"Big\"",
                 "#>",
                 "<#Knob:",
                 "  ID:14",
                 "  CodeRef:3",
                 "  XPos:100",
                 "  YPos:20",
                 "  Type:\"Medium\"",
                 "#>",
                 "<#Input:",
                 "  ID:21",
                 "  CodeRef:0",
                 "  XPos:5",
                 "  YPos:5",
                 "  Bandwidth:\"Dynamic\"",
                 "  Type:\"Audio\"",
                 "#>",
                 "<#Input:",
                 "  ID:22",
                 "  CodeRef:1",
                 "  XPos:5",
                 "  YPos:25",
                 "  Type:\"Control\"",
                 "#>",
                 "<#Output:",
                 "  ID:23",
                 "  CodeRef:0",
                 "  XPos:240",
                 "  YPos:5",
                 "  Type:\"Logic\"",
                 "#>",
                 "<#Output:",
                 "  ID:24",
                 "  CodeRef:1",
                 "  XPos:240",
                 "  YPos:25",
                 "  Type:\"Optical\"",
                 "#>"})},
        {"PANL", kNoHeightLayout, Layout({"<#Module:", "  Name:\"Low\"", "#>"})},
        {"PANL", kTallLayout, Layout({"<#Module:", "  Height:300", "#>"})},
        // On a type of one parameter (its record names a text that depends
        // on part selector 0) and one part selector.
        {"PANL", kSelectorLayout,
         Layout({"<#Module:",
                 "  Name:\"Sel\"",
                 "#>",
                 "<#Knob:",
                 "  ID:1",
                 "  CodeRef:0",
                 "  InfoFunc:3",
                 "  XPos:40",
                 "  YPos:20",
                 "  Type:\"Medium\"",
                 "#>",
                 "<#PartSelector:",
                 "  ID:2",
                 "  CodeRef:0",
                 "  XPos:200",
                 "  YPos:1",
                 "  Width:36",
                 "  Height:13",
                 "  Image:\"ff0000;00ff00;\"",
                 "  ImageWidth:1",
                 "  ImageCount:2",
                 "#>",
                 "<#Graph:",
                 "  ID:3",
                 "  XPos:100",
                 "  YPos:30",
                 "  Graph Func:0",
                 "  Dependencies:\"S0,s0,S1,0,,abc,1,-1\"",
                 "#>"})},
        {"PANL", kLedLayout,
         Layout({"<#Module:",
                 "#>",
                 "<#Led:",
                 "  ID:5",
                 "  CodeRef:0",
                 "  GroupId:3",
                 "  XPos:10",
                 "  YPos:3",
                 "  Type:\"Red\"",
                 "#>",
                 "<#Led:",
                 "  ID:6",
                 "  CodeRef:1",
                 "  GroupId:3",
                 "  XPos:20",
                 "  YPos:3",
                 "  Type:\"Green\"",
                 "#>",
                 "<#MiniVU:",
                 "  ID:7",
                 "  CodeRef:0",
                 "  GroupId:1",
                 "  XPos:30",
                 "  YPos:3",
                 "#>",
                 "<#Led:",
                 "  ID:8",
                 "  CodeRef:0",
                 "  GroupId:0",
                 "  XPos:40",
                 "  YPos:3",
                 "  Type:\"Sequencer\"",
                 "#>",
                 "<#Led:",
                 "  ID:9",
                 "  CodeRef:0",
                 "  GroupId:2",
                 "  XPos:50",
                 "  YPos:3",
                 "  Type:\"Yellow\"",
                 "#>"})},
        // On a type of one parameter without part selectors.
        {"PANL", kCustomLayout,
         Layout({"<#Module:",
                 "#>",
                 "<#Knob:",
                 "  ID:1",
                 "  CodeRef:0",
                 "  InfoFunc:3",
                 "  XPos:40",
                 "  YPos:20",
                 "  Type:\"Medium\"",
                 "#>",
                 "<#TextField:",
                 "  ID:2",
                 "  XPos:1",
                 "  YPos:1",
                 "  Width:40",
                 "  Text Func:12",
                 "  Dependencies:\"0,0,0\"",
                 "#>",
                 "<#TextField:",
                 "  ID:3",
                 "  XPos:1",
                 "  YPos:1",
                 "  Width:40",
                 "  Text Func:12",
                 "  Dependencies:\"0,0,0,0,0\"",
                 "#>",
                 "<#TextField:",
                 "  ID:4",
                 "  XPos:1",
                 "  YPos:1",
                 "  Width:40",
                 "  Text Func:12",
                 "  Dependencies:\"\"",
                 "  MasterRef:0",
                 "#>",
                 "<#TextField:",
                 "  ID:5",
                 "  XPos:1",
                 "  YPos:1",
                 "  Width:40",
                 "  Text Func:60",
                 "  Dependencies:\"0,0\"",
                 "#>",
                 "<#Graph:",
                 "  ID:6",
                 "  XPos:1",
                 "  YPos:1",
                 "  Graph Func:99",
                 "  Dependencies:\"S0,0\"",
                 "#>"})},
    };
    // Numbers are handed out in list order: case 0 gets 30100, case 1 gets 30101.
    // MakesTheItemOfEachControlKind counts in the same way, so no case may be skipped here.
    std::int16_t id = kFirstKindLayout;
    for (SControlCase const& c : ControlCases())
        layouts.push_back({"PANL", id++, OneBlock(c.block)});
    return layouts;
}

// Runs the editor on a resource file that holds the test layouts, so a builder can find them by
// number. The usual path is a CMBGeneric made from a layout number, a bitmap number and a module
// record, then Panel(), then a look at the item lists of the finished panel. The builder reads the
// layout when it is constructed, so the editor must be running before that.
class GenericBuilderTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override
    {
        // A static local, so the file is made at the first SetUp and shared by the later tests of
        // this process, while the editor itself is started and stopped around each one. Tests must
        // therefore treat the file as read-only.
        static const NSTestSupport::CSavedResourceFile resources(EditorResources(TestLayouts()));
        StartEditorOnFile(resources.Path());
    }
    void TearDown() override { StopEditor(); }

    // Turns the builder's base-class pointer into the concrete panel class, and reports a failure
    // if the panel is of another kind. The caller owns the result, which is null after such a
    // failure.
    static std::unique_ptr<CModuleGeneric> Panel(CMBGeneric const& builder)
    {
        std::unique_ptr<CPanel> panel = builder.BuildNewPanel();
        auto* generic = dynamic_cast<CModuleGeneric*>(panel.get());
        EXPECT_NE(generic, nullptr);
        if (generic == nullptr)
            return nullptr;
        // Ownership is given up only after the cast has succeeded: on the early return the first
        // pointer still deletes the panel, and here it must let go so that there are not two
        // owners.
        panel.release();
        return std::unique_ptr<CModuleGeneric>(generic);
    }
};

TEST_F(GenericBuilderTest, ReadsTheTypeFromItsLayout)
{
    // The layout supplies name, hint, height and blocks, the record supplies type and resource
    // figures, and the bitmap number is passed straight through.
    CMBGeneric builder(kMainLayout, NSVostrane::TBitmapID(4711), kAmpProcModuleInfo);
    EXPECT_EQ(builder.GetType(), 115);
    EXPECT_EQ(builder.GetLayoutId(), kMainLayout);
    EXPECT_EQ(builder.GetName(), "Main");
    // The qualified call runs the base class's own version whatever the derived class defines, so
    // the name must be known at both levels.
    EXPECT_EQ(builder.CBuildModule::GetName(), "Main");
    std::string hint;
    builder.GetToolbarHintText(hint);
    EXPECT_EQ(hint, "Main tip");
    EXPECT_EQ(builder.CBuildModule::GetHeight(), 5);
    EXPECT_EQ(builder.GetResourceSpec(), kAmpProcModuleInfo.resources);
    EXPECT_EQ(builder.GetBitmapID(), NSVostrane::TBitmapID(4711));
    // Four control records stand against three knob blocks: the list follows the type's four
    // parameters, so parameter 2 has a record without a block.
    EXPECT_EQ(builder.GetControls().size(), 4u);
    EXPECT_EQ(builder.GetInputs().size(), 2u);
    EXPECT_EQ(builder.GetOutputs().size(), 2u);

    // Layouts with something missing or out of range. Without a height the module gets 2 units,
    // and a height of 300 ends at 44; without a name it is called "Module".
    struct SHeight
    {
        std::int16_t layout;
        NSVostrane::u8 units;
        char const* name;
    };
    for (SHeight const& c :
         {SHeight{kNoHeightLayout, 2, "Low"}, SHeight{kTallLayout, 44, "Module"}})
    {
        SCOPED_TRACE(c.layout);
        CMBGeneric other(c.layout, NSVostrane::TBitmapID(1), kVcaModuleInfo);
        EXPECT_EQ(other.CBuildModule::GetHeight(), c.units);
        EXPECT_EQ(other.CBuildModule::GetName(), c.name);
        // The string still holds "Main tip" from above, so the call must replace the content and
        // not append to it. Without a Tooltip the hint is "Module" even where the layout is named
        // "Low", so the name does not stand in for it.
        other.GetToolbarHintText(hint);
        EXPECT_EQ(hint, "Module");
        std::unique_ptr<CModuleGeneric> panel = Panel(other);
        // The width is fixed while the height follows the units at 15 each: 2 units give 30 and 44
        // units give 660.
        EXPECT_EQ(panel->GetRect().GetWidth(), 256);
        EXPECT_EQ(panel->GetRect().GetHeight(), c.units * 15);
    }

    // No test layout has the number 29999. The constructor itself throws, so no half-read builder
    // comes into being.
    EXPECT_THROW(CMBGeneric(29999, NSVostrane::TBitmapID(1), kVcaModuleInfo),
                 NSVostrane::XNotFound);
}

TEST_F(GenericBuilderTest, BuildsOneItemPerRecordInParameterOrder)
{
    CMBGeneric builder(kMainLayout, NSVostrane::TBitmapID(1), kAmpProcModuleInfo);
    std::unique_ptr<CModuleGeneric> panel = Panel(builder);

    // The blocks of parameters 0, 1 and 3 make three controls, numbered 0 to 2.
    ASSERT_EQ(panel->GetControlItems().size(), 3u);
    struct SControl
    {
        short id;
        std::type_info const* item;
        int x, y;
    };
    // The small and medium knobs end up one to the left of their XPos, 40 becoming 39 and 100
    // becoming 99, while the big knob stays at 40. The vertical positions are taken over
    // unchanged.
    static SControl const kControls[] = {
        {11, &typeid(CPnlSmallKnob), 39, 20},
        {12, &typeid(CPnlBigKnob), 40, 50},
        {14, &typeid(CPnlMediumKnob), 99, 20},
    };
    for (std::size_t n = 0; n < 3; ++n)
    {
        SCOPED_TRACE(n);
        CModuleGeneric::TControlItem const& item = panel->GetControlItems()[n];
        EXPECT_EQ(item.fId, kControls[n].id);
        // An item can be reached by its ID from the layout or by its place in the list, and both
        // ways must lead to the same object.
        EXPECT_EQ(panel->GetControlById(kControls[n].id), item.fControl.get());
        // typeid of a dereferenced polymorphic object gives its real class, and the comparison is
        // exact: a class derived from the expected one would fail.
        EXPECT_EQ(std::type_index(typeid(*item.fControl)), std::type_index(*kControls[n].item));
        int x = 0, y = 0;
        item.fControl->GetCoord(x, y);
        EXPECT_EQ(x, kControls[n].x);
        EXPECT_EQ(y, kControls[n].y);
        // The number is the place among the controls made, not the CodeRef: the knob with ID 14
        // has CodeRef 3 but is number 2, because parameter 2 has no control.
        EXPECT_EQ(panel->GetParamNo(item.fControl.get()), n);
    }
    // None of the blocks carries ID 13, and an unknown ID gives null.
    EXPECT_EQ(panel->GetControlById(13), nullptr);

    // Inputs, then outputs; a connector of an unknown type makes nothing.
    ASSERT_EQ(panel->GetHoleItems().size(), 3u);
    struct SHole
    {
        short id;
        std::type_info const* item;
        bool dynamic;
    };
    // Input 21 is of type "Audio", but its Bandwidth "Dynamic" decides the class and makes it the
    // one connector that reports multiple bandwidths. Input 22 names no bandwidth and goes by its
    // type.
    static SHole const kHoles[] = {
        {21, &typeid(CPnlDynamicInHole), true},
        {22, &typeid(CPnlControlInHole), false},
        {23, &typeid(CPnlLogicOutHole), false},
    };
    for (std::size_t n = 0; n < 3; ++n)
    {
        SCOPED_TRACE(n);
        CModuleGeneric::THoleItem const& item = panel->GetHoleItems()[n];
        EXPECT_EQ(item.fId, kHoles[n].id);
        EXPECT_EQ(panel->GetHoleById(kHoles[n].id), item.fHole.get());
        EXPECT_EQ(std::type_index(typeid(*item.fHole)), std::type_index(*kHoles[n].item));
        EXPECT_EQ(item.fHole->IsMultiBandWidth(), kHoles[n].dynamic);
    }
    // Output 24 has a record in the builder, as the two outputs counted in the test above show,
    // but its type "Optical" leads to no item, so the ID cannot be found on the panel.
    EXPECT_EQ(panel->GetHoleById(24), nullptr);
    // The layout has no blocks of these kinds, and their lists stay empty instead of holding
    // placeholders.
    EXPECT_TRUE(panel->GetCustomItems().empty());
    EXPECT_TRUE(panel->GetSelectorItems().empty());
    EXPECT_TRUE(panel->GetLedItems().empty());
}

TEST_F(GenericBuilderTest, MakesTheItemOfEachControlKind)
{
    // Has to start at the same number as TestLayouts and advance once for each case, or a case
    // would be checked against a neighbour's layout.
    std::int16_t id = kFirstKindLayout;
    for (SControlCase const& c : ControlCases())
    {
        SCOPED_TRACE(c.block[0] + " " + c.block[4]);
        // The number advances here, ahead of the branch that skips on, so cases without an item
        // use up their number too. The type has a single parameter, matching the CodeRef 0 in the
        // blocks.
        CMBGeneric builder(id++, NSVostrane::TBitmapID(1), kHarmqntModuleInfo);
        std::unique_ptr<CModuleGeneric> panel = Panel(builder);
        // A block the builder cannot turn into a control is passed over without an exception: the
        // panel is still built, just with an empty control list.
        if (c.item == nullptr)
        {
            EXPECT_TRUE(panel->GetControlItems().empty());
            continue;
        }
        ASSERT_EQ(panel->GetControlItems().size(), 1u);
        CPnlControl const& control = *panel->GetControlItems()[0].fControl;
        EXPECT_EQ(std::type_index(typeid(control)), std::type_index(*c.item));
    }
}

TEST_F(GenericBuilderTest, OrdersLedsByGroupAndNumber)
{
    CMBGeneric builder(kLedLayout, NSVostrane::TBitmapID(1), kHarmqntModuleInfo);
    // The MiniVU block counts as an LED beside the four Led blocks, which makes five. Their group
    // numbers 3, 3, 1, 0 and 2 cover 0 to 3, hence four groups.
    EXPECT_EQ(builder.GetLayoutLedCount(), 5);
    EXPECT_EQ(builder.GetLedGroupCount(), 4);
    std::unique_ptr<CModuleGeneric> panel = Panel(builder);
    struct SLed
    {
        short id;
        std::type_info const* item;
    };
    // The layout lists the IDs as 5, 6, 7, 8, 9. Sorted by GroupId they become 8, 7, 9 and then
    // the two of group 3, where CodeRef puts 5 before 6. The type "Yellow" has no class of its own
    // in this list and gives a plain CPnlLed, unlike an unknown knob type, which gives nothing.
    static SLed const kLeds[] = {
        {8, &typeid(CPnlSequencerLed)}, {7, &typeid(CPnlPeakMeter)}, {9, &typeid(CPnlLed)},
        {5, &typeid(CPnlRedLed)},       {6, &typeid(CPnlGreenLed)},
    };
    ASSERT_EQ(panel->GetLedItems().size(), std::size(kLeds));
    for (std::size_t n = 0; n < std::size(kLeds); ++n)
    {
        SCOPED_TRACE(n);
        CModuleGeneric::TLedItem const& item = panel->GetLedItems()[n];
        EXPECT_EQ(item.fId, kLeds[n].id);
        EXPECT_EQ(std::type_index(typeid(*item.fLed)), std::type_index(*kLeds[n].item));
        EXPECT_EQ(panel->GetLedById(kLeds[n].id), item.fLed.get());
        // The LED number is the place in the sorted list: ID 8 is number 0 although its block
        // comes fourth in the layout.
        EXPECT_EQ(panel->GetLedNo(item.fLed.get()), n);
    }
}

TEST_F(GenericBuilderTest, GivesCustomsTheDependenciesThatExist)
{
    // This type has one parameter and one part selector, so 0 is the sole valid number for either
    // kind of dependency.
    CMBGeneric builder(kSelectorLayout, NSVostrane::TBitmapID(1), kDly1aModuleInfo);
    std::unique_ptr<CModuleGeneric> panel = Panel(builder);
    ASSERT_EQ(panel->GetSelectorItems().size(), 1u);
    // The selector block asks for two images of width 1, and the finished selector holds two
    // pictures.
    EXPECT_EQ(panel->GetSelectorItems()[0]->CountPictures(), 2u);
    // The Graph block names eight dependencies, of which three lead nowhere and are dropped,
    // leaving five. Repeats are kept: the same selector and the same parameter count once for each
    // mention.
    ASSERT_EQ(panel->GetCustomItems().size(), 1u);
    CPnlCustom const& graph = *panel->GetCustomItems()[0];
    EXPECT_EQ(std::type_index(typeid(graph)), std::type_index(typeid(CPnlGraphABC)));
    // S0, s0: part selector 0; S1: none; 0, the empty text and one without
    // digits: parameter 0; 1 and -1: none.
    EXPECT_EQ(graph.GetDependencyCount(), 5u);
    EXPECT_TRUE(graph.IsDependentOf(0));

    // The same rules on a type without part selectors, where a dependency such as S0 has no
    // target.
    CMBGeneric other(kCustomLayout, NSVostrane::TBitmapID(1), kHarmqntModuleInfo);
    std::unique_ptr<CModuleGeneric> customs = Panel(other);
    // The class depends on the function number together with the number of dependencies. Function
    // 12 with three makes a triple text, but with five or with an empty list it falls back to the
    // small default text. Function 60 with two makes a dual text. Graph function 99 gives the same
    // class as graph function 0 above.
    static std::type_info const* const kCustoms[] = {
        &typeid(CTripleDependencyText), &typeid(Infos::CSmallDefaultText),
        &typeid(Infos::CSmallDefaultText), &typeid(CDualDependencyText), &typeid(CPnlGraphABC)};
    // Matches the customs by position. The fallback text keeps all five of its dependencies, the
    // block with the empty list and MasterRef 0 ends up with one, and the last block's "S0,0"
    // shrinks to one because S0 does not exist on this type.
    static std::size_t const kDependencies[] = {3, 5, 1, 2, 1};
    ASSERT_EQ(customs->GetCustomItems().size(), std::size(kCustoms));
    for (std::size_t n = 0; n < std::size(kCustoms); ++n)
    {
        SCOPED_TRACE(n);
        CPnlCustom const& custom = *customs->GetCustomItems()[n];
        EXPECT_EQ(std::type_index(typeid(custom)), std::type_index(*kCustoms[n]));
        EXPECT_EQ(custom.GetDependencyCount(), kDependencies[n]);
    }
}

TEST_F(GenericBuilderTest, KeepsTheTextFunctionsOfTheRecord)
{
    // The record of parameter 0 names a text that depends on part selector
    // 0; the layout's InfoFunc (on/off) does not replace it.
    CMBGeneric builder(kSelectorLayout, NSVostrane::TBitmapID(1), kDly1aModuleInfo);
    // The text depends on a part selector, whose current value is read from a module, so a module
    // has to be built first.
    std::unique_ptr<CModule> module = builder.BuildNewModule();
    std::string text;
    // Asks for the text of parameter 0 at value 64.
    builder.GetParamText(0, 64, module.get(), text);
    // The text functions write into a buffer of the caller's. Filling it with zeros keeps it a
    // terminated string from the start.
    char expected[ParamText::kTextBufferSize] = {};
    // The expected text comes from the record's own function, not from a literal, so the test
    // checks which function is chosen and not its wording. The second argument, 0, is the value
    // the selector has in a new module.
    ParamText::GetDualDependencyTextFunction(kDly1aModuleInfo.params[0].textFunction)(64, 0,
                                                                                      expected);
    EXPECT_EQ(text, expected);

    // A parameter without a text of its record takes the layout's.
    CMBGeneric other(kCustomLayout, NSVostrane::TBitmapID(1), kHarmqntModuleInfo);
    // A precondition of the second half: if this record named a text function of its own, the
    // layout's would no longer be the one to decide, and the comparison below would test something
    // else.
    ASSERT_EQ(kHarmqntModuleInfo.params[0].textFunction, CBuildModule::kNone);
    // No module is passed, since this text depends on the parameter's value alone.
    other.GetParamText(0, 1, nullptr, text);
    // 3 is the InfoFunc given in the custom layout's knob block. Both the string and the buffer
    // still hold the earlier text, so each call has to overwrite what was there.
    ParamText::GetSingelDependencyTextFunction(3)(1, expected);
    EXPECT_EQ(text, expected);
}

} // namespace
