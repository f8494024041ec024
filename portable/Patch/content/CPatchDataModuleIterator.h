#pragma once

#include "Vostrane/Core/support/IntTypes.h"
#include "portable/Patch/content/CModuleList.h"
#include "portable/Patch/content/CPatchData.h"

class CModule;

// A position in a content's module list, which also moves between modules by
// their places on the grid (the patch window's arrow keys). A grid move
// first sorts the content's list into grid order (the list keeps that order)
// and keeps the module it stood on. Up and down wrap around within the
// column; left and right stop at the outermost columns; distances are row
// differences, module heights play no part. Every move does nothing at the
// end. The content is observed and must outlive the iterator; the position
// stays valid until its own module leaves the list. Main thread only.
class CPatchData::CModuleIterator
{
public:
    // At the first module with the id (the end when none has it); id 0: at
    // the first module.
    CModuleIterator(CPatchData& content, NSVostrane::u8 moduleId);

    // To the first module with the id, or the end; id 0 stays.
    void InitIterator(NSVostrane::u8 moduleId);
    // The module at the position; not at the end.
    CModule* operator*() const { return *fPosition; }
    CModuleIterator& operator++();
    CModuleIterator& operator--();
    bool IsAtEnd() const { return fPosition == fContent->end(); }

    // Up: the module above in the column, from the top to the bottom one.
    void NavModuleUp();
    // Down: the module below in the column, from the bottom to the top one.
    void NavModuleDown();
    // Into the nearest column to the left (right), to the module nearest in
    // rows; on equal distance left prefers the one at or below, right the
    // one above.
    void NavModuleLeft();
    void NavModuleRight();

private:
    // Sorts the list into grid order; false at the end.
    bool SortForMove();
    // In column, the module nearest to row among the last one above it and
    // the first one at or below it; ties go to the one above when
    // preferAbove. End when the column is empty.
    CModuleList::iterator NearestInColumn(NSVostrane::u8 column, NSVostrane::u8 row,
                                          bool preferAbove) const;

    CPatchData* fContent;
    CModuleList::iterator fPosition;
};
