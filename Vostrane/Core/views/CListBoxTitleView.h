#pragma once

#include "Vostrane/Core/support/CVector.h"
#include "Vostrane/Core/views/CStringMatrix.h"
#include "Vostrane/Core/views/CView.h"

// The row of column titles above a list box's grid: one list-view header
// cell per column, and one empty cell more that continues the header to the
// right edge. The table and the edges belong to the list box. Main thread
// only.
namespace NSVostrane
{

class CListBoxTitleView : public CView
{
public:
    CListBoxTitleView(CGroupView* parent, CStringMatrix* matrix, CVector<s16>* columnRights);

    // The small system font's height + 9.
    s16 GetHeight() const;
    // The column's cell; a column without an edge reaches the right edge.
    CLocalRect GetCellRect(s16 col) const;

    void Draw() override;
    void UpdateGraphics() override;

private:
    CStringMatrix* fMatrix;
    CVector<s16>* fColumnRights;
    bool fDrawnEnabled = false;
};

} // namespace NSVostrane
