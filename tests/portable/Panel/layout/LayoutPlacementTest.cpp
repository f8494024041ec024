// panl-check's rules for every item of a layout: no item overlaps another or
// the panel's header and every item lies within the panel
// (LayoutPlacement); every part selector has pictures of its choices to show
// and to pick (PopupTexts). Both over hand-made layouts, then over every
// layout of the built resource file together with the graphs' placement.

#include "tools/panl-check/LayoutPlacement.h"
#include "Vostrane/Core/files/CMemoryMedia.h"
#include "platform/resources/CResourceFileImage.h"
#include "portable/Modules/ModuleCatalogue.h"
#include "tests/portable/Panel/layout/LayoutText.h"
#include "tests/support/BuiltResourceFile.h"
#include "tools/panl-check/GraphPlacement.h"
#include "tools/panl-check/PopupTexts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

// Named, since a unity batch joins this file with the graph placement test's
// helpers of the same names (Radio, Selector).
namespace NSLayoutPlacementTest
{
namespace
{

// Six radio cells of 36 sharing their frames at (22, 16): columns 21 to 231,
// rows 15 to 28; the fifth cell, 161 to 196.
std::vector<std::string> Radio(int id, int y = 16)
{
    return Block("ButtonRadio", id, 22, y,
                 {"CodeRef:0", "Orientation:\"Horizontal\"", "ButtonWidth:36", "ButtonCount:6",
                  "Text:\"a,b,c,d,e,f\""});
}

// A level meter, 7 x 16.
std::vector<std::string> Meter(int id, int x, int y)
{
    return Block("MiniVU", id, x, y, {"CodeRef:0", "GroupId:0"});
}

TEST(LayoutPlacementTest, NoItemOverlapsAnotherOrTheHeaderAndEachLiesOnThePanel)
{
    struct SCase
    {
        char const* what;
        CFileObject layout;
        std::vector<std::string> problems;
    };
    const std::vector<std::string> knob = {"CodeRef:0", "Type:\"Medium\""};
    const std::vector<std::string> button = {"CodeRef:1", "Width:30", "Text:\"On\""};
    const std::vector<std::string> selector = {"CodeRef:0", "Width:36", "Height:13"};
    SCase cases[] = {
        {"apart", Panel(2, {Radio(1), Meter(2, 160, 0)}), {}},
        // The meter at row 3 reaches down to row 18: into the fifth cell.
        {"a meter on a radio row",
         Panel(2, {Radio(1), Meter(2, 160, 3)}),
         {"ButtonRadio 1 overlaps MiniVU 2"}},
        {"a meter on the row above it",
         Panel(2, {Radio(1), Meter(2, 160, 1)}),
         {"ButtonRadio 1 overlaps MiniVU 2"}},
        {"two buttons",
         Panel(2, {Block("ButtonText", 1, 22, 16, button), Block("ButtonText", 2, 51, 16, button)}),
         {"ButtonText 1 overlaps ButtonText 2"}},
        {"two buttons side by side",
         Panel(2, {Block("ButtonText", 1, 22, 16, button), Block("ButtonText", 2, 52, 16, button)}),
         {}},
        {"a knob on a connector",
         Panel(3, {Block("Input", 1, 4, 16, {"CodeRef:0", "Type:\"Audio\""}),
                   Block("Knob", 2, 15, 16, knob)}),
         {"Input 1 overlaps Knob 2"}},
        {"a part selector on the name bar",
         Panel(2, {Block("PartSelector", 1, 75, 1, selector)}),
         {"PartSelector 1 overlaps the name bar"}},
        {"a part selector right of the name bar",
         Panel(2, {Block("PartSelector", 1, 76, 1, selector)}),
         {}},
        {"a light on the replace button",
         Panel(2, {Block("Led", 1, 5, 8, {"CodeRef:0", "GroupId:0"})}),
         {"Led 1 overlaps the replace button"}},
        {"a graph on the name bar",
         Panel(3, {Block("Graph", 1, 30, 1, {"Graph Func:46", "Dependencies:\"0\""})}),
         {"Graph 1 overlaps the name bar"}},
        // Graphs with items are the graph placement's to report.
        {"a graph on a knob",
         Panel(3, {Block("Graph", 1, 30, 20, {"Graph Func:46", "Dependencies:\"0\""}),
                   Block("Knob", 2, 40, 20, knob)}),
         {}},
        {"past the right edge",
         Panel(2, {Block("Output", 1, 246, 16, {"CodeRef:0"})}),
         {"Output 1 reaches past the panel of 256 x 30 pixels"}},
        {"on the right edge", Panel(2, {Block("Output", 1, 245, 16, {"CodeRef:0"})}), {}},
        {"past the bottom",
         Panel(2, {Radio(1, 18)}),
         {"ButtonRadio 1 reaches past the panel of 256 x 30 pixels"}},
        {"a knob type of no view",
         Panel(2, {Radio(1), Block("Knob", 2, 30, 16, {"CodeRef:1"})}),
         {}},
    };
    for (SCase const& c : cases)
        EXPECT_EQ(LayoutPlacement::Problems(c.layout), c.problems) << c.what;
}

// A strip of pictures as pixel text: each picture a list of rows, '#' black,
// any other character the face's grey.
std::string PixelText(std::vector<std::vector<std::string>> const& pictures)
{
    std::string text;
    for (auto const& picture : pictures)
        for (std::string const& row : picture)
            for (char c : row)
                text += c == '#' ? "000000 " : "DEDEDE ";
    return text;
}

std::vector<std::string> Selector(int id, std::vector<std::vector<std::string>> const& pictures,
                                  int count, int width = 36)
{
    return Block("PartSelector", id, 200, 1,
                 {"CodeRef:0", "Width:" + std::to_string(width), "Height:13",
                  "Image:\"" + PixelText(pictures) + "\"",
                  "ImageWidth:" + std::to_string(pictures.empty() ? 0 : pictures[0][0].size()),
                  "ImageCount:" + std::to_string(count)});
}

TEST(PopupTextsTest, EveryPartSelectorHasDistinctPicturesThatFitItsFace)
{
    const std::vector<std::string> a = {"....", ".##.", "...."};
    const std::vector<std::string> b = {"....", "#..#", "...."};
    const std::vector<std::string> blank = {"....", "....", "...."};
    // A face 36 wide shows 36 - 2 - 9 = 25 columns of a picture; these have 27.
    const std::vector<std::string> wide(3, std::string(26, '#') + ".");
    const std::vector<std::string> wider(3, "#" + std::string(26, '.'));
    struct SCase
    {
        char const* what;
        CFileObject layout;
        std::vector<std::string> problems;
    };
    SCase cases[] = {
        {"two pictures", Panel(2, {Selector(1, {a, b}, 2)}), {}},
        {"no image",
         Panel(2, {Block("PartSelector", 1, 200, 1, {"CodeRef:0", "Width:36", "Height:13"})}),
         {"PartSelector 1 has no pictures to show and pick"}},
        {"one picture",
         Panel(2, {Selector(1, {a}, 1)}),
         {"PartSelector 1 has 1 pictures, not 2 to 64"}},
        {"no count",
         Panel(2, {Selector(1, {a, b}, -1)}),
         {"PartSelector 1 has -1 pictures, not 2 to 64"}},
        {"rows left over",
         Panel(2, {Selector(1, {a, b, {"...."}}, 2)}),
         {"PartSelector 1: its strip of 7 rows is not 2 pictures"}},
        {"a blank picture",
         Panel(2, {Selector(1, {a, blank}, 2)}),
         {"PartSelector 1: picture 1 shows nothing"}},
        {"the same twice",
         Panel(2, {Selector(1, {a, b, a}, 3)}),
         {"PartSelector 1: pictures 0 and 2 are the same"}},
        {"too wide for the face",
         Panel(2, {Selector(1, {wide, wider}, 2)}),
         {"PartSelector 1: its pictures of 27 x 3 do not fit its face of 25 x 11"}},
        {"a wider face", Panel(2, {Selector(1, {wide, wider}, 2, 38)}), {}},
    };
    for (SCase const& c : cases)
        EXPECT_EQ(PopupTexts::Problems(c.layout), c.problems) << c.what;
}

// Every generic module type's layout as the build wrote it into the
// resource file keeps the rules: what panl-check runs over, here with the
// type named.
TEST(LayoutPlacementTest, EveryLayoutOfTheResourceFileKeepsTheRules)
{
    std::string error;
    NSPlatform::CResourceFileImage const* image = NSTestSupport::BuiltResourceImage(&error);
    ASSERT_TRUE(image) << error;
    unsigned layouts = 0;
    for (SModuleTypeEntry const& entry : ModuleCatalogue::Types())
    {
        if (entry.layoutId < 0 || entry.info == nullptr)
            continue;
        ++layouts;
        auto const* resource = image->Find(NSPlatform::ResourceTypeFromText("PANL"),
                                           static_cast<std::int16_t>(entry.layoutId));
        ASSERT_NE(resource, nullptr) << int(entry.type);
        auto data = image->Data(*resource);
        const CFileObject layout = LayoutFromBytes(std::string(data.begin(), data.end()));
        const std::string type = std::to_string(int(entry.type)) + " " + entry.recordName;
        EXPECT_EQ(GraphPlacement::Problems(layout), std::vector<std::string>{}) << type;
        EXPECT_EQ(LayoutPlacement::Problems(layout), std::vector<std::string>{}) << type;
        EXPECT_EQ(PopupTexts::Problems(layout), std::vector<std::string>{}) << type;
    }
    EXPECT_EQ(layouts, 165u);
}

} // namespace
} // namespace NSLayoutPlacementTest
