#pragma once

#include "Vostrane/Core/support/CVector.h"
#include "Vostrane/Core/views/CStringMatrix.h"
#include "Vostrane/Core/views/CView.h"

// The rows of a list box: the visible rows of the list box's table drawn as
// cells in the list box's columns (edges in pixels from the grid's left,
// cumulative). It keeps a copy of the rows on the screen; each update
// compares the table with it and invalidates only the cells, or rows, that
// differ. A change of the first visible row by fewer rows than are in view
// moves the pixels with a window scroll, so that only the exposed rows are
// drawn again; a larger change redraws the grid. Drawing paints from the
// copy. The table and the edges belong to the list box. Main thread only.
namespace NSVostrane
{

class CListBoxGridView : public CView
{
public:
    static constexpr s16 kTextInset = 3;

    CListBoxGridView(CGroupView* parent, CStringMatrix* matrix, CVector<s16>* columnRights);

    s16 GetTopRow() const { return fTopRow; }
    void SetTopRow(s16 row) { fTopRow = row; }
    // Table rows less rows in view plus one, at least 0: the last row may sit
    // in the partly visible last line.
    s16 GetMaxTopRow() const;
    // Partly visible last row included.
    s16 GetNumberOfRowsInView() const;
    // The small system font's height + 3.
    s16 GetRowHeight() const;
    // Of visible row r.
    CLocalRect GetRowRect(s16 row) const;
    CLocalRect GetCellRect(s16 col, s16 row) const;
    void InvalidateRow(s16 row);
    void InvalidateCell(s16 col, s16 row);
    // False outside the grid; else the table row under the point, or -1
    // right of the last column or below the last row.
    bool GetClickedRow(s16 x, s16 y, s16* row) const;
    // Puts a row that is out of view in the middle, held to the top rows.
    void ShowRowInView(s16 row);
    // Compare the table at the next update.
    void MatrixChanged() { fMatrixChanged = true; }
    void SetFocusFlag(bool focus) { fFocus = focus; }

    void Draw() override;
    void UpdateGraphics() override;
    void PositionChanged(const CLocalRect* oldRect, const CLocalRect* newRect) override;
    void Primed() override;

private:
    void ScrollDrawnRows(s32 rows);
    void CompareRows();
    void RefreshDrawnRows();
    void DrawCell(class CCanvas& canvas, const CLocalRect& cell, const std::string& text,
                  const CRGBColor& frame, const CRGBColor& fill, bool first, bool last);
    bool TableRowExists(s32 row) const;

    CStringMatrix* fMatrix;
    CVector<s16>* fColumnRights;
    CStringMatrix fDrawnMatrix;
    s16 fTopRow = 0;
    s16 fDrawnTopRow = 0;
    bool fMatrixChanged = false;
    bool fDrawnFocus = false;
    bool fFocus = false;
    mutable s16 fRowHeight = 0;
};

} // namespace NSVostrane
