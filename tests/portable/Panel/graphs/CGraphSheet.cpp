/*
 * Collects the rows that CRows objects put in a shared map, lays them out from top to bottom and
 * builds one graph per cell on a recording panel in a test window. Values are read during
 * construction: the function of a cell made by Cell calls Read, which lends the cell's values to
 * the global fake for a single update. Render then repaints the window, and Pixel and WritePng
 * take what is on its surface, so they show the graphs only after a Render. fRows, fRowTops and
 * fItems share one row index.
 */
#include "tests/portable/Panel/graphs/CGraphSheet.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/Font.h"
#include "platform/draw/CPngWriter.h"
#include "platform/window/CNativeWindow.h"
#include "tests/support/CRecordingPanel.h"
#include "tests/support/OpenTestWindow.h"

#include <algorithm>
#include <stdexcept>

namespace NSGraphTest
{

using namespace NSVostrane;

namespace
{

class CSheetWindow : public CDocumentWindow
{
public:
    CSheetWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Graphs") {}
};

} // namespace

// The row names, in the name column left of the cells.
class CGraphSheet::CNamesView : public CView
{
public:
    CNamesView(CGroupView* parent, CGraphSheet const& sheet) : CView(parent), fSheet(sheet) {}

    void Draw() override
    {
        CCanvas canvas(GetCanvasSpec());
        for (std::size_t r = 0; r < fSheet.fRows.size(); ++r)
            canvas.DrawText(kMargin, static_cast<s16>(fSheet.fRowTops[r] + 11),
                            fSheet.fRows[r].fName.c_str(), Font::kSmallTextViewFont,
                            CRGBColor::kBlack);
    }

private:
    CGraphSheet const& fSheet;
};

std::map<std::string, std::function<std::vector<CGraphSheet::SRow>()>>& CGraphSheet::Families()
{
    // A function-local static is built on the first call, so CRows objects at namespace scope in
    // several files can register during static initialisation, whichever of them runs first.
    static std::map<std::string, std::function<std::vector<SRow>()>> families;
    return families;
}

CGraphSheet::CRows::CRows(std::string const& key, std::function<std::vector<SRow>()> rows)
{
    // emplace leaves an existing entry in place and reports false, so a repeated key throws. From
    // a namespace-scope object such as kEnvelopes the exception ends the program through
    // std::terminate.
    if (!Families().emplace(key, std::move(rows)).second)
        throw std::logic_error("two graph sheet families under the key " + key);
}

std::vector<CGraphSheet::SDependency> CGraphSheet::Params(std::vector<u8> const& values)
{
    std::vector<SDependency> dependencies;
    for (std::size_t i = 0; i < values.size(); ++i)
        dependencies.push_back(SDependency{
            CDependencyItem(CDependencyItem::kParameter, static_cast<int>(i)), values[i]});
    return dependencies;
}

void CGraphSheet::Read(CPnlCustom& graph, std::vector<SDependency> const& dependencies)
{
    NSRecordingPanel::SFake& fake = NSRecordingPanel::gFake;
    const auto params = fake.fParamValues;
    const auto selectors = fake.fSelectorValues;
    // All values are set before the update, so of two entries with the same type and number the
    // later value holds. An item of another type is still added to the graph, but gets no answer
    // here.
    for (SDependency const& d : dependencies)
    {
        const auto number = static_cast<u8>(d.fItem.fNumber);
        switch (d.fItem.fType)
        {
        case CDependencyItem::kParameter:
            fake.fParamValues[number] = d.fValue;
            break;
        case CDependencyItem::kPartSelector:
            fake.fSelectorValues[number] = d.fValue;
            break;
        }
        graph.AddDependency(d.fItem);
    }
    graph.UpdateGraphics();
    fake.fParamValues = params;
    fake.fSelectorValues = selectors;
}

CGraphSheet::CGraphSheet(std::vector<SRow> extra)
{
    NSRecordingPanel::Reset();
    for (auto const& [key, rows] : Families())
        for (SRow& row : rows())
            fRows.push_back(std::move(row));
    for (SRow& row : extra)
        fRows.push_back(std::move(row));
    int width = 0;
    int height = kMargin;
    for (SRow const& row : fRows)
    {
        fRowTops.push_back(height);
        height += row.fHeight;
        width = std::max(width, kNameWidth + static_cast<int>(row.fCells.size()) * row.fCellWidth);
    }
    // With no rows the width is still 0 and the maximum keeps 130 + 6 = 136 pixels. Three cells of
    // 71 pixels give 130 + 213 + 6 = 349.
    width = std::max(width + kMargin, kNameWidth + kMargin);
    height += kMargin;

    fWindow =
        NSTestSupport::OpenTestWindow(std::make_unique<CSheetWindow>(), 10, 40, width, height);
    fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, width, height);
    const CLocalRect all(0, 0, static_cast<s16>(width), static_cast<s16>(height));
    fPanel = std::make_unique<NSRecordingPanel::CRecordingPanel>(fBackdrop.get(), fBuilder);
    fPanel->Position(&all);
    fNames = std::make_unique<CNamesView>(fPanel.get(), *this);
    const CLocalRect names(0, 0, kNameWidth, static_cast<s16>(height));
    fNames->Position(&names);
    for (std::size_t r = 0; r < fRows.size(); ++r)
    {
        // A row without cells still gets an empty entry, which keeps fItems aligned with fRows.
        fItems.emplace_back();
        for (std::size_t c = 0; c < fRows[r].fCells.size(); ++c)
        {
            const CLocalPoint at = CellOrigin(r, c);
            fItems.back().push_back(fRows[r].fCells[c](fPanel.get(), at.fX, at.fY));
        }
    }
}

CGraphSheet::~CGraphSheet()
{
    // The graphs and the name view go before the panel they were made on, and the panel before its
    // backdrop.
    fItems.clear();
    fNames.reset();
    fPanel.reset();
    fBackdrop.reset();
}

// With cells 71 pixels wide, cell 1 of the first row lies at x = 130 + 71 = 201 and y = 6 + 2 = 8.
CLocalPoint CGraphSheet::CellOrigin(std::size_t row, std::size_t cell) const
{
    return CLocalPoint(
        static_cast<s16>(kNameWidth + static_cast<int>(cell) * fRows.at(row).fCellWidth),
        static_cast<s16>(fRowTops.at(row) + 2));
}

std::size_t CGraphSheet::RowIndex(std::string const& name) const
{
    for (std::size_t r = 0; r < fRows.size(); ++r)
        if (fRows[r].fName == name)
            return r;
    throw std::invalid_argument("no graph sheet row " + name);
}

CPnlCustom* CGraphSheet::Item(std::size_t row, std::size_t cell) const
{
    return fItems.at(row).at(cell).get();
}

void CGraphSheet::Render()
{
    fBackdrop->Invalidate(false);
    fWindow->ForcePaint();
}

NSPlatform::SColor CGraphSheet::Pixel(int x, int y) const
{
    return fWindow->GetNative()->Surface().GetPixel(x, y);
}

void CGraphSheet::WritePng(std::string const& path) const
{
    NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);
}

} // namespace NSGraphTest
