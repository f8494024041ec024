/*
 * Stores rows, selection flags and column titles in separate containers. Row i and flag i belong
 * together, so inserting and deleting change both containers at the same index and keep their
 * counts equal. Signed indices pass through Index, which lets one upper-bound test reject negative
 * ones too.
 */
#include "Vostrane/Core/views/CStringMatrix.h"

namespace NSVostrane
{
namespace
{
CVector<std::string> EmptyRow(s16 width)
{
    CVector<std::string> row;
    row.Append(static_cast<u32>(width), std::string());
    return row;
}
} // namespace

CStringMatrix::CStringMatrix(s16 width, s16) : fWidth(width)
{
    if (width < 1)
        throw XBase();
    fTitles.Append(static_cast<u32>(width), std::string());
}

u32 CStringMatrix::Index(s16 i)
{
    // A negative index becomes one no container holds.
    return i < 0 ? 0xFFFFFFFFu : static_cast<u32>(i);
}

void CStringMatrix::InsertRow(s16 r)
{
    const u32 at = Index(r);
    // The count itself is allowed and appends: with 3 rows, 3 is accepted, while 4 and -1 throw.
    if (at > fRows.GetCount())
        throw XBase();
    fRows.InsertBefore(at, EmptyRow(fWidth));
    try
    {
        // If the flag cannot be inserted, the new row is taken out again; otherwise later rows
        // would be paired with the wrong flags.
        fSelected.InsertBefore(at, false);
    }
    catch (...)
    {
        fRows.RemoveAt(at);
        throw;
    }
}

void CStringMatrix::AppendRows(s16 n)
{
    // The height is read anew each time round, so each row lands after the one just added.
    for (s16 i = 0; i < n; ++i)
        InsertRow(GetHeight());
}

void CStringMatrix::DeleteRow(s16 r)
{
    const u32 at = Index(r);
    if (at >= fRows.GetCount())
        throw XBase();
    fRows.RemoveAt(at);
    fSelected.RemoveAt(at);
}

void CStringMatrix::Clear()
{
    fRows.ResetVector();
    fSelected.ResetVector();
}

std::string CStringMatrix::GetString(s16 col, s16 row) const
{
    return GetStringRef(col, row);
}

const std::string& CStringMatrix::GetStringRef(s16 col, s16 row) const
{
    return fRows[Index(row)][Index(col)];
}

void CStringMatrix::SetString(s16 col, s16 row, const std::string& text)
{
    fRows[Index(row)][Index(col)] = text;
}

std::string CStringMatrix::GetColumnTitle(s16 col) const
{
    return fTitles[Index(col)];
}

void CStringMatrix::SetColumnTitle(s16 col, const std::string& title)
{
    fTitles[Index(col)] = title;
}

void CStringMatrix::SelectRow(s16 row, bool selected)
{
    fSelected[Index(row)] = selected;
}

bool CStringMatrix::IsSelected(s16 row) const
{
    return fSelected[Index(row)];
}

void CStringMatrix::ClearSelection()
{
    for (u32 i = 0; i < fSelected.GetCount(); ++i)
        fSelected[i] = false;
}

void CStringMatrix::CopyRowFrom(const CStringMatrix& source, s16 from, s16 to)
{
    const CVector<std::string>& row = source.fRows[Index(from)];
    const bool selected = source.fSelected[Index(from)];
    // The target row is looked up and the widths are compared before the first write, so a
    // mismatch leaves this table as it was.
    CVector<std::string>& target = fRows[Index(to)];
    if (row.GetCount() != target.GetCount())
        throw XBase();
    target = row;
    fSelected[Index(to)] = selected;
}

} // namespace NSVostrane
