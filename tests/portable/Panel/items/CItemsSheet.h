#pragma once

// A sheet of panel items for looking at (panel-items.png): rows of cells,
// each cell one item in one state, on a panel of its own in a window sized
// to the rows. A family of items adds its rows by defining one
// CItemsSheet::CRows object in a file of its own (see ItemsSheetRows*.cpp);
// the sheet takes the rows of every family in the order of their keys.
//
// A cell makes its item and puts it into its state at once, through the item
// and the fake panel; values the fake answers for all items alike (the
// module's audio-rate code) are set around the cell's own graphics update.
// Rendering only draws: it runs no setup cycle that would re-read them. The
// sheet is white, as the test panel draws itself.

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/SColor.h"
#include "portable/Modules/CBuildModule.h"
#include "portable/Panel/CPanel.h"
#include "tests/support/CTestModuleBuilder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace NSPanelItemsTest
{

class CItemsSheet
{
public:
    // Makes the item of one cell at (x, y) on the panel, in its state.
    using TMakeCell =
        std::function<std::unique_ptr<NSVostrane::CView>(CPanel* panel, int x, int y)>;

    struct SRow
    {
        std::string fName;
        int fHeight = 24; // pixels, the cells' tallest item and a margin
        std::vector<TMakeCell> fCells;
    };

    // Registers the rows of one family under a key that orders the families.
    class CRows
    {
    public:
        CRows(std::string const& key, std::function<std::vector<SRow>()> rows);
    };

    static constexpr int kNameWidth = 110;
    static constexpr int kCellWidth = 72;
    static constexpr int kMargin = 6;

    // The rows of every family. Needs the running test application.
    CItemsSheet();
    ~CItemsSheet();

    // Draws the row names and every item.
    void Render();
    NSPlatform::SColor Pixel(int x, int y) const;
    // The window-local point given to a cell's item as its position.
    NSVostrane::CLocalPoint CellOrigin(std::size_t row, std::size_t cell) const;
    std::size_t RowIndex(std::string const& name) const;
    NSVostrane::CView* Item(std::size_t row, std::size_t cell) const;
    std::vector<SRow> const& Rows() const { return fRows; }
    void WritePng(std::string const& path) const;

private:
    class CNamesView;

    static std::map<std::string, std::function<std::vector<SRow>()>>& Families();

    std::vector<SRow> fRows;
    std::vector<int> fRowTops;
    NSVostrane::CABCWindow* fWindow = nullptr;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    NSTestSupport::CTestModuleBuilder fBuilder;
    std::unique_ptr<CPanel> fPanel;
    std::unique_ptr<CNamesView> fNames;
    std::vector<std::vector<std::unique_ptr<NSVostrane::CView>>> fItems;
};

} // namespace NSPanelItemsTest
