#pragma once

#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "messages/NSFile_V11/ECableColor.h"
#include "messages/NSFile_V7/CConnector.h"
#include "portable/Patch/content/CCableTree.h"
#include "portable/Patch/content/CPatchData.h"

// The three walks over the cables of a content. Each walks the content's
// cable tree in tree order and is valid while the tree does not change
// (recolouring through the walk itself excepted).

// Every cable segment: every node that is not a base, trees in order.
class CPatchData::CCableSegmentIterator
{
public:
    explicit CCableSegmentIterator(CPatchData& content);

    CCableSegmentIterator& operator++();
    bool IsAtEnd() const { return fCurrent == fEnd; }
    // The segment from the node to its parent, with the node's colour.
    NSFile_V11::CCableSegmentSpec operator*() const;
    // Sets the colour of the node and of its parent.
    void SetColor(NSFile_V11::ECableColor colour);

private:
    CCableTree::CIterator fCurrent;
    CCableTree::CIterator fEnd;
};

// Every segment with an end on one module: the node's or its parent's
// module id is the module's.
class CPatchData::CConnectedCablesIterator
{
public:
    CConnectedCablesIterator(CPatchData const& content, unsigned char moduleId);

    CConnectedCablesIterator& operator++();
    CConnectedCablesIterator operator++(int);
    bool IsAtEnd() const { return fCurrent == fEnd; }
    // first: the parent's connector; second: the node's.
    void Get(NSFile_V7::CConnector& first, NSFile_V7::CConnector& second) const;
    // The node's colour.
    NSFile_V11::ECableColor GetColor() const { return fCurrent->GetColor(); }

private:
    bool IsOnModule() const;

    CCableTree::CConstIterator fCurrent;
    CCableTree::CConstIterator fEnd;
    unsigned char fModuleId;
};

// The segments of a connector's branch (CCableTree::CCompleteBranchIterator);
// none when the connector has no cable.
class CPatchData::CCableIterator : public CCableTree::CCompleteBranchIterator
{
public:
    CCableIterator(CPatchData const& content, NSFile_V11::CConnectorSpec const& spec)
        : CCableTree::CCompleteBranchIterator(content.GetCableTree(), spec)
    {
    }
};
