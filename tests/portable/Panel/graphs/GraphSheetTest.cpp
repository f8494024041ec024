// The sheet of every graph class in its states, written as graphs-sheet.png
// into the build folder for looking at: each cell shows its graph framed and
// drawn over the sheet's white; and the sheet's own placing and reading of
// cells, on a test graph.

#include "gui/Color.h"
#include "tests/portable/Panel/graphs/CColumnTestGraph.h"
#include "tests/portable/Panel/graphs/CGraphSheet.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CEditorDesktopTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace NSGraphTest
{
namespace
{

using NSVostrane::CLocalRect;
using NSVostrane::CRGBColor;

// Renders whole sheets of graph cells and checks them by reading pixels back. Each test builds a
// CGraphSheet, calls Render, and only then asks it for pixels, comparing colours through Of. The
// first test walks every cell of the default sheet and saves the sheet as a PNG; the second adds a
// row of its own and checks which values each cell read and where it was placed. The fixture
// starts the editor before each test and stops it afterwards.
class GraphSheetTest : public NSTestSupport::CEditorDesktopTest
{
protected:
    void SetUp() override { StartEditor(); }
    void TearDown() override { StopEditor(); }

    // Writes the colour to a one-pixel, 32-bit surface and reads it back, so the result is a
    // colour as a surface reports it and can be compared with sheet.Pixel.
    static NSPlatform::SColor Of(CRGBColor const& c)
    {
        NSPlatform::CSurface one(1, 1, 32);
        one.SetPixel(0, 0, c.MacGetRGBColor());
        return one.GetPixel(0, 0);
    }
};

TEST_F(GraphSheetTest, EveryGraphOfTheSheetIsFramedAndDrawnIntoGraphsSheetPng)
{
    CGraphSheet sheet;
    sheet.Render();
    const NSPlatform::SColor white = Of(CRGBColor::kWhite);
    for (std::size_t r = 0; r < sheet.Rows().size(); ++r)
        for (std::size_t c = 0; c < sheet.Rows()[r].fCells.size(); ++c)
        {
            SCOPED_TRACE(sheet.Rows()[r].fName + " cell " + std::to_string(c));
            const CLocalRect g = sheet.Item(r, c)->GetRect();
            EXPECT_LE(g.GetWidth(), sheet.Rows()[r].fCellWidth);
            EXPECT_LE(g.GetHeight() + 2, sheet.Rows()[r].fHeight);
            EXPECT_EQ(sheet.Pixel(g.fLeft, g.fTop), Of(Color::kGraphFrame));
            // fRight and fBottom lie one past the graph's last column and row, hence the - 1.
            EXPECT_EQ(sheet.Pixel(g.fRight - 1, g.fBottom - 1), Of(Color::kGraphFrame));
            // Counts the non-white pixels inside the one-pixel frame. All of them must have been
            // drawn: a 34 x 22 graph has to give 32 * 20 = 640, and a single white one fails.
            int drawn = 0;
            for (int y = g.fTop + 1; y < g.fBottom - 1; ++y)
                for (int x = g.fLeft + 1; x < g.fRight - 1; ++x)
                    drawn += sheet.Pixel(x, y) != white ? 1 : 0;
            EXPECT_EQ(drawn, (g.GetWidth() - 2) * (g.GetHeight() - 2));
        }
    const std::string path = std::string(NSTestSupport::BinaryDir()) + "/graphs-sheet.png";
    // A file left by an earlier run would satisfy the size check, so it goes first. If WritePng
    // leaves no file, file_size throws and the test fails.
    std::filesystem::remove(path);
    sheet.WritePng(path);
    EXPECT_GT(std::filesystem::file_size(path), 0u);
}

TEST_F(GraphSheetTest, ACellReadsItsOwnValuesAndKeepsThemOnceTheNextCellReadsOthers)
{
    using TDependencies = std::vector<CGraphSheet::SDependency>;
    const TDependencies selectorFirst = {{CDependencyItem(CDependencyItem::kPartSelector, 2), 40},
                                         {CDependencyItem(CDependencyItem::kParameter, 5), 9}};
    CGraphSheet::SRow row{"test graphs", 30, 20, {}};
    row.fCells = {CGraphSheet::Cell<CColumnTestGraph>(CGraphSheet::Params({16, 3})),
                  CGraphSheet::Cell<CColumnTestGraph>(CGraphSheet::Params({100})),
                  CGraphSheet::Cell<CColumnTestGraph>(selectorFirst)};
    CGraphSheet sheet({row});
    const std::size_t r = sheet.RowIndex("test graphs");
    EXPECT_EQ(r + 1, sheet.Rows().size()) << "after the families' rows";
    sheet.Render();

    struct SCase
    {
        std::size_t cell;
        int first, second;
    };
    // Cell 1 supplies only the value 100, yet 7 is expected as its second: neither neighbour's 3
    // nor 9 may leak into it.
    for (SCase c : {SCase{0, 16, 3}, SCase{1, 100, 7}, SCase{2, 40, 9}})
    {
        SCOPED_TRACE(c.cell);
        auto const& graph = dynamic_cast<CColumnTestGraph const&>(*sheet.Item(r, c.cell));
        EXPECT_EQ(graph.fFirst, c.first);
        EXPECT_EQ(graph.fSecond, c.second);
        const NSVostrane::CLocalPoint at = sheet.CellOrigin(r, c.cell);
        // The item lies at its place less the frame's pixel.
        EXPECT_EQ(graph.GetRect().fLeft, at.fX - 1);
        EXPECT_EQ(graph.GetRect().fTop, at.fY - 1);
        EXPECT_EQ(at.fX, CGraphSheet::kNameWidth + static_cast<int>(c.cell) * 30);
        // The curve moves one column for every 8 units of the first value, inside the frame: 16
        // gives column 2, 100 gives 12 and 40 gives 5.
        const int column = graph.GetRect().fLeft + 1 + c.first / 8;
        EXPECT_EQ(sheet.Pixel(column, graph.GetRect().fTop + 4),
                  Of(CPnlGraphABC::kGraphSingleLineColor));
        EXPECT_EQ(sheet.Pixel(column + 1, graph.GetRect().fTop + 4),
                  Of(CPnlGraphABC::kGraphBackColor));
    }
}

} // namespace
} // namespace NSGraphTest
