#pragma once

#include "messages/NSFile_V11/CCableSegmentSpec.h"
#include "messages/NSFile_V11/CConnectorSpec.h"
#include "portable/Patch/content/CTree.h"

// All cables of one patch area: one tree per cable chain, a connector at
// most once in the forest, and a connector without cables not in it. A chain
// is normally based at its output; an output stands below the base only
// after two fed chains were joined and cut apart again.
//
// ConnectCable and DeleteCable keep these invariants: they refuse, before
// anything changes, a cable that would close a loop and the deletion of a
// cable that does not exist. Whether the connectors exist on their modules
// is the content's check, made before it calls them.
class CCableTree : public CTree
{
public:
    CCableTree() = default;
    CCableTree(const CCableTree&) = default;
    CCableTree& operator=(const CCableTree&) = delete;
    ~CCableTree() override = default;

    // Sets colour in it and in every node of its subtree.
    void RecolorTree(CIterator it, NSFile_V11::ECableColor color);
    // Gives every node of module oldId the module id newId; connector number,
    // direction and colour stay. True when a node changed.
    bool ReplaceID(unsigned char oldId, unsigned char newId);
    // Erases it and keeps its children in one tree: a base with several
    // children first hangs every child after the first, with its subtree,
    // below the first child, which then takes the base's place among the
    // trees. Returns the node that followed it in tree order.
    CIterator KeepTreeIntactErase(CIterator it);

    // The id of the connector's chain: the first output of its tree in tree
    // order from the base (colour included), else the tree's base; the
    // connector itself when it has no cable.
    NSFile_V11::CConnectorSpec GetCableChainID(const NSFile_V11::CConnectorSpec& spec) const;

    // Adds the cable between the segment's two connectors and gives both
    // connectors' nodes the segment's colour. A connector without cables
    // first becomes a tree of its own. When the first connector's chain holds
    // an output, the second connector's tree is re-rooted at it and hung
    // below the first connector; otherwise the first connector's tree is
    // hung below the second. So a chain with an output keeps its base, and
    // when both hold one, the first connector's chain keeps its base.
    // Throws XPDoubleAssignment (value 0, "??? double assignment") and
    // changes nothing when both ends are one connector or already lie in one
    // chain: the cable would close a loop.
    void ConnectCable(const NSFile_V11::CCableSegmentSpec& segment);

    // Removes the cable between the segment's two connectors: the lower end
    // becomes the base of a chain of its own, and a connector left without
    // cables leaves the forest. Throws XPDontExist kCable and changes nothing
    // when the two connectors are not joined by a cable.
    void DeleteCable(const NSFile_V11::CCableSegmentSpec& segment);

    // The walks over cable segments. Each is made from a forest and a
    // connector and yields, for each node it visits, the segment from that
    // node to its parent with the node's colour. A connector that is not in
    // the forest has no segments: the walk is at its end at once. The forest
    // must not change while a walk is under way.
    class CSegmentWalk
    {
    public:
        CSegmentWalk& operator++();
        bool IsAtEnd() const { return fCurrent == fEnd; }
        NSFile_V11::CCableSegmentSpec operator*() const;

    protected:
        CSegmentWalk() = default;
        // Visits first up to (not including) end.
        void Start(CConstIterator first, CConstIterator end);

    private:
        CConstIterator fCurrent;
        CConstIterator fEnd;
    };

    // The segments below the connector's node: the chain on the far side of
    // the connector from the base.
    class CPartialTreeIterator : public CSegmentWalk
    {
    public:
        CPartialTreeIterator(const CCableTree& tree, const NSFile_V11::CConnectorSpec& spec);
    };

    // Every segment of the connector's chain.
    class CCompleteTreeIterator : public CSegmentWalk
    {
    public:
        CCompleteTreeIterator(const CCableTree& tree, const NSFile_V11::CConnectorSpec& spec);
    };

    // The segments of the connector's branch: for a base, the whole chain;
    // otherwise the segment from the base's child on the connector's path to
    // the base, and everything below that child. For a chain based at its
    // output, one cable leaving the output with all it feeds.
    class CCompleteBranchIterator : public CSegmentWalk
    {
    public:
        CCompleteBranchIterator(const CCableTree& tree, const NSFile_V11::CConnectorSpec& spec);
    };
};
