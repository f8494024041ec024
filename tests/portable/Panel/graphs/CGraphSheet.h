#pragma once

// A sheet of the display graphs for looking at (graphs-sheet.png): rows of
// cells, each cell one graph in one state, on a recording panel of its own in
// a window sized to the rows, the row's name left of its cells. A family of
// graphs adds its rows by defining one CGraphSheet::CRows object in a file of
// its own (<Family>GraphSheetRows.cpp); the sheet takes the rows of every
// family in the order of their keys.
//
// A cell makes its graph with the dependencies of its state, each answered
// by the panel with the cell's value for as long as the graph reads them (its
// first update); the values are taken back afterwards, so each graph keeps
// the copy it made and the cells do not disturb one another. Rendering only
// draws. Needs the running editor application with the graphs' scratch
// bitmap (CEditorDesktopTest::StartEditor).

#include "Vostrane/Core/views/CSolidColorGroupView.h"
#include "Vostrane/Core/windows/CABCWindow.h"
#include "platform/draw/SColor.h"
#include "portable/Panel/CPanel.h"
#include "portable/Panel/customs/CDependencyItem.h"
#include "portable/Panel/customs/CPnlCustom.h"
#include "tests/support/CTestModuleBuilder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace NSGraphTest
{

class CGraphSheet
{
public:
    // Makes the graph of one cell at (x, y) on the panel, in its state.
    using TMakeCell = std::function<std::unique_ptr<CPnlCustom>(CPanel* panel, int x, int y)>;

    struct SRow
    {
        std::string fName;
        int fCellWidth = 60; // pixels, the widest graph of the row and a margin
        int fHeight = 34;    // pixels, the tallest graph of the row and a margin
        std::vector<TMakeCell> fCells;
    };

    // One dependency of a cell's graph and the value the panel answers for it.
    struct SDependency
    {
        CDependencyItem fItem;
        NSVostrane::u8 fValue;
    };

    // Registers the rows of one family under a key that orders the families.
    class CRows
    {
    public:
        CRows(std::string const& key, std::function<std::vector<SRow>()> rows);
    };

    static constexpr int kNameWidth = 130;
    static constexpr int kMargin = 6;

    // Dependency i on parameter i with the value values[i].
    static std::vector<SDependency> Params(std::vector<NSVostrane::u8> const& values);
    // The cell of a TGraph made as TGraph(panel, x, y, args...) with the
    // dependencies in their order.
    template <class TGraph, class... TArgs>
    static TMakeCell Cell(std::vector<SDependency> dependencies, TArgs... args)
    {
        return [=](CPanel* panel, int x, int y)
        {
            std::unique_ptr<CPnlCustom> graph = std::make_unique<TGraph>(panel, x, y, args...);
            Read(*graph, dependencies);
            return graph;
        };
    }

    // The rows of every family and `extra` rows after them. Needs the
    // running test application.
    explicit CGraphSheet(std::vector<SRow> extra = {});
    ~CGraphSheet();
    CGraphSheet(CGraphSheet const&) = delete;
    CGraphSheet& operator=(CGraphSheet const&) = delete;

    // Draws the row names and every graph.
    void Render();
    NSPlatform::SColor Pixel(int x, int y) const;
    // The window-local point given to a cell's graph as its position.
    NSVostrane::CLocalPoint CellOrigin(std::size_t row, std::size_t cell) const;
    std::size_t RowIndex(std::string const& name) const;
    CPnlCustom* Item(std::size_t row, std::size_t cell) const;
    std::vector<SRow> const& Rows() const { return fRows; }
    void WritePng(std::string const& path) const;

private:
    class CNamesView;

    static std::map<std::string, std::function<std::vector<SRow>()>>& Families();
    // Adds the dependencies, answers them while the graph's first update
    // reads them, and takes the answers back.
    static void Read(CPnlCustom& graph, std::vector<SDependency> const& dependencies);

    std::vector<SRow> fRows;
    std::vector<int> fRowTops;
    NSVostrane::CABCWindow* fWindow = nullptr;
    std::unique_ptr<NSVostrane::CSolidColorGroupView> fBackdrop;
    NSTestSupport::CTestModuleBuilder fBuilder;
    std::unique_ptr<CPanel> fPanel;
    std::unique_ptr<CNamesView> fNames;
    std::vector<std::vector<std::unique_ptr<CPnlCustom>>> fItems;
};

} // namespace NSGraphTest
