/*
 * Walks the content's cable tree node by node and presents each non-base node as the cable to its
 * parent. Constructor and increment work together: a step moves at least one node on, then
 * continues until a node fits or the end is reached. A walk therefore stands on a fitting node or
 * at its end, and reading or colouring needs IsAtEnd() to be false.
 */
#include "portable/Patch/content/CPatchDataCableIterators.h"

CPatchData::CCableSegmentIterator::CCableSegmentIterator(CPatchData& content)
    : fCurrent(content.GetCableTree().begin()), fEnd(content.GetCableTree().end())
{
    // The first node is passed over untested, which relies on it being a base. An empty tree is
    // not stepped, as begin() is already the end there.
    if (!content.GetCableTree().empty())
        ++*this;
}

CPatchData::CCableSegmentIterator& CPatchData::CCableSegmentIterator::operator++()
{
    do
        ++fCurrent;
    while (fCurrent != fEnd && fCurrent.IsBase());
    return *this;
}

NSFile_V11::CCableSegmentSpec CPatchData::CCableSegmentIterator::operator*() const
{
    return NSFile_V11::CCableSegmentSpec(fCurrent->GetSpec().fConnector,
                                         fCurrent.get_parent()->GetSpec().fConnector,
                                         fCurrent->GetColor());
}

void CPatchData::CCableSegmentIterator::SetColor(NSFile_V11::ECableColor colour)
{
    fCurrent->SetColor(colour);
    // A segment's colour is read from its lower node, so this also recolours the parent's own
    // cable upward when the parent is not a base.
    fCurrent.get_parent()->SetColor(colour);
}

CPatchData::CConnectedCablesIterator::CConnectedCablesIterator(CPatchData const& content,
                                                               unsigned char moduleId)
    : fCurrent(content.GetCableTree().begin()), fEnd(content.GetCableTree().end()),
      fModuleId(moduleId)
{
    if (!content.GetCableTree().empty())
        ++*this;
}

CPatchData::CConnectedCablesIterator& CPatchData::CConnectedCablesIterator::operator++()
{
    do
        ++fCurrent;
    while (fCurrent != fEnd && !IsOnModule());
    return *this;
}

CPatchData::CConnectedCablesIterator CPatchData::CConnectedCablesIterator::operator++(int)
{
    CConnectedCablesIterator before = *this;
    ++*this;
    return before;
}

void CPatchData::CConnectedCablesIterator::Get(NSFile_V7::CConnector& first,
                                               NSFile_V7::CConnector& second) const
{
    first = fCurrent.get_parent()->GetSpec().fConnector;
    second = fCurrent->GetSpec().fConnector;
}

bool CPatchData::CConnectedCablesIterator::IsOnModule() const
{
    // The base test comes first, as a base has no parent to read.
    return !fCurrent.IsBase() &&
           (fCurrent->GetSpec().fConnector.fModuleId == fModuleId ||
            fCurrent.get_parent()->GetSpec().fConnector.fModuleId == fModuleId);
}
