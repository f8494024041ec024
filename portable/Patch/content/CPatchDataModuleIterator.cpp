/*
 * Steps through a content's module list and turns grid moves into searches of that list. Each grid
 * move calls SortForMove first, because the searches treat list neighbours as column neighbours
 * and expect columns, and rows within them, in ascending order. The sideways moves find the next
 * column and leave the choice of row to NearestInColumn.
 */
#include "portable/Patch/content/CPatchDataModuleIterator.h"

#include "portable/Modules/CModule.h"

#include <iterator>

CPatchData::CModuleIterator::CModuleIterator(CPatchData& content, NSVostrane::u8 moduleId)
    : fContent(&content), fPosition(content.begin())
{
    InitIterator(moduleId);
}

void CPatchData::CModuleIterator::InitIterator(NSVostrane::u8 moduleId)
{
    // The position stays where it is, which after construction is the first module, or the end of
    // an empty list.
    if (moduleId == 0)
        return;
    for (fPosition = fContent->begin(); fPosition != fContent->end(); ++fPosition)
    {
        if ((*fPosition)->GetModuleID() == moduleId)
            return;
    }
}

CPatchData::CModuleIterator& CPatchData::CModuleIterator::operator++()
{
    ++fPosition;
    return *this;
}

CPatchData::CModuleIterator& CPatchData::CModuleIterator::operator--()
{
    --fPosition;
    return *this;
}

bool CPatchData::CModuleIterator::SortForMove()
{
    if (IsAtEnd())
        return false;
    // fPosition is used again after the sort, so the sort must leave it valid and on the same
    // module.
    fContent->MacModulePositionSort();
    return true;
}

void CPatchData::CModuleIterator::NavModuleUp()
{
    if (!SortForMove())
        return;
    const NSVostrane::u8 column = (*fPosition)->GetColumn();
    if (fPosition != fContent->begin() && (*std::prev(fPosition))->GetColumn() == column)
    {
        --fPosition;
        return;
    }
    // No module lies above in this column, so the position runs down to the column's last module;
    // a lone module stays put.
    for (auto it = fPosition; it != fContent->end() && (*it)->GetColumn() == column; ++it)
        fPosition = it;
}

void CPatchData::CModuleIterator::NavModuleDown()
{
    if (!SortForMove())
        return;
    const NSVostrane::u8 column = (*fPosition)->GetColumn();
    const auto next = std::next(fPosition);
    if (next != fContent->end() && (*next)->GetColumn() == column)
    {
        fPosition = next;
        return;
    }
    while (fPosition != fContent->begin() && (*std::prev(fPosition))->GetColumn() == column)
        --fPosition;
}

void CPatchData::CModuleIterator::NavModuleRight()
{
    if (!SortForMove())
        return;
    CModule const& current = **fPosition;
    for (CModule const* module : *fContent)
    {
        // Columns ascend, so the first larger one is the nearest: from column 2, with 4 and 7
        // occupied, 4 is taken.
        if (module->GetColumn() > current.GetColumn())
        {
            fPosition = NearestInColumn(module->GetColumn(), current.GetRow(), true);
            return;
        }
    }
}

void CPatchData::CModuleIterator::NavModuleLeft()
{
    if (!SortForMove())
        return;
    CModule const& current = **fPosition;
    for (auto it = fContent->end(); it != fContent->begin();)
    {
        --it;
        if ((*it)->GetColumn() < current.GetColumn())
        {
            fPosition = NearestInColumn((*it)->GetColumn(), current.GetRow(), false);
            return;
        }
    }
}

CModuleList::iterator CPatchData::CModuleIterator::NearestInColumn(NSVostrane::u8 column,
                                                                   NSVostrane::u8 row,
                                                                   bool preferAbove) const
{
    const auto end = fContent->end();
    auto above = end;
    auto below = end;
    for (auto it = fContent->begin(); it != end; ++it)
    {
        if ((*it)->GetColumn() != column)
            continue;
        // Rows ascend within the column, so above ends on the last smaller row, while below keeps
        // its first match.
        if ((*it)->GetRow() < row)
            above = it;
        else if (below == end)
            below = it;
    }
    if (above == end)
        return below;
    if (below == end)
        return above;
    const int up = row - (*above)->GetRow();
    const int down = (*below)->GetRow() - row;
    // From row 5 with modules at rows 2 and 8, both distances are 3: a move right takes row 2, a
    // move left row 8.
    if (up == down)
        return preferAbove ? above : below;
    return up < down ? above : below;
}
