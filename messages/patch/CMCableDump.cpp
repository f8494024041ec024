/*
 * Flattens an area's cable tree into a list of segments, one for each link between a node and its
 * parent, and applies such a list through the patch.
 */
#include "messages/patch/CMCableDump.h"

#include "portable/Patch/document/CPatch.h"

#include "portable/Patch/content/CCableTree.h"
#include "portable/Patch/content/CPatchData.h"

CMCableDump::CMCableDump(CPatchData const& content) : TplRecordDump(content.GetContext())
{
    ReadCables(content);
}

// Adds to the records already held, so calling it twice lists each cable twice.
void CMCableDump::ReadCables(CPatchData const& content)
{
    CCableTree const& tree = content.GetCableTree();
    for (CCableTree::CConstIterator it = tree.begin(); it != tree.end(); ++it)
    {
        // A base has no parent: every other node is one segment.
        if (it.IsBase())
            continue;
        // The child's connector comes first and its parent's second, with the child's colour; a
        // base with three nodes below it gives three segments.
        PushBack(NSFile_V11::CCableSegmentSpec(
            it->GetSpec().fConnector, it.get_parent()->GetSpec().fConnector, it->GetColor()));
    }
}

void CMCableDump::UseOnPatch(CPatch& patch) const
{
    patch.HandleCableDump(*this);
}
