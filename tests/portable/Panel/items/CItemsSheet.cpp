/*
 * Builds a window that shows panel controls in named rows, for tests to paint, sample and save as
 * an image. Row families register themselves through CRows objects; the constructor collects their
 * rows, works out the window size from them and then runs each cell's function to make its control
 * on a recording panel. Tests find a control by row and cell index, and read pixels from the
 * window's surface after Render.
 */
#include "CItemsSheet.h"

#include "Vostrane/Core/draw/CCanvas.h"
#include "Vostrane/Core/views/CWindowRootGroupView.h"
#include "Vostrane/Core/windows/CDocumentWindow.h"
#include "gui/Font.h"
#include "platform/draw/CPngWriter.h"
#include "platform/window/CNativeWindow.h"
#include "portable/Modules/CBuildModule.h"
#include "tests/support/CRecordingPanel.h"
#include "tests/support/OpenTestWindow.h"

#include <algorithm>
#include <stdexcept>

namespace NSPanelItemsTest
{

using namespace NSVostrane;

namespace
{

class CSheetWindow : public CDocumentWindow
{
public:
    CSheetWindow() : CDocumentWindow(CDocumentWindow::kGrowZoomDocumentStyle, "Panel items") {}
};

} // namespace

// The row names, in the name column left of the cells.
class CItemsSheet::CNamesView : public CView
{
public:
    // The view keeps a reference to the sheet that owns it, and reads fRows and fRowTops at each
    // draw.
    CNamesView(CGroupView* parent, CItemsSheet const& sheet) : CView(parent), fSheet(sheet) {}

    void Draw() override
    {
        CCanvas canvas(GetCanvasSpec());
        for (std::size_t r = 0; r < fSheet.fRows.size(); ++r)
            canvas.DrawText(kMargin, static_cast<s16>(fSheet.fRowTops[r] + 11),
                            fSheet.fRows[r].fName.c_str(), Font::kSmallTextViewFont,
                            CRGBColor::kBlack);
    }

private:
    CItemsSheet const& fSheet;
};

std::map<std::string, std::function<std::vector<CItemsSheet::SRow>()>>& CItemsSheet::Families()
{
    // Local to the function so that it exists at the first call: CRows objects in different source
    // files are constructed in no fixed order before the tests run.
    static std::map<std::string, std::function<std::vector<SRow>()>> families;
    return families;
}

CItemsSheet::CRows::CRows(std::string const& key, std::function<std::vector<SRow>()> rows)
{
    // emplace keeps the first entry when the key is taken. For a CRows at namespace scope the
    // exception leaves static initialisation and ends the program.
    if (!Families().emplace(key, std::move(rows)).second)
        throw std::logic_error("two sheet families under the key " + key);
}

CItemsSheet::CItemsSheet()
{
    for (auto const& [key, rows] : Families())
        for (SRow& row : rows())
            fRows.push_back(std::move(row));
    int width = 0;
    int height = kMargin;
    for (SRow const& row : fRows)
    {
        // Each top is the sum of the heights above it: heights 20, 20 and 60 give kMargin, kMargin
        // + 20 and kMargin + 40.
        fRowTops.push_back(height);
        height += row.fHeight;
        width = std::max(width, kNameWidth + static_cast<int>(row.fCells.size()) * kCellWidth);
    }
    width += kMargin;
    height += kMargin;

    fWindow =
        NSTestSupport::OpenTestWindow(std::make_unique<CSheetWindow>(), 20, 60, width, height);
    fBackdrop = NSTestSupport::MakeWhiteBackdrop(*fWindow, width, height);
    const CLocalRect all(0, 0, static_cast<s16>(width), static_cast<s16>(height));
    fPanel = std::make_unique<NSRecordingPanel::CRecordingPanel>(fBackdrop.get(), fBuilder);
    fPanel->Position(&all);
    fNames = std::make_unique<CNamesView>(fPanel.get(), *this);
    const CLocalRect names(0, 0, kNameWidth, static_cast<s16>(height));
    fNames->Position(&names);
    for (std::size_t r = 0; r < fRows.size(); ++r)
    {
        fItems.emplace_back();
        for (std::size_t c = 0; c < fRows[r].fCells.size(); ++c)
        {
            const CLocalPoint at = CellOrigin(r, c);
            fItems.back().push_back(fRows[r].fCells[c](fPanel.get(), at.fX, at.fY));
        }
    }
}

CItemsSheet::~CItemsSheet()
{
    // Children go before what they were built on: controls and names before the panel, the panel
    // before its backdrop.
    fItems.clear();
    fNames.reset();
    fPanel.reset();
    fBackdrop.reset();
}

// A bad row throws std::out_of_range, but the cell index is not checked.
CLocalPoint CItemsSheet::CellOrigin(std::size_t row, std::size_t cell) const
{
    return CLocalPoint(static_cast<s16>(kNameWidth + static_cast<int>(cell) * kCellWidth),
                       static_cast<s16>(fRowTops.at(row)));
}

std::size_t CItemsSheet::RowIndex(std::string const& name) const
{
    for (std::size_t r = 0; r < fRows.size(); ++r)
        if (fRows[r].fName == name)
            return r;
    throw std::invalid_argument("no sheet row " + name);
}

CView* CItemsSheet::Item(std::size_t row, std::size_t cell) const
{
    return fItems.at(row).at(cell).get();
}

// A control changed after the last Render shows in Pixel and WritePng only once this is called
// again.
void CItemsSheet::Render()
{
    fBackdrop->Invalidate(false);
    fWindow->ForcePaint();
}

NSPlatform::SColor CItemsSheet::Pixel(int x, int y) const
{
    return fWindow->GetNative()->Surface().GetPixel(x, y);
}

void CItemsSheet::WritePng(std::string const& path) const
{
    NSPlatform::CPngWriter::Write(fWindow->GetNative()->Surface(), path);
}

} // namespace NSPanelItemsTest
