#pragma once

#include "Vostrane/Core/support/CVector.h"
#include "Vostrane/Core/support/IntTypes.h"

#include <string>

// The table of strings behind a list box: a fixed number of columns, each
// with a title, and rows of one string per column with a selection flag.
// Rows and columns are checked: one outside the table throws XBase and
// changes nothing. A table of fewer than one column is refused at
// construction (XBase); a table without rows is fine. Main thread only.
namespace NSVostrane
{

class CStringMatrix
{
public:
    // width columns with empty titles, no rows (rows come from AppendRows and
    // InsertRow; the height argument makes none).
    CStringMatrix(s16 width, s16 height);

    s16 GetWidth() const { return fWidth; }
    s16 GetHeight() const { return static_cast<s16>(fRows.GetCount()); }
    // An empty, unselected row before row r (r = GetHeight() appends).
    void InsertRow(s16 r);
    // n rows at the end; nothing for n <= 0.
    void AppendRows(s16 n);
    void DeleteRow(s16 r);
    // No rows; the titles stay.
    void Clear();
    std::string GetString(s16 col, s16 row) const;
    const std::string& GetStringRef(s16 col, s16 row) const;
    void SetString(s16 col, s16 row, const std::string& text);
    std::string GetColumnTitle(s16 col) const;
    void SetColumnTitle(s16 col, const std::string& title);
    void SelectRow(s16 row, bool selected);
    bool IsSelected(s16 row) const;
    void ClearSelection();

    // A copy of a whole row and its flag into row `to` of this table (of the
    // same width).
    void CopyRowFrom(const CStringMatrix& source, s16 from, s16 to);

private:
    static u32 Index(s16 i);

    s16 fWidth;
    CVector<CVector<std::string>> fRows;
    CVector<bool> fSelected;
    CVector<std::string> fTitles;
};

} // namespace NSVostrane
