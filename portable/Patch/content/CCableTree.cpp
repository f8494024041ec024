/*
 * Edits and walks a forest in which a cable is nothing but the link from a node to its parent.
 * Connecting joins two trees and deleting splits one; both look the connectors up first and throw
 * before altering the forest. GetCableChainID decides which tree stays on top when ConnectCable
 * joins. The walks share a current node and an end, and their constructors pick that range with
 * next_tree, stepping past a start node that must yield no segment.
 */
#include "portable/Patch/content/CCableTree.h"

#include "portable/Utility/XPDontExist.h"
#include "portable/Utility/XPDoubleAssignment.h"

void CCableTree::RecolorTree(CIterator it, NSFile_V11::ECableColor color)
{
    Touch();
    const CIterator stop = next_tree(it);
    for (; it != stop; ++it)
        it->SetColor(color);
}

bool CCableTree::ReplaceID(unsigned char oldId, unsigned char newId)
{
    Touch();
    bool changed = false;
    for (CIterator it = begin(); it != end(); ++it)
    {
        NSFile_V11::CConnectorSpec spec = it->GetSpec();
        if (spec.fConnector.fModuleId == oldId)
        {
            spec.fConnector.fModuleId = newId;
            it->SetSpec(spec);
            changed = true;
        }
    }
    return changed;
}

CTree::CIterator CCableTree::KeepTreeIntactErase(CIterator it)
{
    if (it.IsBase() && it.ChildCount() > 1)
    {
        const CIterator first = it.get_child();
        while (it.ChildCount() > 1)
        {
            // Once split off, the sibling is a base itself and can be hung below first. Each round
            // removes one child, so the loop ends with first as the only child.
            const CIterator next = first.get_sibling();
            split(next);
            join(next, first);
        }
    }
    return erase(it);
}

NSFile_V11::CConnectorSpec CCableTree::GetCableChainID(const NSFile_V11::CConnectorSpec& spec) const
{
    const CConstIterator node = find(spec);
    if (node == end())
        return spec;
    const CConstIterator base = node.get_base();
    const CConstIterator stop = next_tree(base);
    for (CConstIterator it = base; it != stop; ++it)
    {
        // The scan starts at the base, so a chain based at its output is answered at the first
        // step.
        if (it->GetSpec().fConnector.fIsOutput)
            return it->GetSpec();
    }
    return base->GetSpec();
}

void CCableTree::ConnectCable(const NSFile_V11::CCableSegmentSpec& segment)
{
    const NSFile_V11::CConnectorSpec a(segment.fEndA, segment.fColor);
    const NSFile_V11::CConnectorSpec b(segment.fEndB, segment.fColor);
    CIterator nodeA = find(a);
    CIterator nodeB = find(b);
    // Two nodes lie in one chain exactly when their bases match. The equality test also catches a
    // connector cabled to itself while it is not yet in the forest, where the base comparison is
    // skipped.
    if (a == b || (nodeA != end() && nodeB != end() && nodeA.get_base() == nodeB.get_base()))
        throw XPDoubleAssignment(static_cast<XPDoubleAssignment::EDoubleAssignment>(0));

    if (nodeA == end())
        nodeA = push_back(a);
    else
        nodeA->SetColor(segment.fColor);
    if (nodeB == end())
        nodeB = push_back(b);
    else
        nodeB->SetColor(segment.fColor);

    if (GetCableChainID(a).fConnector.fIsOutput)
        join(nodeB, nodeA);
    else
        join(nodeA, nodeB);
}

void CCableTree::DeleteCable(const NSFile_V11::CCableSegmentSpec& segment)
{
    const CIterator nodeA = find(NSFile_V11::CConnectorSpec(segment.fEndA));
    const CIterator nodeB = find(NSFile_V11::CConnectorSpec(segment.fEndB));
    if (nodeA == end() || nodeB == end())
        throw XPDontExist(XPDontExist::kCable);

    CIterator lower;
    CIterator upper;
    // Either end of the segment may be the child, so both directions are tried; two connectors of
    // one chain that are not parent and child have no cable between them.
    if (nodeA.get_parent() == nodeB)
    {
        lower = nodeA;
        upper = nodeB;
    }
    else if (nodeB.get_parent() == nodeA)
    {
        lower = nodeB;
        upper = nodeA;
    }
    else
    {
        throw XPDontExist(XPDontExist::kCable);
    }

    split(lower);
    if (lower.IsLeaf())
        erase(lower);
    // The upper node may still hang from its own parent, so being a leaf is not enough. In a chain
    // O-A-B, deleting A-B erases B but keeps A; deleting O-A erases O and leaves A as the base of
    // B.
    if (upper.IsBase() && upper.IsLeaf())
        erase(upper);
}

CCableTree::CSegmentWalk& CCableTree::CSegmentWalk::operator++()
{
    ++fCurrent;
    return *this;
}

NSFile_V11::CCableSegmentSpec CCableTree::CSegmentWalk::operator*() const
{
    // Reads the parent, so a walk must never stand on a base.
    return NSFile_V11::CCableSegmentSpec(fCurrent->GetSpec().fConnector,
                                         fCurrent.get_parent()->GetSpec().fConnector,
                                         fCurrent->GetColor());
}

void CCableTree::CSegmentWalk::Start(CConstIterator first, CConstIterator end)
{
    fCurrent = first;
    fEnd = end;
}

CCableTree::CPartialTreeIterator::CPartialTreeIterator(const CCableTree& tree,
                                                       const NSFile_V11::CConnectorSpec& spec)
{
    const CConstIterator node = tree.find(spec);
    if (node == tree.end())
        return;
    Start(node, tree.next_tree(node));
    // Skips the connector's own node, whose segment leads up towards the base rather than below
    // it.
    ++*this;
}

CCableTree::CCompleteTreeIterator::CCompleteTreeIterator(const CCableTree& tree,
                                                         const NSFile_V11::CConnectorSpec& spec)
{
    const CConstIterator node = tree.find(spec);
    if (node == tree.end())
        return;
    const CConstIterator base = node.get_base();
    Start(base, tree.next_tree(base));
    ++*this;
}

CCableTree::CCompleteBranchIterator::CCompleteBranchIterator(const CCableTree& tree,
                                                             const NSFile_V11::CConnectorSpec& spec)
{
    CConstIterator node = tree.find(spec);
    if (node == tree.end())
        return;
    if (node.IsBase())
    {
        Start(node, tree.next_tree(node));
        ++*this;
        return;
    }
    // Climbs to the base's direct child. With base O, child A and grandchild B, a start at B moves
    // to A, and the walk yields A-O, then B-A. A has a parent, so nothing is skipped.
    while (!node.get_parent().IsBase())
        node.parent();
    Start(node, tree.next_tree(node));
}
